#include "temperature_p.h"

#include "unitbuilder_p.h"
#include "value_p.h"

#include <cmath>
#include <optional>
#include <typeinfo>

namespace Quantaro::Temperature {

namespace {

/*
    A temperature scale: a reading t relates to the Celsius temperature c (the kelvins less
    273.15) as t = c × a / b + ice, where a / b is the scale's degrees per kelvin, a negative a
    for a scale that counts downwards (Delisle), and ice is the reading at the ice point, 0 °C.
    Both are exact: a and b small integers, ice in thousandths of a degree. Every published
    fixed point is a short decimal on every scale, so the conversion takes a reading for the
    decimal it is written as and computes in integers where that decimal and the result fit:
    233.15 K is -40 °C exactly, where 233.15 - 273.15 in doubles gives -39.99999999999997.
*/
struct Scale
{
    qint64 perKelvinNumerator; // a
    qint64 perKelvinDenominator; // b
    qint64 iceMillidegrees; // the reading at the ice point, in thousandths of a degree
    qreal iceReading; // the same, as the nearest double
    qreal zeroReading; // the reading at absolute zero, as the nearest double
    bool zeroAtAbsoluteZero; // true for the absolute scales, Kelvin and Rankine
};

// SI brochure: t/°C = T/K - 273.15.
constexpr Scale kelvinScale {1, 1, 273150, 273.15, 0.0, true};
constexpr Scale celsiusScale {1, 1, 0, 0.0, -273.15, false};
// NIST SP 811: t/°F = (9/5) t/°C + 32, T/°R = (9/5) T/K.
constexpr Scale fahrenheitScale {9, 5, 32000, 32.0, -459.67, false};
constexpr Scale rankineScale {9, 5, 491670, 491.67, 0.0, true};
// 0 °De at the boiling point, counting down by 3/2 degree per kelvin: 150 °De at the ice point.
constexpr Scale delisleScale {-3, 2, 150000, 150.0, 559.725, false};
// 0 °N at the ice point, 33 °N at the boiling point.
constexpr Scale newtonScale {33, 100, 0, 0.0, -90.1395, false};
// 0 °Ré at the ice point, 80 °Ré at the boiling point.
constexpr Scale reaumurScale {4, 5, 0, 0.0, -218.52, false};
// 7.5 °Rø at the ice point, 60 °Rø at the boiling point.
constexpr Scale romerScale {21, 40, 7500, 7.5, -135.90375, false};

// Every integer of smaller magnitude is a double, and exact in its arithmetic.
constexpr qreal exactIntegers = 9007199254740992.0; // 2^53
constexpr qint64 exactIntegerLimit = qint64(1) << 53;
constexpr int maxDecimals = 12;
constexpr qint64 powersOfTen[maxDecimals + 1]
    = {1,        10,        100,        1000,        10000,        100000,       1000000,
       10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};

bool colderThanAbsoluteZero(const Scale &scale, qreal reading)
{
    return scale.perKelvinNumerator > 0 ? reading < scale.zeroReading : reading > scale.zeroReading;
}

// reading as digits / 10^decimals with the fewest decimals (at most 12) that give the same
// double; false when there is none, or the digits do not fit in 53 bits.
bool asDecimal(qreal reading, qint64 *digits, int *decimals)
{
    if (!(std::fabs(reading) < exactIntegers))
        return false;
    for (int count = 0; count <= maxDecimals; ++count) {
        const qreal power = qreal(powersOfTen[count]);
        const qreal scaled = std::nearbyint(reading * power);
        if (!(std::fabs(scaled) < exactIntegers))
            return false;
        // Both exact, so the quotient is the double nearest the decimal.
        if (scaled / power == reading) {
            *digits = qint64(scaled);
            *decimals = count;
            return true;
        }
    }
    return false;
}

/*
    The reading on to of the temperature that reads digits / 10^decimals on from, rounded
    once: (t - ice_from) × (a_to b_from) / (b_to a_from) + ice_to as one fraction of two
    integers below 2^53, which IEEE division rounds correctly. False when a term would not fit.
*/
bool exactReading(const Scale &from, const Scale &to, qint64 digits, int decimals, qreal *result)
{
    qint64 by = to.perKelvinNumerator * from.perKelvinDenominator;
    qint64 over = to.perKelvinDenominator * from.perKelvinNumerator;
    if (over < 0) {
        by = -by;
        over = -over;
    }
    const int scale = qMax(decimals, 3); // the unit of the integers: 10^-scale degrees
    const qint64 toScale = powersOfTen[scale - decimals];
    const qint64 milliToScale = powersOfTen[scale - 3];
    qint64 reading, fromIce, difference, scaled, toIce, offset, numerator, denominator;
    if (__builtin_mul_overflow(digits, toScale, &reading)
        || __builtin_mul_overflow(from.iceMillidegrees, milliToScale, &fromIce)
        || __builtin_sub_overflow(reading, fromIce, &difference)
        || __builtin_mul_overflow(difference, by, &scaled)
        || __builtin_mul_overflow(to.iceMillidegrees, milliToScale, &toIce)
        || __builtin_mul_overflow(toIce, over, &offset)
        || __builtin_add_overflow(scaled, offset, &numerator)
        || __builtin_mul_overflow(over, powersOfTen[scale], &denominator))
        return false;
    if (numerator <= -exactIntegerLimit || numerator >= exactIntegerLimit
        || denominator >= exactIntegerLimit)
        return false;
    *result = qreal(numerator) / qreal(denominator);
    return true;
}

// value × by / over, dividing last; first only where the product alone would overflow, as
// for 1e308 °F, which is a finite number of kelvins.
qreal scaled(qreal value, qreal by, qreal over)
{
    const qreal product = value * by;
    if (std::isinf(product) && std::isfinite(value))
        return value / over * by;
    return product / over;
}

/*
    The reading on to of the temperature that reads t on from; nothing for a reading colder
    than absolute zero, which is no temperature. A scale to itself gives t as it is. A reading
    that is no short decimal, or too large for the integers, takes the doubles' way: the
    difference from the ice point (from absolute zero between Kelvin and Rankine), scaled,
    plus the target's ice point, four roundings. The result is held at the target's absolute
    zero where those roundings would take it past. NaN stays NaN, and an infinity on the hot
    side of a scale gives the hot infinity of the other.
*/
std::optional<qreal> reading(const Scale &from, const Scale &to, qreal t)
{
    if (colderThanAbsoluteZero(from, t))
        return std::nullopt;
    if (&from == &to)
        return t;
    qint64 digits = 0;
    int decimals = 0;
    qreal result = 0;
    if (asDecimal(t, &digits, &decimals) && exactReading(from, to, digits, decimals, &result))
        return result;
    const qreal by = qreal(to.perKelvinNumerator * from.perKelvinDenominator);
    const qreal over = qreal(to.perKelvinDenominator * from.perKelvinNumerator);
    if (from.zeroAtAbsoluteZero && to.zeroAtAbsoluteZero)
        result = scaled(t, by, over);
    else
        result = scaled(t - from.iceReading, by, over) + to.iceReading;
    if (colderThanAbsoluteZero(to, result))
        result = to.zeroReading;
    return result;
}

// A unit on a temperature scale. Its multiplier records the size of its degree in kelvins
// and plays no part in the conversion.
class ScaleUnitPrivate final : public UnitPrivate
{
public:
    ScaleUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                     const QString &description, const QString &matchString,
                     const TranslatableText &symbolString, const TranslatableText &realString,
                     const TranslatableText &integerString, const Scale &scale)
        : UnitPrivate(categoryId, id, multiplier, symbol, description, matchString, symbolString,
                      realString, integerString)
        , m_scale(scale)
    { }

