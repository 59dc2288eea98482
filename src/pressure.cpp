/*
 * Builds the pressure category from one long table of units, with the pascal as the base that the
 * other multipliers refer to. The one function makes an empty category, takes the private record
 * behind it, and has a builder turn each row into a unit, which the record then takes in as a
 * listed, common or default unit. The finished category goes back to the caller by value. Rows run
 * from the largest SI multiple of the pascal down to the smallest, followed by the bar family, the
 * atmospheres and the units named after columns of mercury or pounds per square inch. No state is
 * kept between calls.
 */
#include "pressure_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Pressure {

// Registers the whole table anew on every call and caches nothing, so a caller that wants one
// shared category has to keep the result. Each row gives, in this order, the unit's id, its size
// in pascals, the symbol, the description, the synonyms, the text for real amounts and the text
// for whole amounts. Five of these are texts side by side, so two of them swapped would still
// compile and only show up as wrong output or unmatched input.
UnitCategory makeCategory()
{
    // The text is looked up here and handed on as a plain string, in the language in force at the
    // time of the call. The texts of the units go to the builder without toString(), still as
    // translatable texts.
    const QString name = translate(domain, "Pressure").toString();
    // The lookup has the same arguments as the one for the name, so both strings read alike in
    // every language. A description that says more than the name needs a message of its own.
    const QString description = translate(domain, "Pressure").toString();
    // The id given here is also given to the builder below. The two have to agree, since code
    // elsewhere tells what a unit measures by the category id in the unit's own record, as the
    // query code does for temperatures.
    UnitCategory category = UnitCategoryPrivate::makeCategory(PressureCategory, name, description);
    // A raw pointer into the category just made, through which all the units are added. It owns
    // nothing here and must not be used once the category is gone, so it stays local to this
    // function.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // What all pressure units have in common is given once: the category id and the pattern that
    // joins a value and a symbol. With 5 and "hPa" the pattern gives "5 hPa". A language that
    // wants another order or spacing changes this one text, not every row. The long first string
    // tells translators what the two placeholders stand for.
    const UnitBuilder unit(PressureCategory,
                           translate(domain, "%1 value, %2 unit symbol (pressure)", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottapascal, SiPrefix::Yotta,
        translate(domain, "pressure unit symbol",                  "YPa"),
        translate(domain, "unit description in lists",             "yottapascals"),
        translate(domain, "unit synonyms for matching user input", "yottapascal;yottapascals;YPa"),
        translate(domain, "amount in units (real)",                "%1 yottapascals"),
        translate(domain, "amount in units (integer)",             "%1 yottapascal", "%1 yottapascals")));
    // Case matters in these symbols: "ZPa" is 1e21 Pa and "zPa" further down is 1e-21 Pa, 42
    // orders of magnitude apart. The same holds for Y and y, P and p, and M and m, so neither
    // symbols nor synonyms may be changed to another case.
    d->addUnit(unit(Zettapascal, SiPrefix::Zetta,
        translate(domain, "pressure unit symbol",                  "ZPa"),
        translate(domain, "unit description in lists",             "zettapascals"),
        translate(domain, "unit synonyms for matching user input", "zettapascal;zettapascals;ZPa"),
        translate(domain, "amount in units (real)",                "%1 zettapascals"),
        translate(domain, "amount in units (integer)",             "%1 zettapascal", "%1 zettapascals")));
    // The text for whole amounts comes in two forms, singular and plural, so that 1 reads "1
    // exapascal" and 2 reads "2 exapascals". The text for real amounts has the plural alone, as in
    // "1.5 exapascals".
    d->addUnit(unit(Exapascal, SiPrefix::Exa,
        translate(domain, "pressure unit symbol",                  "EPa"),
        translate(domain, "unit description in lists",             "exapascals"),
        translate(domain, "unit synonyms for matching user input", "exapascal;exapascals;EPa"),
        translate(domain, "amount in units (real)",                "%1 exapascals"),
        translate(domain, "amount in units (integer)",             "%1 exapascal", "%1 exapascals")));
    // The synonyms are one string with semicolons between the entries: here the singular, the
    // plural and the symbol. An entry can therefore hold spaces, as those of the atmospheres and
    // of mercury do, but no semicolon. Translations have to keep the separators too.
    d->addUnit(unit(Petapascal, SiPrefix::Peta,
        translate(domain, "pressure unit symbol",                  "PPa"),
        translate(domain, "unit description in lists",             "petapascals"),
        translate(domain, "unit synonyms for matching user input", "petapascal;petapascals;PPa"),
        translate(domain, "amount in units (real)",                "%1 petapascals"),
        translate(domain, "amount in units (integer)",             "%1 petapascal", "%1 petapascals")));
    // The ids, such as Terapascal, are what code uses to name a unit, while the strings are for
    // people. Rewording a string leaves the id as it is, but it changes the key under which
    // translations find the text.
    d->addUnit(unit(Terapascal, SiPrefix::Tera,
        translate(domain, "pressure unit symbol",                  "TPa"),
        translate(domain, "unit description in lists",             "terapascals"),
        translate(domain, "unit synonyms for matching user input", "terapascal;terapascals;TPa"),
        translate(domain, "amount in units (real)",                "%1 terapascals"),
        translate(domain, "amount in units (integer)",             "%1 terapascal", "%1 terapascals")));
    // Listed without being a common unit, unlike the megapascal that follows. The choice lies only
    // in which add function is called; the row itself has the same shape either way. In numbers, 1
    // GPa is 1e9 Pa, which makes 1000 MPa or 10000 bar.
    d->addUnit(unit(Gigapascal, SiPrefix::Giga,
        translate(domain, "pressure unit symbol",                  "GPa"),
        translate(domain, "unit description in lists",             "gigapascals"),
        translate(domain, "unit synonyms for matching user input", "gigapascal;gigapascals;GPa"),
        translate(domain, "amount in units (real)",                "%1 gigapascals"),
        translate(domain, "amount in units (integer)",             "%1 gigapascal", "%1 gigapascals")));
    // Engineering and materials quote megapascals: a common unit.
    d->addCommonUnit(unit(Megapascal, SiPrefix::Mega,
        translate(domain, "pressure unit symbol",                  "MPa"),
        translate(domain, "unit description in lists",             "megapascals"),
        translate(domain, "unit synonyms for matching user input", "megapascal;megapascals;MPa"),
        translate(domain, "amount in units (real)",                "%1 megapascals"),
        translate(domain, "amount in units (integer)",             "%1 megapascal", "%1 megapascals")));
    // Listed only, though the prefixes on both sides are common units.
    d->addUnit(unit(Kilopascal, SiPrefix::Kilo,
        translate(domain, "pressure unit symbol",                  "kPa"),
        translate(domain, "unit description in lists",             "kilopascals"),
        translate(domain, "unit synonyms for matching user input", "kilopascal;kilopascals;kPa"),
        translate(domain, "amount in units (real)",                "%1 kilopascals"),
        translate(domain, "amount in units (integer)",             "%1 kilopascal", "%1 kilopascals")));
    // Weather reports quote hectopascals: a common unit.
    d->addCommonUnit(unit(Hectopascal, SiPrefix::Hecto,
        translate(domain, "pressure unit symbol",                  "hPa"),
        translate(domain, "unit description in lists",             "hectopascals"),
        translate(domain, "unit synonyms for matching user input", "hectopascal;hectopascals;hPa"),
        translate(domain, "amount in units (real)",                "%1 hectopascals"),
        translate(domain, "amount in units (integer)",             "%1 hectopascal", "%1 hectopascals")));
    // The one prefix here with a two-letter symbol. "daPa" is 10 Pa and "dPa" is 0.1 Pa, so a lost
    // "a" changes an amount by a factor of 100.
    d->addUnit(unit(Decapascal, SiPrefix::Deca,
        translate(domain, "pressure unit symbol",                  "daPa"),
        translate(domain, "unit description in lists",             "decapascals"),
        translate(domain, "unit synonyms for matching user input", "decapascal;decapascals;daPa"),
        translate(domain, "amount in units (real)",                "%1 decapascals"),
        translate(domain, "amount in units (integer)",             "%1 decapascal", "%1 decapascals")));
    // The base of the table, hence the multiplier 1.0. A conversion multiplies by the source's
    // multiplier and divides by the target's: 1 atm is 101325 Pa, and 101325 / 6894.76 gives about
    // 14.696 psi. Making another unit the default would mean rescaling every multiplier in this
    // function, not just moving this call.
    d->addDefaultUnit(unit(Pascal, 1.0,
        translate(domain, "pressure unit symbol",                  "Pa"),
        translate(domain, "unit description in lists",             "pascals"),
        translate(domain, "unit synonyms for matching user input", "pascal;pascals;Pa"),
        translate(domain, "amount in units (real)",                "%1 pascals"),
        translate(domain, "amount in units (integer)",             "%1 pascal", "%1 pascals")));
    // From here down to the yoctopascal the multipliers are below one. Negative powers of ten such
    // as 0.1 have no exact binary form, so a converted amount can be off in its last digits, and
    // comparisons should allow for that.
    d->addUnit(unit(Decipascal, SiPrefix::Deci,
        translate(domain, "pressure unit symbol",                  "dPa"),
        translate(domain, "unit description in lists",             "decipascals"),
        translate(domain, "unit synonyms for matching user input", "decipascal;decipascals;dPa"),
        translate(domain, "amount in units (real)",                "%1 decipascals"),
        translate(domain, "amount in units (integer)",             "%1 decipascal", "%1 decipascals")));
    // A hundredth of a pascal: 250 cPa come to 2.5 Pa, and 1 hPa makes 10000 cPa.
    d->addUnit(unit(Centipascal, SiPrefix::Centi,
        translate(domain, "pressure unit symbol",                  "cPa"),
        translate(domain, "unit description in lists",             "centipascals"),
        translate(domain, "unit synonyms for matching user input", "centipascal;centipascals;cPa"),
        translate(domain, "amount in units (real)",                "%1 centipascals"),
        translate(domain, "amount in units (integer)",             "%1 centipascal", "%1 centipascals")));
    // The small "m" sets this apart from the common unit "MPa", which is 1e9 times as large. Of
    // the pairs that differ only in case, this is the likeliest to be mixed up by someone typing.
    d->addUnit(unit(Millipascal, SiPrefix::Milli,
        translate(domain, "pressure unit symbol",                  "mPa"),
        translate(domain, "unit description in lists",             "millipascals"),
        translate(domain, "unit synonyms for matching user input", "millipascal;millipascals;mPa"),
        translate(domain, "amount in units (real)",                "%1 millipascals"),
        translate(domain, "amount in units (integer)",             "%1 millipascal", "%1 millipascals")));
    // "uPa" for keyboards without a micro sign.
    d->addUnit(unit(Micropascal, SiPrefix::Micro,
        translate(domain, "pressure unit symbol",                  "\u00b5Pa"),
        translate(domain, "unit description in lists",             "micropascals"),
        translate(domain, "unit synonyms for matching user input", "micropascal;micropascals;\u00b5Pa;uPa"),
        translate(domain, "amount in units (real)",                "%1 micropascals"),
        translate(domain, "amount in units (integer)",             "%1 micropascal", "%1 micropascals")));
    // The symbol is plain ASCII, so the synonyms need no second spelling as those of the
    // micropascal do.
    d->addUnit(unit(Nanopascal, SiPrefix::Nano,
        translate(domain, "pressure unit symbol",                  "nPa"),
        translate(domain, "unit description in lists",             "nanopascals"),
        translate(domain, "unit synonyms for matching user input", "nanopascal;nanopascals;nPa"),
        translate(domain, "amount in units (real)",                "%1 nanopascals"),
        translate(domain, "amount in units (integer)",             "%1 nanopascal", "%1 nanopascals")));
    // 1e-12 Pa, where the petapascal's "PPa" is 1e15 Pa: 27 orders of magnitude lie between the
    // two spellings.
    d->addUnit(unit(Picopascal, SiPrefix::Pico,
        translate(domain, "pressure unit symbol",                  "pPa"),
        translate(domain, "unit description in lists",             "picopascals"),
        translate(domain, "unit synonyms for matching user input", "picopascal;picopascals;pPa"),
        translate(domain, "amount in units (real)",                "%1 picopascals"),
        translate(domain, "amount in units (integer)",             "%1 picopascal", "%1 picopascals")));
    // The %1 in the amount texts is where the number goes. A translation has to keep it in each
    // form, or the amount would be printed without its number.
    d->addUnit(unit(Femtopascal, SiPrefix::Femto,
        translate(domain, "pressure unit symbol",                  "fPa"),
        translate(domain, "unit description in lists",             "femtopascals"),
        translate(domain, "unit synonyms for matching user input", "femtopascal;femtopascals;fPa"),
        translate(domain, "amount in units (real)",                "%1 femtopascals"),
        translate(domain, "amount in units (integer)",             "%1 femtopascal", "%1 femtopascals")));
    // Far below the precision of a double next to one pascal: a double holds about 16 significant
    // digits, so 1 Pa plus 1 aPa, added up in pascals, is still exactly 1 Pa.
    d->addUnit(unit(Attopascal, SiPrefix::Atto,
        translate(domain, "pressure unit symbol",                  "aPa"),
        translate(domain, "unit description in lists",             "attopascals"),
        translate(domain, "unit synonyms for matching user input", "attopascal;attopascals;aPa"),
        translate(domain, "amount in units (real)",                "%1 attopascals"),
        translate(domain, "amount in units (integer)",             "%1 attopascal", "%1 attopascals")));
    d->addUnit(unit(Zeptopascal, SiPrefix::Zepto,
        translate(domain, "pressure unit symbol",                  "zPa"),
        translate(domain, "unit description in lists",             "zeptopascals"),
        translate(domain, "unit synonyms for matching user input", "zeptopascal;zeptopascals;zPa"),
        translate(domain, "amount in units (real)",                "%1 zeptopascals"),
        translate(domain, "amount in units (integer)",             "%1 zeptopascal", "%1 zeptopascals")));
    // The smallest unit of the table. One yottapascal is 1e48 of these, still far inside the range
    // of a double, which ends near 1.8e308, so only enormous amounts can overflow in a conversion
    // between the two ends.
    d->addUnit(unit(Yoctopascal, SiPrefix::Yocto,
        translate(domain, "pressure unit symbol",                  "yPa"),
        translate(domain, "unit description in lists",             "yoctopascals"),
        translate(domain, "unit synonyms for matching user input", "yoctopascal;yoctopascals;yPa"),
        translate(domain, "amount in units (real)",                "%1 yoctopascals"),
        translate(domain, "amount in units (integer)",             "%1 yoctopascal", "%1 yoctopascals")));
    // 1 bar = 100 kPa by definition. The synonyms name "bar" twice: the repeat writes the
    // same entry again, and the text is kept as translations know it.
    d->addCommonUnit(unit(Bar, 100000.0,
        translate(domain, "pressure unit symbol",                  "bar"),
        translate(domain, "unit description in lists",             "bars"),
        translate(domain, "unit synonyms for matching user input", "bar;bars;bar"),
        translate(domain, "amount in units (real)",                "%1 bars"),
        translate(domain, "amount in units (integer)",             "%1 bar", "%1 bars")));
    // The same amount as the hectopascal, kept as a unit of its own; "mb" is the
    // meteorologists' abbreviation.
    d->addUnit(unit(Millibar, 100.0,
        translate(domain, "pressure unit symbol",                  "mbar"),
        translate(domain, "unit description in lists",             "millibars"),
        translate(domain, "unit synonyms for matching user input", "millibar;millibars;mbar;mb"),
        translate(domain, "amount in units (real)",                "%1 millibars"),
        translate(domain, "amount in units (integer)",             "%1 millibar", "%1 millibars")));
    // A tenth of a bar, 100000 / 10 = 10000 Pa, or 100 mbar. The multiplier is written out because
    // the SI prefixes above count in pascals: SiPrefix::Deci here would make the unit a
    // decipascal, 100000 times too small.
    d->addUnit(unit(Decibar, 10000.0,
        translate(domain, "pressure unit symbol",                  "dbar"),
        translate(domain, "unit description in lists",             "decibars"),
        translate(domain, "unit synonyms for matching user input", "decibar;decibars;dbar"),
        translate(domain, "amount in units (real)",                "%1 decibars"),
        translate(domain, "amount in units (integer)",             "%1 decibar", "%1 decibars")));
    // 1 Torr = 101325/760 Pa, rounded to 133.322 (so 1 atm reads slightly more than 760 Torr).
    // The symbol Torr (after Torricelli) serves as description and only synonym, while the
    // amounts print the name of the unit, "torr"; "torr" typed in is not matched.
    d->addUnit(unit(Torr, 133.322,
        translate(domain, "pressure unit symbol",                  "Torr"),
        translate(domain, "unit description in lists",             "Torr"),
        translate(domain, "unit synonyms for matching user input", "Torr"),
        translate(domain, "amount in units (real)",                "%1 torr"),
        translate(domain, "amount in units (integer)",             "%1 torr", "%1 torr")));
    // 1 at = 1 kgf/cm² = 9.80665 N / 1e-4 m² exactly.
    d->addUnit(unit(TechnicalAtmosphere, 98066.5,
        translate(domain, "pressure unit symbol",                  "at"),
        translate(domain, "unit description in lists",             "technical atmospheres"),
        translate(domain, "unit synonyms for matching user input", "technical atmosphere;technical atmospheres;at"),
        translate(domain, "amount in units (real)",                "%1 technical atmospheres"),
        translate(domain, "amount in units (integer)",             "%1 technical atmosphere", "%1 technical atmospheres")));
    // The standard atmosphere, 101325 Pa by definition (10th CGPM, 1954).
    d->addCommonUnit(unit(Atmosphere, 101325.0,
        translate(domain, "pressure unit symbol",                  "atm"),
        translate(domain, "unit description in lists",             "atmospheres"),
        translate(domain, "unit synonyms for matching user input", "atmosphere;atmospheres;atm"),
        translate(domain, "amount in units (real)",                "%1 atmospheres"),
        translate(domain, "amount in units (integer)",             "%1 atmosphere", "%1 atmospheres")));
    // 0.45359237 kg × 9.80665 m/s² / (0.0254 m)² = 6894.757... Pa, rounded. The plural
    // "inches" in the real format and the second synonym is the text translations know.
    d->addCommonUnit(unit(PoundForcePerSquareInch, 6894.76,
        translate(domain, "pressure unit symbol",                  "psi"),
        translate(domain, "unit description in lists",             "pound-force per square inch"),
        translate(domain, "unit synonyms for matching user input", "pound-force per square inch;pound-force per square inches;psi"),
        translate(domain, "amount in units (real)",                "%1 pound-force per square inches"),
        translate(domain, "amount in units (integer)",             "%1 pound-force per square inch", "%1 pound-force per square inch")));
    // Conventional inch of mercury, 13595.1 kg/m³ × 9.80665 m/s² × 0.0254 m = 3386.389 Pa,
    // rounded. The last synonym is in" (the inch mark); all formats read in the plural.
    d->addCommonUnit(unit(InchesOfMercury, 3386.39,
        translate(domain, "pressure unit symbol",                  "inHg"),
        translate(domain, "unit description in lists",             "inches of mercury"),
        translate(domain, "unit synonyms for matching user input", "inch of mercury;inches of mercury;inHg;in\""),
        translate(domain, "amount in units (real)",                "%1 inches of mercury"),
        translate(domain, "amount in units (integer)",             "%1 inches of mercury", "%1 inches of mercury")));
    // Conventional millimetre of mercury, 133.322387 Pa, rounded to the torr's multiplier; still
    // a unit of its own. All formats read in the plural.
    d->addUnit(unit(MillimetersOfMercury, 133.322,
        translate(domain, "pressure unit symbol",                  "mmHg"),
        translate(domain, "unit description in lists",             "millimeters of mercury"),
        translate(domain, "unit synonyms for matching user input", "millimeter of mercury;millimeters of mercury;mmHg"),
        translate(domain, "amount in units (real)",                "%1 millimeters of mercury"),
        translate(domain, "amount in units (integer)",             "%1 millimeters of mercury", "%1 millimeters of mercury")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Pressure
