/*
 * Builds the acceleration category, with meters per second squared as the default unit, feet per
 * second squared as a common one and standard gravity as a plain one. Each unit carries its size
 * in m/s², so 10 ft/s² stand for 10 * 0.3048 = 3.048 m/s². makeCategory() creates the category,
 * fills it through its private object and returns it.
 */
#include "acceleration_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::Acceleration {

// Nothing is cached here: each call runs the whole build. Factors are relative to the default
// unit, whose own factor has to stay 1.0: 2 g are 2 * 9.80665 = 19.6133 m/s².
UnitCategory makeCategory()
{
    const QString name = translate(domain, "Acceleration").toString();
    const QString description = translate(domain, "Acceleration").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, name, description);
    // d reaches into the category returned at the end, so the units added through it belong to
    // that category.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // One builder serves all three units. Its category id has to match the one given to the
    // category above.
    const UnitBuilder unit(AccelerationCategory,
                           translate(domain, "%1 value, %2 unit symbol (acceleration)", "%1 %2"));

    // clang-format off
    d->addDefaultUnit(unit(MetresPerSecondSquared, 1.0,
        translate(domain, "acceleration unit symbol",              "m/s\u00b2"),
        translate(domain, "unit description in lists",             "meters per second squared"),
        translate(domain, "unit synonyms for matching user input", "meter per second squared;meters per second squared;m/s\u00b2;m/s2;m/s^2"),
        translate(domain, "amount in units (real)",                "%1 meters per second squared"),
        translate(domain, "amount in units (integer)",             "%1 meter per second squared", "%1 meters per second squared")));
    // The international foot is exactly 0.3048 m.
    d->addCommonUnit(unit(FeetPerSecondSquared, 0.3048,
        translate(domain, "acceleration unit symbol",              "ft/s\u00b2"),
        translate(domain, "unit description in lists",             "feet per second squared"),
        translate(domain, "unit synonyms for matching user input", "foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2"),
        translate(domain, "amount in units (real)",                "%1 feet per second squared"),
        translate(domain, "amount in units (integer)",             "%1 foot per second squared", "%1 feet per second squared")));
    // Standard gravity, g = 9.80665 m/s² by definition (3rd CGPM, 1901).
    d->addUnit(unit(StandardGravity, 9.80665,
        translate(domain, "acceleration unit symbol",              "g"),
        translate(domain, "unit description in lists",             "standard gravity"),
        translate(domain, "unit synonyms for matching user input", "standard gravity;g"),
        translate(domain, "amount in units (real)",                "%1 times standard gravity"),
        translate(domain, "amount in units (integer)",             "%1 standard gravity", "%1 times standard gravity")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Acceleration
