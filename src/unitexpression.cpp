/*
 * Reads a typed unit expression such as "kWh/100 km" into one factor, one dimension and a
 * normalised symbol. A recursive-descent parser walks the text with a single cursor and appends
 * one raw term per name or number, asking an atom lookup what each name means and trying SI
 * prefixes and glued powers when the whole name is unknown. The parse function then merges
 * repeated names, multiplies the factors and dimensions, and builds the symbol from what is left.
 * The first failure records its kind and text range and unwinds through false returns, so the
 * terms gathered by then are not used.
 */
#include "unitexpression_p.h"

#include "siprefix_p.h"
#include "unit_p.h"

#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace Quantaro {

namespace {

using D = Dimension;

// Names held in the rows, not pointed to: a table of pointers would be relocated each time
// the library loads, for every program, whether it reads an expression or not.
// The text up to its end mark: a view of the array itself would take its whole size.
QStringView textOf(const char16_t *text)
{
    return QStringView(text);
}

struct BuiltinRow
{
    // Room for eleven characters and the end mark, which textOf() needs to find the end of the
    // name.
    char16_t name[12];
    // The size of the unit in the coherent SI unit of its dimension: one kWh is 3.6e6 J.
    long double factor;
    Dimension dimension;
    int flags;
};

constexpr int Bare = ExpressionAtom::Bare;
constexpr int Symbols = ExpressionAtom::SymbolPrefixes;
constexpr int Words = ExpressionAtom::WordPrefixes;

// The arguments of make() are the exponents of length, mass, time and current, the last one
// optional: a coulomb is A·s, so (0, 0, 1, 1), and a joule is kg·m²/s², so (2, 1, -2).
constexpr Dimension Coulomb = D::make(0, 0, 1, 1);
constexpr Dimension Farad = D::make(-2, -1, 4, 2);
constexpr Dimension Henry = D::make(2, 1, -2, -2);
constexpr Dimension Siemens = D::make(-2, -1, 3, 2);
constexpr Dimension Weber = D::make(2, 1, -2, -1);
constexpr Dimension Tesla = D::make(0, 1, -2, -1);
constexpr Dimension Gray = D::make(2, 0, -2);
constexpr Dimension PerSecond = D::of(D::Time, -1);
constexpr Dimension Candela = D::of(D::Luminosity);
// Angle counts as a dimension here, so a steradian is angle squared and a lumen (cd·sr) does not
// have the same dimension as a candela.
constexpr Dimension Steradian = D::of(D::Angle, 2);
constexpr Dimension Lumen = Candela * Steradian;
constexpr Dimension Lux = Lumen / D::of(D::Length, 2);
constexpr Dimension Mole = D::of(D::Amount);
constexpr Dimension Katal = Mole * PerSecond;
constexpr Dimension Joule = D::make(2, 1, -2);
constexpr Dimension Watt = D::make(2, 1, -3);
constexpr Dimension Pascal = D::make(-1, 1, -2);
constexpr Dimension BitPerSecond = D::of(D::Information) * PerSecond;
constexpr Dimension Volume = D::of(D::Length, 3);

// The SI brochure's derived units and NIST SP 811's definitions; the water columns are the
// conventional ones, 98.0665 Pa per centimetre (g₀ times 1000 kg/m³), the inch 2.54 cm; the
// calorie is the International Table one, 4.1868 J exactly, the food Calorie a kilocalorie.
// C and F take prefixes only: alone they are the temperatures.
// clang-format off
constexpr BuiltinRow builtinRows[] = {
    {u"C", 1, Coulomb, Symbols},
    {u"coulomb", 1, Coulomb, Bare | Words}, {u"coulombs", 1, Coulomb, Bare | Words},
    {u"F", 1, Farad, Symbols},
    {u"farad", 1, Farad, Bare | Words}, {u"farads", 1, Farad, Bare | Words},
    {u"H", 1, Henry, Bare | Symbols},
    {u"henry", 1, Henry, Bare | Words}, {u"henries", 1, Henry, Bare | Words},
    {u"henrys", 1, Henry, Bare | Words},
    {u"S", 1, Siemens, Bare | Symbols}, {u"siemens", 1, Siemens, Bare | Words},
    {u"Wb", 1, Weber, Bare | Symbols},
    {u"weber", 1, Weber, Bare | Words}, {u"webers", 1, Weber, Bare | Words},
    {u"T", 1, Tesla, Bare | Symbols},
    {u"tesla", 1, Tesla, Bare | Words}, {u"teslas", 1, Tesla, Bare | Words},
    {u"Gy", 1, Gray, Bare | Symbols},
    {u"gray", 1, Gray, Bare | Words}, {u"grays", 1, Gray, Bare | Words},
    {u"Sv", 1, Gray, Bare | Symbols},
    {u"sievert", 1, Gray, Bare | Words}, {u"sieverts", 1, Gray, Bare | Words},
    {u"Bq", 1, PerSecond, Bare | Symbols},
    {u"becquerel", 1, PerSecond, Bare | Words}, {u"becquerels", 1, PerSecond, Bare | Words},
    {u"lm", 1, Lumen, Bare | Symbols},
    {u"lumen", 1, Lumen, Bare | Words}, {u"lumens", 1, Lumen, Bare | Words},
    {u"lx", 1, Lux, Bare | Symbols}, {u"lux", 1, Lux, Bare | Words},
    {u"cd", 1, Candela, Bare | Symbols},
    {u"candela", 1, Candela, Bare | Words}, {u"candelas", 1, Candela, Bare | Words},
    {u"mol", 1, Mole, Bare | Symbols},
    {u"mole", 1, Mole, Bare | Words}, {u"moles", 1, Mole, Bare | Words},
    {u"kat", 1, Katal, Bare | Symbols},
    {u"katal", 1, Katal, Bare | Words}, {u"katals", 1, Katal, Bare | Words},
    {u"sr", 1, Steradian, Bare | Symbols},
    {u"steradian", 1, Steradian, Bare | Words}, {u"steradians", 1, Steradian, Bare | Words},
    {u"Wh", 3600.0L, Joule, Bare}, {u"kWh", 3.6e6L, Joule, Bare},
    {u"MWh", 3.6e9L, Joule, Bare}, {u"GWh", 3.6e12L, Joule, Bare},
    {u"TWh", 3.6e15L, Joule, Bare},
    {u"Ah", 3600.0L, Coulomb, Bare}, {u"mAh", 3.6L, Coulomb, Bare},
    {u"VA", 1, Watt, Bare}, {u"kVA", 1000, Watt, Bare},
    {u"cal", 4.1868L, Joule, Bare}, {u"Cal", 4186.8L, Joule, Bare},
    {u"cmH2O", 98.0665L, Pascal, Bare}, {u"mmH2O", 9.80665L, Pascal, Bare},
    {u"inH2O", 249.08891L, Pascal, Bare},
    {u"bps", 1, BitPerSecond, Bare}, {u"kbps", 1e3L, BitPerSecond, Bare},
    {u"Mbps", 1e6L, BitPerSecond, Bare}, {u"Gbps", 1e9L, BitPerSecond, Bare},
    {u"cc", 1e-6L, Volume, Bare},
    {u"Nm", 1, Joule, Bare}, {u"kNm", 1000, Joule, Bare},
};
// clang-format on

// The symbols the words stand for, so "microfarad" shows as µF.
struct WordSymbol
{
    char16_t word[12];
    char16_t symbol[4];
};
// prefixed() matches these words as the start of what was typed, so "farad" also serves "farads".
// "henries" needs its own row because it does not start with "henry". The search there runs on
// after a match, so a new word must not be the start of another row's word with a different
// symbol.
constexpr WordSymbol wordSymbols[] = {
    {u"coulomb", u"C"},    {u"farad", u"F"},   {u"henry", u"H"},      {u"siemens", u"S"},
    {u"weber", u"Wb"},     {u"tesla", u"T"},   {u"gray", u"Gy"},      {u"sievert", u"Sv"},
    {u"becquerel", u"Bq"}, {u"lumen", u"lm"},  {u"lux", u"lx"},       {u"candela", u"cd"},
    {u"mole", u"mol"},     {u"katal", u"kat"}, {u"steradian", u"sr"}, {u"henries", u"H"},
};

// The superscripts ¹, ² and ³ lie in Latin-1, apart from the block that holds 0 and 4 to 9, so
// they need their own cases. value may be null when only the test is wanted, and it is left alone
// when c is no superscript digit.
bool isSuperscriptDigit(QChar c, int *value)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u == 0x2070)
        v = 0;
    else if (u == 0x00b9)
        v = 1;
    else if (u == 0x00b2)
        v = 2;
    else if (u == 0x00b3)
        v = 3;
    else if (u >= 0x2074 && u <= 0x2079)
        v = u - 0x2070;
    if (v < 0)
        return false;
    if (value)
        *value = v;
    return true;
}