    // T = (t - ice) × b / a + 273.15, NaN below absolute zero.
    qreal toDefault(qreal value) const override
    {
        return reading(m_scale, kelvinScale, value).value_or(qQNaN());
    }

    // t = (T - 273.15) × a / b + ice, NaN below absolute zero.
    qreal fromDefault(qreal value) const override
    {
        return reading(kelvinScale, m_scale, value).value_or(qQNaN());
    }

    // The scale of a unit on one, else null.
    static const Scale *scaleOf(const Unit &unit)
    {
        const UnitPrivate *record = UnitPrivate::get(unit);
        if (!record || typeid(*record) != typeid(ScaleUnitPrivate))
            return nullptr;
        return &static_cast<const ScaleUnitPrivate *>(record)->m_scale;
    }

private:
    const Scale &m_scale;
};

// Converts between two scales directly rather than through kelvins, so the scales' common
// points come out exact; a temperature below absolute zero converts to the invalid value.
class TemperatureCategoryPrivate final : public UnitCategoryPrivate
{
public:
    using UnitCategoryPrivate::UnitCategoryPrivate;

    Value convert(const Value &value, const Unit &toUnit) override
    {
        const Scale *from = ScaleUnitPrivate::scaleOf(ValuePrivate::unitOf(value));
        const Scale *to = ScaleUnitPrivate::scaleOf(toUnit);
        if (!from || !to)
            return UnitCategoryPrivate::convert(value, toUnit);
        const std::optional<qreal> result = reading(*from, *to, ValuePrivate::numberOf(value));
        return result ? Value(*result, toUnit) : Value();
    }
};

} // namespace

