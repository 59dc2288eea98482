// The unit-expression parser with any text, over the built-in atoms and a few names of the
// kinds a category gives (symbols and words that take prefixes, a name of two words, a unit
// with rules of its own). The input is the text as UTF-8. Whatever the text, the parse is
// either an error that names a piece of the text where it points, or a product of at most
// sixteen atoms with bounded powers and a finite positive factor whose symbol reads back as
// the same unit; asking twice gives the same answer.
#include "converter_p.h"
#include "unitexpression_p.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Quantaro;

namespace {

void check(bool condition, const char *what, const QString &text)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s, for the expression \"%s\"\n", what,
                 text.toUtf8().constData());
    std::abort();
}

class Names final : public AtomLookup
{
public:
    ExpressionAtom find(QStringView name) const override
    {
        struct Row
        {
            const char16_t *name;
            long double factor;
            Dimension dimension;
            int flags;
            const char16_t *symbol;
            ExpressionAtom::Kind kind;
        };
        using D = Dimension;
        constexpr int Bare = ExpressionAtom::Bare;
        constexpr int Symbols = Bare | ExpressionAtom::SymbolPrefixes;
        constexpr int Words = Bare | ExpressionAtom::WordPrefixes;
        constexpr ExpressionAtom::Kind Linear = ExpressionAtom::Linear;
        // clang-format off
        static const Row rows[] = {
            {u"m", 1, D::of(D::Length), Symbols, u"", Linear},
            {u"metre", 1, D::of(D::Length), Words, u"m", Linear},
            {u"g", 1e-3L, D::of(D::Mass), Symbols, u"", Linear},
            {u"s", 1, D::of(D::Time), Symbols, u"", Linear},
            {u"h", 3600, D::of(D::Time), Bare, u"", Linear},
            {u"ft", 0.3048L, D::of(D::Length), Bare, u"", Linear},
            {u"in", 0.0254L, D::of(D::Length), Bare, u"", Linear},
            {u"nautical mile", 1852, D::of(D::Length), Bare, u"nmi", Linear},
            {u"nmi", 1852, D::of(D::Length), Bare, u"", Linear},
            {u"lbf", 4.4482216152605L, D::make(1, 1, -2), Bare, u"", Linear},
            {u"W", 1, D::make(2, 1, -3), Symbols, u"", Linear},
            {u"K", 1, D::of(D::Temperature), Symbols, u"", Linear},
            {u"\u00b0F", 5.0L / 9, D::of(D::Temperature), Bare, u"", Linear},
            {u"Btu", 1055.05585262L, D::make(2, 1, -2), Bare, u"", Linear},
            {u"ohm", 1, D::make(2, 1, -3, -2), Symbols | Words, u"\u03a9", Linear},
            {u"\u03a9", 1, D::make(2, 1, -3, -2), Symbols, u"", Linear},
            {u"rad", 1, D::of(D::Angle), Bare, u"", Linear},
            {u"B", 8, D::of(D::Information), Symbols, u"", Linear},
            {u"dB", 1, D(), Bare, u"", ExpressionAtom::NotLinear},
        };
        // clang-format on
        for (const Row &row : rows) {
            if (name == QStringView(row.name)) {
                ExpressionAtom atom;
                atom.kind = row.kind;
                atom.factor = row.factor;
                atom.dimension = row.dimension;
                atom.flags = row.flags;
                atom.symbol = QString::fromUtf16(row.symbol);
                return atom;
            }
        }
        return ExpressionAtom();
    }
    int mostWords() const override { return 2; }
};

bool isSame(const UnitExpression &a, const UnitExpression &b)
{
    return a.error == b.error && a.errorText == b.errorText && a.errorPosition == b.errorPosition
        && a.dimension == b.dimension && a.symbol == b.symbol && a.terms.size() == b.terms.size()
        && (a.factor == b.factor || (std::isnan(a.factor) && std::isnan(b.factor)));
}

void checkParse(const QString &text, const AtomLookup &lookup, bool symbolsReadBack)
{
    const UnitExpression e = UnitExpression::parse(text, lookup);
    check(isSame(e, UnitExpression::parse(text, lookup)), "a second parse differs", text);

    if (!e.isValid()) {
        check(e.terms.isEmpty() && e.symbol.isEmpty() && e.dimension.isDimensionless(),
              "an error with a unit", text);
        if (e.errorPosition >= 0) {
            check(e.errorPosition <= text.size(), "an error past the text", text);
            check(QStringView(text).mid(e.errorPosition).startsWith(e.errorText),
                  "an error that quotes no part of the text", text);
        }
        return;
    }

    check(std::isfinite(e.factor) && e.factor > 0, "a factor that is no positive number", text);
    check(e.terms.size() <= UnitExpression::MaxAtoms, "more atoms than the limit", text);
    for (const UnitExpression::Term &term : e.terms) {
        check(term.power != 0, "an atom to the power 0", text);
        check(std::abs(term.power) <= UnitExpression::MaxExponent, "a power past the limit", text);
    }
    if (e.symbol.isEmpty()) {
        check(e.terms.isEmpty() && e.dimension.isDimensionless() && e.factor == 1.0,
              "no symbol for a unit", text);
        return;
    }
    if (!symbolsReadBack)
        return;
    const UnitExpression again = UnitExpression::parse(e.symbol, lookup);
    check(again.isValid(), "the symbol does not parse", text);
    check(again.symbol == e.symbol, "the symbol of the symbol differs", text);
    check(again.dimension == e.dimension, "the symbol has another dimension", text);
    check(std::fabs(again.factor - e.factor) <= 1e-12 * e.factor, "the symbol has another factor",
          text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Names names;
    static const BuiltinAtoms builtin;
    static const ChainedAtomLookup lookup(names, builtin);
    // The categories' own names, whose symbols may name other units (a symbol shared by two
    // categories), so only the parse itself is checked there.
    static const ConverterCategories categories(ConverterCategories::Mode::Generated);
    static const CategoryAtoms categoryAtoms(categories);
    static const ChainedAtomLookup converterLookup(categoryAtoms, builtin);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkParse(text, lookup, true);
    checkParse(text, converterLookup, false);
    return 0;
}
