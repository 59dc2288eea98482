/*
 * Builds the voltage category with the volt as its base unit. The category is created first, then
 * a builder bound to the same category id turns a unit id, a multiplier and a set of translatable
 * texts into a unit, and one of three add calls files it as default, common or plain. A multiplier
 * is the unit's size in volts, so 3 kV stands for 3 × 1000 = 3000 V. The prefixed units run from
 * the largest to the smallest, with the volt at its place among them and the statvolt last.
 * Nothing is kept here between calls.
 */
#include "voltage_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Voltage {

// Returns the filled category by value. A unit's texts go by position: symbol, name in lists,
// synonyms, format for a real amount, then the singular and plural formats for an integer amount.
// Synonyms are parted by semicolons, so none may contain one, and %1 marks where the number goes.
UnitCategory makeCategory()
{
    // Rendered to a plain QString at this call, unlike the unit texts below, which are handed to
    // the builder as translate() returns them.
    const QString name = translate(domain, "Voltage").toString();
    // Uses the same source text as the name, so a translation of "Voltage" serves both.
    const QString description = translate(domain, "Voltage").toString();
    // The category has to exist before units can be added to it. Its id is given again to the
    // builder below, and the two must stay the same for the units to belong here.
    UnitCategory category = UnitCategoryPrivate::makeCategory(VoltageCategory, name, description);
    // Units are added through this pointer while the handle is what gets returned, so the
    // additions reach the caller because both stand for the same category.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Binds what the units share, the category id and the layout of number and symbol: with "%1
    // %2", 5 and "kV" give "5 kV".
    const UnitBuilder unit(VoltageCategory,
                           translate(domain, "%1 value, %2 unit symbol (voltage", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottavolts, SiPrefix::Yotta,
        translate(domain, "voltage unit symbol",                   "YV"),
        translate(domain, "unit description in lists",             "yottavolts"),
        translate(domain, "unit synonyms for matching user input", "yottavolt;yottavolts;YV"),
        translate(domain, "amount in units (real)",                "%1 yottavolts"),
        translate(domain, "amount in units (integer)",             "%1 yottavolt", "%1 yottavolts")));
    // 1 ZV is 1e21 V. The symbol differs from the zeptovolt's "zV" only in case, and 42 powers of
    // ten lie between them, so matching must not fold case.
    d->addUnit(unit(Zettavolts, SiPrefix::Zetta,
        translate(domain, "voltage unit symbol",                   "ZV"),
        translate(domain, "unit description in lists",             "zettavolts"),
        translate(domain, "unit synonyms for matching user input", "zettavolt;zettavolts;ZV"),
        translate(domain, "amount in units (real)",                "%1 zettavolts"),
        translate(domain, "amount in units (integer)",             "%1 zettavolt", "%1 zettavolts")));
    // 1 EV is 1e18 V. No other prefix here uses the letter e, so this symbol has no twin in the
    // other case.
    d->addUnit(unit(Exavolts, SiPrefix::Exa,
        translate(domain, "voltage unit symbol",                   "EV"),
        translate(domain, "unit description in lists",             "exavolts"),
        translate(domain, "unit synonyms for matching user input", "exavolt;exavolts;EV"),
        translate(domain, "amount in units (real)",                "%1 exavolts"),
        translate(domain, "amount in units (integer)",             "%1 exavolt", "%1 exavolts")));
    // 1 PV is 1e15 V, while "pV" is the picovolt, 1e-12 V: the case of one letter carries 27
    // powers of ten.
    d->addUnit(unit(Petavolts, SiPrefix::Peta,
        translate(domain, "voltage unit symbol",                   "PV"),
        translate(domain, "unit description in lists",             "petavolts"),
        translate(domain, "unit synonyms for matching user input", "petavolt;petavolts;PV"),
        translate(domain, "amount in units (real)",                "%1 petavolts"),
        translate(domain, "amount in units (integer)",             "%1 petavolt", "%1 petavolts")));
    // 1 TV is 1e12 V, or 1000 GV. It is the smallest of the large prefixes filed as a plain unit
    // before the common ones begin.
    d->addUnit(unit(Teravolts, SiPrefix::Tera,
        translate(domain, "voltage unit symbol",                   "TV"),
        translate(domain, "unit description in lists",             "teravolts"),
        translate(domain, "unit synonyms for matching user input", "teravolt;teravolts;TV"),
        translate(domain, "amount in units (real)",                "%1 teravolts"),
        translate(domain, "amount in units (integer)",             "%1 teravolt", "%1 teravolts")));
    // Giga, mega and kilo are common units beside the base unit; the other prefixes are listed.
    d->addCommonUnit(unit(Gigavolts, SiPrefix::Giga,
        translate(domain, "voltage unit symbol",                   "GV"),
        translate(domain, "unit description in lists",             "gigavolts"),
        translate(domain, "unit synonyms for matching user input", "gigavolt;gigavolts;GV"),
        translate(domain, "amount in units (real)",                "%1 gigavolts"),
        translate(domain, "amount in units (integer)",             "%1 gigavolt", "%1 gigavolts")));
    // 1 MV is 1e6 V and must stay distinct from "mV", 1e-3 V. The megavolt is a common unit and
    // the millivolt is not.
    d->addCommonUnit(unit(Megavolts, SiPrefix::Mega,
        translate(domain, "voltage unit symbol",                   "MV"),
        translate(domain, "unit description in lists",             "megavolts"),
        translate(domain, "unit synonyms for matching user input", "megavolt;megavolts;MV"),
        translate(domain, "amount in units (real)",                "%1 megavolts"),
        translate(domain, "amount in units (integer)",             "%1 megavolt", "%1 megavolts")));
    // Kilo takes a small k, unlike mega and the prefixes above it, and "KV" is not among the
    // synonyms. 2.5 kV is 2500 V.
    d->addCommonUnit(unit(Kilovolts, SiPrefix::Kilo,
        translate(domain, "voltage unit symbol",                   "kV"),
        translate(domain, "unit description in lists",             "kilovolts"),
        translate(domain, "unit synonyms for matching user input", "kilovolt;kilovolts;kV"),
        translate(domain, "amount in units (real)",                "%1 kilovolts"),
        translate(domain, "amount in units (integer)",             "%1 kilovolt", "%1 kilovolts")));
    // From here to centi the steps are tens instead of thousands: 1 kV is 10 hV, and 1 hV is 100
    // V.
    d->addUnit(unit(Hectovolts, SiPrefix::Hecto,
        translate(domain, "voltage unit symbol",                   "hV"),
        translate(domain, "unit description in lists",             "hectovolts"),
        translate(domain, "unit synonyms for matching user input", "hectovolt;hectovolts;hV"),
        translate(domain, "amount in units (real)",                "%1 hectovolts"),
        translate(domain, "amount in units (integer)",             "%1 hectovolt", "%1 hectovolts")));
    // The prefix has two letters. Without its "a" the symbol would read "dV", the decivolt, and 1
    // daV = 10 V would turn into 0.1 V.
    d->addUnit(unit(Decavolts, SiPrefix::Deca,
        translate(domain, "voltage unit symbol",                   "daV"),
        translate(domain, "unit description in lists",             "decavolts"),
        translate(domain, "unit synonyms for matching user input", "decavolt;decavolts;daV"),
        translate(domain, "amount in units (real)",                "%1 decavolts"),
        translate(domain, "amount in units (integer)",             "%1 decavolt", "%1 decavolts")));
    // The reference the other multipliers are measured against, hence exactly 1.0. It is the one
    // unit added with addDefaultUnit(); choosing another default would mean restating the
    // multipliers in that unit.
    d->addDefaultUnit(unit(Volts, 1.0,
        translate(domain, "voltage unit symbol",                   "V"),
        translate(domain, "unit description in lists",             "volts"),
        translate(domain, "unit synonyms for matching user input", "volt;volts;V"),
        translate(domain, "amount in units (real)",                "%1 volts"),
        translate(domain, "amount in units (integer)",             "%1 volt", "%1 volts")));
    // The multipliers drop below one here: 1 dV is 0.1 V, a fraction that binary floating point
    // can hold only approximately.
    d->addUnit(unit(Decivolts, SiPrefix::Deci,
        translate(domain, "voltage unit symbol",                   "dV"),
        translate(domain, "unit description in lists",             "decivolts"),
        translate(domain, "unit synonyms for matching user input", "decivolt;decivolts;dV"),
        translate(domain, "amount in units (real)",                "%1 decivolts"),
        translate(domain, "amount in units (integer)",             "%1 decivolt", "%1 decivolts")));
    // 1 cV is 0.01 V, so 150 cV is 1.5 V. The last of the steps of ten; milli and below go by
    // thousands.
    d->addUnit(unit(Centivolts, SiPrefix::Centi,
        translate(domain, "voltage unit symbol",                   "cV"),
        translate(domain, "unit description in lists",             "centivolts"),
        translate(domain, "unit synonyms for matching user input", "centivolt;centivolts;cV"),
        translate(domain, "amount in units (real)",                "%1 centivolts"),
        translate(domain, "amount in units (integer)",             "%1 centivolt", "%1 centivolts")));
    // 1 mV is 0.001 V, so 230 mV is 0.23 V. Filed as a plain unit, although its large counterparts
    // kilo and mega are common.
    d->addUnit(unit(Millivolts, SiPrefix::Milli,
        translate(domain, "voltage unit symbol",                   "mV"),
        translate(domain, "unit description in lists",             "millivolts"),
        translate(domain, "unit synonyms for matching user input", "millivolt;millivolts;mV"),
        translate(domain, "amount in units (real)",                "%1 millivolts"),
        translate(domain, "amount in units (integer)",             "%1 millivolt", "%1 millivolts")));
    // Also answers to a plain "u" for the micro sign, which most keyboards lack.
    d->addUnit(unit(Microvolts, SiPrefix::Micro,
        translate(domain, "voltage unit symbol",                   "\u00b5V"),
        translate(domain, "unit description in lists",             "microvolts"),
        translate(domain, "unit synonyms for matching user input", "microvolt;microvolts;\u00b5V;uV"),
        translate(domain, "amount in units (real)",                "%1 microvolts"),
        translate(domain, "amount in units (integer)",             "%1 microvolt", "%1 microvolts")));
    // 1 nV is 1e-9 V. The symbol is plain ASCII again, so it needs no second spelling as the
    // microvolt does.
    d->addUnit(unit(Nanovolts, SiPrefix::Nano,
        translate(domain, "voltage unit symbol",                   "nV"),
        translate(domain, "unit description in lists",             "nanovolts"),
        translate(domain, "unit synonyms for matching user input", "nanovolt;nanovolts;nV"),
        translate(domain, "amount in units (real)",                "%1 nanovolts"),
        translate(domain, "amount in units (integer)",             "%1 nanovolt", "%1 nanovolts")));
    // 1 pV is 1e-12 V, a thousandth of a nanovolt. The small p must be kept, for the capital is
    // taken by the petavolt.
    d->addUnit(unit(Picovolts, SiPrefix::Pico,
        translate(domain, "voltage unit symbol",                   "pV"),
        translate(domain, "unit description in lists",             "picovolts"),
        translate(domain, "unit synonyms for matching user input", "picovolt;picovolts;pV"),
        translate(domain, "amount in units (real)",                "%1 picovolts"),
        translate(domain, "amount in units (integer)",             "%1 picovolt", "%1 picovolts")));
    // 1 fV is 1e-15 V, so 1000 fV make 1 pV.
    d->addUnit(unit(Femtovolts, SiPrefix::Femto,
        translate(domain, "voltage unit symbol",                   "fV"),
        translate(domain, "unit description in lists",             "femtovolts"),
        translate(domain, "unit synonyms for matching user input", "femtovolt;femtovolts;fV"),
        translate(domain, "amount in units (real)",                "%1 femtovolts"),
        translate(domain, "amount in units (integer)",             "%1 femtovolt", "%1 femtovolts")));
    // 1 aV is 1e-18 V. The symbol is also the tail of "daV", so a synonym has to match as a whole,
    // not by its ending.
    d->addUnit(unit(Attovolts, SiPrefix::Atto,
        translate(domain, "voltage unit symbol",                   "aV"),
        translate(domain, "unit description in lists",             "attovolts"),
        translate(domain, "unit synonyms for matching user input", "attovolt;attovolts;aV"),
        translate(domain, "amount in units (real)",                "%1 attovolts"),
        translate(domain, "amount in units (integer)",             "%1 attovolt", "%1 attovolts")));
    // 1 zV is 1e-21 V, the small-letter twin of the zettavolt's symbol.
    d->addUnit(unit(Zeptovolts, SiPrefix::Zepto,
        translate(domain, "voltage unit symbol",                   "zV"),
        translate(domain, "unit description in lists",             "zeptovolts"),
        translate(domain, "unit synonyms for matching user input", "zeptovolt;zeptovolts;zV"),
        translate(domain, "amount in units (real)",                "%1 zeptovolts"),
        translate(domain, "amount in units (integer)",             "%1 zeptovolt", "%1 zeptovolts")));
    // 1 yV is 1e-24 V, the smallest unit here. Against the yottavolt that is a ratio of 1e48, far
    // inside the range of a double.
    d->addUnit(unit(Yoctovolts, SiPrefix::Yocto,
        translate(domain, "voltage unit symbol",                   "yV"),
        translate(domain, "unit description in lists",             "yoctovolts"),
        translate(domain, "unit synonyms for matching user input", "yoctovolt;yoctovolts;yV"),
        translate(domain, "amount in units (real)",                "%1 yoctovolts"),
        translate(domain, "amount in units (integer)",             "%1 yoctovolt", "%1 yoctovolts")));
    // The electrostatic CGS volt: 1 statV = 1 erg/statC, and 1 statC = 1/2997924580 C (10 c in
    // m/s), so 1 statV = 299.792458 V, exact because c = 299792458 m/s is fixed by definition.
    d->addUnit(unit(Statvolts, 299.792458,
        translate(domain, "voltage unit symbol",                   "stV"),
        translate(domain, "unit description in lists",             "statvolts"),
        translate(domain, "unit synonyms for matching user input", "statvolt;statvolts;stV"),
        translate(domain, "amount in units (real)",                "%1 statvolts"),
        translate(domain, "amount in units (integer)",             "%1 statvolt", "%1 statvolts")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Voltage
