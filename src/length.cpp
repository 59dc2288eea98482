/*
 * Builds the length category: a metric run from yotta down to yocto, followed by customary,
 * nautical, astronomical and other units. The single function creates the category, reaches its
 * private object, adds one row per unit through it and returns the category. Each row ties a unit
 * id to the metres in one such unit and to the translated texts that show the unit or match it in
 * user input. As every factor counts the same metre, two units convert by their ratio: 1609.344 /
 * 0.3048 makes a mile 5280 feet. The order of the rows is the order in which units are added.
 */
#include "length_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Length {

// Runs straight through, with no static data and no early return, so each call makes a new
// category and adds the whole table again. A new unit needs an id, a factor in metres and a full
// set of texts. Its synonyms must not repeat a name another row already holds, or the same input
// would fit two units.
UnitCategory makeCategory()
{
    // Resolved to a plain QString here, so the name keeps the language in force when this function
    // runs. The texts of the units are handed over as translate returns them, without toString,
    // since their placeholders still wait for a number.
    const QString name = translate(domain, "Length").toString();
    // Uses the same domain and the same source text as the name, so one catalogue entry serves
    // both and the two strings come out equal.
    const QString description = translate(domain, "Length").toString();
    // The class qualifier is needed: inside this namespace a bare makeCategory would find the
    // function being defined here, which takes no arguments. LengthCategory is given again to the
    // builder below, and the two must agree, or the units would carry the id of another category
    // than the one they are added to.
    UnitCategory category = UnitCategoryPrivate::makeCategory(LengthCategory, name, description);
    // The rows are added through this pointer, while the function returns category itself. The
    // pointer is obtained from category, is not deleted here and is used just while category is in
    // scope. It has to be fetched before the first row.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Holds what all rows share, the category id and the pattern that joins a number to a symbol,
    // so that a row gives just its own data. With 5 and "km" the pattern "%1 %2" reads "5 km". The
    // placeholders are numbered, so a translation may swap the two or change the space between
    // them. The context names length, which keeps this entry apart from the same pattern in other
    // categories.
    const UnitBuilder unit(LengthCategory,
                           translate(domain, "%1 value, %2 unit symbol (length)", "%1 %2"));

    // clang-format off
    // Every metric row names both spellings, the catalogue's "-er" first.
    d->addUnit(unit(Yottameter, SiPrefix::Yotta,
        translate(domain, "length unit symbol",                    "Ym"),
        translate(domain, "unit description in lists",             "yottameters"),
        translate(domain, "unit synonyms for matching user input", "yottameter;yottameters;Ym;yottametre;yottametres"),
        translate(domain, "amount in units (real)",                "%1 yottameters"),
        translate(domain, "amount in units (integer)",             "%1 yottameter", "%1 yottameters")));
    // The texts follow a fixed order: symbol, list name, synonyms, real amount, integer amount.
    // The first four come from translate calls of the same shape, so swapping two of them would
    // still compile. The integer amount passes a singular and a plural: 1 reads "1 zettameter" and
    // 2 reads "2 zettameters". The real amount has one wording, the plural, as in "1.5
    // zettameters".
    d->addUnit(unit(Zettameter, SiPrefix::Zetta,
        translate(domain, "length unit symbol",                    "Zm"),
        translate(domain, "unit description in lists",             "zettameters"),
        translate(domain, "unit synonyms for matching user input", "zettameter;zettameters;Zm;zettametre;zettametres"),
        translate(domain, "amount in units (real)",                "%1 zettameters"),
        translate(domain, "amount in units (integer)",             "%1 zettameter", "%1 zettameters")));
    // The synonyms are one string with semicolons between the names and no spaces around them;
    // spaces inside a name, as in "nautical mile" further down, belong to the name. The symbol is
    // repeated among them in every row, so that an amount shown as "3 Em" can be typed back in.
    d->addUnit(unit(Exameter, SiPrefix::Exa,
        translate(domain, "length unit symbol",                    "Em"),
        translate(domain, "unit description in lists",             "exameters"),
        translate(domain, "unit synonyms for matching user input", "exameter;exameters;Em;exametre;exametres"),
        translate(domain, "amount in units (real)",                "%1 exameters"),
        translate(domain, "amount in units (integer)",             "%1 exameter", "%1 exameters")));
    // Peta is 10^15, which makes a light-year about 9.46 Pm. The capital matters: "pm" is the
    // picometer, 27 powers of ten smaller, so the case of a symbol can't be dropped when matching.
    d->addUnit(unit(Petameter, SiPrefix::Peta,
        translate(domain, "length unit symbol",                    "Pm"),
        translate(domain, "unit description in lists",             "petameters"),
        translate(domain, "unit synonyms for matching user input", "petameter;petameters;Pm;petametre;petametres"),
        translate(domain, "amount in units (real)",                "%1 petameters"),
        translate(domain, "amount in units (integer)",             "%1 petameter", "%1 petameters")));
    // Tera is 10^12. The astronomical unit of 149597870700 m comes to 0.1495978707 Tm, a quick
    // check that the metric and astronomical rows count the same metre.
    d->addUnit(unit(Terameter, SiPrefix::Tera,
        translate(domain, "length unit symbol",                    "Tm"),
        translate(domain, "unit description in lists",             "terameters"),
        translate(domain, "unit synonyms for matching user input", "terameter;terameters;Tm;terametre;terametres"),
        translate(domain, "amount in units (real)",                "%1 terameters"),
        translate(domain, "amount in units (integer)",             "%1 terameter", "%1 terameters")));
    // Giga is 10^9, so the astronomical unit is 149.5978707 Gm, a thousand times the number it has
    // in terameters.
    d->addUnit(unit(Gigameter, SiPrefix::Giga,
        translate(domain, "length unit symbol",                    "Gm"),
        translate(domain, "unit description in lists",             "gigameters"),
        translate(domain, "unit synonyms for matching user input", "gigameter;gigameters;Gm;gigametre;gigametres"),
        translate(domain, "amount in units (real)",                "%1 gigameters"),
        translate(domain, "amount in units (integer)",             "%1 gigameter", "%1 gigameters")));
    // Mega is 10^6, so one megameter is 1000 km. Its symbol "Mm" and the millimeter's "mm" differ
    // by case alone, yet the lengths differ by a factor of 10^9.
    d->addUnit(unit(Megameter, SiPrefix::Mega,
        translate(domain, "length unit symbol",                    "Mm"),
        translate(domain, "unit description in lists",             "megameters"),
        translate(domain, "unit synonyms for matching user input", "megameter;megameters;Mm;megametre;megametres"),
        translate(domain, "amount in units (real)",                "%1 megameters"),
        translate(domain, "amount in units (integer)",             "%1 megameter", "%1 megameters")));
    // The first row added as a common unit. The others follow in the order of their calls:
    // centimeter, millimeter, inch, foot, yard, mile and nautical mile. Moving such a row
    // therefore changes the order in which the common units are registered, even though no factor
    // changes. A mile is 1.609344 km.
    d->addCommonUnit(unit(Kilometer, SiPrefix::Kilo,
        translate(domain, "length unit symbol",                    "km"),
        translate(domain, "unit description in lists",             "kilometers"),
        translate(domain, "unit synonyms for matching user input", "kilometer;kilometers;km;kilometre;kilometres"),
        translate(domain, "amount in units (real)",                "%1 kilometers"),
        translate(domain, "amount in units (integer)",             "%1 kilometer", "%1 kilometers")));
    // Hecto is 10^2, so 3 hm is 300 m. It stays an ordinary unit, as do the decameter and
    // decimeter, while the kilometer and centimeter on either side of them are common ones.
    d->addUnit(unit(Hectometer, SiPrefix::Hecto,
        translate(domain, "length unit symbol",                    "hm"),
        translate(domain, "unit description in lists",             "hectometers"),
        translate(domain, "unit synonyms for matching user input", "hectometer;hectometers;hm;hectometre;hectometres"),
        translate(domain, "amount in units (real)",                "%1 hectometers"),
        translate(domain, "amount in units (integer)",             "%1 hectometer", "%1 hectometers")));
    // The SI prefix for ten is the two letters "da", which is why this symbol has three letters. A
    // single "d" means a tenth, and "dm" belongs to the decimeter: 1 dam is 100 dm.
    d->addUnit(unit(Decameter, SiPrefix::Deca,
        translate(domain, "length unit symbol",                    "dam"),
        translate(domain, "unit description in lists",             "decameters"),
        translate(domain, "unit synonyms for matching user input", "decameter;decameters;dam;decametre;decametres"),
        translate(domain, "amount in units (real)",                "%1 decameters"),
        translate(domain, "amount in units (integer)",             "%1 decameter", "%1 decameters")));
    // The SI base unit, with a factor of one, and so the length that every other factor in this
    // function is measured in. It is the one row added through addDefaultUnit; the call makes it
    // the default, not its place in the middle of the run. A change of default would leave the
    // factors as they are, since those are tied to the metre.
    d->addDefaultUnit(unit(Meter, SiPrefix::None,
        translate(domain, "length unit symbol",                    "m"),
        translate(domain, "unit description in lists",             "meters"),
        translate(domain, "unit synonyms for matching user input", "meter;meters;m;metre;metres"),
        translate(domain, "amount in units (real)",                "%1 meters"),
        translate(domain, "amount in units (integer)",             "%1 meter", "%1 meters")));
    // Deci is 10^-1, so 10 dm make one meter. From here to the yoctometer the factors are below
    // one, and the unit is shorter than the meter.
    d->addUnit(unit(Decimeter, SiPrefix::Deci,
        translate(domain, "length unit symbol",                    "dm"),
        translate(domain, "unit description in lists",             "decimeters"),
        translate(domain, "unit synonyms for matching user input", "decimeter;decimeters;dm;decimetre;decimetres"),
        translate(domain, "amount in units (real)",                "%1 decimeters"),
        translate(domain, "amount in units (integer)",             "%1 decimeter", "%1 decimeters")));
    // Centi is 10^-2. The inch row below gives 0.0254 m, which divided by 0.01 is the familiar
    // 2.54 cm.
    d->addCommonUnit(unit(Centimeter, SiPrefix::Centi,
        translate(domain, "length unit symbol",                    "cm"),
        translate(domain, "unit description in lists",             "centimeters"),
        translate(domain, "unit synonyms for matching user input", "centimeter;centimeters;cm;centimetre;centimetres"),
        translate(domain, "amount in units (real)",                "%1 centimeters"),
        translate(domain, "amount in units (integer)",             "%1 centimeter", "%1 centimeters")));
    // Milli is 10^-3, so an inch is 25.4 mm and a thou 0.0254 mm. The lower-case first letter is
    // all that separates this symbol from the megameter's.
    d->addCommonUnit(unit(Millimeter, SiPrefix::Milli,
        translate(domain, "length unit symbol",                    "mm"),
        translate(domain, "unit description in lists",             "millimeters"),
        translate(domain, "unit synonyms for matching user input", "millimeter;millimeters;mm;millimetre;millimetres"),
        translate(domain, "amount in units (real)",                "%1 millimeters"),
        translate(domain, "amount in units (integer)",             "%1 millimeter", "%1 millimeters")));
    // "um" for keyboards without the micro sign; "micron" is the old name, still
    // in use in engineering.
    d->addUnit(unit(Micrometer, SiPrefix::Micro,
        translate(domain, "length unit symbol",                    "\u00b5m"),
        translate(domain, "unit description in lists",             "micrometers"),
        translate(domain, "unit synonyms for matching user input", "micrometer;micrometers;\u00b5m;um;micrometre;micrometres;micron;microns"),
        translate(domain, "amount in units (real)",                "%1 micrometers"),
        translate(domain, "amount in units (integer)",             "%1 micrometer", "%1 micrometers")));
    // Nano is 10^-9. Three near-identical spellings meet in this category: "nm" is this unit,
    // while "nmi" and "NM" are the nautical mile of 1852 m. Ignoring case would turn 1 nm into a
    // length 1.852 x 10^12 times too long.
    d->addUnit(unit(Nanometer, SiPrefix::Nano,
        translate(domain, "length unit symbol",                    "nm"),
        translate(domain, "unit description in lists",             "nanometers"),
        translate(domain, "unit synonyms for matching user input", "nanometer;nanometers;nm;nanometre;nanometres"),
        translate(domain, "amount in units (real)",                "%1 nanometers"),
        translate(domain, "amount in units (integer)",             "%1 nanometer", "%1 nanometers")));
    // Pico is 10^-12, so the angstrom of 1e-10 m is 100 pm, or 0.1 nm. The lower-case "p" sets the
    // symbol apart from the petameter's "Pm".
    d->addUnit(unit(Picometer, SiPrefix::Pico,
        translate(domain, "length unit symbol",                    "pm"),
        translate(domain, "unit description in lists",             "picometers"),
        translate(domain, "unit synonyms for matching user input", "picometer;picometers;pm;picometre;picometres"),
        translate(domain, "amount in units (real)",                "%1 picometers"),
        translate(domain, "amount in units (integer)",             "%1 picometer", "%1 picometers")));
    // Femto is 10^-15, so 1000 fm make one picometer. The fathom is listed as "ftm", which leaves
    // "fm" to this row alone.
    d->addUnit(unit(Femtometer, SiPrefix::Femto,
        translate(domain, "length unit symbol",                    "fm"),
        translate(domain, "unit description in lists",             "femtometers"),
        translate(domain, "unit synonyms for matching user input", "femtometer;femtometers;fm;femtometre;femtometres"),
        translate(domain, "amount in units (real)",                "%1 femtometers"),
        translate(domain, "amount in units (integer)",             "%1 femtometer", "%1 femtometers")));
    // Atto is 10^-18, a thousandth of a femtometer. Its "am" shares no letters-only-by-case twin
    // with another row, unlike the zeptometer and yoctometer that follow.
    d->addUnit(unit(Attometer, SiPrefix::Atto,
        translate(domain, "length unit symbol",                    "am"),
        translate(domain, "unit description in lists",             "attometers"),
        translate(domain, "unit synonyms for matching user input", "attometer;attometers;am;attometre;attometres"),
        translate(domain, "amount in units (real)",                "%1 attometers"),
        translate(domain, "amount in units (integer)",             "%1 attometer", "%1 attometers")));
    // Zepto is 10^-21 and zetta 10^21, so "zm" and "Zm" are 42 powers of ten apart with just the
    // case to tell them by.
    d->addUnit(unit(Zeptometer, SiPrefix::Zepto,
        translate(domain, "length unit symbol",                    "zm"),
        translate(domain, "unit description in lists",             "zeptometers"),
        translate(domain, "unit synonyms for matching user input", "zeptometer;zeptometers;zm;zeptometre;zeptometres"),
        translate(domain, "amount in units (real)",                "%1 zeptometers"),
        translate(domain, "amount in units (integer)",             "%1 zeptometer", "%1 zeptometers")));
    // Yocto is 10^-24, the lower end of the metric run. "ym" against the yottameter's "Ym" is the
    // widest of the pairs that differ by case, 48 powers of ten.
    d->addUnit(unit(Yoctometer, SiPrefix::Yocto,
        translate(domain, "length unit symbol",                    "ym"),
        translate(domain, "unit description in lists",             "yoctometers"),
        translate(domain, "unit synonyms for matching user input", "yoctometer;yoctometers;ym;yoctometre;yoctometres"),
        translate(domain, "amount in units (real)",                "%1 yoctometers"),
        translate(domain, "amount in units (integer)",             "%1 yoctometer", "%1 yoctometers")));
    // The international yard of 1959 is 0.9144 m exactly; the inch, foot and mile follow
    // from it (NIST SP 811, B.6).
    d->addCommonUnit(unit(Inch, 0.0254,
        translate(domain, "length unit symbol",                    "in"),
        translate(domain, "unit description in lists",             "inches"),
        translate(domain, "unit synonyms for matching user input", "inch;inches;in"),
        translate(domain, "amount in units (real)",                "%1 inches"),
        translate(domain, "amount in units (integer)",             "%1 inch", "%1 inches")));
    // A third of the yard, 0.9144 / 3 = 0.3048, and also 12 inches of 0.0254. The plural is
    // irregular, so "foot" and "feet" are both written out in the synonyms and in the integer
    // amount; neither could be had by adding an "s".
    d->addCommonUnit(unit(Foot, 0.3048,
        translate(domain, "length unit symbol",                    "ft"),
        translate(domain, "unit description in lists",             "feet"),
        translate(domain, "unit synonyms for matching user input", "foot;feet;ft"),
        translate(domain, "amount in units (real)",                "%1 feet"),
        translate(domain, "amount in units (integer)",             "%1 foot", "%1 feet")));
    // The definition that the neighbouring rows derive from: divided by 36 it gives the inch,
    // 0.0254, divided by 3 the foot, and times 1760 the mile, 1609.344. These factors are
    // literals, not computed from each other, so a change to one has to be carried to the rest by
    // hand, and to the furlong, fathom and thou as well.
    d->addCommonUnit(unit(Yard, 0.9144,
        translate(domain, "length unit symbol",                    "yd"),
        translate(domain, "unit description in lists",             "yards"),
        translate(domain, "unit synonyms for matching user input", "yard;yards;yd"),
        translate(domain, "amount in units (real)",                "%1 yards"),
        translate(domain, "amount in units (integer)",             "%1 yard", "%1 yards")));
    // 5280 ft.
    d->addCommonUnit(unit(Mile, 1609.344,
        translate(domain, "length unit symbol",                    "mi"),
        translate(domain, "unit description in lists",             "miles"),
        translate(domain, "unit synonyms for matching user input", "mile;miles;mi"),
        translate(domain, "amount in units (real)",                "%1 miles"),
        translate(domain, "amount in units (integer)",             "%1 mile", "%1 miles")));
    // An eighth of a mile, 660 ft, as horse races are run.
    d->addUnit(unit(Furlong, 201.168,
        translate(domain, "length unit symbol",                    "fur"),
        translate(domain, "unit description in lists",             "furlongs"),
        translate(domain, "unit synonyms for matching user input", "furlong;furlongs;fur"),
        translate(domain, "amount in units (real)",                "%1 furlongs"),
        translate(domain, "amount in units (integer)",             "%1 furlong", "%1 furlongs")));
    // 1852 m by international agreement (SI brochure, table 8).
    d->addCommonUnit(unit(NauticalMile, 1852.0,
        translate(domain, "length unit symbol",                    "nmi"),
        translate(domain, "unit description in lists",             "nautical miles"),
        translate(domain, "unit synonyms for matching user input", "nautical mile;nautical miles;nmi;NM"),
        translate(domain, "amount in units (real)",                "%1 nautical miles"),
        translate(domain, "amount in units (integer)",             "%1 nautical mile", "%1 nautical miles")));
    // 6 ft, the depth of water on charts.
    d->addUnit(unit(Fathom, 1.8288,
        translate(domain, "length unit symbol",                    "ftm"),
        translate(domain, "unit description in lists",             "fathoms"),
        translate(domain, "unit synonyms for matching user input", "fathom;fathoms;ftm"),
        translate(domain, "amount in units (real)",                "%1 fathoms"),
        translate(domain, "amount in units (integer)",             "%1 fathom", "%1 fathoms")));
    // The Swedish and Norwegian mil of 10 km, which they write "mil"; that is the thou's here.
    d->addUnit(unit(ScandinavianMile, 10000.0,
        translate(domain, "length unit symbol",                    "smi"),
        translate(domain, "unit description in lists",             "Scandinavian miles"),
        translate(domain, "unit synonyms for matching user input", "Scandinavian mile;Scandinavian miles;Swedish mile;Swedish miles;Norwegian mile;Norwegian miles;smi"),
        translate(domain, "amount in units (real)",                "%1 Scandinavian miles"),
        translate(domain, "amount in units (integer)",             "%1 Scandinavian mile", "%1 Scandinavian miles")));
    // The IAU light-year: c times one Julian year, 299792458 m/s x 31557600 s, exact in a
    // double.
    d->addUnit(unit(LightYear, 9460730472580800.0,
        translate(domain, "length unit symbol",                    "ly"),
        translate(domain, "unit description in lists",             "light-years"),
        translate(domain, "unit synonyms for matching user input", "light year;light years;light-year;light-years;ly"),
        translate(domain, "amount in units (real)",                "%1 light-years"),
        translate(domain, "amount in units (integer)",             "%1 light-year", "%1 light-years")));
    // 648000/pi au (IAU 2015 Resolution B2), 30856775814913672.79 m: the shortest decimal of
    // the double nearest it, the same double that 648000.0 / M_PI * 149597870700.0 gives.
    d->addUnit(unit(Parsec, 3.085677581491367e+16,
        translate(domain, "length unit symbol",                    "pc"),
        translate(domain, "unit description in lists",             "parsecs"),
        translate(domain, "unit synonyms for matching user input", "parsec;parsecs;pc"),
        translate(domain, "amount in units (real)",                "%1 parsecs"),
        translate(domain, "amount in units (integer)",             "%1 parsec", "%1 parsecs")));
    // 149597870700 m exactly (IAU 2012 Resolution B2), which writes it "au"; "AU" is the
    // older symbol people still type.
    d->addUnit(unit(AstronomicalUnit, 149597870700.0,
        translate(domain, "length unit symbol",                    "au"),
        translate(domain, "unit description in lists",             "astronomical units"),
        translate(domain, "unit synonyms for matching user input", "astronomical unit;astronomical units;au;AU"),
        translate(domain, "amount in units (real)",                "%1 astronomical units"),
        translate(domain, "amount in units (integer)",             "%1 astronomical unit", "%1 astronomical units")));
    // A thousandth of an inch, "mil" in the US; thou has no plural.
    d->addUnit(unit(Thou, 2.54e-05,
        translate(domain, "length unit symbol",                    "thou"),
        translate(domain, "unit description in lists",             "thou"),
        translate(domain, "unit synonyms for matching user input", "thou;mil;mils"),
        translate(domain, "amount in units (real)",                "%1 thou"),
        translate(domain, "amount in units (integer)",             "%1 thou", "%1 thou")));
    // The desktop-publishing point of type sizes, 1/72 in (CLDR), the double nearest
    // 0.000352777... m. Not "pt", which is the pint's.
    d->addUnit(unit(TypographicPoint, 0.00035277777777777776,
        translate(domain, "length unit symbol",                    "pt (typographic)"),
        translate(domain, "unit description in lists",             "typographic points"),
        translate(domain, "unit synonyms for matching user input", "point;points;typographic point;typographic points;pt (typographic)"),
        translate(domain, "amount in units (real)",                "%1 typographic points"),
        translate(domain, "amount in units (integer)",             "%1 typographic point", "%1 typographic points")));
    // 1e-10 m. The symbol is U+00C5 (LATIN CAPITAL LETTER A WITH RING ABOVE), what the
    // separate U+212B ANGSTROM SIGN normalises to; both are matched.
    d->addUnit(unit(Angstrom, 1e-10,
        translate(domain, "length unit symbol",                    "\u00c5"),
        translate(domain, "unit description in lists",             "angstroms"),
        translate(domain, "unit synonyms for matching user input", "angstrom;angstroms;\u00e5ngstr\u00f6m;\u00e5ngstr\u00f6ms;\u00c5;\u212b"),
        translate(domain, "amount in units (real)",                "%1 angstroms"),
        translate(domain, "amount in units (integer)",             "%1 angstrom", "%1 angstroms")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Length
