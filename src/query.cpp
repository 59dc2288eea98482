#include "query.h"

#include "converter_p.h"
#include "nameindex_p.h"
#include "unitcategory.h"

#include <QStringRef>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <vector>

namespace Quantaro {

namespace {

// Within the category that registered the units, the one the query was parsed against, not
// the process-wide converter's copy of it.
Value convertWithin(const Value &value, const Unit &target)
{
    UnitCategory category = value.unit().category();
    if (category.isNull() || target.categoryId() != category.id())
        return Value();
    return category.convert(value, target);
}

} // namespace

Value Query::value() const
{
    if (!isValid() || amounts.isEmpty() || amounts.size() != sourceUnits.size())
        return Value();
    const Unit &first = sourceUnits.first();
    qreal sum = amounts.first();
    for (int i = 1; i < amounts.size(); ++i) {
        const Value part = convertWithin(Value(amounts.at(i), sourceUnits.at(i)), first);
        if (!part.isValid())
            return Value();
        sum += part.number();
    }
    return Value(sum, first);
}

QList<Value> Query::results() const
{
    QList<Value> results;
    const Value amount = value();
    if (!amount.isValid())
        return results;
    for (const Unit &target : targetUnits)
        results.append(convertWithin(amount, target));
    return results;
}

namespace {

using Words = QVarLengthArray<QStringRef, 16>;

// A sum has at most this many amounts: "1 m 1 m 1 m ..." does not recurse as deep as it is long.
constexpr int mostAmounts = 16;

bool startsLikeNumber(const QStringRef &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return first.isDigit() || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('.') || first == QLatin1Char(',');
}

bool isDigit(const QStringRef &text, int i)
{
    return i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9';
}

/*!
    The length of the number that text starts with, as in "5kJ": a sign, digits with points or
    commas between them, and an exponent only with its digits, so "5eV" stays 5 electronvolts.
*/
int numberPrefixLength(const QStringRef &text)
{
    int i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const int mantissa = i;
    while (isDigit(text, i))
        ++i;
    bool hasDigits = i > mantissa;
    while (i < text.size() && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        int j = i + 1;
        while (isDigit(text, j))
            ++j;
        if (j == i + 1) {
            // A trailing point ("5.kJ") belongs to the number, a second one does not.
            if (hasDigits)
                i = j;
            break;
        }
        hasDigits = true;
        i = j;
    }
    if (!hasDigits)
        return 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        if (isDigit(text, j)) {
            while (isDigit(text, j))
                ++j;
            i = j;
        }
    }
    return i;
}

bool isSeparator(const QStringRef &token)
{
    return token == QLatin1String("in") || token == QLatin1String("to")
        || token == QLatin1String("as") || token == QLatin1String("into")
        || token == QLatin1String("=");
}

QString joined(const QStringRef *begin, const QStringRef *end)
{
    int length = int(end - begin) - 1;
    for (const QStringRef *word = begin; word != end; ++word)
        length += word->size();
    QString result;
    result.reserve(std::max(length, 0));
    for (const QStringRef *word = begin; word != end; ++word) {
        if (word != begin)
            result += QLatin1Char(' ');
        result += *word;
    }
    return result;
}

quint64 categoriesOf(const QVector<Unit> &units)
{
    quint64 mask = 0;
    for (const Unit &unit : units) {
        const int id = unit.categoryId();
        if (id >= 0 && id < 64)
            mask |= quint64(1) << id;
    }
    return mask;
}

/*!
    The query's amounts and names are found by trying every reading, left to right: each
    amount's name as short as can be, then a sum's next amount, or the target. A reading is
    tried first with exact and normalised names only, then ignoring case, then spaces too, so
    "5 m in" is five meters in inches before "m in" could pass for the minute.
*/
class Parser
{
public:
    Parser(const NameIndex &index, const QLocale &locale)
        : m_index(index)
        , m_locale(locale)
    { }

    Query parse(const QString &text);

private:
    struct Name
    {
        QString text;
        NameIndex::Hit hit;
    };
    struct Amount
    {
        bool isNumber = false;
        qreal number = 0;
        // What follows the digits of "5kJ".
        QStringRef rest;
    };

