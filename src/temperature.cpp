#include "temperature_p.h"

#include "unitbuilder_p.h"

#include <cmath>

namespace Quantaro::Temperature {

namespace {

/*
    A temperature scale: a point on it, converted to and from a thermodynamic temperature in
    kelvins. The scale is fixed by one anchor (the reading it gives at a known temperature) and
    the size of its degree in kelvins as the ratio numerator / denominator; a negative numerator
    is a scale that counts downwards (Delisle). The multiplier records the degree's size and
    plays no part in the conversion.

    Every scale but Rankine is anchored at the ice point, 273.15 K, the same double in both
    directions. From kelvins, T - 273.15 is exact for T between 136.575 K and 546.3 K
    (Sterbenz), so between two such scales the constant leaves no trace but the rounding of
    the sum on the way in, and none at all where that sum is exact, as for whole degrees
    Celsius in that range: 100 °C is 212 °F bit for bit, where Fahrenheit anchored at absolute
    zero (-459.67 °F) gives 211.99999999999994.

    The ratio is applied multiplication first, dividing last: 21 × 5 / 9 gives the double
    nearest 35/3, 11.666666666666666, where 21 times the double nearest 5/9 gives
    11.666666666666668.
*/
class ScaleUnitPrivate final : public UnitPrivate
{
public:
    ScaleUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                     const QString &description, const QString &matchString,
                     const TranslatableText &symbolString, const TranslatableText &realString,
                     const TranslatableText &integerString, qreal anchorReading,
                     qreal anchorKelvins, qreal numerator, qreal denominator)
        : UnitPrivate(categoryId, id, multiplier, symbol, description, matchString, symbolString,
                      realString, integerString)
        , m_anchorReading(anchorReading)
        , m_anchorKelvins(anchorKelvins)
        , m_numerator(numerator)
        , m_denominator(denominator)
    { }

    // T = (t - anchor reading) × numerator / denominator + anchor kelvins.
    qreal toDefault(qreal value) const override
    {
        return scaled(value - m_anchorReading, m_numerator, m_denominator) + m_anchorKelvins;
    }

    // t = (T - anchor kelvins) × denominator / numerator + anchor reading.
    qreal fromDefault(qreal value) const override
    {
        return scaled(value - m_anchorKelvins, m_denominator, m_numerator) + m_anchorReading;
    }

private:
    // value × by / over, dividing last; first only where the product alone would overflow,
    // as for 1e308 °F, which is a finite number of kelvins.
    static qreal scaled(qreal value, qreal by, qreal over)
    {
        const qreal product = value * by;
        if (std::isinf(product) && std::isfinite(value))
            return value / over * by;
        return product / over;
    }

    const qreal m_anchorReading;
    const qreal m_anchorKelvins;
    const qreal m_numerator;
    const qreal m_denominator;
};

// The ice point, 0 °C, in kelvins (SI brochure: t/°C = T/K - 273.15).
constexpr qreal icePoint = 273.15;

} // namespace