bool isSuperscriptSign(QChar c)
{
    return c.unicode() == 0x207a || c.unicode() == 0x207b;
}

// The hyphen is a product sign too, so "N-m" can mean N·m. parsePower() and the search for
// hyphenated names in parseName() both look at a hyphen before parseSequence() takes it as a
// product.
bool isProductOperator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'*' || u == 0x00b7 || u == 0x22c5 || u == 0x00d7 || u == u'-';
}

// Ends a name: space, operators, parentheses and powers.
bool endsName(QChar c)
{
    // Plain digits do not end a name: "cmH2O" has to arrive whole, and the 2 of "m2" is split off
    // later, in parseName().
    return c.isSpace() || isProductOperator(c) || c == u'/' || c == u'(' || c == u')' || c == u'^'
        || isSuperscriptDigit(c, nullptr) || isSuperscriptSign(c);
}

// Limited to ASCII because callers turn the character into a number by subtracting u'0', which
// would be wrong for the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isWord(QStringView word, const char *keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Digits come out lowest first and are then appended backwards: for -12 the minus goes in first,
// reversed holds "²¹", and the result is "⁻¹²". The do loop runs once even for 0, which gives "⁰".
QString superscript(int n)
{
    static const char16_t digits[]
        = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString text;
    if (n < 0) {
        text += QChar(0x207b);
        n = -n;
    }
    QString reversed;
    do {
        reversed += QChar(digits[n % 10]);
        n /= 10;
    } while (n > 0);
    for (int i = reversed.size() - 1; i >= 0; --i)
        text += reversed.at(i);
    return text;
}

