#include "fuelefficiency_p.h"

#include "unitbuilder_p.h"

namespace Quantaro::FuelEfficiency {

namespace {

// A fuel-efficiency unit: volume per distance like the default unit, or distance per volume,
// its reciprocal.
class FuelUnitPrivate final : public UnitPrivate
{
public:
    FuelUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                    const QString &description, const QString &matchString,
                    const TranslatableText &symbolString, const TranslatableText &realString,
                    const TranslatableText &integerString, bool isReciprocalToDefaultUnit)
        : UnitPrivate(categoryId, id, multiplier, symbol, description, matchString, symbolString,
                      realString, integerString)
        , m_isReciprocalToDefaultUnit(isReciprocalToDefaultUnit)
    { }

    // An amount x of a reciprocal unit is multiplier / x l/100 km, where the multiplier is the
    // l/100 km that one unit of it stands for. The mapping is its own inverse, so fromDefault
    // computes the same.
    qreal toDefault(qreal value) const override
    {
        if (m_isReciprocalToDefaultUnit)
            return unitMultiplier() / value;
        return UnitPrivate::toDefault(value);
    }

    qreal fromDefault(qreal value) const override
    {
        if (m_isReciprocalToDefaultUnit)
            return unitMultiplier() / value;
        return UnitPrivate::fromDefault(value);
    }

private:
    const bool m_isReciprocalToDefaultUnit;
};

} // namespace

UnitCategory makeCategory()
{
    const QString name = translate(domain, "Fuel Efficiency").toString();
    const QString description = translate(domain, "Fuel Efficiency").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(FuelEfficiencyCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(
        FuelEfficiencyCategory,
        translate(domain, "%1 value, %2 unit symbol (fuel efficiency)", "%1 %2"));

    // clang-format off
    // The symbol context writes "fuelefficiency" as one word, and this row's synonyms name
    // the plural twice and no singular: they are catalogue keys, and translations match them
    // letter for letter.
    d->addDefaultUnit(unit.make<FuelUnitPrivate>(LitersPer100Kilometers, 1.0,
        translate(domain, "fuelefficiency unit symbol",            "l/100 km"),
        translate(domain, "unit description in lists",             "liters per 100 kilometers"),
        translate(domain, "unit synonyms for matching user input", "liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"),
        translate(domain, "amount in units (real)",                "%1 liters per 100 kilometers"),
        translate(domain, "amount in units (integer)",             "%1 liters per 100 kilometers", "%1 liters per 100 kilometers"), false));
    // 100 km x 3.785411784 l / 1.609344 km = 235.2146 l/100 km at 1 mpg, to three decimals.
    d->addCommonUnit(unit.make<FuelUnitPrivate>(MilePerUsGallon, 235.215,
        translate(domain, "fuelefficiency unit symbol",            "mpg"),
        translate(domain, "unit description in lists",             "miles per US gallon"),
        translate(domain, "unit synonyms for matching user input", "mile per US gallon;miles per US gallon;mpg"),
        translate(domain, "amount in units (real)",                "%1 miles per US gallon"),
        translate(domain, "amount in units (integer)",             "%1 mile per US gallon", "%1 miles per US gallon"), true));
    // The same with the imperial gallon, 4.54609 l: 282.4809, to three decimals.
    d->addCommonUnit(unit.make<FuelUnitPrivate>(MilePerImperialGallon, 282.481,
        translate(domain, "fuelefficiency unit symbol",            "mpg (imperial)"),
        translate(domain, "unit description in lists",             "miles per imperial gallon"),
        translate(domain, "unit synonyms for matching user input", "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)"),
        translate(domain, "amount in units (real)",                "%1 miles per imperial gallon"),
        translate(domain, "amount in units (integer)",             "%1 mile per imperial gallon", "%1 miles per imperial gallon"), true));
    // x km/l is 100 / x l/100 km, exactly.
    d->addCommonUnit(unit.make<FuelUnitPrivate>(KilometrePerLitre, 100.0,
        translate(domain, "fuelefficiency unit symbol",            "kmpl"),
        translate(domain, "unit description in lists",             "kilometers per liter"),
        translate(domain, "unit synonyms for matching user input", "kilometer per liter;kilometers per liter;kmpl;km/l"),
        translate(domain, "amount in units (real)",                "%1 kilometers per liter"),
        translate(domain, "amount in units (integer)",             "%1 kilometer per liter", "%1 kilometers per liter"), true));
    // clang-format on
    return category;
}

} // namespace Quantaro::FuelEfficiency