    [[nodiscard]] bool parseNumber(const QStringRef &text, qreal *number) const;
    [[nodiscard]] Amount amountAt(int token) const;
    bool solve(int token, const Amount &amount);
    bool solveTargets(int token);
    bool finish();
    void diagnose(const Words &words, int progress);
    void fail(Query::Error error, const QString &text, int progress);

    const NameIndex &m_index;
    const QLocale &m_locale;
    Words m_tokens;
    MatchKind m_last = MatchKind::Exact;
    std::vector<qreal> m_amounts;
    std::vector<Name> m_sources;
    std::vector<Name> m_targets;
    Query m_result;
    Query m_failure;
    int m_failureRank = -1;
};

bool Parser::parseNumber(const QStringRef &text, qreal *number) const
{
    // Plain digits, points and exponents read the same in C everywhere: read them without
    // QLocale, which costs a thousand instructions a number.
    char plain[64];
    int length = 0;
    bool isPlain = text.size() < int(sizeof plain);
    for (int i = 0; isPlain && i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        isPlain = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-'
            || (c == '+' && i > 0);
        plain[length++] = char(c);
    }
    // Whole numbers of up to 15 digits are exact as doubles: the commonest amounts.
    if (isPlain && length > 0 && length <= 15
        && std::all_of(plain, plain + length, [](char c) { return c >= '0' && c <= '9'; })) {
        qint64 whole = 0;
        for (int i = 0; i < length; ++i)
            whole = whole * 10 + (plain[i] - '0');
        *number = qreal(whole);
        return true;
    }
    if (isPlain && length > 0) {
        double value = 0;
        const std::from_chars_result read = std::from_chars(plain, plain + length, value);
        if (read.ec == std::errc() && read.ptr == plain + length) {
            *number = value;
            return true;
        }
    }
    // "1,5" must not pass for fifteen in C before the user's locale reads it as 1.5. Shared
    // by every thread: a QLocale is only read here.
    static const QLocale cLocale = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool ok = false;
    *number = cLocale.toDouble(text, &ok);
    if (!ok)
        *number = m_locale.toDouble(text, &ok);
    return ok;
}

Parser::Amount Parser::amountAt(int token) const
{
    Amount amount;
    const QStringRef text = m_tokens.at(token);
    // A name is no number, except for "nan" and "inf": most tokens after the first are names.
    if (text.at(0).isLetter() && !text.startsWith(QLatin1String("nan"), Qt::CaseInsensitive)
        && !text.startsWith(QLatin1String("inf"), Qt::CaseInsensitive))
        return amount;
    if (parseNumber(text, &amount.number)) {
        amount.isNumber = true;
        return amount;
    }
    const int length = numberPrefixLength(text);
    if (length == 0)
        return amount;
    const QStringRef rest = text.mid(length);
    if (rest.isEmpty() || startsLikeNumber(rest) || !m_index.canStartName(rest.at(0))
        || !parseNumber(text.left(length), &amount.number))
        return amount;
    amount.isNumber = true;
    amount.rest = rest;
    return amount;
}

void Parser::fail(Query::Error error, const QString &text, int progress)
{
    // The reading that got furthest explains best; of equals, the first.
    int priority = 0;
    switch (error) {
    case Query::MissingUnit:
        priority = 1;
        break;
    case Query::AmbiguousUnit:
        priority = 2;
        break;
    case Query::IncompatibleUnits:
        priority = 3;
        break;
    default:
        break;
    }
    const int rank = progress * 4 + priority;
    if (rank <= m_failureRank)
        return;
    m_failureRank = rank;
    m_failure = Query();
    m_failure.error = error;
    m_failure.errorText = text;
    if (error == Query::IncompatibleUnits) {
        for (const Name &source : m_sources) {
            m_failure.sourceNames.append(source.text);
            m_failure.sourceUnits.append(source.hit.units.value(0));
        }
        for (const Name &target : m_targets) {
            m_failure.targetNames.append(target.text);
            m_failure.targetUnits.append(target.hit.units.value(0));
        }
    }
}

Query Parser::parse(const QString &text)
{
    for (int i = 0; i < text.size();) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const int begin = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        if (i > begin)
            m_tokens.append(text.midRef(begin, i - begin));
    }
    Query failure;
    if (m_tokens.isEmpty()) {
        failure.error = Query::MissingNumber;
        return failure;
    }
    const Amount first = amountAt(0);
    if (!first.isNumber) {
        const QStringRef head = m_tokens.at(0);
        failure.error = startsLikeNumber(head) ? Query::BadNumber : Query::MissingNumber;
        if (failure.error == Query::BadNumber)
            failure.errorText = head.toString();
        return failure;
    }
    if (m_tokens.size() == 1 && first.rest.isNull()) {
        failure.error = Query::MissingUnit;
        return failure;
    }
    for (const MatchKind last :
         {MatchKind::Normalised, MatchKind::CaseFolded, MatchKind::SpacesRemoved}) {
        m_last = last;
        if (solve(0, first))
            return std::move(m_result);
        // Names that are all known but do not fit are not read again more loosely: "1 K W"
        // is a temperature and a power, whatever "kw" would find.
        if (m_failure.error == Query::IncompatibleUnits)
            break;
    }
    return m_failure;
}