// One name or number as read, before repeated names are merged. The parser changes its power in
// place as the enclosing factors and groups close, so the value is final only when parseAll() has
// returned.
struct RawTerm
{
    QString symbol;
    long double factor = 1;
    Dimension dimension;
    // Negative below a fraction bar; a power of zero is allowed and drops out of the result.
    int power = 1;
    bool isNumber = false;
    // Where it was typed first.
    int position = -1;
    int length = 0;
};

// Each parse method starts at m_pos and leaves it after what it consumed. A false return means
// that fail() has stored the reason, and the callers pass it on at once. The text and the lookup
// are referred to, not owned, so both must outlive the parser.
class Parser
{
public:
    Parser(QStringView text, const AtomLookup &lookup)
        : m_text(text)
        , m_lookup(lookup)
    { }

    bool parseAll(QVector<RawTerm> *terms)
    {
        // A sequence also ends at a ")" without consuming it. At depth 0 no group is open, so a
        // leftover ")" as in "m)" is caught below as a syntax error.
        if (!parseSequence(0, terms))
            return false;
        skipSpaces();
        if (m_pos < m_text.size())
            return fail(UnitExpression::Syntax, m_pos, m_pos + 1);
        return true;
    }

    UnitExpression::Error error = UnitExpression::NoError;
    // The faulty range of the text, end exclusive; both stay -1 while nothing has failed.
    int errorStart = -1;
    int errorEnd = -1;

private:
    bool fail(UnitExpression::Error e, int start, int end)
    {
        error = e;
        errorStart = start;
        // Callers may pass m_pos + 1 at the end of the text, so the end is cut to the text's size
        // and kept from falling before start.
        errorEnd = qMin(qMax(end, start), int(m_text.size()));
        return false;
    }

    // Past the end this gives the null character, which is neither digit, space nor operator, so
    // lookaheads such as at(m_pos + 1) need no bounds check of their own. A negative index is not
    // caught.
    QChar at(int i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }
    bool atEnd() const { return m_pos >= m_text.size(); }

    bool skipSpaces()
    {
        const int start = m_pos;
        while (!atEnd() && m_text.at(m_pos).isSpace())
            ++m_pos;
        return m_pos > start;
    }

    // The name or word that starts at i, up to the next operator or space.
    int nameEnd(int i) const
    {
        while (i < m_text.size() && !endsName(m_text.at(i)))
            ++i;
        return i;
    }

    bool wordAt(int i, const char *keyword) const
    {
        // The whole name at i must equal the keyword, not just begin with it: "percent" is not
        // "per", and "squared" is not "square".
        if (i >= m_text.size() || isAsciiDigit(m_text.at(i)))
            return false;
        return isWord(m_text.mid(i, nameEnd(i) - i), keyword);
    }

    // sequence := factor { ("·" | "*" | "×" | "-" | "/" | "per" | space) factor }
    bool parseSequence(int depth, QVector<RawTerm> *terms)
    {
        skipSpaces();
        // The sign holds for the next factor alone and is set again by each separator, so "a/b·c"
        // means (a/b)·c. Parentheses are the way to put several factors below the bar.
        int sign = 1;
        bool numberInDenominator = false;
        for (;;) {
            const int first = terms->size();
            const int start = m_pos;
            bool wasNumber = false;
            if (!parseFactor(depth, terms, &wasNumber))
                return false;
            // A group may have appended several terms, and the sign turns each of them: in
            // "W/(m·K)" both m and K get the power -1.
            for (int i = first; i < terms->size(); ++i) {
                RawTerm &term = (*terms)[i];
                term.power *= sign;
            }
            Q_UNUSED(start);
            // "kWh/100 km": the name after a number in a denominator is in it too.
            numberInDenominator = sign < 0 && wasNumber;

            const bool spaced = skipSpaces();
            // The ")" stays in place for parsePrimary(), which checks that it closes its group.
            if (atEnd() || at(m_pos) == u')')
                return true;
            const QChar c = at(m_pos);
            if (isProductOperator(c)) {
                ++m_pos;
                sign = 1;
            } else if (c == u'/') {
                ++m_pos;
                sign = -1;
            } else if (wordAt(m_pos, "per")) {
                m_pos = nameEnd(m_pos);
                sign = -1;
            } else if (spaced) {
                // In "kWh/100 km" the 100 is a number with sign -1, so the space before km keeps
                // -1 and both land in the denominator. After km the flag is false again, and a
                // further name after a space would go to the numerator.
                sign = numberInDenominator ? -1 : 1;
            } else {
                // Two factors that touch without a space or operator are refused, as in "100km" or
                // "(m)(s)".
                return fail(UnitExpression::Syntax, m_pos, m_pos + 1);
            }
            skipSpaces();
            // An operator must be followed by a factor, so "m/" and "(m·)" fail here.
            if (atEnd() || at(m_pos) == u')')
                return fail(UnitExpression::Syntax, m_pos - 1, m_pos);
        }
    }

