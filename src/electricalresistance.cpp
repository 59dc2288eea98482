/*
 * Assembles the category for electrical resistance and returns it by value, filled with the ohm
 * and its SI multiples between 10^24 and 10^-24. Control runs straight through: the category is
 * made from an id and two resolved strings, its private object is fetched, and a builder primed
 * with that id and a display format makes the units which the private object takes in. Each factor
 * is a number of ohms, with the ohm itself as 1.0 and the default. Two units therefore compare
 * through the ohm: 3 megaohms are 3,000,000 ohms, or 3000 kiloohms.
 */
#include "electricalresistance_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ElectricalResistance {

UnitCategory makeCategory()
{
    // This call passes just a message, with no context string like those that accompany the unit
    // texts. The result is resolved to a QString straight away because the category is created
    // from finished strings.
    const QString name = translate(domain, "Resistance").toString();
    // The description is looked up separately although its message equals the name, so it can be
    // given a longer text here without touching the name.
    const QString description = translate(domain, "Resistance").toString();
    // Has to come before the units, since the private object they are added to is obtained from
    // this category. Its two strings do not follow a later change of language.
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(ElectricalResistanceCategory, name, description);
    // The add functions are called on this object and not on category itself. It must belong to
    // the same category that is returned, because the units are added through d alone.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The first string tells translators what the placeholders mean, and the second is the format
    // itself. The space between number and symbol is set here once for the whole category: 47 with
    // the kiloohm symbol reads as the number, a space, then the symbol. The id must match the one
    // used to create the category. The builder is const, so making one unit leaves nothing behind
    // that could affect the next.
    const UnitBuilder unit(
        ElectricalResistanceCategory,
        translate(domain, "%1 value, %2 unit symbol (electrical resistance", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottaohms, SiPrefix::Yotta,
        translate(domain, "electrical resistance unit symbol",     "Y\u03a9"),
        translate(domain, "unit description in lists",             "yottaohms"),
        translate(domain, "unit synonyms for matching user input", "yottaohm;yottaohms;Y\u03a9"),
        translate(domain, "amount in units (real)",                "%1 yottaohms"),
        translate(domain, "amount in units (integer)",             "%1 yottaohm", "%1 yottaohms")));
    // The contexts tell translators the role of each text. The symbol context names the quantity,
    // while the other four have the same wording as in the table for current, where the message
    // itself tells the units apart.
    d->addUnit(unit(Zettaohms, SiPrefix::Zetta,
        translate(domain, "electrical resistance unit symbol",     "Z\u03a9"),
        translate(domain, "unit description in lists",             "zettaohms"),
        translate(domain, "unit synonyms for matching user input", "zettaohm;zettaohms;Z\u03a9"),
        translate(domain, "amount in units (real)",                "%1 zettaohms"),
        translate(domain, "amount in units (integer)",             "%1 zettaohm", "%1 zettaohms")));
    // An integer amount picks between two texts by its number: 1 gives "1 exaohm" and 4 gives "4
    // exaohms". The real text has one form, the plural, as in "1.5 exaohms". Both must keep %1, or
    // the number would be lost from the output.
    d->addUnit(unit(Exaohms, SiPrefix::Exa,
        translate(domain, "electrical resistance unit symbol",     "E\u03a9"),
        translate(domain, "unit description in lists",             "exaohms"),
        translate(domain, "unit synonyms for matching user input", "exaohm;exaohms;E\u03a9"),
        translate(domain, "amount in units (real)",                "%1 exaohms"),
        translate(domain, "amount in units (integer)",             "%1 exaohm", "%1 exaohms")));
    // The capital P sets peta (10^15) apart from the small p of pico (10^-12); the rest of the
    // symbol is identical.
    d->addUnit(unit(Petaohms, SiPrefix::Peta,
        translate(domain, "electrical resistance unit symbol",     "P\u03a9"),
        translate(domain, "unit description in lists",             "petaohms"),
        translate(domain, "unit synonyms for matching user input", "petaohm;petaohms;P\u03a9"),
        translate(domain, "amount in units (real)",                "%1 petaohms"),
        translate(domain, "amount in units (integer)",             "%1 petaohm", "%1 petaohms")));
    // 1 teraohm is 1000 gigaohms or 1,000,000 megaohms.
    d->addUnit(unit(Teraohms, SiPrefix::Tera,
        translate(domain, "electrical resistance unit symbol",     "T\u03a9"),
        translate(domain, "unit description in lists",             "teraohms"),
        translate(domain, "unit synonyms for matching user input", "teraohm;teraohms;T\u03a9"),
        translate(domain, "amount in units (real)",                "%1 teraohms"),
        translate(domain, "amount in units (integer)",             "%1 teraohm", "%1 teraohms")));
    // Giga, mega and kilo are common units beside the base unit; the other prefixes are listed.
    d->addCommonUnit(unit(Gigaohms, SiPrefix::Giga,
        translate(domain, "electrical resistance unit symbol",     "G\u03a9"),
        translate(domain, "unit description in lists",             "gigaohms"),
        translate(domain, "unit synonyms for matching user input", "gigaohm;gigaohms;G\u03a9"),
        translate(domain, "amount in units (real)",                "%1 gigaohms"),
        translate(domain, "amount in units (integer)",             "%1 gigaohm", "%1 gigaohms")));
    // Only the case of the m separates this symbol from that of the milliohm: 4.7 with a capital M
    // is 4,700,000 ohms, with a small m it is 0.0047 ohms.
    d->addCommonUnit(unit(Megaohms, SiPrefix::Mega,
        translate(domain, "electrical resistance unit symbol",     "M\u03a9"),
        translate(domain, "unit description in lists",             "megaohms"),
        translate(domain, "unit synonyms for matching user input", "megaohm;megaohms;M\u03a9"),
        translate(domain, "amount in units (real)",                "%1 megaohms"),
        translate(domain, "amount in units (integer)",             "%1 megaohm", "%1 megaohms")));
    // Prefix and unit are joined unchanged, which gives the double "o" in "kiloohm"; the
    // contracted "kilohm" is not among the synonyms. 4.7 kiloohms are 4700 ohms.
    d->addCommonUnit(unit(Kiloohms, SiPrefix::Kilo,
        translate(domain, "electrical resistance unit symbol",     "k\u03a9"),
        translate(domain, "unit description in lists",             "kiloohms"),
        translate(domain, "unit synonyms for matching user input", "kiloohm;kiloohms;k\u03a9"),
        translate(domain, "amount in units (real)",                "%1 kiloohms"),
        translate(domain, "amount in units (integer)",             "%1 kiloohm", "%1 kiloohms")));
    // Here the ratio between neighbours drops from a thousand to ten: 1 kiloohm is 10 hectoohms.
    d->addUnit(unit(Hectoohms, SiPrefix::Hecto,
        translate(domain, "electrical resistance unit symbol",     "h\u03a9"),
        translate(domain, "unit description in lists",             "hectoohms"),
        translate(domain, "unit synonyms for matching user input", "hectoohm;hectoohms;h\u03a9"),
        translate(domain, "amount in units (real)",                "%1 hectoohms"),
        translate(domain, "amount in units (integer)",             "%1 hectoohm", "%1 hectoohms")));
    // The prefix symbol is "da", two letters, because "d" alone means deci. 3 decaohms are 30
    // ohms, 3 deciohms are 0.3 ohms.
    d->addUnit(unit(Decaohms, SiPrefix::Deca,
        translate(domain, "electrical resistance unit symbol",     "da\u03a9"),
        translate(domain, "unit description in lists",             "decaohms"),
        translate(domain, "unit synonyms for matching user input", "decaohm;decaohms;da\u03a9"),
        translate(domain, "amount in units (real)",                "%1 decaohms"),
        translate(domain, "amount in units (integer)",             "%1 decaohm", "%1 decaohms")));
    // The ohm has no prefix, so its factor is the literal 1.0, and the SiPrefix factors are
    // multiples of it. Another value here would put the ohm out of step with the other entries.
    // This is the one unit passed to addDefaultUnit, so the category gets a single default.
    d->addDefaultUnit(unit(Ohms, 1.0,
        translate(domain, "electrical resistance unit symbol",     "\u03a9"),
        translate(domain, "unit description in lists",             "ohms"),
        translate(domain, "unit synonyms for matching user input", "ohm;ohms;\u03a9"),
        translate(domain, "amount in units (real)",                "%1 ohms"),
        translate(domain, "amount in units (integer)",             "%1 ohm", "%1 ohms")));
    // The first factor below one: 20 deciohms are 2 ohms.
    d->addUnit(unit(Deciohms, SiPrefix::Deci,
        translate(domain, "electrical resistance unit symbol",     "d\u03a9"),
        translate(domain, "unit description in lists",             "deciohms"),
        translate(domain, "unit synonyms for matching user input", "deciohm;deciohms;d\u03a9"),
        translate(domain, "amount in units (real)",                "%1 deciohms"),
        translate(domain, "amount in units (integer)",             "%1 deciohm", "%1 deciohms")));
    // 1 centiohm is 10 milliohms, still a step of ten.
    d->addUnit(unit(Centiohms, SiPrefix::Centi,
        translate(domain, "electrical resistance unit symbol",     "c\u03a9"),
        translate(domain, "unit description in lists",             "centiohms"),
        translate(domain, "unit synonyms for matching user input", "centiohm;centiohms;c\u03a9"),
        translate(domain, "amount in units (real)",                "%1 centiohms"),
        translate(domain, "amount in units (integer)",             "%1 centiohm", "%1 centiohms")));
    // The last step of ten; below this entry each prefix is a thousandth of the one before it. 250
    // milliohms are 0.25 ohms.
    d->addUnit(unit(Milliohms, SiPrefix::Milli,
        translate(domain, "electrical resistance unit symbol",     "m\u03a9"),
        translate(domain, "unit description in lists",             "milliohms"),
        translate(domain, "unit synonyms for matching user input", "milliohm;milliohms;m\u03a9"),
        translate(domain, "amount in units (real)",                "%1 milliohms"),
        translate(domain, "amount in units (integer)",             "%1 milliohm", "%1 milliohms")));
    // Also answers to a plain "u" for the micro sign, which most keyboards lack.
    d->addUnit(unit(Microohms, SiPrefix::Micro,
        translate(domain, "electrical resistance unit symbol",     "\u00b5\u03a9"),
        translate(domain, "unit description in lists",             "microohms"),
        translate(domain, "unit synonyms for matching user input", "microohm;microohms;\u00b5\u03a9;u\u03a9"),
        translate(domain, "amount in units (real)",                "%1 microohms"),
        translate(domain, "amount in units (integer)",             "%1 microohm", "%1 microohms")));
    // 1 nanoohm is 10^-9 ohms, so 1000 of them make 1 microohm.
    d->addUnit(unit(Nanoohms, SiPrefix::Nano,
        translate(domain, "electrical resistance unit symbol",     "n\u03a9"),
        translate(domain, "unit description in lists",             "nanoohms"),
        translate(domain, "unit synonyms for matching user input", "nanoohm;nanoohms;n\u03a9"),
        translate(domain, "amount in units (real)",                "%1 nanoohms"),
        translate(domain, "amount in units (integer)",             "%1 nanoohm", "%1 nanoohms")));
    // The symbol needs its small p, since the capital is taken by peta.
    d->addUnit(unit(Picoohms, SiPrefix::Pico,
        translate(domain, "electrical resistance unit symbol",     "p\u03a9"),
        translate(domain, "unit description in lists",             "picoohms"),
        translate(domain, "unit synonyms for matching user input", "picoohm;picoohms;p\u03a9"),
        translate(domain, "amount in units (real)",                "%1 picoohms"),
        translate(domain, "amount in units (integer)",             "%1 picoohm", "%1 picoohms")));
    // As with the larger prefixes, the three synonyms are the singular, the plural and the symbol,
    // so the symbol text appears twice in the entry and both copies have to change together.
    d->addUnit(unit(Femtoohms, SiPrefix::Femto,
        translate(domain, "electrical resistance unit symbol",     "f\u03a9"),
        translate(domain, "unit description in lists",             "femtoohms"),
        translate(domain, "unit synonyms for matching user input", "femtoohm;femtoohms;f\u03a9"),
        translate(domain, "amount in units (real)",                "%1 femtoohms"),
        translate(domain, "amount in units (integer)",             "%1 femtoohm", "%1 femtoohms")));
    d->addUnit(unit(Attoohms, SiPrefix::Atto,
        translate(domain, "electrical resistance unit symbol",     "a\u03a9"),
        translate(domain, "unit description in lists",             "attoohms"),
        translate(domain, "unit synonyms for matching user input", "attoohm;attoohms;a\u03a9"),
        translate(domain, "amount in units (real)",                "%1 attoohms"),
        translate(domain, "amount in units (integer)",             "%1 attoohm", "%1 attoohms")));
    // A small z, against the capital Z of zetta: 10^-21 and 10^21 are 42 powers of ten apart.
    d->addUnit(unit(Zeptoohms, SiPrefix::Zepto,
        translate(domain, "electrical resistance unit symbol",     "z\u03a9"),
        translate(domain, "unit description in lists",             "zeptoohms"),
        translate(domain, "unit synonyms for matching user input", "zeptoohm;zeptoohms;z\u03a9"),
        translate(domain, "amount in units (real)",                "%1 zeptoohms"),
        translate(domain, "amount in units (integer)",             "%1 zeptoohm", "%1 zeptoohms")));
    // The smallest unit, at 10^-24 ohms. Its small y is what separates it from the yottaohm, the
    // first entry, 48 powers of ten larger.
    d->addUnit(unit(Yoctoohms, SiPrefix::Yocto,
        translate(domain, "electrical resistance unit symbol",     "y\u03a9"),
        translate(domain, "unit description in lists",             "yoctoohms"),
        translate(domain, "unit synonyms for matching user input", "yoctoohm;yoctoohms;y\u03a9"),
        translate(domain, "amount in units (real)",                "%1 yoctoohms"),
        translate(domain, "amount in units (integer)",             "%1 yoctoohm", "%1 yoctoohms")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ElectricalResistance
