/*
 * Builds the frequency category in one pass: an empty category is made from its translated name
 * and description, then the units are added to it through its private object, and the finished
 * category is returned. The multipliers count hertz per unit, so hertz is the common base that
 * conversions go through: 3000 RPM is 3000 / 60 = 50 Hz. Rows run from the largest prefix down to
 * the smallest, with RPM last, and that registration order is data: the generated name tables
 * refer to a unit by its place in it. After a row is added, moved or reworded, those tables have
 * to be regenerated with quantaro_regenerate_names.
 */
#include "frequency_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Frequency {

// Keeps no state of its own between calls, so a call sets up the rows again in full. The other
// categories' factories have the same name and signature, and only the enclosing namespace tells
// them apart for the linker.
UnitCategory makeCategory()
{
    // toString() settles the text here, in the language in force during this call. The unit rows
    // below hand over their translate() results unresolved instead.
    const QString name = translate(domain, "Frequency").toString();
    // The description uses the same source text as the name, without a context, so both look up
    // the same catalogue entry and a translation cannot tell them apart.
    const QString description = translate(domain, "Frequency").toString();
    // The id given here and the one given to the unit builder below must be the same: the builder
    // stamps it on the units, and the name tables find a unit by category id together with its
    // place in the category.
    UnitCategory category = UnitCategoryPrivate::makeCategory(FrequencyCategory, name, description);
    // Units are added through d while category is what gets returned, so d is only of use as long
    // as it refers to the data behind that local. Assigning another category to the variable
    // between here and the return would lose the rows.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The context has no closing parenthesis; the catalogues are keyed on it as it stands.
    const UnitBuilder unit(FrequencyCategory,
                           translate(domain, "%1 value, %2 unit symbol (frequency", "%1 %2"));

    // clang-format off
    // Every plural of the run is written "hertzs", as translations know the texts.
    d->addUnit(unit(Yottahertz, SiPrefix::Yotta,
        translate(domain, "frequency unit symbol",                 "YHz"),
        translate(domain, "unit description in lists",             "yottahertzs"),
        translate(domain, "unit synonyms for matching user input", "yottahertz;yottahertzs;YHz"),
        translate(domain, "amount in units (real)",                "%1 yottahertzs"),
        translate(domain, "amount in units (integer)",             "%1 yottahertz", "%1 yottahertzs")));
    // The two integer texts are the singular and the plural of one message: 1 gives "1 zettahertz"
    // and 5 gives "5 zettahertzs". The real text has a single form, since a fractional amount such
    // as 1.5 takes the plural. %1 stands for the number and has to survive in a translation.
    d->addUnit(unit(Zettahertz, SiPrefix::Zetta,
        translate(domain, "frequency unit symbol",                 "ZHz"),
        translate(domain, "unit description in lists",             "zettahertzs"),
        translate(domain, "unit synonyms for matching user input", "zettahertz;zettahertzs;ZHz"),
        translate(domain, "amount in units (real)",                "%1 zettahertzs"),
        translate(domain, "amount in units (integer)",             "%1 zettahertz", "%1 zettahertzs")));
    // Synonyms are one string split at semicolons, so a name cannot contain one itself. The symbol
    // is repeated among them because this string is what user input is matched against.
    d->addUnit(unit(Exahertz, SiPrefix::Exa,
        translate(domain, "frequency unit symbol",                 "EHz"),
        translate(domain, "unit description in lists",             "exahertzs"),
        translate(domain, "unit synonyms for matching user input", "exahertz;exahertzs;EHz"),
        translate(domain, "amount in units (real)",                "%1 exahertzs"),
        translate(domain, "amount in units (integer)",             "%1 exahertz", "%1 exahertzs")));
    // Case carries meaning in these symbols: "PHz" is peta and "pHz", further down, is pico, a
    // factor of 10^27 apart. Case-folded, both become "phz", so only a match on the exact spelling
    // separates them.
    d->addUnit(unit(Petahertz, SiPrefix::Peta,
        translate(domain, "frequency unit symbol",                 "PHz"),
        translate(domain, "unit description in lists",             "petahertzs"),
        translate(domain, "unit synonyms for matching user input", "petahertz;petahertzs;PHz"),
        translate(domain, "amount in units (real)",                "%1 petahertzs"),
        translate(domain, "amount in units (integer)",             "%1 petahertz", "%1 petahertzs")));
    d->addUnit(unit(Terahertz, SiPrefix::Tera,
        translate(domain, "frequency unit symbol",                 "THz"),
        translate(domain, "unit description in lists",             "terahertzs"),
        translate(domain, "unit synonyms for matching user input", "terahertz;terahertzs;THz"),
        translate(domain, "amount in units (real)",                "%1 terahertzs"),
        translate(domain, "amount in units (integer)",             "%1 terahertz", "%1 terahertzs")));
    // Radio, audio and processor clocks are quoted in giga-, mega- and kilohertz: common units.
    d->addCommonUnit(unit(Gigahertz, SiPrefix::Giga,
        translate(domain, "frequency unit symbol",                 "GHz"),
        translate(domain, "unit description in lists",             "gigahertzs"),
        translate(domain, "unit synonyms for matching user input", "gigahertz;gigahertzs;GHz"),
        translate(domain, "amount in units (real)",                "%1 gigahertzs"),
        translate(domain, "amount in units (integer)",             "%1 gigahertz", "%1 gigahertzs")));
    // "MHz" differs from millihertz's "mHz" only in the case of the first letter, a factor of
    // 10^9, so the capital has to stay in both the symbol and the synonyms.
    d->addCommonUnit(unit(Megahertz, SiPrefix::Mega,
        translate(domain, "frequency unit symbol",                 "MHz"),
        translate(domain, "unit description in lists",             "megahertzs"),
        translate(domain, "unit synonyms for matching user input", "megahertz;megahertzs;MHz"),
        translate(domain, "amount in units (real)",                "%1 megahertzs"),
        translate(domain, "amount in units (integer)",             "%1 megahertz", "%1 megahertzs")));
    d->addCommonUnit(unit(Kilohertz, SiPrefix::Kilo,
        translate(domain, "frequency unit symbol",                 "kHz"),
        translate(domain, "unit description in lists",             "kilohertzs"),
        translate(domain, "unit synonyms for matching user input", "kilohertz;kilohertzs;kHz"),
        translate(domain, "amount in units (real)",                "%1 kilohertzs"),
        translate(domain, "amount in units (integer)",             "%1 kilohertz", "%1 kilohertzs")));
    // Back to plain units. The choice of add function matters beyond this category: suggestions
    // and completions list the names of common units first, so promoting a row changes their
    // order, while its place in the registration order stays the same.
    d->addUnit(unit(Hectohertz, SiPrefix::Hecto,
        translate(domain, "frequency unit symbol",                 "hHz"),
        translate(domain, "unit description in lists",             "hectohertzs"),
        translate(domain, "unit synonyms for matching user input", "hectohertz;hectohertzs;hHz"),
        translate(domain, "amount in units (real)",                "%1 hectohertzs"),
        translate(domain, "amount in units (integer)",             "%1 hectohertz", "%1 hectohertzs")));
    // Deca is the one prefix here with a two-letter symbol. Shortened to "dHz", it would collide
    // with decihertz and be off by a factor of 100.
    d->addUnit(unit(Decahertz, SiPrefix::Deca,
        translate(domain, "frequency unit symbol",                 "daHz"),
        translate(domain, "unit description in lists",             "decahertzs"),
        translate(domain, "unit synonyms for matching user input", "decahertz;decahertzs;daHz"),
        translate(domain, "amount in units (real)",                "%1 decahertzs"),
        translate(domain, "amount in units (integer)",             "%1 decahertz", "%1 decahertzs")));
    // The base of the category, hence the plain 1.0 where its neighbours take a prefix. Rescaling
    // this row would mean rescaling the others, RPM included. Converting 2 kHz to decihertz goes
    // through it: 2 x 1000 = 2000 Hz, then 2000 / 0.1 = 20000 dHz.
    d->addDefaultUnit(unit(Hertz, 1.0,
        translate(domain, "frequency unit symbol",                 "Hz"),
        translate(domain, "unit description in lists",             "hertzs"),
        translate(domain, "unit synonyms for matching user input", "hertz;hertzs;Hz"),
        translate(domain, "amount in units (real)",                "%1 hertzs"),
        translate(domain, "amount in units (integer)",             "%1 hertz", "%1 hertzs")));
    // From here on the prefixes are fractions of a hertz: 5 dHz is 5 x 0.1 = 0.5 Hz.
    d->addUnit(unit(Decihertz, SiPrefix::Deci,
        translate(domain, "frequency unit symbol",                 "dHz"),
        translate(domain, "unit description in lists",             "decihertzs"),
        translate(domain, "unit synonyms for matching user input", "decihertz;decihertzs;dHz"),
        translate(domain, "amount in units (real)",                "%1 decihertzs"),
        translate(domain, "amount in units (integer)",             "%1 decihertz", "%1 decihertzs")));
    d->addUnit(unit(Centihertz, SiPrefix::Centi,
        translate(domain, "frequency unit symbol",                 "cHz"),
        translate(domain, "unit description in lists",             "centihertzs"),
        translate(domain, "unit synonyms for matching user input", "centihertz;centihertzs;cHz"),
        translate(domain, "amount in units (real)",                "%1 centihertzs"),
        translate(domain, "amount in units (integer)",             "%1 centihertz", "%1 centihertzs")));
    // The lower-case counterpart of "MHz": 500 mHz is 0.5 Hz, whereas 500 MHz is 5 x 10^8 Hz.
    d->addUnit(unit(Millihertz, SiPrefix::Milli,
        translate(domain, "frequency unit symbol",                 "mHz"),
        translate(domain, "unit description in lists",             "millihertzs"),
        translate(domain, "unit synonyms for matching user input", "millihertz;millihertzs;mHz"),
        translate(domain, "amount in units (real)",                "%1 millihertzs"),
        translate(domain, "amount in units (integer)",             "%1 millihertz", "%1 millihertzs")));
    // "uHz" for keyboards without a micro sign.
    d->addUnit(unit(Microhertz, SiPrefix::Micro,
        translate(domain, "frequency unit symbol",                 "\u00b5Hz"),
        translate(domain, "unit description in lists",             "microhertzs"),
        translate(domain, "unit synonyms for matching user input", "microhertz;microhertzs;\u00b5Hz;uHz"),
        translate(domain, "amount in units (real)",                "%1 microhertzs"),
        translate(domain, "amount in units (integer)",             "%1 microhertz", "%1 microhertzs")));
    d->addUnit(unit(Nanohertz, SiPrefix::Nano,
        translate(domain, "frequency unit symbol",                 "nHz"),
        translate(domain, "unit description in lists",             "nanohertzs"),
        translate(domain, "unit synonyms for matching user input", "nanohertz;nanohertzs;nHz"),
        translate(domain, "amount in units (real)",                "%1 nanohertzs"),
        translate(domain, "amount in units (integer)",             "%1 nanohertz", "%1 nanohertzs")));
    // The symbol context names the quantity, "frequency unit symbol", so a translation of a symbol
    // here stays apart from an equal symbol in another category. The other contexts of a row are
    // shared wording, and there the text alone has to be distinct.
    d->addUnit(unit(Picohertz, SiPrefix::Pico,
        translate(domain, "frequency unit symbol",                 "pHz"),
        translate(domain, "unit description in lists",             "picohertzs"),
        translate(domain, "unit synonyms for matching user input", "picohertz;picohertzs;pHz"),
        translate(domain, "amount in units (real)",                "%1 picohertzs"),
        translate(domain, "amount in units (integer)",             "%1 picohertz", "%1 picohertzs")));
    d->addUnit(unit(Femtohertz, SiPrefix::Femto,
        translate(domain, "frequency unit symbol",                 "fHz"),
        translate(domain, "unit description in lists",             "femtohertzs"),
        translate(domain, "unit synonyms for matching user input", "femtohertz;femtohertzs;fHz"),
        translate(domain, "amount in units (real)",                "%1 femtohertzs"),
        translate(domain, "amount in units (integer)",             "%1 femtohertz", "%1 femtohertzs")));
    d->addUnit(unit(Attohertz, SiPrefix::Atto,
        translate(domain, "frequency unit symbol",                 "aHz"),
        translate(domain, "unit description in lists",             "attohertzs"),
        translate(domain, "unit synonyms for matching user input", "attohertz;attohertzs;aHz"),
        translate(domain, "amount in units (real)",                "%1 attohertzs"),
        translate(domain, "amount in units (integer)",             "%1 attohertz", "%1 attohertzs")));
    // "zHz" pairs with zettahertz's "ZHz", 10^42 apart, and "yHz" in the next row pairs with
    // "YHz", 10^48 apart.
    d->addUnit(unit(Zeptohertz, SiPrefix::Zepto,
        translate(domain, "frequency unit symbol",                 "zHz"),
        translate(domain, "unit description in lists",             "zeptohertzs"),
        translate(domain, "unit synonyms for matching user input", "zeptohertz;zeptohertzs;zHz"),
        translate(domain, "amount in units (real)",                "%1 zeptohertzs"),
        translate(domain, "amount in units (integer)",             "%1 zeptohertz", "%1 zeptohertzs")));
    // The smallest prefix, but not the end of the list: RPM follows although it is far larger, so
    // code that walks the units cannot take registration order for order of size.
    d->addUnit(unit(Yoctohertz, SiPrefix::Yocto,
        translate(domain, "frequency unit symbol",                 "yHz"),
        translate(domain, "unit description in lists",             "yoctohertzs"),
        translate(domain, "unit synonyms for matching user input", "yoctohertz;yoctohertzs;yHz"),
        translate(domain, "amount in units (real)",                "%1 yoctohertzs"),
        translate(domain, "amount in units (integer)",             "%1 yoctohertz", "%1 yoctohertzs")));
    // One revolution per minute is 1/60 Hz; the multiplier is the double nearest to it. The
    // synonyms put the plural first, unlike every other row.
    d->addCommonUnit(unit(RPM, 0.016666666666666666,
        translate(domain, "frequency unit symbol",                 "RPM"),
        translate(domain, "unit description in lists",             "revolutions per minute"),
        translate(domain, "unit synonyms for matching user input", "revolutions per minute;revolution per minute;RPM"),
        translate(domain, "amount in units (real)",                "%1 revolutions per minute"),
        translate(domain, "amount in units (integer)",             "%1 revolution per minute", "%1 revolutions per minute")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Frequency