    // factor := ["square" | "sq" | "cubic" | "cu"] primary [power] ["squared" | "cubed"]
    bool parseFactor(int depth, QVector<RawTerm> *terms, bool *wasNumber)
    {
        int power = 1;
        if (wordAt(m_pos, "square") || wordAt(m_pos, "sq") || wordAt(m_pos, "cubic")
            || wordAt(m_pos, "cu")) {
            const int end = nameEnd(m_pos);
            const QChar first = m_text.at(m_pos).toLower();
            // Of the four words, the two that mean a square start with s and the two that mean a
            // cube with c, so the first letter decides.
            power = first == u's' ? 2 : 3;
            m_pos = end;
            // The word needs a space and something to act on: "square" alone is a syntax error,
            // not a unit name.
            if (!skipSpaces() || atEnd())
                return fail(UnitExpression::Syntax, m_pos, m_pos + 1);
        }
        const int first = terms->size();
        int glued = 1;
        if (!parsePrimary(depth, terms, wasNumber, &glued))
            return false;
        int exponent = 1;
        const int powerStart = m_pos;
        if (!parsePower(&exponent))
            return false;
        // The powers multiply, as nested powers do: where "m2" is not a name itself, "m2^3" has
        // glued 2 and exponent 3, which gives m⁶.
        power *= glued * exponent;
        // The spaces must be given back when no "squared" or "cubed" follows, because
        // parseSequence() reads a bare space as a separator: without this, "m s" would fail as two
        // touching factors.
        const int save = m_pos;
        skipSpaces();
        if (wordAt(m_pos, "squared")) {
            power *= 2;
            m_pos = nameEnd(m_pos);
        } else if (wordAt(m_pos, "cubed")) {
            power *= 3;
            m_pos = nameEnd(m_pos);
        } else {
            m_pos = save;
        }
        // The power applies to everything the primary appended, so "(m/s)^2" turns the powers 1
        // and -1 into 2 and -2. Checking the limit at each level stops nested groups from building
        // up ever larger powers.
        for (int i = first; i < terms->size(); ++i) {
            RawTerm &term = (*terms)[i];
            term.power *= power;
            if (qAbs(term.power) > UnitExpression::MaxExponent)
                return fail(UnitExpression::ExponentOutOfRange, powerStart, m_pos);
        }
        return true;
    }

    // Counts names and numbers as typed, before any merging, so "m·m·m" uses up three. This bounds
    // the work of a long text.
    bool countAtom(int start, int end)
    {
        if (++m_atoms > UnitExpression::MaxAtoms)
            return fail(UnitExpression::TooManyAtoms, start, end);
        return true;
    }

    // primary := name | number | "(" sequence ")"
    bool parsePrimary(int depth, QVector<RawTerm> *terms, bool *wasNumber, int *glued)
    {
        *wasNumber = false;
        if (atEnd())
            return fail(UnitExpression::Syntax, m_pos, m_pos);
        const QChar c = at(m_pos);
        if (c == u'(') {
            // The limit bounds the recursion between parseSequence(), parseFactor() and
            // parsePrimary(), and so the stack that a run of "(" can use.
            if (depth + 1 > UnitExpression::MaxDepth)
                return fail(UnitExpression::TooDeep, m_pos, m_pos + 1);
            const int open = m_pos++;
            if (!parseSequence(depth + 1, terms))
                return false;
            // The inner sequence ended either at a ")" or at the end of the text. In the second
            // case the error points at the "(" that was left open, not at the end.
            if (at(m_pos) != u')')
                return fail(UnitExpression::Syntax, open, open + 1);
            ++m_pos;
            return true;
        }
        if (isAsciiDigit(c))
            return parseNumber(terms, wasNumber);
        if (endsName(c))
            return fail(UnitExpression::Syntax, m_pos, m_pos + 1);
        return parseName(terms, glued);
    }

    // Reads unsigned decimals such as "100" or "2.5". A point belongs to the number only when a
    // digit follows it, and there is no exponent notation: "1e3" reads as 1 touching the name
    // "e3", which parseSequence() refuses.
    bool parseNumber(QVector<RawTerm> *terms, bool *wasNumber)
    {
        const int start = m_pos;
        while (isAsciiDigit(at(m_pos)))
            ++m_pos;
        if (at(m_pos) == u'.' && isAsciiDigit(at(m_pos + 1))) {
            ++m_pos;
            while (isAsciiDigit(at(m_pos)))
                ++m_pos;
        }
        if (!countAtom(start, m_pos))
            return false;
        const QString digits = m_text.mid(start, m_pos - start).toString();
        RawTerm term;
        term.symbol = digits;
        term.factor = std::strtold(digits.toLatin1().constData(), nullptr);
        term.isNumber = true;
        term.position = start;
        term.length = m_pos - start;
        // Zero would make a division by zero or an empty scale, and a very long run of digits can
        // overflow to infinity; both are refused. Written as a negated comparison, the test
        // catches NaN as well.
        if (!(term.factor > 0) || !std::isfinite(term.factor))
            return fail(UnitExpression::FactorOutOfRange, start, m_pos);
        terms->append(term);
        *wasNumber = true;
        return true;
    }

