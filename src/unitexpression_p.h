// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_UNITEXPRESSION_P_H
#define QUANTARO_UNITEXPRESSION_P_H

#include "dimension_p.h"
#include "namelookup_p.h"

#include <QString>
#include <QStringView>
#include <QVector>

namespace Quantaro {

/*!
    What an expression needs to know of one name: its factor to the coherent SI unit of its
    dimension (1 for m, 0.3048 for ft, π/180 for °), the dimension, and the symbol the
    normalised expression shows for it. A unit with rules of its own (a temperature scale, a
    decibel) is NotLinear and refused in an expression.
*/
struct ExpressionAtom
{
    enum Kind { Unknown, Linear, NotLinear };
    enum Flag {
        Bare = 0x1, // the name alone is the unit; off for C and F, the coulomb and farad
                    // symbols, which stand for the temperatures unless prefixed
        SymbolPrefixes = 0x2, // takes k, M, µ...: "kV", "µF"
        WordPrefixes = 0x4, // takes kilo, mega, micro...: "kilovolt", "microfarad"
    };

    Kind kind = Unknown;
    long double factor = 1;
    Dimension dimension;
    // Empty: the name as typed.
    QString symbol;
    int flags = Bare;
};

/*!
    Names to atoms. The expression parser asks it for every name it reads, the whole name
    first and then, where that is no name, the name without an SI prefix.
*/
class AtomLookup
{
public:
    AtomLookup() = default;
    AtomLookup(const AtomLookup &) = delete;
    AtomLookup &operator=(const AtomLookup &) = delete;
    virtual ~AtomLookup() = default;

    [[nodiscard]] virtual ExpressionAtom find(QStringView name) const = 0;
    // The atom of that name if it has flag (Bare, or the kind of prefix it is to take), else
    // Unknown: where "C" alone is a temperature, "nC" may still be a coulomb.
    [[nodiscard]] virtual ExpressionAtom findWith(QStringView name, int flag) const
    {
        ExpressionAtom atom = find(name);
        return atom.kind != ExpressionAtom::Unknown && (atom.flags & flag) ? atom
                                                                           : ExpressionAtom();
    }
    // No name has more words than this: "nautical mile" is one atom, not a product.
    [[nodiscard]] virtual int mostWords() const { return 1; }
};

/*!
    The units no category holds (coulomb, farad, henry, siemens, weber, tesla, gray, sievert,
    becquerel, lumen, lux, candela, mole, katal, steradian, each with the SI prefixes) and the
    derived names people write (Wh, kWh, Ah, mAh, VA, cal, Cal, cmH2O, bps, cc, Nm...). Every
    factor is exact by the SI brochure or NIST SP 811.
*/
class BuiltinAtoms final : public AtomLookup
{
public:
    [[nodiscard]] ExpressionAtom find(QStringView name) const override;
};

/*!
    The linear units of a converter's categories by their exact names: each unit's factor to
    its category's default unit times that unit's SI factor. A temperature scale stands for the
    size of its degree, as in W/(m·°C); every other unit with rules of its own (decibels, the
    reciprocal fuel units, currencies, whose rates change) is NotLinear. The SI units among
    them (m, g, s, W, Ω, l, bit, B...) take the prefixes their categories do not list.
*/
class CategoryAtoms final : public AtomLookup
{
public:
    explicit CategoryAtoms(const NameLookup &names)
        : m_names(names)
    { }
    [[nodiscard]] ExpressionAtom find(QStringView name) const override;
    [[nodiscard]] int mostWords() const override { return m_names.mostWords(); }

private:
    const NameLookup &m_names;
};

// The first of two lookups that knows a name: a category's meaning wins over the built-in one.
class ChainedAtomLookup final : public AtomLookup
{
public:
    ChainedAtomLookup(const AtomLookup &first, const AtomLookup &second)
        : m_first(first)
        , m_second(second)
    { }
    [[nodiscard]] ExpressionAtom find(QStringView name) const override;
    [[nodiscard]] ExpressionAtom findWith(QStringView name, int flag) const override;
    [[nodiscard]] int mostWords() const override;

private:
    const AtomLookup &m_first;
    const AtomLookup &m_second;
};

/*!
    A product of atoms with integer powers, parsed from text such as "W/(m²·K)":

    - products: `N·m`, `N⋅m`, `N*m`, `N×m`, `ft-lb`, and a space, `N m`;
    - quotients: `m/s`, `metre per second`. Products and quotients bind alike, left to right,
      so `W/m²·K` is W·K/m² and `a/b/c` is a/(b·c); `W/(m²·K)` needs the parentheses. A
      number after `/` takes the name after it along: `kWh/100 km` is kWh/(100 km);
    - powers: `m^2`, `s^-1`, `m^(2)`, `m**2`, `m²`, `s⁻¹`, a digit glued to a name that is no
      name itself (`m2`, `s-1`), `square m`, `sq ft`, `cubic m`, `cu ft`, `m squared`,
      `m cubed`. Exponents are integers: `m^0.5` is an error, never rounded;
    - parentheses, nested;
    - an SI prefix before a unit that takes one, where the whole is no name: `kohm`, `µF`.

    At most MaxAtoms names and numbers and MaxDepth levels of parentheses: anything longer is
    refused as soon as the limit is passed, in time linear in the text.

    The factor multiplies the numerator's factors and the denominator's each in long double,
    then divides once and rounds to double, so a quotient of decimal factors is the double
    nearest the exact quotient (mi/h is 0.44704 exactly, not a neighbour). The symbol shows
    the atoms in the order typed, the same atom merged, those with negative powers after
    one `/`: `N·m`, `kg/m³`, `m/s²`, `W/(m²·K)`.
*/
struct UnitExpression
{
    enum Error {
        NoError,
        Empty,
        Syntax, // an operator without an operand, a parenthesis without its partner
        UnknownAtom,
        NotLinearAtom,
        NonIntegerExponent,
        ExponentOutOfRange,
        TooManyAtoms,
        TooDeep,
        FactorOutOfRange, // zero, infinite or not a number
    };
    static constexpr int MaxAtoms = 16;
    static constexpr int MaxDepth = 8;
    // Each atom's power, after merging, lies within ±MaxExponent.
    static constexpr int MaxExponent = 32;

    struct Term
    {
        QString symbol;
        int power = 1;
        // A number in the expression ("100" of "kWh/100 km"), not a name.
        bool isNumber = false;
    };

    Error error = NoError;
    // The offending part of the text and where it starts, for errors.
    QString errorText;
    int errorPosition = -1;

    qreal factor = 1.0;
    Dimension dimension;
    QString symbol;
    QVector<Term> terms;

    [[nodiscard]] bool isValid() const { return error == NoError; }

    [[nodiscard]] static UnitExpression parse(QStringView text, const AtomLookup &lookup);
};

} // namespace Quantaro

#endif // QUANTARO_UNITEXPRESSION_P_H