/*
    Temperatures convert as points on a scale, not as differences: 10 °C is 283.15 K, although
    a rise of 10 °C is a rise of 10 K. Kelvin is a plain unit; the other seven are scales with
    an offset, so their multipliers are only the size of their degrees.
*/
UnitCategory makeCategory()
{
    const QString name = translate(domain, "Temperature").toString();
    const QString description = translate(domain, "Temperature").toString();
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(TemperatureCategory, name, description);
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(TemperatureCategory,
                           translate(domain, "%1 value, %2 unit symbol (temperature)", "%1 %2"));

    // clang-format off
    d->addDefaultUnit(unit(Kelvin, 1.0,
        translate(domain, "temperature unit symbol",               "K"),
        translate(domain, "unit description in lists",             "kelvins"),
        translate(domain, "unit synonyms for matching user input", "kelvin;kelvins;K"),
        translate(domain, "amount in units (real)",                "%1 kelvins"),
        translate(domain, "amount in units (integer)",             "%1 kelvin", "%1 kelvins")));
    // "C" is short, but no other category knows it; the speed of light is "c".
    d->addCommonUnit(unit.make<ScaleUnitPrivate>(Celsius, 1.0,
        translate(domain, "temperature unit symbol",               "\u00b0C"),
        translate(domain, "unit description in lists",             "degrees Celsius"),
        translate(domain, "unit synonyms for matching user input", "degree Celsius;degrees Celsius;\u00b0C;C;Celsius;celsius;degC;centigrade"),
        translate(domain, "amount in units (real)",                "%1 degrees Celsius"),
        translate(domain, "amount in units (integer)",             "%1 degree Celsius", "%1 degrees Celsius"),
        0.0, icePoint, 1.0, 1.0));
    // NIST SP 811: t/°F = (9/5) t/°C + 32, anchored at 32 °F, the ice point.
    d->addCommonUnit(unit.make<ScaleUnitPrivate>(Fahrenheit, 0.5555555555555556,
        translate(domain, "temperature unit symbol",               "\u00b0F"),
        translate(domain, "unit description in lists",             "degrees Fahrenheit"),
        translate(domain, "unit synonyms for matching user input", "degree Fahrenheit;degrees Fahrenheit;\u00b0F;F;Fahrenheit;fahrenheit;degF"),
        translate(domain, "amount in units (real)",                "%1 degrees Fahrenheit"),
        translate(domain, "amount in units (integer)",             "%1 degree Fahrenheit", "%1 degrees Fahrenheit"),
        32.0, icePoint, 5.0, 9.0));
    // NIST SP 811: T/°R = (9/5) T/K, the one scale anchored at absolute zero. No bare "R":
    // older texts write °R for Réaumur as well.
    d->addUnit(unit.make<ScaleUnitPrivate>(Rankine, 0.5555555555555556,
        translate(domain, "temperature unit symbol",               "\u00b0R"),
        translate(domain, "unit description in lists",             "degrees Rankine"),
        translate(domain, "unit synonyms for matching user input", "degree Rankine;degrees Rankine;\u00b0R;Rankine;rankine;degR"),
        translate(domain, "amount in units (real)",                "%1 degrees Rankine"),
        translate(domain, "amount in units (integer)",             "%1 degree Rankine", "%1 degrees Rankine"),
        0.0, 0.0, 5.0, 9.0));
    // T = 373.15 K - t × 2/3: counts down from 0 °De at the boiling point, so 150 °De at the
    // ice point.
    d->addUnit(unit.make<ScaleUnitPrivate>(Delisle, 0.6666666666666666,
        translate(domain, "temperature unit symbol",               "\u00b0De"),
        translate(domain, "unit description in lists",             "degrees Delisle"),
        translate(domain, "unit synonyms for matching user input", "degree Delisle;degrees Delisle;\u00b0De;Delisle;delisle"),
        translate(domain, "amount in units (real)",                "%1 degrees Delisle"),
        translate(domain, "amount in units (integer)",             "%1 degree Delisle", "%1 degrees Delisle"),
        150.0, icePoint, -2.0, 3.0));
    // T = t × 100/33 + 273.15. No bare "newton" or "N": those are the unit of force.
    d->addUnit(unit.make<ScaleUnitPrivate>(TemperatureNewton, 3.0303030303030303,
        translate(domain, "temperature unit symbol",               "\u00b0N"),
        translate(domain, "unit description in lists",             "degrees Newton"),
        translate(domain, "unit synonyms for matching user input", "degree Newton;degrees Newton;\u00b0N"),
        translate(domain, "amount in units (real)",                "%1 degrees Newton"),
        translate(domain, "amount in units (integer)",             "%1 degree Newton", "%1 degrees Newton"),
        0.0, icePoint, 100.0, 33.0));
    // T = t × 5/4 + 273.15.
    d->addUnit(unit.make<ScaleUnitPrivate>(Reaumur, 1.25,
        translate(domain, "temperature unit symbol",               "\u00b0R\u00e9"),
        translate(domain, "unit description in lists",             "degrees R\u00e9aumur"),
        translate(domain, "unit synonyms for matching user input", "degree R\u00e9aumur;degrees R\u00e9aumur;\u00b0R\u00e9;\u00b0Re;R\u00e9aumur;Reaumur;reaumur"),
        translate(domain, "amount in units (real)",                "%1 degrees R\u00e9aumur"),
        translate(domain, "amount in units (integer)",             "%1 degree R\u00e9aumur", "%1 degrees R\u00e9aumur"),
        0.0, icePoint, 5.0, 4.0));
    // T = (t - 7.5) × 40/21 + 273.15: 7.5 °Rø at the ice point, 60 °Rø at the boiling point.
    d->addUnit(unit.make<ScaleUnitPrivate>(Romer, 1.9047619047619047,
        translate(domain, "temperature unit symbol",               "\u00b0R\u00f8"),
        translate(domain, "unit description in lists",             "degrees R\u00f8mer"),
        translate(domain, "unit synonyms for matching user input", "degree R\u00f8mer;degrees R\u00f8mer;\u00b0R\u00f8;\u00b0Ro;R\u00f8mer;Romer;romer"),
        translate(domain, "amount in units (real)",                "%1 degrees R\u00f8mer"),
        translate(domain, "amount in units (integer)",             "%1 degree R\u00f8mer", "%1 degrees R\u00f8mer"),
        7.5, icePoint, 40.0, 21.0));
    // clang-format on
    return category;
}

} // namespace Quantaro::Temperature