    // The atom name is, whole or after an SI prefix that its unit takes.
    ExpressionAtom resolve(QStringView name) const
    {
        // The whole name goes first, so a unit known by its full name wins over any reading of it
        // as prefix and unit.
        ExpressionAtom atom = m_lookup.findWith(name, ExpressionAtom::Bare);
        if (atom.kind != ExpressionAtom::Unknown)
            return atom;
        // The first row that leaves a unit accepting that kind of prefix wins. A prefix that
        // merely fits does not stop the search: in "dam", deci would leave "am", which takes no
        // prefix, so deca with "m" is still found.
        for (const SiPrefix::Row &row : SiPrefix::table) {
            if (row.factor == SiPrefix::None)
                continue;
            // Symbols go with symbols and words with words, through the flag passed on: "km" and
            // "kilometre" are found this way, but not "kmetre".
            for (int kind = 0; kind < 2; ++kind) {
                const QString prefix
                    = kind == 0 ? QString::fromUtf8(row.symbol) : QString::fromLatin1(row.word);
                const int flag
                    = kind == 0 ? ExpressionAtom::SymbolPrefixes : ExpressionAtom::WordPrefixes;
                ExpressionAtom found;
                // The name must be longer than the prefix, since a prefix alone is no unit.
                if (name.size() > prefix.size() && name.startsWith(prefix))
                    found = prefixed(name.mid(prefix.size()), flag, row);
                // µ typed as the Greek letter, or as u where neither is at hand.
                if (found.kind == ExpressionAtom::Unknown && kind == 0
                    && row.factor == SiPrefix::Micro && name.size() > 1
                    && (name.at(0) == QChar(0x03bc) || name.at(0) == u'u'))
                    found = prefixed(name.mid(1), flag, row);
                if (found.kind != ExpressionAtom::Unknown)
                    return found;
            }
        }
        return ExpressionAtom();
    }

    ExpressionAtom prefixed(QStringView rest, int flag, const SiPrefix::Row &row) const
    {
        ExpressionAtom atom = m_lookup.findWith(rest, flag);
        if (atom.kind == ExpressionAtom::Unknown)
            return ExpressionAtom();
        atom.factor *= row.factor;
        QString base = atom.symbol;
        // Built-in atoms carry no symbol, so a prefixed word takes its short form from the table:
        // "millifarads" has the rest "farads", finds F and becomes mF. A symbol needs no such
        // step, as the rest is already short.
        if (flag == ExpressionAtom::WordPrefixes && base.isEmpty()) {
            for (const WordSymbol &w : wordSymbols) {
                if (rest.startsWith(textOf(w.word)))
                    base = QString::fromUtf16(w.symbol);
            }
        }
        // With no short form known, the prefix is joined to the rest as typed, word to word or
        // symbol to symbol. The prefix text comes from the row, so "uT" is shown as µT.
        if (base.isEmpty())
            atom.symbol = (flag == ExpressionAtom::WordPrefixes ? QString::fromLatin1(row.word)
                                                                : QString::fromUtf8(row.symbol))
                + rest.toString();
        else
            atom.symbol = QString::fromUtf8(row.symbol) + base;
        // The prefix is used up: the result must not take a second one.
        atom.flags = ExpressionAtom::Bare;
        return atom;
    }

    bool acceptAtom(const ExpressionAtom &atom, QStringView name, int start, int end,
                    QVector<RawTerm> *terms)
    {
        // A unit whose conversion is more than a multiplier has no single factor that could be
        // multiplied into a product, so it is refused by name, not reported as unknown.
        if (atom.kind == ExpressionAtom::NotLinear)
            return fail(UnitExpression::NotLinearAtom, start, end);
        RawTerm term;
        term.symbol = atom.symbol.isEmpty() ? name.toString() : atom.symbol;
        term.factor = atom.factor;
        term.dimension = atom.dimension;
        term.position = start;
        term.length = end - start;
        terms->append(term);
        return true;
    }

