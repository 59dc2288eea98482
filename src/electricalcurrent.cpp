/*
 * Builds the unit category for electrical current: the category is created with its translated
 * texts, then filled with the ampere and its SI multiples from yotta (10^24) down to yocto
 * (10^-24). One builder, set up with the category id and the value-and-symbol format, turns an id,
 * a factor and five texts into a unit. Each unit goes to the category through its private object,
 * by a call that makes it the default, a common unit or a merely listed one. Factors are relative
 * to the ampere, registered as 1.0. The category has to exist before its private object can be
 * fetched, and it is returned once filled.
 */
#include "electricalcurrent_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ElectricalCurrent {

UnitCategory makeCategory()
{
    // toString() turns the translation into a plain QString on the spot, so the name stays in the
    // language used during this call. The unit texts further down are passed on without that step.
    const QString name = translate(domain, "ElectricalCurrent").toString();
    // Uses the same message as the name, so one translated entry serves both.
    const QString description = translate(domain, "ElectricalCurrent").toString();
    // The builder below gets the same id. The two must agree, or the units would carry the id of a
    // different category.
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(ElectricalCurrentCategory, name, description);
    // Units are registered through this private object, while the function returns the public one.
    // The pointer is borrowed: it is not deleted here and is used only while category is in scope.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Holds what the units share, so each call passes only what differs: id, factor, symbol, list
    // description, synonyms, real-amount text and integer-amount text, in that order. In this
    // format %1 is the number and %2 the symbol, so 5 and "kA" give "5 kA"; a translation may
    // reorder the placeholders but needs both. In the amount texts %1 is the number alone, because
    // the unit is already spelled out.
    const UnitBuilder unit(
        ElectricalCurrentCategory,
        translate(domain, "%1 value, %2 unit symbol (electrical current", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottaampere, SiPrefix::Yotta,
        translate(domain, "electrical current unit symbol",        "YA"),
        translate(domain, "unit description in lists",             "yottaamperes"),
        translate(domain, "unit synonyms for matching user input", "yottaampere;yottaamperes;YA"),
        translate(domain, "amount in units (real)",                "%1 yottaamperes"),
        translate(domain, "amount in units (integer)",             "%1 yottaampere", "%1 yottaamperes")));
    // Case carries meaning in the symbols: ZA is zetta (10^21), while zA further down is zepto
    // (10^-21). Folding symbols to one case would make such pairs collide.
    d->addUnit(unit(Zettaampere, SiPrefix::Zetta,
        translate(domain, "electrical current unit symbol",        "ZA"),
        translate(domain, "unit description in lists",             "zettaamperes"),
        translate(domain, "unit synonyms for matching user input", "zettaampere;zettaamperes;ZA"),
        translate(domain, "amount in units (real)",                "%1 zettaamperes"),
        translate(domain, "amount in units (integer)",             "%1 zettaampere", "%1 zettaamperes")));
    // The synonyms are one string with entries separated by semicolons and no spaces. A
    // translation has to keep the separators, or neighbouring words would run together into one
    // entry.
    d->addUnit(unit(Exaampere, SiPrefix::Exa,
        translate(domain, "electrical current unit symbol",        "EA"),
        translate(domain, "unit description in lists",             "exaamperes"),
        translate(domain, "unit synonyms for matching user input", "exaampere;exaamperes;EA"),
        translate(domain, "amount in units (real)",                "%1 exaamperes"),
        translate(domain, "amount in units (integer)",             "%1 exaampere", "%1 exaamperes")));
    // PA and the pA of pico differ in case alone, yet 10^15 against 10^-12 is a gap of 27 powers
    // of ten.
    d->addUnit(unit(Petaampere, SiPrefix::Peta,
        translate(domain, "electrical current unit symbol",        "PA"),
        translate(domain, "unit description in lists",             "petaamperes"),
        translate(domain, "unit synonyms for matching user input", "petaampere;petaamperes;PA"),
        translate(domain, "amount in units (real)",                "%1 petaamperes"),
        translate(domain, "amount in units (integer)",             "%1 petaampere", "%1 petaamperes")));
    // From yotta down to kilo each prefix is a thousandth of the one before it, so 1 TA equals
    // 1000 GA.
    d->addUnit(unit(Teraampere, SiPrefix::Tera,
        translate(domain, "electrical current unit symbol",        "TA"),
        translate(domain, "unit description in lists",             "teraamperes"),
        translate(domain, "unit synonyms for matching user input", "teraampere;teraamperes;TA"),
        translate(domain, "amount in units (real)",                "%1 teraamperes"),
        translate(domain, "amount in units (integer)",             "%1 teraampere", "%1 teraamperes")));
    // Giga, mega and kilo are common units beside the base unit; the other prefixes are listed.
    d->addCommonUnit(unit(Gigaampere, SiPrefix::Giga,
        translate(domain, "electrical current unit symbol",        "GA"),
        translate(domain, "unit description in lists",             "gigaamperes"),
        translate(domain, "unit synonyms for matching user input", "gigaampere;gigaamperes;GA"),
        translate(domain, "amount in units (real)",                "%1 gigaamperes"),
        translate(domain, "amount in units (integer)",             "%1 gigaampere", "%1 gigaamperes")));
    // Capital M is mega and small m is milli: 2 MA is 2,000,000 A, while 2 mA is 0.002 A.
    d->addCommonUnit(unit(Megaampere, SiPrefix::Mega,
        translate(domain, "electrical current unit symbol",        "MA"),
        translate(domain, "unit description in lists",             "megaamperes"),
        translate(domain, "unit synonyms for matching user input", "megaampere;megaamperes;MA"),
        translate(domain, "amount in units (real)",                "%1 megaamperes"),
        translate(domain, "amount in units (integer)",             "%1 megaampere", "%1 megaamperes")));
    // The SI symbol for kilo is a small k, although the larger prefixes above use capitals. 2.5 kA
    // is 2500 A.
    d->addCommonUnit(unit(Kiloampere, SiPrefix::Kilo,
        translate(domain, "electrical current unit symbol",        "kA"),
        translate(domain, "unit description in lists",             "kiloamperes"),
        translate(domain, "unit synonyms for matching user input", "kiloampere;kiloamperes;kA"),
        translate(domain, "amount in units (real)",                "%1 kiloamperes"),
        translate(domain, "amount in units (integer)",             "%1 kiloampere", "%1 kiloamperes")));
    // From kilo down to milli the steps are ten instead of a thousand: 1 kA is 10 hA, 100 daA or
    // 1000 A.
    d->addUnit(unit(Hectoampere, SiPrefix::Hecto,
        translate(domain, "electrical current unit symbol",        "hA"),
        translate(domain, "unit description in lists",             "hectoamperes"),
        translate(domain, "unit synonyms for matching user input", "hectoampere;hectoamperes;hA"),
        translate(domain, "amount in units (real)",                "%1 hectoamperes"),
        translate(domain, "amount in units (integer)",             "%1 hectoampere", "%1 hectoamperes")));
    // Deca is the one prefix here with a two-letter symbol. daA is 10 A and dA is 0.1 A, so losing
    // the "a" changes an amount a hundredfold.
    d->addUnit(unit(Decaampere, SiPrefix::Deca,
        translate(domain, "electrical current unit symbol",        "daA"),
        translate(domain, "unit description in lists",             "decaamperes"),
        translate(domain, "unit synonyms for matching user input", "decaampere;decaamperes;daA"),
        translate(domain, "amount in units (real)",                "%1 decaamperes"),
        translate(domain, "amount in units (integer)",             "%1 decaampere", "%1 decaamperes")));
    // The colloquial "amp" forms are kept for the ampere and the small currents of electronics
    // (milli to pico) only; every other prefix answers to "ampere" alone.
    d->addDefaultUnit(unit(Ampere, 1.0,
        translate(domain, "electrical current unit symbol",        "A"),
        translate(domain, "unit description in lists",             "amperes"),
        translate(domain, "unit synonyms for matching user input", "amp;amps;ampere;amperes;A"),
        translate(domain, "amount in units (real)",                "%1 amperes"),
        translate(domain, "amount in units (integer)",             "%1 ampere", "%1 amperes")));
    // Below the ampere the factors are less than one: 5 dA is 0.5 A.
    d->addUnit(unit(Deciampere, SiPrefix::Deci,
        translate(domain, "electrical current unit symbol",        "dA"),
        translate(domain, "unit description in lists",             "deciamperes"),
        translate(domain, "unit synonyms for matching user input", "deciampere;deciamperes;dA"),
        translate(domain, "amount in units (real)",                "%1 deciamperes"),
        translate(domain, "amount in units (integer)",             "%1 deciampere", "%1 deciamperes")));
    // 1 cA is 0.01 A, or 10 mA.
    d->addUnit(unit(Centiampere, SiPrefix::Centi,
        translate(domain, "electrical current unit symbol",        "cA"),
        translate(domain, "unit description in lists",             "centiamperes"),
        translate(domain, "unit synonyms for matching user input", "centiampere;centiamperes;cA"),
        translate(domain, "amount in units (real)",                "%1 centiamperes"),
        translate(domain, "amount in units (integer)",             "%1 centiampere", "%1 centiamperes")));
    // The short "milliamp" is accepted as a synonym only. The description and amount texts use the
    // long form, so an amount typed as "5 milliamps" reads "5 milliamperes" when written out from
    // the integer text.
    d->addUnit(unit(Milliampere, SiPrefix::Milli,
        translate(domain, "electrical current unit symbol",        "mA"),
        translate(domain, "unit description in lists",             "milliamperes"),
        translate(domain, "unit synonyms for matching user input", "milliamp;milliamps;milliampere;milliamperes;mA"),
        translate(domain, "amount in units (real)",                "%1 milliamperes"),
        translate(domain, "amount in units (integer)",             "%1 milliampere", "%1 milliamperes")));
    // Also answers to a plain "u" for the micro sign, which most keyboards lack.
    d->addUnit(unit(Microampere, SiPrefix::Micro,
        translate(domain, "electrical current unit symbol",        "\u00b5A"),
        translate(domain, "unit description in lists",             "microamperes"),
        translate(domain, "unit synonyms for matching user input", "microamp;microamps;microampere;microamperes;\u00b5A;uA"),
        translate(domain, "amount in units (real)",                "%1 microamperes"),
        translate(domain, "amount in units (integer)",             "%1 microampere", "%1 microamperes")));
    // Steps of a thousand resume below milli, so 1 mA is 1,000,000 nA.
    d->addUnit(unit(Nanoampere, SiPrefix::Nano,
        translate(domain, "electrical current unit symbol",        "nA"),
        translate(domain, "unit description in lists",             "nanoamperes"),
        translate(domain, "unit synonyms for matching user input", "nanoamp;nanoamps;nanoampere;nanoamperes;nA"),
        translate(domain, "amount in units (real)",                "%1 nanoamperes"),
        translate(domain, "amount in units (integer)",             "%1 nanoampere", "%1 nanoamperes")));
    d->addUnit(unit(Picoampere, SiPrefix::Pico,
        translate(domain, "electrical current unit symbol",        "pA"),
        translate(domain, "unit description in lists",             "picoamperes"),
        translate(domain, "unit synonyms for matching user input", "picoamp;picoamps;picoampere;picoamperes;pA"),
        translate(domain, "amount in units (real)",                "%1 picoamperes"),
        translate(domain, "amount in units (integer)",             "%1 picoampere", "%1 picoamperes")));
    // From here down the synonyms are just the singular, the plural and the symbol, so "femtoamp"
    // is not in the list.
    d->addUnit(unit(Femtoampere, SiPrefix::Femto,
        translate(domain, "electrical current unit symbol",        "fA"),
        translate(domain, "unit description in lists",             "femtoamperes"),
        translate(domain, "unit synonyms for matching user input", "femtoampere;femtoamperes;fA"),
        translate(domain, "amount in units (real)",                "%1 femtoamperes"),
        translate(domain, "amount in units (integer)",             "%1 femtoampere", "%1 femtoamperes")));
    // In aA the small letter is the prefix atto (10^-18) and the capital is the ampere, so the two
    // cannot be swapped or merged.
    d->addUnit(unit(Attoampere, SiPrefix::Atto,
        translate(domain, "electrical current unit symbol",        "aA"),
        translate(domain, "unit description in lists",             "attoamperes"),
        translate(domain, "unit synonyms for matching user input", "attoampere;attoamperes;aA"),
        translate(domain, "amount in units (real)",                "%1 attoamperes"),
        translate(domain, "amount in units (integer)",             "%1 attoampere", "%1 attoamperes")));
    d->addUnit(unit(Zeptoampere, SiPrefix::Zepto,
        translate(domain, "electrical current unit symbol",        "zA"),
        translate(domain, "unit description in lists",             "zeptoamperes"),
        translate(domain, "unit synonyms for matching user input", "zeptoampere;zeptoamperes;zA"),
        translate(domain, "amount in units (real)",                "%1 zeptoamperes"),
        translate(domain, "amount in units (integer)",             "%1 zeptoampere", "%1 zeptoamperes")));
    // Closes the range 48 powers of ten below the yottaampere. A further prefix at either end
    // would need an id and a factor besides its texts.
    d->addUnit(unit(Yoctoampere, SiPrefix::Yocto,
        translate(domain, "electrical current unit symbol",        "yA"),
        translate(domain, "unit description in lists",             "yoctoamperes"),
        translate(domain, "unit synonyms for matching user input", "yoctoampere;yoctoamperes;yA"),
        translate(domain, "amount in units (real)",                "%1 yoctoamperes"),
        translate(domain, "amount in units (integer)",             "%1 yoctoampere", "%1 yoctoamperes")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ElectricalCurrent
