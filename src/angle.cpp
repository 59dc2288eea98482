/*
 * Builds the angle category around the degree. Radian, gradian, arcminute, arcsecond and
 * revolution follow as common units, each with its size in degrees, so an amount can go from one
 * unit to another by way of degrees: 0.5 rev are 180 degrees, and 180 / 57.29577951308232 gives
 * about 3.14159 rad. makeCategory() sets up the category and one shared builder before it adds the
 * first unit.
 */
#include "angle_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Angle {

// Adds the units to a fresh category and hands that back. The factors can be checked against a
// right angle: 100 gon * 0.9, 0.25 rev * 360 and 5400 arcminutes / 60 each come to 90 degrees. A
// new unit needs its size in degrees, not in radians.
UnitCategory makeCategory()
{
    // toString() makes plain strings of the category's own texts here, while the texts of the
    // units go to the builder as translate() returns them.
    const QString name = translate(domain, "Angle").toString();
    const QString description = translate(domain, "Angle").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(AngleCategory, name, description);
    // The units are added through this pointer, but it is the category itself that gets returned.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The pattern puts a blank between value and symbol, so a right angle in short form reads "90
    // °". The builder is made once and applies the same category id and pattern to each unit
    // below.
    const UnitBuilder unit(AngleCategory,
                           translate(domain, "%1 value, %2 unit symbol (angle)", "%1 %2"));

    // clang-format off
    // The degree sign is U+00B0. Amounts keep the blank of "%1 %2", as in every category.
    d->addDefaultUnit(unit(Degree, 1.0,
        translate(domain, "angle unit symbol",                     "\u00b0"),
        translate(domain, "unit description in lists",             "degrees"),
        translate(domain, "unit synonyms for matching user input", "degree;degrees;deg;\u00b0"),
        translate(domain, "amount in units (real)",                "%1 degrees"),
        translate(domain, "amount in units (integer)",             "%1 degree", "%1 degrees")));
    // 180/pi degrees, the nearest double (180 / M_PI evaluates to the same one).
    d->addCommonUnit(unit(Radian, 57.29577951308232,
        translate(domain, "angle unit symbol",                     "rad"),
        translate(domain, "unit description in lists",             "radians"),
        translate(domain, "unit synonyms for matching user input", "radian;radians;rad"),
        translate(domain, "amount in units (real)",                "%1 radians"),
        translate(domain, "amount in units (integer)",             "%1 radian", "%1 radians")));
    // A right angle is 100 gon (ISO 80000-3): 0.9 degrees.
    d->addCommonUnit(unit(Gradian, 0.9,
        translate(domain, "angle unit symbol",                     "gon"),
        translate(domain, "unit description in lists",             "gradians"),
        translate(domain, "unit synonyms for matching user input", "gradian;gradians;grad;gon"),
        translate(domain, "amount in units (real)",                "%1 gradians"),
        translate(domain, "amount in units (integer)",             "%1 gradian", "%1 gradians")));
    // 1/60 degree, the nearest double; the symbol is U+2032 PRIME. "min" stays the minute's.
    d->addCommonUnit(unit(ArcMinute, 0.016666666666666666,
        translate(domain, "angle unit symbol",                     "\u2032"),
        translate(domain, "unit description in lists",             "arcminutes"),
        translate(domain, "unit synonyms for matching user input", "arcminute;arcminutes;arcmin;\u2032"),
        translate(domain, "amount in units (real)",                "%1 arcminutes"),
        translate(domain, "amount in units (integer)",             "%1 arcminute", "%1 arcminutes")));
    // 1/3600 degree, the nearest double; the symbol is U+2033 DOUBLE PRIME.
    d->addCommonUnit(unit(ArcSecond, 0.0002777777777777778,
        translate(domain, "angle unit symbol",                     "\u2033"),
        translate(domain, "unit description in lists",             "arcseconds"),
        translate(domain, "unit synonyms for matching user input", "arcsecond;arcseconds;arcsec;\u2033"),
        translate(domain, "amount in units (real)",                "%1 arcseconds"),
        translate(domain, "amount in units (integer)",             "%1 arcsecond", "%1 arcseconds")));
    // A full turn, 360 degrees.
    d->addCommonUnit(unit(Revolution, 360.0,
        translate(domain, "angle unit symbol",                     "rev"),
        translate(domain, "unit description in lists",             "revolutions"),
        translate(domain, "unit synonyms for matching user input", "revolution;revolutions;rev;turn;turns"),
        translate(domain, "amount in units (real)",                "%1 revolutions"),
        translate(domain, "amount in units (integer)",             "%1 revolution", "%1 revolutions")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Angle