/*!
    The amount at token, and its name: the whole rest first, then as few words as make a
    name, each followed by the next amount of a sum or by the targets.
*/
bool Parser::solve(int token, const Amount &amount)
{
    // No name, nor a name and a target after it, is longer than this window, so a long line
    // costs a few lookups an amount, not one per word.
    const int window = 2 * m_index.mostWords() + 1;
    Words words;
    if (!amount.rest.isNull())
        words.append(amount.rest);
    for (int i = token + 1; i < m_tokens.size() && words.size() < window; ++i)
        words.append(m_tokens.at(i));
    if (words.isEmpty()) {
        fail(Query::MissingUnit, QString(), token + 1);
        return false;
    }
    // The token where the name starts, counted as a glued name's own.
    const int nameStart = amount.rest.isNull() ? token + 1 : token;
    const int available = std::min(int(words.size()), m_tokens.size() - nameStart);
    const int longest = std::min(available, m_index.mostWords());
    bool isAnyKnown = false;
    QVarLengthArray<int, 8> lengths;
    if (available <= longest)
        lengths.append(available);
    for (int k = 1; k <= longest; ++k) {
        if (k != available)
            lengths.append(k);
    }
    m_amounts.push_back(amount.number);
    for (const int k : lengths) {
        Name name {joined(words.cbegin(), words.cbegin() + k), {}};
        name.hit = m_index.find(name.text, m_last);
        if (name.hit.units.isEmpty())
            continue;
        isAnyKnown = true;
        const int next = nameStart + k;
        m_sources.push_back(std::move(name));
        bool isDone = false;
        const Amount following = next < m_tokens.size() ? amountAt(next) : Amount();
        if (next == m_tokens.size())
            isDone = finish();
        else if (following.isNumber && int(m_amounts.size()) < mostAmounts)
            isDone = solve(next, following);
        else
            isDone = solveTargets(next);
        if (isDone)
            return true;
        m_sources.pop_back();
    }
    m_amounts.pop_back();
    if (!isAnyKnown)
        diagnose(words, nameStart);
    return false;
}

/*!
    The targets from token on: a separator word is taken as such first, then as the start of
    the target ("5 in in cm"); alone at the end, it is the target ("5 m in").
*/
bool Parser::solveTargets(int token)
{
    const int count = m_tokens.size();
    QVarLengthArray<int, 2> begins;
    const bool separated = isSeparator(m_tokens.at(token));
    if (separated && token + 1 < count)
        begins.append(token + 1);
    begins.append(token);
    for (const int begin : qAsConst(begins)) {
        const QString text = joined(m_tokens.cbegin() + begin, m_tokens.cend());
        const QStringList pieces
            = text.contains(QLatin1Char(',')) ? text.split(QLatin1Char(',')) : QStringList {text};
        m_targets.clear();
        bool isKnown = true;
        for (const QString &piece : pieces) {
            const QString name = piece.trimmed();
            if (name.isEmpty()) {
                fail(Query::MissingUnit, QStringLiteral(","), begin);
                isKnown = false;
                break;
            }
            const NameIndex::Hit hit = m_index.find(name, m_last);
            if (hit.units.isEmpty()) {
                if (separated && begin == token && count == token + 1)
                    fail(Query::MissingUnit, m_tokens.at(token).toString(), begin);
                else
                    fail(Query::UnknownUnit, name, begin);
                isKnown = false;
                break;
            }
            m_targets.push_back({name, hit});
        }
        if (isKnown && finish())
            return true;
    }
    m_targets.clear();
    return false;
}

