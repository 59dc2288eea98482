#include "thermalconductivity_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::ThermalConductivity {

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Thermal Conductivity").toString();
    const QString description = translate(domain, "Thermal Conductivity").toString();
    UnitCategory category =
        UnitCategoryPrivate::makeCategory(ThermalConductivityCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(ThermalConductivityCategory,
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
    // With the IT Btu (1055.05585262 J) 1 Btu/(ft·h·°F) = 1.7307 W/(m·K), and 1 W/(m·K) is
    // 0.5779 of this unit. The factor is that second ratio, kept because stored results rely
    // on it: conversions scale the inverse way.
    d->addCommonUnit(unit(BtuPerFootHourFahrenheit, 0.5779,
        translate(domain, "thermal conductivity unit symbol",      "Btu/ft\u00b7hr\u00b7\u00b0F"),
        translate(domain, "unit description in lists",             "btu per foot hour degree Fahrenheit"),
        translate(domain, "unit synonyms for matching user input", "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;btu per foot-hour-Fahrenheit;Btu/ft-hr-F"),
        translate(domain, "amount in units (real)",                "%1 btu per foot hour degree Fahrenheit"),
        translate(domain, "amount in units (integer)",             "%1 btu per foot hour degree Fahrenheit", "%1 btu per foot hour degree Fahrenheit")));
    // 1 Btu·in/(ft²·h·°F) = 0.14423 W/(m·K), and 1 W/(m·K) is about 6.93 of this unit; as
    // above, the factor is that second ratio.
    d->addCommonUnit(unit(BtuPerSquareFootHourFahrenheitPerInch, 6.9348,
        translate(domain, "thermal conductivity unit symbol",      "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"),
        translate(domain, "unit description in lists",             "btu per square foot hour degree Fahrenheit per inch"),
        translate(domain, "unit synonyms for matching user input", "btu per square foot hour degree Fahrenheit per inch;btu per foot squared hour Fahrenheit per inch;btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in"),
        translate(domain, "amount in units (real)",                "%1 btu per square foot hour degree Fahrenheit per inch"),
        translate(domain, "amount in units (integer)",             "%1 btu per square foot hour degree Fahrenheit per inch", "%1 btu per square foot hour degree Fahrenheit per inch")));
    // clang-format on
    return category;
}

} // namespace Quantaro::ThermalConductivity