    // Tries three readings in turn: the longest run of joined words, the single name with or
    // without a prefix, and the name with its last digits taken as a power. glued is written for
    // the third alone; otherwise it keeps the caller's 1.
    bool parseName(QVector<RawTerm> *terms, int *glued)
    {
        const int start = m_pos;
        const int end = nameEnd(m_pos);
        if (!countAtom(start, end))
            return false;
        // A name of several words or of pieces joined by hyphens ("nautical mile",
        // "pound-force"), longest first; a separator word or a number ends it.
        const int most = qMax(m_lookup.mostWords(), 4);
        // The end positions of the longer candidates, shortest first. Spaces join words only if
        // the lookup has names of several words, while hyphens do so for up to four pieces at
        // least.
        QVarLengthArray<int, 8> ends;
        int i = end;
        while (ends.size() < most - 1 && i < m_text.size()
               && (at(i) == u'-' || (at(i) == u' ' && m_lookup.mostWords() > 1))) {
            const int wordStart = i + 1;
            const int wordEnd = nameEnd(wordStart);
            // Stopping at a digit leaves "s-1" for parsePower(), and stopping at "per" keeps "mile
            // per hour" from being swallowed as one name.
            if (wordEnd == wordStart || isAsciiDigit(at(wordStart)) || wordAt(wordStart, "per"))
                break;
            ends.append(wordEnd);
            i = wordEnd;
        }
        // If no longer name is known, m_pos has not moved past the first word, and the rest is
        // read as further factors: "N-m" becomes N, then a product with m.
        for (int n = ends.size() - 1; n >= 0; --n) {
            const QStringView name = m_text.mid(start, ends[n] - start);
            const ExpressionAtom atom = m_lookup.findWith(name, ExpressionAtom::Bare);
            if (atom.kind != ExpressionAtom::Unknown) {
                m_pos = ends[n];
                return acceptAtom(atom, name, start, m_pos, terms);
            }
        }
        const QStringView name = m_text.mid(start, end - start);
        m_pos = end;
        ExpressionAtom atom = resolve(name);
        if (atom.kind != ExpressionAtom::Unknown)
            return acceptAtom(atom, name, start, end, terms);
        // "m2": a power glued to a name that is no name itself.
        int digits = end;
        while (digits > start && isAsciiDigit(m_text.at(digits - 1)))
            --digits;
        if (digits < end && digits > start) {
            const QStringView base = m_text.mid(start, digits - start);
            atom = resolve(base);
            if (atom.kind != ExpressionAtom::Unknown) {
                int exponent = 0;
                for (int i = digits; i < end; ++i) {
                    exponent = exponent * 10 + (m_text.at(i).unicode() - u'0');
                    // Tested after each digit, so the value is stopped soon after it passes the
                    // limit and cannot overflow however many digits follow.
                    if (exponent > UnitExpression::MaxExponent)
                        return fail(UnitExpression::ExponentOutOfRange, digits, end);
                }
                *glued = exponent;
                return acceptAtom(atom, base, start, end, terms);
            }
        }
        return fail(UnitExpression::UnknownAtom, start, end);
    }

    // Digits of an integer exponent from m_pos; a fraction is an error, never rounded.
    bool parseInteger(int sign, int *exponent)
    {
        const int start = m_pos;
        int value = 0;
        while (isAsciiDigit(at(m_pos))) {
            value = value * 10 + (at(m_pos).unicode() - u'0');
            ++m_pos;
            if (value > UnitExpression::MaxExponent) {
                // The remaining digits are skipped so that the error shows the whole number and
                // not just its first digits.
                while (isAsciiDigit(at(m_pos)))
                    ++m_pos;
                return fail(UnitExpression::ExponentOutOfRange, start, m_pos);
            }
        }
        if (m_pos == start)
            return fail(UnitExpression::Syntax, m_pos, m_pos + 1);
        // A comma counts as a decimal sign too, so both "m^0.5" and "m^0,5" are reported as
        // fractions. Without a digit after it, the sign is left for the caller to judge.
        if ((at(m_pos) == u'.' || at(m_pos) == u',') && isAsciiDigit(at(m_pos + 1))) {
            ++m_pos;
            while (isAsciiDigit(at(m_pos)))
                ++m_pos;
            return fail(UnitExpression::NonIntegerExponent, start, m_pos);
        }
        *exponent = sign * value;
        return true;
    }

    bool parseSignedInteger(int *exponent)
    {
        int sign = 1;
        const QChar c = at(m_pos);
        // The typographic minus sign is accepted beside the hyphen.
        if (c == u'-' || c.unicode() == 0x2212) {
            sign = -1;
            ++m_pos;
        } else if (c == u'+') {
            ++m_pos;
        }
        return parseInteger(sign, exponent);
    }

    // power := ("^" | "**") (integer | "(" integer ")") | superscripts | "-" digits (glued)
    bool parsePower(int *exponent)
    {
        // "m ^ 3": spaces may stand around a caret.
        int caret = m_pos;
        // Looks ahead without moving m_pos: unless a caret follows, the spaces must remain, as
        // they may separate this factor from the next.
        while (caret < m_text.size() && m_text.at(caret).isSpace())
            ++caret;
        if (caret > m_pos && at(caret) == u'^')
            m_pos = caret;
        const QChar c = at(m_pos);
        // A double star has to be recognised here, before parseSequence() can take its first star
        // as a product.
        if (c == u'^' || (c == u'*' && at(m_pos + 1) == u'*')) {
            m_pos += c == u'^' ? 1 : 2;
            skipSpaces();
            if (at(m_pos) == u'(') {
                const int open = m_pos++;
                if (!parseSignedInteger(exponent))
                    return false;
                if (at(m_pos) != u')')
                    return fail(UnitExpression::Syntax, open, open + 1);
                ++m_pos;
                return true;
            }
            return parseSignedInteger(exponent);
        }
        if (isSuperscriptSign(c) || isSuperscriptDigit(c, nullptr)) {
            const int start = m_pos;
            int sign = 1;
            if (isSuperscriptSign(c)) {
                sign = c.unicode() == 0x207b ? -1 : 1;
                ++m_pos;
            }
            int value = 0;
            int digit = 0;
            const int digits = m_pos;
            while (isSuperscriptDigit(at(m_pos), &digit)) {
                value = value * 10 + digit;
                ++m_pos;
                if (value > UnitExpression::MaxExponent) {
                    while (isSuperscriptDigit(at(m_pos), nullptr))
                        ++m_pos;
                    return fail(UnitExpression::ExponentOutOfRange, start, m_pos);
                }
            }
            // A superscript sign without digits, as in "m⁻", is an error.
            if (m_pos == digits)
                return fail(UnitExpression::Syntax, start, m_pos);
            *exponent = sign * value;
            return true;
        }
        // "s-1": the minus glued to a name and a digit is a power, not a product.
        if (c == u'-' && m_pos > 0 && !endsName(m_text.at(m_pos - 1))
            && isAsciiDigit(at(m_pos + 1))) {
            // The character before the minus may also be a digit, so "10-3" is 10⁻³. After a space
            // or a ")" the minus is left to parseSequence(), which makes "(m)-1" a product with
            // the number 1.
            ++m_pos;
            return parseInteger(-1, exponent);
        }
        // No power was written: the exponent keeps the 1 that parseFactor() gave it.
        return true;
    }