/*!
    Every name is known: they must share a category. With targets, the first category by id
    that knows them all decides ("ms" with "km/h" is a speed); without, the one the first
    name resolves to. A name found only ignoring case must find one unit of that category.
*/
bool Parser::finish()
{
    quint64 shared = ~quint64(0);
    QString misfit;
    const auto narrow = [&shared, &misfit](const Name &name) {
        const quint64 mask = categoriesOf(name.hit.units);
        if ((shared & mask) == 0 && misfit.isNull())
            misfit = name.text;
        shared &= mask;
    };
    for (const Name &source : m_sources)
        narrow(source);
    for (const Name &target : m_targets)
        narrow(target);
    if (shared == 0) {
        fail(Query::IncompatibleUnits, misfit, m_tokens.size());
        return false;
    }
    int category = qCountTrailingZeroBits(shared);
    const int resolved = m_sources.front().hit.units.first().categoryId();
    if (m_targets.empty() && resolved >= 0 && resolved < 64 && (shared >> resolved & 1))
        category = resolved;

    Query result;
    const auto unitOf = [this, category, shared](const Name &name, Unit *unit) {
        int found = 0;
        const bool isLoose
            = name.hit.kind == MatchKind::CaseFolded || name.hit.kind == MatchKind::SpacesRemoved;
        for (const Unit &candidate : name.hit.units) {
            const int id = candidate.categoryId();
            if (id == category) {
                if (found++ == 0)
                    *unit = candidate;
            } else if (isLoose && id >= 0 && id < 64 && (shared >> id & 1)) {
                ++found;
            }
        }
        if (found == 1)
            return true;
        fail(Query::AmbiguousUnit, name.text, m_tokens.size());
        return false;
    };
    for (size_t i = 0; i < m_sources.size(); ++i) {
        Unit unit;
        if (!unitOf(m_sources[i], &unit))
            return false;
        result.amounts.append(m_amounts[i]);
        result.sourceNames.append(m_sources[i].text);
        result.sourceUnits.append(unit);
    }
    for (const Name &target : m_targets) {
        Unit unit;
        if (!unitOf(target, &unit))
            return false;
        result.targetNames.append(target.text);
        result.targetUnits.append(unit);
    }
    m_result = std::move(result);
    return true;
}

/*!
    No name after an amount is known: the unknown one is the words before a known target,
    or before the first separator word, or all of them.
*/
void Parser::diagnose(const Words &words, int progress)
{
    const int count = words.size();
    for (int i = 1; i < count; ++i) {
        const int begin = isSeparator(words.at(i)) && i + 1 < count ? i + 1 : i;
        if (count - begin > m_index.mostWords())
            continue;
        const QString target = joined(words.cbegin() + begin, words.cend());
        if (!m_index.find(target, m_last).units.isEmpty()) {
            fail(Query::UnknownUnit, joined(words.cbegin(), words.cbegin() + i), progress);
            return;
        }
    }
    for (int i = 1; i < count; ++i) {
        if (isSeparator(words.at(i))) {
            fail(Query::UnknownUnit, joined(words.cbegin(), words.cbegin() + i), progress);
            return;
        }
    }
    fail(Query::UnknownUnit, joined(words.cbegin(), words.cend()), progress);
}

} // namespace

Query Converter::parse(const QString &text, const QLocale &locale) const
{
    Parser parser(d.constData()->nameIndex(*this), locale);
    return parser.parse(text);
}

} // namespace Quantaro
