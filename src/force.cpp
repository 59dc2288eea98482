/*
 * Builds the force category, in which every unit is a fixed multiple of the newton, so the
 * builder's ordinary unit is enough and no conversion class is needed. A single function creates
 * the category, fills it through its private object with units that a shared builder assembles,
 * and returns it. The SI series comes first, from 1e24 down to 1e-24 with the newton in the
 * middle, followed by four units whose size in newtons is written out as a number. The order of
 * the calls matters, because the common units keep it.
 */
#include "force_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Force {

// A new unit takes one statement: an identifier, its size in newtons as a prefix or a number, the
// five texts in the order used throughout, and the add function that fits. addDefaultUnit is for
// the newton alone, addCommonUnit puts a unit among the common ones, and addUnit does neither.
// Synonyms must not clash with those of another unit, since they are keys in a map and one key can
// lead to only one unit.
UnitCategory makeCategory()
{
    // The text is fetched with toString() right away, so its language is settled when this
    // function runs. Showing the name in another language afterwards takes a newly fetched string.
    const QString name = translate(domain, "Force").toString();
    // Same source text and no separate context, so the description cannot be translated
    // differently from the name. A longer description would need a message of its own.
    const QString description = translate(domain, "Force").toString();
    // The identifier and both texts are fixed here, before the first unit is added. The builder
    // below has to be given the same ForceCategory.
    UnitCategory category = UnitCategoryPrivate::makeCategory(ForceCategory, name, description);
    // The add functions are called on the private object and not on the public category. What goes
    // in through d is what the caller finds in category, so the return at the end has nothing to
    // copy back.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // One const builder serves all the units below. Its context string names force, so translators
    // can tell this "%1 %2" from the same text in another category and space it differently if
    // they need to. The pattern is for symbols, as in "12 kN"; amounts with the name written out
    // use the two formats each unit brings along.
    const UnitBuilder unit(ForceCategory,
                           translate(domain, "%1 value, %2 unit symbol (force)", "%1 %2"));

    // clang-format off
    d->addUnit(unit(Yottanewton, SiPrefix::Yotta,
        translate(domain, "force unit symbol",                     "YN"),
        translate(domain, "unit description in lists",             "yottanewtons"),
        translate(domain, "unit synonyms for matching user input", "yottanewton;yottanewtons;YN"),
        translate(domain, "amount in units (real)",                "%1 yottanewtons"),
        translate(domain, "amount in units (integer)",             "%1 yottanewton", "%1 yottanewtons")));
    // The capital matters: zN is the zeptonewton, 1e-21 N against 1e21 N here, and the synonyms
    // tell the two apart by case alone.
    d->addUnit(unit(Zettanewton, SiPrefix::Zetta,
        translate(domain, "force unit symbol",                     "ZN"),
        translate(domain, "unit description in lists",             "zettanewtons"),
        translate(domain, "unit synonyms for matching user input", "zettanewton;zettanewtons;ZN"),
        translate(domain, "amount in units (real)",                "%1 zettanewtons"),
        translate(domain, "amount in units (integer)",             "%1 zettanewton", "%1 zettanewtons")));
    // The last text is a pair, singular first and plural second, chosen by the integer: 1 gives "1
    // exanewton" and 2 gives "2 exanewtons". The real format above it has the plural only.
    d->addUnit(unit(Exanewton, SiPrefix::Exa,
        translate(domain, "force unit symbol",                     "EN"),
        translate(domain, "unit description in lists",             "exanewtons"),
        translate(domain, "unit synonyms for matching user input", "exanewton;exanewtons;EN"),
        translate(domain, "amount in units (real)",                "%1 exanewtons"),
        translate(domain, "amount in units (integer)",             "%1 exanewton", "%1 exanewtons")));
    // PN is 1e15 N and pN, the piconewton, is 1e-12 N, so both synonyms have to keep their letters
    // exactly as written.
    d->addUnit(unit(Petanewton, SiPrefix::Peta,
        translate(domain, "force unit symbol",                     "PN"),
        translate(domain, "unit description in lists",             "petanewtons"),
        translate(domain, "unit synonyms for matching user input", "petanewton;petanewtons;PN"),
        translate(domain, "amount in units (real)",                "%1 petanewtons"),
        translate(domain, "amount in units (integer)",             "%1 petanewton", "%1 petanewtons")));
    d->addUnit(unit(Teranewton, SiPrefix::Tera,
        translate(domain, "force unit symbol",                     "TN"),
        translate(domain, "unit description in lists",             "teranewtons"),
        translate(domain, "unit synonyms for matching user input", "teranewton;teranewtons;TN"),
        translate(domain, "amount in units (real)",                "%1 teranewtons"),
        translate(domain, "amount in units (integer)",             "%1 teranewton", "%1 teranewtons")));
    d->addUnit(unit(Giganewton, SiPrefix::Giga,
        translate(domain, "force unit symbol",                     "GN"),
        translate(domain, "unit description in lists",             "giganewtons"),
        translate(domain, "unit synonyms for matching user input", "giganewton;giganewtons;GN"),
        translate(domain, "amount in units (real)",                "%1 giganewtons"),
        translate(domain, "amount in units (integer)",             "%1 giganewton", "%1 giganewtons")));
    // 1 MN is 1e6 N, about 224809 lbf. Only the case of the first letter separates it from the
    // millinewton's mN, a factor of 1e9.
    d->addUnit(unit(Meganewton, SiPrefix::Mega,
        translate(domain, "force unit symbol",                     "MN"),
        translate(domain, "unit description in lists",             "meganewtons"),
        translate(domain, "unit synonyms for matching user input", "meganewton;meganewtons;MN"),
        translate(domain, "amount in units (real)",                "%1 meganewtons"),
        translate(domain, "amount in units (integer)",             "%1 meganewton", "%1 meganewtons")));
    // The identifier ends in Force, but this is the plain kilonewton: the prefix makes it 1000 N
    // and the texts say kilonewtons. It is not the kilogram-force, which is the kilopond below at
    // 9.80665 N; 1 kN is about 101.97 kp or 224.81 lbf. It is the one prefixed unit added with
    // addCommonUnit, and the first such call, so it comes ahead of the pound-force, the kilopond
    // and the dyne.
    d->addCommonUnit(unit(KilonewtonForce, SiPrefix::Kilo,
        translate(domain, "force unit symbol",                     "kN"),
        translate(domain, "unit description in lists",             "kilonewtons"),
        translate(domain, "unit synonyms for matching user input", "kilonewton;kilonewtons;kN"),
        translate(domain, "amount in units (real)",                "%1 kilonewtons"),
        translate(domain, "amount in units (integer)",             "%1 kilonewton", "%1 kilonewtons")));
    // From the kilonewton down to the centinewton and on to the millinewton the series moves in
    // steps of 10; outside that stretch each step is 1000.
    d->addUnit(unit(Hectonewton, SiPrefix::Hecto,
        translate(domain, "force unit symbol",                     "hN"),
        translate(domain, "unit description in lists",             "hectonewtons"),
        translate(domain, "unit synonyms for matching user input", "hectonewton;hectonewtons;hN"),
        translate(domain, "amount in units (real)",                "%1 hectonewtons"),
        translate(domain, "amount in units (integer)",             "%1 hectonewton", "%1 hectonewtons")));
    // 1 daN is 10 N, about 1.02 kp. The two are close but not interchangeable: 100 daN is 1000 N,
    // while 100 kp is 980.665 N.
    d->addUnit(unit(Decanewton, SiPrefix::Deca,
        translate(domain, "force unit symbol",                     "daN"),
        translate(domain, "unit description in lists",             "decanewtons"),
        translate(domain, "unit synonyms for matching user input", "decanewton;decanewtons;daN"),
        translate(domain, "amount in units (real)",                "%1 decanewtons"),
        translate(domain, "amount in units (integer)",             "%1 decanewton", "%1 decanewtons")));
    // The base of the category, with a multiplier of 1. The prefixes and the four numbers below
    // all count newtons: 3 lbf is 3 x 4.4482216152605 = 13.3446648457815 N. With another default
    // unit, each of those multipliers would be off by the same factor.
    d->addDefaultUnit(unit(Newton, SiPrefix::None,
        translate(domain, "force unit symbol",                     "N"),
        translate(domain, "unit description in lists",             "newtons"),
        translate(domain, "unit synonyms for matching user input", "newton;newtons;N"),
        translate(domain, "amount in units (real)",                "%1 newtons"),
        translate(domain, "amount in units (integer)",             "%1 newton", "%1 newtons")));
    // The d stands for a tenth and must not be confused with da for ten: 1 dN is 0.1 N, about
    // 0.723 poundals, and 100 dN make 1 daN.
    d->addUnit(unit(Decinewton, SiPrefix::Deci,
        translate(domain, "force unit symbol",                     "dN"),
        translate(domain, "unit description in lists",             "decinewtons"),
        translate(domain, "unit synonyms for matching user input", "decinewton;decinewtons;dN"),
        translate(domain, "amount in units (real)",                "%1 decinewtons"),
        translate(domain, "amount in units (integer)",             "%1 decinewton", "%1 decinewtons")));
    // 1 cN is 0.01 N, which is 0.01 / 1e-05 = 1000 dynes.
    d->addUnit(unit(Centinewton, SiPrefix::Centi,
        translate(domain, "force unit symbol",                     "cN"),
        translate(domain, "unit description in lists",             "centinewtons"),
        translate(domain, "unit synonyms for matching user input", "centinewton;centinewtons;cN"),
        translate(domain, "amount in units (real)",                "%1 centinewtons"),
        translate(domain, "amount in units (integer)",             "%1 centinewton", "%1 centinewtons")));
    // 1 mN is 0.001 N, or 100 dynes. The small m is the whole difference from the meganewton's
    // synonym.
    d->addUnit(unit(Millinewton, SiPrefix::Milli,
        translate(domain, "force unit symbol",                     "mN"),
        translate(domain, "unit description in lists",             "millinewtons"),
        translate(domain, "unit synonyms for matching user input", "millinewton;millinewtons;mN"),
        translate(domain, "amount in units (real)",                "%1 millinewtons"),
        translate(domain, "amount in units (integer)",             "%1 millinewton", "%1 millinewtons")));
    // "uN" for keyboards without the micro sign.
    d->addUnit(unit(Micronewton, SiPrefix::Micro,
        translate(domain, "force unit symbol",                     "\u00b5N"),
        translate(domain, "unit description in lists",             "micronewtons"),
        translate(domain, "unit synonyms for matching user input", "micronewton;micronewtons;\u00b5N;uN"),
        translate(domain, "amount in units (real)",                "%1 micronewtons"),
        translate(domain, "amount in units (integer)",             "%1 micronewton", "%1 micronewtons")));
    d->addUnit(unit(Nanonewton, SiPrefix::Nano,
        translate(domain, "force unit symbol",                     "nN"),
        translate(domain, "unit description in lists",             "nanonewtons"),
        translate(domain, "unit synonyms for matching user input", "nanonewton;nanonewtons;nN"),
        translate(domain, "amount in units (real)",                "%1 nanonewtons"),
        translate(domain, "amount in units (integer)",             "%1 nanonewton", "%1 nanonewtons")));
    // The small p keeps this apart from the petanewton, whose other synonyms are spelled
    // differently anyway; only the symbols come this close.
    d->addUnit(unit(Piconewton, SiPrefix::Pico,
        translate(domain, "force unit symbol",                     "pN"),
        translate(domain, "unit description in lists",             "piconewtons"),
        translate(domain, "unit synonyms for matching user input", "piconewton;piconewtons;pN"),
        translate(domain, "amount in units (real)",                "%1 piconewtons"),
        translate(domain, "amount in units (integer)",             "%1 piconewton", "%1 piconewtons")));
    d->addUnit(unit(Femtonewton, SiPrefix::Femto,
        translate(domain, "force unit symbol",                     "fN"),
        translate(domain, "unit description in lists",             "femtonewtons"),
        translate(domain, "unit synonyms for matching user input", "femtonewton;femtonewtons;fN"),
        translate(domain, "amount in units (real)",                "%1 femtonewtons"),
        translate(domain, "amount in units (integer)",             "%1 femtonewton", "%1 femtonewtons")));
    d->addUnit(unit(Attonewton, SiPrefix::Atto,
        translate(domain, "force unit symbol",                     "aN"),
        translate(domain, "unit description in lists",             "attonewtons"),
        translate(domain, "unit synonyms for matching user input", "attonewton;attonewtons;aN"),
        translate(domain, "amount in units (real)",                "%1 attonewtons"),
        translate(domain, "amount in units (integer)",             "%1 attonewton", "%1 attonewtons")));
    d->addUnit(unit(Zeptonewton, SiPrefix::Zepto,
        translate(domain, "force unit symbol",                     "zN"),
        translate(domain, "unit description in lists",             "zeptonewtons"),
        translate(domain, "unit synonyms for matching user input", "zeptonewton;zeptonewtons;zN"),
        translate(domain, "amount in units (real)",                "%1 zeptonewtons"),
        translate(domain, "amount in units (integer)",             "%1 zeptonewton", "%1 zeptonewtons")));
    // The last of the prefixed units. One yottanewton is 1e48 yoctonewtons, far inside the range
    // of a double, so converting between the two ends of the series does not overflow for ordinary
    // amounts. The units after this one are given as decimals, because no power of ten alone
    // describes the pound-force, the kilopond or the poundal.
    d->addUnit(unit(Yoctonewton, SiPrefix::Yocto,
        translate(domain, "force unit symbol",                     "yN"),
        translate(domain, "unit description in lists",             "yoctonewtons"),
        translate(domain, "unit synonyms for matching user input", "yoctonewton;yoctonewtons;yN"),
        translate(domain, "amount in units (real)",                "%1 yoctonewtons"),
        translate(domain, "amount in units (integer)",             "%1 yoctonewton", "%1 yoctonewtons")));
    // The weight of the 1959 pound under standard gravity: 0.45359237 kg x 9.80665 m/s^2
    // = 4.4482216152605 N exactly (NIST SP 811, B.8). Before the kilopond and the dyne, so
    // that the most common units run from the usual to the rare.
    d->addCommonUnit(unit(PoundForce, 4.4482216152605,
        translate(domain, "force unit symbol",                     "lbf"),
        translate(domain, "unit description in lists",             "pounds-force"),
        translate(domain, "unit synonyms for matching user input", "pound-force;pounds-force;lbf"),
        translate(domain, "amount in units (real)",                "%1 pounds-force"),
        translate(domain, "amount in units (integer)",             "%1 pound-force", "%1 pounds-force")));
    // The kilogram-force, 1 kg under standard gravity: 9.80665 N exactly (NIST SP 811, B.8).
    d->addCommonUnit(unit(Kilopond, 9.80665,
        translate(domain, "force unit symbol",                     "kp"),
        translate(domain, "unit description in lists",             "kiloponds"),
        translate(domain, "unit synonyms for matching user input", "kilopond;kiloponds;kp;kilogram-force;kilograms-force;kgf"),
        translate(domain, "amount in units (real)",                "%1 kiloponds"),
        translate(domain, "amount in units (integer)",             "%1 kilopond", "%1 kiloponds")));
    // The CGS unit, 1 g cm/s^2 = 1e-5 N exactly.
    d->addCommonUnit(unit(Dyne, 1e-05,
        translate(domain, "force unit symbol",                     "dyn"),
        translate(domain, "unit description in lists",             "dynes"),
        translate(domain, "unit synonyms for matching user input", "dyne;dynes;dyn"),
        translate(domain, "amount in units (real)",                "%1 dynes"),
        translate(domain, "amount in units (integer)",             "%1 dyne", "%1 dynes")));
    // 1 lb ft/s^2 = 0.45359237 kg x 0.3048 m/s^2 = 0.138254954376 N exactly (NIST SP 811, B.8).
    d->addUnit(unit(Poundal, 0.138254954376,
        translate(domain, "force unit symbol",                     "pdl"),
        translate(domain, "unit description in lists",             "poundals"),
        translate(domain, "unit synonyms for matching user input", "poundal;poundals;pdl"),
        translate(domain, "amount in units (real)",                "%1 poundals"),
        translate(domain, "amount in units (integer)",             "%1 poundal", "%1 poundals")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Force
