#include "thermalflux_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ThermalFlux {

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Thermal Flux Density").toString();
    const QString description = translate(domain, "Thermal Flux Density").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(ThermalFluxCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(
        ThermalFluxCategory,
        translate(domain, "%1 value, %2 unit symbol (thermal flux density)", "%1 %2"));

    // The symbol context says "thermal flux", without "density": the catalogues carry the
    // symbols under that context. No symbol is among its unit's synonyms.
    // clang-format off
    d->addDefaultUnit(unit(WattPerSquareMeter, 1.0,
        translate(domain, "thermal flux unit symbol",              "W/m\u00b2"),
        translate(domain, "unit description in lists",             "watt per square meter"),
        translate(domain, "unit synonyms for matching user input", "watt per square meter;W/m2;W/m^2"),
        translate(domain, "amount in units (real)",                "%1 watts per square meter"),
        translate(domain, "amount in units (integer)",             "%1 watt per square meter", "%1 watts per square meter")));
    // 1055.05585262 J / (3600 s · (0.3048 m)²), from the exact definitions of the IT Btu and
    // the foot (NIST SP 811, B.8: 3.154591 W/m²).
    d->addCommonUnit(unit(BtuPerHourPerSquareFoot, 3.154590745063049,
        translate(domain, "thermal flux unit symbol",              "Btu/hr/ft\u00b2"),
        translate(domain, "unit description in lists",             "btu per hour per square foot"),
        translate(domain, "unit synonyms for matching user input", "btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr"),
        translate(domain, "amount in units (real)",                "%1 btu per hour per square foot"),
        translate(domain, "amount in units (integer)",             "%1 btu per hour per square foot", "%1 btu per hour per square foot")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ThermalFlux
