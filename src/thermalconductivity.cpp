#include "thermalconductivity_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ThermalConductivity {

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Thermal Conductivity").toString();
    const QString description = translate(domain, "Thermal Conductivity").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(ThermalConductivityCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(
        ThermalConductivityCategory,
        translate(domain, "%1 value, %2 unit symbol (thermal conductivity)", "%1 %2"));

    // No symbol here is among its unit's synonyms: "·" and "°" are hard to type, so the
    // synonyms spell the same units with "/", "-" and ".".
    // clang-format off
    d->addDefaultUnit(unit(WattPerMeterKelvin, 1.0,
        translate(domain, "thermal conductivity unit symbol",      "W/m\u00b7K"),
        translate(domain, "unit description in lists",             "watt per meter kelvin"),
        translate(domain, "unit synonyms for matching user input", "watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K"),
        translate(domain, "amount in units (real)",                "%1 watts per meter kelvin"),
        translate(domain, "amount in units (integer)",             "%1 watt per meter kelvin", "%1 watts per meter kelvin")));
    // 1055.05585262 J / (3600 s · 0.3048 m · 5/9 K), from the exact definitions of the IT
    // Btu, the foot and the degree Fahrenheit (NIST SP 811, B.8: 1.730735 W/(m·K)).
    d->addCommonUnit(unit(BtuPerFootHourFahrenheit, 1.730734666371391,
        translate(domain, "thermal conductivity unit symbol",      "Btu/ft\u00b7hr\u00b7\u00b0F"),
        translate(domain, "unit description in lists",             "btu per foot hour degree Fahrenheit"),
        translate(domain, "unit synonyms for matching user input", "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;btu per foot-hour-Fahrenheit;Btu/ft-hr-F"),
        translate(domain, "amount in units (real)",                "%1 btu per foot hour degree Fahrenheit"),
        translate(domain, "amount in units (integer)",             "%1 btu per foot hour degree Fahrenheit", "%1 btu per foot hour degree Fahrenheit")));
    // 1055.05585262 J · 0.0254 m / (3600 s · (0.3048 m)² · 5/9 K), from the same exact
    // definitions and the inch (NIST SP 811, B.8: 0.1442279 W/(m·K)).
    d->addCommonUnit(unit(BtuPerSquareFootHourFahrenheitPerInch, 0.14422788886428256,
        translate(domain, "thermal conductivity unit symbol",      "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"),
        translate(domain, "unit description in lists",             "btu per square foot hour degree Fahrenheit per inch"),
        translate(domain, "unit synonyms for matching user input", "btu per square foot hour degree Fahrenheit per inch;btu per foot squared hour Fahrenheit per inch;btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in"),
        translate(domain, "amount in units (real)",                "%1 btu per square foot hour degree Fahrenheit per inch"),
        translate(domain, "amount in units (integer)",             "%1 btu per square foot hour degree Fahrenheit per inch", "%1 btu per square foot hour degree Fahrenheit per inch")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ThermalConductivity