    QStringView m_text;
    const AtomLookup &m_lookup;
    int m_pos = 0;
    int m_atoms = 0;
};

} // namespace

// Matches exactly, case included, as "cal" and "Cal" differ by a factor of 1000. The symbol is
// left empty, so acceptAtom() shows the name as it was typed.
ExpressionAtom BuiltinAtoms::find(QStringView name) const
{
    for (const BuiltinRow &row : builtinRows) {
        if (name == textOf(row.name)) {
            ExpressionAtom atom;
            atom.kind = ExpressionAtom::Linear;
            atom.factor = row.factor;
            atom.dimension = row.dimension;
            atom.flags = row.flags;
            return atom;
        }
    }
    return ExpressionAtom();
}

// Turns a unit of the converter's categories into an atom: the name index finds the unit, its
// category gives the dimension, and the typed name decides which prefixes it may take.
ExpressionAtom CategoryAtoms::find(QStringView name) const
{
    // The SI units of the categories, which take a prefix where the whole is no name.
    static constexpr char16_t symbols[][4]
        = {u"m", u"g",      u"s",  u"A", u"K", u"W",   u"J", u"N",  u"Pa",
           u"V", u"\u03a9", u"Hz", u"l", u"L", u"bit", u"B", u"ohm"};
    // Each row holds seven characters and the end mark; a longer word needs a wider array.
    static constexpr char16_t words[][8]
        = {u"metre",  u"metres",  u"meter",  u"meters", u"gram",  u"grams",  u"second", u"seconds",
           u"ampere", u"amperes", u"watt",   u"watts",  u"joule", u"joules", u"newton", u"newtons",
           u"pascal", u"pascals", u"volt",   u"volts",  u"ohm",   u"ohms",   u"hertz",  u"litre",
           u"litres", u"liter",   u"liters", u"bit",    u"bits",  u"byte",   u"bytes"};

    const NameHit hit = m_names.find(name, MatchKind::Exact);
    if (hit.isEmpty())
        return ExpressionAtom();
    const UnitPrivate *const record = UnitPrivate::get(*hit.first);
    if (!record)
        return ExpressionAtom();
    const CategoryDimension &category = categoryDimension(record->m_categoryId);
    ExpressionAtom atom;
    atom.dimension = category.dimension;
    if (record->m_isPlain)
        atom.kind = ExpressionAtom::Linear;
    else if (record->m_categoryId == TemperatureCategory)
        atom.kind = ExpressionAtom::Linear; // the multiplier is the size of the degree
    else
        atom.kind = ExpressionAtom::NotLinear;
    // siFactor brings the category's scale to the one the built-in rows use, so atoms from both
    // sources can be multiplied together. The multiplier is widened first, to keep the product in
    // long double.
    atom.factor = static_cast<long double>(record->m_multiplier) * category.siFactor;
    // A symbol that is an expression itself ("W/m·K") would not read back as one atom.
    const QString &symbol = record->m_symbol;
    bool isAtom = !symbol.isEmpty();
    for (const QChar c : symbol)
        isAtom = isAtom && !endsName(c);
    if (isAtom)
        atom.symbol = symbol;
    // The flags follow the name that was typed, not the unit: "m" takes symbol prefixes, "metre"
    // word prefixes, "ohm" and "bit" both, and other synonyms of the same unit none.
    atom.flags = ExpressionAtom::Bare;
    for (const auto &s : symbols) {
        if (name == textOf(s))
            atom.flags |= ExpressionAtom::SymbolPrefixes;
    }
    for (const auto &w : words) {
        if (name == textOf(w))
            atom.flags |= ExpressionAtom::WordPrefixes;
    }
    return atom;
}

ExpressionAtom ChainedAtomLookup::find(QStringView name) const
{
    // The first lookup decides as soon as it knows the name, even if it answers that the unit is
    // not linear.
    ExpressionAtom atom = m_first.find(name);
    if (atom.kind != ExpressionAtom::Unknown)
        return atom;
    return m_second.find(name);
}

