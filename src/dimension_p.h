// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_DIMENSION_P_H
#define QUANTARO_DIMENSION_P_H

#include "unit.h"

#include <QHashFunctions>
#include <QtGlobal>

namespace Quantaro {

/*!
    The exact dimension of a quantity: an integer exponent for each base quantity. Besides the
    seven of the SI, information (the bit), plane angle and currency count as base quantities,
    so bit/s is no hertz, a radian is no metre and EUR/l is no reciprocal volume. The steradian
    is angle squared.

    A revolution is one cycle. The hertz stays 1/time, as its category has it, and a rate with
    one angle more or less, rad/s against Hz, relates through 2π: cycleExponent() says how
    many angles lie between two such dimensions, and the caller multiplies by (2π)^k. Nothing
    but a rate relates so, so a radian never converts to a number and rad/m never to 1/m.
*/
class Dimension
{
public:
    enum Base {
        Length,
        Mass,
        Time,
        Current,
        Temperature,
        Amount,
        Luminosity,
        Information,
        Angle,
        Currency,
    };
    static constexpr int BaseCount = Currency + 1;

    constexpr Dimension() = default;
    // The base quantity base to the power exponent.
    static constexpr Dimension of(Base base, int exponent = 1)
    {
        Dimension d;
        d.m_exponents[base] = qint16(exponent);
        return d;
    }
    // Length, mass, time and current first: most dimensions need no more.
    static constexpr Dimension make(int length, int mass, int time, int current = 0)
    {
        Dimension d;
        d.m_exponents[Length] = qint16(length);
        d.m_exponents[Mass] = qint16(mass);
        d.m_exponents[Time] = qint16(time);
        d.m_exponents[Current] = qint16(current);
        return d;
    }

    [[nodiscard]] constexpr int exponent(Base base) const { return m_exponents[base]; }
    [[nodiscard]] constexpr bool isDimensionless() const { return *this == Dimension(); }

    // The exponents are small: an expression bounds each atom's power, and so the sums, far
    // inside qint16.
    [[nodiscard]] constexpr Dimension operator*(const Dimension &other) const
    {
        Dimension d;
        for (int i = 0; i < BaseCount; ++i)
            d.m_exponents[i] = qint16(m_exponents[i] + other.m_exponents[i]);
        return d;
    }
    [[nodiscard]] constexpr Dimension operator/(const Dimension &other) const
    {
        Dimension d;
        for (int i = 0; i < BaseCount; ++i)
            d.m_exponents[i] = qint16(m_exponents[i] - other.m_exponents[i]);
        return d;
    }
    [[nodiscard]] constexpr Dimension power(int exponent) const
    {
        Dimension d;
        for (int i = 0; i < BaseCount; ++i)
            d.m_exponents[i] = qint16(m_exponents[i] * exponent);
        return d;
    }
    Dimension &operator*=(const Dimension &other) { return *this = *this * other; }
    Dimension &operator/=(const Dimension &other) { return *this = *this / other; }

    friend constexpr bool operator==(const Dimension &a, const Dimension &b)
    {
        for (int i = 0; i < BaseCount; ++i) {
            if (a.m_exponents[i] != b.m_exponents[i])
                return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const Dimension &a, const Dimension &b) { return !(a == b); }

    /*!
        The k with from == to · angle^k where both are rates (time to a negative power in
        each) and differ in nothing but k = ±1 angles: a value in from is one in to after
        dividing by (2π)^k, a revolution per second being a hertz. 0 for equal dimensions and
        for every other pair, which either are equal or do not convert at all.
    */
    [[nodiscard]] static constexpr int cycleExponent(const Dimension &from, const Dimension &to)
    {
        const Dimension q = from / to;
        if (q != of(Angle, 1) && q != of(Angle, -1))
            return 0;
        if (from.exponent(Time) >= 0 || to.exponent(Time) >= 0)
            return 0;
        return q.exponent(Angle);
    }

    friend uint qHash(const Dimension &d, uint seed = 0) noexcept
    {
        // Ten exponents in a small range: four bits each hold every dimension people write,
        // the hash mixes whatever lies outside.
        quint64 key = 0;
        for (int i = 0; i < BaseCount; ++i)
            key = key * 31 + quint64(quint16(d.m_exponents[i]));
        return ::qHash(key, seed);
    }

private:
    qint16 m_exponents[BaseCount] = {};
};

/*!
    A category's dimension and the factor of its default unit to the coherent SI unit of that
    dimension (the degree is π/180 rad, the byte 8 bit, l/100 km 10⁻⁸ m², the darcy
    9.869233 × 10⁻¹³ m²). Currency counts in euros, the currency category's default unit.
*/
struct CategoryDimension
{
    Dimension dimension;
    qreal siFactor = 1.0;
};

// The row of a category by its id; the null category's (dimensionless, factor 1) for any id
// outside 0..24.
[[nodiscard]] const CategoryDimension &categoryDimension(int categoryId);

} // namespace Quantaro

#endif // QUANTARO_DIMENSION_P_H