/*
    Temperatures convert as points on a scale, not as differences: 10 °C is 283.15 K, although
    a rise of 10 °C is a rise of 10 K. All eight units are scales, Kelvin among them, so the
    category converts any two directly; the multipliers are only the sizes of their degrees.
*/
UnitCategory makeCategory()
{
    const QString name = translate(domain, "Temperature").toString();
    const QString description = translate(domain, "Temperature").toString();
    UnitCategory category = UnitCategoryPrivate::makeCategory(
        new TemperatureCategoryPrivate(TemperatureCategory, name, description));
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    const UnitBuilder unit(TemperatureCategory,
                           translate(domain, "%1 value, %2 unit symbol (temperature)", "%1 %2"));

    // clang-format off
    d->addDefaultUnit(unit.make<ScaleUnitPrivate>(Kelvin, 1.0,
        translate(domain, "temperature unit symbol",               "K"),
        translate(domain, "unit description in lists",             "kelvins"),
        translate(domain, "unit synonyms for matching user input", "kelvin;kelvins;K"),
        translate(domain, "amount in units (real)",                "%1 kelvins"),
        translate(domain, "amount in units (integer)",             "%1 kelvin", "%1 kelvins"),
        kelvinScale));
    // "C" is short, but no other category knows it; the speed of light is "c".
    d->addCommonUnit(unit.make<ScaleUnitPrivate>(Celsius, 1.0,
        translate(domain, "temperature unit symbol",               "\u00b0C"),
        translate(domain, "unit description in lists",             "degrees Celsius"),
        translate(domain, "unit synonyms for matching user input", "degree Celsius;degrees Celsius;\u00b0C;C;Celsius;celsius;degC;centigrade"),
        translate(domain, "amount in units (real)",                "%1 degrees Celsius"),
        translate(domain, "amount in units (integer)",             "%1 degree Celsius", "%1 degrees Celsius"),
        celsiusScale));
    d->addCommonUnit(unit.make<ScaleUnitPrivate>(Fahrenheit, 0.5555555555555556,
        translate(domain, "temperature unit symbol",               "\u00b0F"),
        translate(domain, "unit description in lists",             "degrees Fahrenheit"),
        translate(domain, "unit synonyms for matching user input", "degree Fahrenheit;degrees Fahrenheit;\u00b0F;F;Fahrenheit;fahrenheit;degF"),
        translate(domain, "amount in units (real)",                "%1 degrees Fahrenheit"),
        translate(domain, "amount in units (integer)",             "%1 degree Fahrenheit", "%1 degrees Fahrenheit"),
        fahrenheitScale));
    // No bare "R": older texts write °R for Réaumur as well.
    d->addUnit(unit.make<ScaleUnitPrivate>(Rankine, 0.5555555555555556,
        translate(domain, "temperature unit symbol",               "\u00b0R"),
        translate(domain, "unit description in lists",             "degrees Rankine"),
        translate(domain, "unit synonyms for matching user input", "degree Rankine;degrees Rankine;\u00b0R;Rankine;rankine;degR"),
        translate(domain, "amount in units (real)",                "%1 degrees Rankine"),
        translate(domain, "amount in units (integer)",             "%1 degree Rankine", "%1 degrees Rankine"),
        rankineScale));
    d->addUnit(unit.make<ScaleUnitPrivate>(Delisle, 0.6666666666666666,
        translate(domain, "temperature unit symbol",               "\u00b0De"),
        translate(domain, "unit description in lists",             "degrees Delisle"),
        translate(domain, "unit synonyms for matching user input", "degree Delisle;degrees Delisle;\u00b0De;Delisle;delisle"),
        translate(domain, "amount in units (real)",                "%1 degrees Delisle"),
        translate(domain, "amount in units (integer)",             "%1 degree Delisle", "%1 degrees Delisle"),
        delisleScale));
    // No bare "newton" or "N": those are the unit of force.
    d->addUnit(unit.make<ScaleUnitPrivate>(TemperatureNewton, 3.0303030303030303,
        translate(domain, "temperature unit symbol",               "\u00b0N"),
        translate(domain, "unit description in lists",             "degrees Newton"),
        translate(domain, "unit synonyms for matching user input", "degree Newton;degrees Newton;\u00b0N"),
        translate(domain, "amount in units (real)",                "%1 degrees Newton"),
        translate(domain, "amount in units (integer)",             "%1 degree Newton", "%1 degrees Newton"),
        newtonScale));
    d->addUnit(unit.make<ScaleUnitPrivate>(Reaumur, 1.25,
        translate(domain, "temperature unit symbol",               "\u00b0R\u00e9"),
        translate(domain, "unit description in lists",             "degrees R\u00e9aumur"),
        translate(domain, "unit synonyms for matching user input", "degree R\u00e9aumur;degrees R\u00e9aumur;\u00b0R\u00e9;\u00b0Re;R\u00e9aumur;Reaumur;reaumur"),
        translate(domain, "amount in units (real)",                "%1 degrees R\u00e9aumur"),
        translate(domain, "amount in units (integer)",             "%1 degree R\u00e9aumur", "%1 degrees R\u00e9aumur"),
        reaumurScale));
    d->addUnit(unit.make<ScaleUnitPrivate>(Romer, 1.9047619047619047,
        translate(domain, "temperature unit symbol",               "\u00b0R\u00f8"),
        translate(domain, "unit description in lists",             "degrees R\u00f8mer"),
        translate(domain, "unit synonyms for matching user input", "degree R\u00f8mer;degrees R\u00f8mer;\u00b0R\u00f8;\u00b0Ro;R\u00f8mer;Romer;romer"),
        translate(domain, "amount in units (real)",                "%1 degrees R\u00f8mer"),
        translate(domain, "amount in units (integer)",             "%1 degree R\u00f8mer", "%1 degrees R\u00f8mer"),
        romerScale));
    // clang-format on
    return category;
}

} // namespace Quantaro::Temperature