ExpressionAtom ChainedAtomLookup::findWith(QStringView name, int flag) const
{
    // The flag is handed to each lookup instead of being tested on the answer of find(): a name
    // the first one knows without that flag can still be found in the second.
    ExpressionAtom atom = m_first.findWith(name, flag);
    if (atom.kind != ExpressionAtom::Unknown)
        return atom;
    return m_second.findWith(name, flag);
}

int ChainedAtomLookup::mostWords() const
{
    // The larger count is needed, or the longer names of one of the lookups would not be tried.
    return qMax(m_first.mostWords(), m_second.mostWords());
}

UnitExpression UnitExpression::parse(QStringView text, const AtomLookup &lookup)
{
    UnitExpression result;
    int first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    // Blank text gets an error kind of its own; the parser would report it as a syntax error.
    if (first == text.size()) {
        result.error = Empty;
        return result;
    }

    QVector<RawTerm> raw;
    Parser parser(text, lookup);
    if (!parser.parseAll(&raw)) {
        result.error = parser.error;
        result.errorPosition = parser.errorStart;
        result.errorText
            = text.mid(parser.errorStart, parser.errorEnd - parser.errorStart).toString();
        return result;
    }

    // The same atom typed twice is one atom, at its first place; numbers stay as typed.
    QVector<RawTerm> merged;
    // Names are compared by the symbol they resolved to, so different spellings with one symbol
    // merge. "m·s·m" becomes m² and s, and "N·m/m" leaves m with the power 0.
    for (const RawTerm &term : qAsConst(raw)) {
        bool found = false;
        if (!term.isNumber) {
            for (RawTerm &other : merged) {
                if (!other.isNumber && other.symbol == term.symbol) {
                    other.power += term.power;
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            merged.append(term);
    }

    // Needed although parseFactor() has checked each term, because merging adds powers and the sum
    // can pass the limit. The error points at the first place the atom was typed.
    for (const RawTerm &term : qAsConst(merged)) {
        if (qAbs(term.power) > MaxExponent) {
            result.error = ExponentOutOfRange;
            result.errorPosition = term.position;
            result.errorText = text.mid(term.position, term.length).toString();
            return result;
        }
    }

    // Both sides are multiplied up apart and divided once, which saves rounding steps. "kWh/100
    // km" gives 3.6e6 over 100 × 1000, so the factor is 36.
    long double numerator = 1;
    long double denominator = 1;
    QString upper;
    QString lower;
    int lowerCount = 0;
    bool lastWasNumber[2] = {false, false};
    for (const RawTerm &term : qAsConst(merged)) {
        // An atom that cancelled out leaves no trace in the factor, the dimension, the terms or
        // the symbol.
        if (term.power == 0)
            continue;
        const int n = qAbs(term.power);
        long double &product = term.power > 0 ? numerator : denominator;
        for (int i = 0; i < n; ++i)
            product *= term.factor;
        result.dimension *= term.dimension.power(term.power);
        result.terms.append({term.symbol, term.power, term.isNumber});

        const int side = term.power > 0 ? 0 : 1;
        QString &out = side == 0 ? upper : lower;
        // A number is set off by a space and a name by a middle dot, each side remembering what it
        // wrote last: "100 km", but "m·K".
        if (!out.isEmpty())
            out += lastWasNumber[side] ? QStringLiteral(" ") : QStringLiteral("\u00b7");
        out += term.symbol;
        if (n != 1)
            out += superscript(n);
        lastWasNumber[side] = term.isNumber;
        if (side == 1)
            ++lowerCount;
    }

    const long double factor = numerator / denominator;
    result.factor = qreal(factor);
    // The test comes after narrowing to qreal, since a value can fit long double and still become
    // infinite or zero here. Infinity over infinity gives NaN, which is caught as well. The
    // dimension and terms already gathered are cleared, so that no half result goes out with the
    // error.
    if (!std::isfinite(result.factor) || !(result.factor > 0)) {
        result.error = FactorOutOfRange;
        result.errorText = text.toString();
        result.factor = 1.0;
        result.dimension = Dimension();
        result.terms.clear();
        return result;
    }

    if (upper.isEmpty() && !lower.isEmpty()) {
        // "s⁻¹" rather than "1/s".
        QString symbol;
        // The terms kept their signed powers, so the symbol is built from them instead of from
        // lower, which holds the absolute ones: m and s below the bar give "m⁻¹·s⁻¹".
        for (const Term &term : qAsConst(result.terms)) {
            if (!symbol.isEmpty())
                symbol += QStringLiteral("\u00b7");
            symbol += term.symbol + superscript(term.power);
        }
        result.symbol = symbol;
    } else if (lower.isEmpty()) {
        result.symbol = upper;
    } else {
        // Several terms below the bar need parentheses, because parseSequence() would read "W/m·K"
        // with K in the numerator. The example above comes out as "kWh/(100 km)".
        result.symbol = upper + u'/' + (lowerCount > 1 ? u'(' + lower + u')' : lower);
    }
    return result;
}

} // namespace Quantaro
