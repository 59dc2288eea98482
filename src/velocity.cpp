#include "velocity_p.h"

#include "unitbuilder_p.h"

#include <cmath>

namespace Quantaro::Velocity {

namespace {

// A wind force on the Beaufort scale, converted to and from a wind speed in m/s.
class BeaufortUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    // The empirical Beaufort relation v = 0.836 B^(3/2) m/s. Neither rounded to whole forces
    // nor clamped at 12: the same curve runs on past hurricane force.
    qreal toDefault(qreal value) const override { return std::pow(value, 1.5) * 0.836; }

    // B = (v / 0.836)^(2/3), with the double nearest 2/3 as exponent.
    qreal fromDefault(qreal value) const override
    {
        return std::pow(value / 0.836, 0.6666666666666666);
    }
};

} // namespace

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Speed").toString();
    const QString description = translate(domain, "Speed").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(VelocityCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(VelocityCategory,
                           translate(domain, "%1 value, %2 unit symbol (velocity)", "%1 %2"));

    // clang-format off
    // "ms" stands for m/s here; the time category keeps its own synonyms.
    d->addDefaultUnit(unit(MeterPerSecond, 1.0,
        translate(domain, "velocity unit symbol",                  "m/s"),
        translate(domain, "unit description in lists",             "meters per second"),
        translate(domain, "unit synonyms for matching user input", "meter per second;meters per second;m/s;ms"),
        translate(domain, "amount in units (real)",                "%1 meters per second"),
        translate(domain, "amount in units (integer)",             "%1 meter per second", "%1 meters per second")));
    // 1/3.6 rounded to six places: the stored factor, so 1 m/s is a little under 3.6 km/h.
    d->addCommonUnit(unit(KilometerPerHour, 0.277778,
        translate(domain, "velocity unit symbol",                  "km/h"),
        translate(domain, "unit description in lists",             "kilometers per hour"),
        translate(domain, "unit synonyms for matching user input", "kilometer per hour;kilometers per hour;km/h;kmh;kph"),
        translate(domain, "amount in units (real)",                "%1 kilometers per hour"),
        translate(domain, "amount in units (integer)",             "%1 kilometer per hour", "%1 kilometers per hour")));
    // 1609.344 m / 3600 s, exact.
    d->addCommonUnit(unit(MilePerHour, 0.44704,
        translate(domain, "velocity unit symbol",                  "mph"),
        translate(domain, "unit description in lists",             "miles per hour"),
        translate(domain, "unit synonyms for matching user input", "mile per hour;miles per hour;mph"),
        translate(domain, "amount in units (real)",                "%1 miles per hour"),
        translate(domain, "amount in units (integer)",             "%1 mile per hour", "%1 miles per hour")));
    d->addUnit(unit(FootPerSecond, 0.3048,
        translate(domain, "velocity unit symbol",                  "ft/s"),
        translate(domain, "unit description in lists",             "feet per second"),
        translate(domain, "unit synonyms for matching user input", "foot per second;feet per second;ft/s;ft/sec;fps"),
        translate(domain, "amount in units (real)",                "%1 feet per second"),
        translate(domain, "amount in units (integer)",             "%1 foot per second", "%1 feet per second")));
    d->addUnit(unit(InchPerSecond, 0.0254,
        translate(domain, "velocity unit symbol",                  "in/s"),
        translate(domain, "unit description in lists",             "inches per second"),
        translate(domain, "unit synonyms for matching user input", "inch per second;inches per second;in/s;in/sec;ips"),
        translate(domain, "amount in units (real)",                "%1 inches per second"),
        translate(domain, "amount in units (integer)",             "%1 inch per second", "%1 inches per second")));
    // 1852 m / 3600 s rounded to six places.
    d->addCommonUnit(unit(Knot, 0.514444,
        translate(domain, "velocity unit symbol",                  "kt"),
        translate(domain, "unit description in lists",             "knots"),
        translate(domain, "unit synonyms for matching user input", "knot;knots;kt;nautical miles per hour"),
        translate(domain, "amount in units (real)",                "%1 knots"),
        translate(domain, "amount in units (integer)",             "%1 knot", "%1 knots")));
    // A fixed speed of sound, that of dry air at 20 °C; the number follows the word, as
    // Mach numbers are read.
    d->addCommonUnit(unit(Mach, 343.0,
        translate(domain, "velocity unit symbol",                  "Ma"),
        translate(domain, "unit description in lists",             "Mach"),
        translate(domain, "unit synonyms for matching user input", "mach;machs;Ma;speed of sound"),
        translate(domain, "amount in units (real)",                "Mach %1"),
        translate(domain, "amount in units (integer)",             "Mach %1", "Mach %1")));
    // Exact: the metre is defined by it.
    d->addUnit(unit(SpeedOfLight, 299792458.0,
        translate(domain, "velocity unit symbol",                  "c"),
        translate(domain, "unit description in lists",             "speed of light"),
        translate(domain, "unit synonyms for matching user input", "speed of light;c"),
        translate(domain, "amount in units (real)",                "%1 speed of light"),
        translate(domain, "amount in units (integer)",             "%1 speed of light", "%1 speed of light")));
    // A wind force, not a multiple of m/s: its multiplier plays no part. The symbol is "bft",
    // but only "Bft" matches.
    d->addUnit(unit.make<BeaufortUnitPrivate>(Beaufort, 1.0,
        translate(domain, "velocity unit symbol",                  "bft"),
        translate(domain, "unit description in lists",             "Beaufort"),
        translate(domain, "unit synonyms for matching user input", "Beaufort;Bft"),
        translate(domain, "amount in units (real)",                "%1 on the Beaufort scale"),
        translate(domain, "amount in units (integer)",             "%1 on the Beaufort scale", "%1 on the Beaufort scale")));
    // clang-format on
    return category;
}

} // namespace Quantaro::Velocity
