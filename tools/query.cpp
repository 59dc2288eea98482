#include "query.h"

#include "currency.h"
#include "unit.h"
#include "value.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Quantaro::Tool {

namespace {

// Texts longer than this are shortened in messages.
constexpr int longestEchoedText = 80;

} // namespace

QString printable(const QString &text)
{
    QString result = text;
    if (result.size() > longestEchoedText) {
        int length = longestEchoedText - 3;
        // Never half a surrogate pair.
        if (result.at(length - 1).isHighSurrogate())
            --length;
        result = result.left(length) + QLatin1String("...");
    }
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return result;
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + printable(text) + QLatin1Char('\'');
}

namespace {

Answer failure(const QString &message)
{
    Answer answer;
    answer.error = message;
    return answer;
}

/*!
    Why a currency conversion gave nothing: there is no rate table at all, or the one there is
    lacks a rate of the two currencies (the bank has stopped quoting some).
*/
QString noRate(const QString &source, const QString &target)
{
    const QDate date = Currency::conversionTableDate();
    if (date.isNull()) {
        if (qgetenv("TALVEN_NO_DOWNLOAD") == "1")
            return QStringLiteral("no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 "
                                  "forbids downloading one");
        return QStringLiteral("no currency rate table is stored, and none could be downloaded");
    }
    return QStringLiteral("the currency rate table of %1 has no rate between %2 and %3")
        .arg(date.toString(Qt::ISODate), quoted(source), quoted(target));
}

bool startsLikeNumber(const QStringRef &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return first.isDigit() || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('.') || first == QLatin1Char(',');
}

/*!
    Edit distance of the case-folded a and b, or limit + 1 as soon as it must exceed limit:
    only close names are wanted, so most synonyms are dismissed by their length alone. The
    two rows are the caller's, reused from one synonym to the next.
*/
int distance(const QString &a, const QString &b, int limit, std::vector<int> &previous,
             std::vector<int> &current)
{
    const int m = a.size();
    const int n = b.size();
    if (std::abs(m - n) > limit)
        return limit + 1;
    previous.resize(size_t(n) + 1);
    current.resize(size_t(n) + 1);
    for (int j = 0; j <= n; ++j)
        previous[size_t(j)] = j;
    for (int i = 1; i <= m; ++i) {
        current[0] = i;
        int rowMinimum = i;
        for (int j = 1; j <= n; ++j) {
            const int substitution = previous[size_t(j - 1)] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[size_t(j)]
                = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
            rowMinimum = std::min(rowMinimum, current[size_t(j)]);
        }
        if (rowMinimum > limit)
            return limit + 1;
        previous.swap(current);
    }
    return previous[size_t(n)];
}

bool alphabetically(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

Query::Query(const Converter &converter, const AnswerFormat &format)
    : m_converter(converter)
    , m_format(format)
    , m_categories(converter.categories())
    , m_cLocale(QLocale::c())
    // A number glued to its unit, as in "5kJ". An exponent needs its digits, so "5eV" stays
    // 5 electronvolts.
    , m_numberPrefix(QStringLiteral("^[+-]?(\\d+([.,]\\d+)*([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?"))
{
    // "1,5" must not pass for fifteen in C before the user's locale reads it as 1.5.
    m_cLocale.setNumberOptions(QLocale::RejectGroupSeparator);

    static_assert(BinaryDataCategory < 32, "one bit per category");
    for (int i = 0; i < m_categories.size(); ++i) {
        const QStringList synonyms = m_categories.at(i).allUnits();
        for (const QString &synonym : synonyms) {
            m_categoriesBySynonym[synonym] |= 1u << i;
            m_maxWords = std::max(m_maxWords, int(synonym.count(QLatin1Char(' '))) + 1);
            if (!synonym.isEmpty())
                m_synonymStarts.insert(synonym.at(0));
        }
    }
}

/*!
    The number comes first: a whole token read in C or in the user's locale, or a number glued
    to the unit ("5kJ"). The rest is a unit name, or a source and a target name split at the
    first point, left to right, where some category knows both; an optional separator word
    ("in", "to", "as", "into", "=") may stand between them. Names are compared exactly, with
    the words of a name joined by one space.
*/
Answer Query::answer(const QString &text) const
{
    Tokens tokens;
    for (int i = 0; i < text.size();) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const int begin = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        if (i > begin)
            tokens.append(text.midRef(begin, i - begin));
    }
    if (tokens.isEmpty())
        return failure(QStringLiteral("missing number"));

    qreal number = 0;
    const QStringRef head = tokens.at(0);
    if (parseNumber(head, &number)) {
        tokens.remove(0);
    } else {
        const QRegularExpressionMatch match = m_numberPrefix.match(head);
        const int length = match.hasMatch() ? match.capturedLength() : 0;
        if (length == 0) {
            if (startsLikeNumber(head))
                return failure(QStringLiteral("bad number ") + quoted(head.toString()));
            return failure(QStringLiteral("missing number"));
        }
        const QStringRef unit = head.mid(length);
        if (unit.isEmpty() || startsLikeNumber(unit) || !m_synonymStarts.contains(unit.at(0))
            || !parseNumber(head.left(length), &number))
            return failure(QStringLiteral("bad number ") + quoted(head.toString()));
        tokens[0] = unit;
    }
    if (tokens.isEmpty())
        return failure(QStringLiteral("missing unit"));

    const int count = tokens.size();
    if (count <= m_maxWords) {
        const QString whole = name(tokens, 0, count);
        if (categoriesKnowing(whole) != 0)
            return listCommonUnits(number, whole);
    }

    // The source must be a known name, so it has at most m_maxWords tokens: a very long line
    // costs a few lookups, not one per token.
    for (int i = 1; i < count && i <= m_maxWords; ++i) {
        const QString source = name(tokens, 0, i);
        const quint32 sourceCategories = categoriesKnowing(source);
        if (sourceCategories == 0)
            continue;
        // "5 in in cm": a separator word is taken as such first, then as part of the target.
        QVarLengthArray<int, 2> targetBegins;
        if (isSeparator(tokens.at(i)) && i + 1 < count)
            targetBegins.append(i + 1);
        targetBegins.append(i);
        for (int begin : qAsConst(targetBegins)) {
            if (count - begin > m_maxWords)
                continue;
            const QString target = name(tokens, begin, count);
            const quint32 both = sourceCategories & categoriesKnowing(target);
            if (both != 0)
                return convert(number, m_categories.at(qCountTrailingZeroBits(both)), source,
                               target);
        }
    }
    return diagnose(tokens);
}

bool Query::parseNumber(const QStringRef &text, qreal *number) const
{
    bool ok = false;
    *number = m_cLocale.toDouble(text, &ok);
    if (!ok)
        *number = m_userLocale.toDouble(text, &ok);
    return ok;
}

QString Query::name(const Tokens &tokens, int begin, int end) const
{
    int length = end - begin - 1;
    for (int i = begin; i < end; ++i)
        length += tokens.at(i).size();
    QString result;
    result.reserve(length);
    for (int i = begin; i < end; ++i) {
        if (i > begin)
            result += QLatin1Char(' ');
        result += tokens.at(i);
    }
    return result;
}

quint32 Query::categoriesKnowing(const QString &name) const
{
    return m_categoriesBySynonym.value(name);
}

bool Query::isSeparator(const QStringRef &token) const
{
    return token == QLatin1String("in") || token == QLatin1String("to")
        || token == QLatin1String("as") || token == QLatin1String("into")
        || token == QLatin1String("=");
}

Answer Query::convert(qreal number, UnitCategory category, const QString &source,
                      const QString &target) const
{
    const Value value(number, category.unit(source));
    const Value result = category.convert(value, target);
    if (!result.isValid() && category.hasOnlineConversionTable())
        return failure(noRate(source, target));
    Answer answer;
    answer.source = render(value, -1);
    answer.results.append(render(result, m_format.precision));
    answer.hasTarget = true;
    return answer;
}

Answer Query::listCommonUnits(qreal number, const QString &source) const
{
    UnitCategory category = m_converter.categoryForUnit(source);
    const Value value(number, m_converter.unit(source));
    Answer answer;
    answer.source = render(value, -1);
    const QList<Unit> units = category.mostCommonUnits();
    for (const Unit &unit : units) {
        const Value result = category.convert(value, unit);
        // Currencies without a rate are left out; with none at all, the reason is the answer.
        if (!result.isValid() && category.hasOnlineConversionTable())
            continue;
        answer.results.append(render(result, m_format.precision));
    }
    if (answer.results.isEmpty() && !units.isEmpty())
        return failure(noRate(source, units.first().symbol()));
    return answer;
}

/*!
    No split converts: say why in the terms of the first split that comes closest. Two known
    names of different quantities first; then a known source with an unknown target, a known
    target with an unknown source; failing all, the words before the first separator, or the
    whole rest, are the unknown name.
*/
Answer Query::diagnose(const Tokens &tokens) const
{
    const int count = tokens.size();
    QString unknownSource;
    QString unknownTarget;
    for (int i = 1; i < count; ++i) {
        const bool separated = isSeparator(tokens.at(i));
        const int begin = separated && i + 1 < count ? i + 1 : i;
        const bool isSourceShort = i <= m_maxWords;
        const bool isTargetShort = count - begin <= m_maxWords;
        if (!isSourceShort && !isTargetShort)
            continue;
        const QString source = isSourceShort ? name(tokens, 0, i) : QString();
        const Unit sourceUnit = isSourceShort ? m_converter.unit(source) : Unit();
        if (sourceUnit.isValid() && separated && i + 1 == count)
            return failure(QStringLiteral("missing unit after ") + quoted(tokens.at(i).toString()));
        const QString target = isTargetShort ? name(tokens, begin, count) : QString();
        const Unit targetUnit = isTargetShort ? m_converter.unit(target) : Unit();
        if (sourceUnit.isValid() && targetUnit.isValid()) {
            return failure(quoted(source) + QLatin1String(" (")
                           + m_converter.categoryForUnit(source).name() + QLatin1String(") and ")
                           + quoted(target) + QLatin1String(" (")
                           + m_converter.categoryForUnit(target).name()
                           + QLatin1String(") measure different quantities"));
        }
        if (sourceUnit.isValid() && unknownTarget.isNull())
            unknownTarget = name(tokens, begin, count);
        if (targetUnit.isValid() && unknownSource.isNull())
            unknownSource = name(tokens, 0, i);
    }
    if (!unknownTarget.isNull())
        return failure(unknownUnit(unknownTarget));
    if (!unknownSource.isNull())
        return failure(unknownUnit(unknownSource));
    for (int i = 1; i < count; ++i) {
        if (isSeparator(tokens.at(i)))
            return failure(unknownUnit(name(tokens, 0, i)));
    }
    return failure(unknownUnit(name(tokens, 0, count)));
}

/*!
    Up to three synonyms of any category closest to name by case-insensitive edit distance,
    at most max(2, length / 3) edits away; equally close ones in alphabetical order.
*/
QString Query::unknownUnit(const QString &name) const
{
    if (m_synonyms.isEmpty()) {
        m_synonyms = m_categoriesBySynonym.keys();
        std::sort(m_synonyms.begin(), m_synonyms.end(), alphabetically);
        m_foldedSynonyms.reserve(m_synonyms.size());
        for (const QString &synonym : qAsConst(m_synonyms))
            m_foldedSynonyms.append(synonym.toCaseFolded());
    }
    const QString folded = name.toCaseFolded();
    const int limit = std::max(2, int(folded.size()) / 3);
    struct Candidate
    {
        int distance;
        int index;
    };
    std::vector<Candidate> candidates;
    std::vector<int> previous;
    std::vector<int> current;
    for (int i = 0; i < m_foldedSynonyms.size(); ++i) {
        const int d = distance(folded, m_foldedSynonyms.at(i), limit, previous, current);
        if (d <= limit)
            candidates.push_back({d, i});
    }
    // m_synonyms is in alphabetical order already: a stable sort by distance keeps it.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate &a, const Candidate &b) { return a.distance < b.distance; });
    QString message = QStringLiteral("unknown unit ") + quoted(name);
    for (size_t i = 0; i < candidates.size() && i < 3; ++i) {
        message += i == 0 ? QLatin1String("; did you mean: ") : QLatin1String(", ");
        message += m_synonyms.at(candidates[i].index);
    }
    return message;
}

QString Query::render(const Value &value, int precision) const
{
    return m_format.isLong ? value.toString(0, 'g', precision)
                           : value.toSymbolString(0, 'g', precision);
}

} // namespace Quantaro::Tool
