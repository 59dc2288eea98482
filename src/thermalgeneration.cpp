#include "thermalgeneration_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ThermalGeneration {

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Thermal Generation").toString();
    const QString description = translate(domain, "Thermal Generation").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(ThermalGenerationCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(
        ThermalGenerationCategory,
        translate(domain, "%1 value, %2 unit symbol (thermal generation)", "%1 %2"));

    // No symbol is among its unit's synonyms: they spell "³" as "3" or "^3".
    // clang-format off
    d->addDefaultUnit(unit(WattPerCubicMeter, 1.0,
        translate(domain, "thermal generation unit symbol",        "W/m\u00b3"),
        translate(domain, "unit description in lists",             "watt per cubic meter"),
        translate(domain, "unit synonyms for matching user input", "watt per cubic meter;W/m3;W/m^3"),
        translate(domain, "amount in units (real)",                "%1 watts per cubic meter"),
        translate(domain, "amount in units (integer)",             "%1 watt per cubic meter", "%1 watts per cubic meter")));
    // 1055.05585262 J / (3600 s · (0.3048 m)³), from the exact definitions of the IT Btu and
    // the foot (NIST SP 811, B.8: 1 Btu/ft³ = 3.725895e4 J/m³, over 3600 s).
    d->addCommonUnit(unit(BtuPerHourPerCubicFoot, 10.349707168842022,
        translate(domain, "thermal generation unit symbol",        "Btu/hr/ft\u00b3"),
        translate(domain, "unit description in lists",             "btu per hour per cubic foot"),
        translate(domain, "unit synonyms for matching user input", "btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr"),
        translate(domain, "amount in units (real)",                "%1 btu per hour per cubic foot"),
        translate(domain, "amount in units (integer)",             "%1 btu per hour per cubic foot", "%1 btu per hour per cubic foot")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ThermalGeneration
