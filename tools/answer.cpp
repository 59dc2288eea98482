#include "answer.h"
#include "tooltext.h"

#include "currency.h"
#include "unit.h"
#include "unitcategory.h"
#include "value.h"

#include <algorithm>
#include <cmath>

namespace Quantaro::Tool {

namespace {

/*!
    The amounts asked about are echoed with every digit they need to read back as the same
    number ("1234567 m", not "1.23457e+06 m"), whatever precision the results have, and in
    the notation people type them in: plain digits from 1e-5 up to 1e16 ("1000000 m", not
    "1e+06 m"), an exponent beyond. A whole amount below a million has at most six digits,
    which the default precision writes as they are, and faster. The library's messages echo
    amounts the same way, in symbols.
*/
struct EchoFormat
{
    char format;
    int precision;
};

EchoFormat echoFormat(qreal amount)
{
    const qreal magnitude = std::abs(amount);
    if (magnitude < 1e6 && amount == std::trunc(amount))
        return {'g', -1};
    if (magnitude >= 1e-5 && magnitude < 1e16)
        return {'f', int(QLocale::FloatingPointShortest)};
    return {'g', int(QLocale::FloatingPointShortest)};
}

Answer failure(const QString &message)
{
    Answer answer;
    answer.error = message;
    return answer;
}

/*!
    A common unit that the amount overflows, as the library judges a target ("1e306 m" in
    mm): finite amounts, and an infinite result, or a non-finite sum that is not a pole.
*/
bool isOutOfRange(const QList<Value> &amounts, const Value &sum, const Value &result)
{
    if (std::isfinite(sum.number()) && !std::isinf(result.number()))
        return false;
    if (!std::all_of(amounts.cbegin(), amounts.cend(),
                     [](const Value &amount) { return std::isfinite(amount.number()); }))
        return false;
    return !std::isfinite(sum.number()) || sum.number() != 0;
}

} // namespace

QString printable(const QString &text)
{
    return Query::printable(text);
}

QString quoted(const QString &text)
{
    // The pattern of the library's messages: German writes „kJ“.
    return toolText("command-line tool message: a name or text quoted inside a message", "'%1'")
        .arg(printable(text));
}

Answerer::Answerer(const Converter &converter, const AnswerFormat &format)
    : m_converter(converter)
    , m_format(format)
{ }

// The query as the library read it: its message, or its amounts and results to render.
Answer Answerer::answer(const QString &text) const
{
    const Query query = m_converter.parse(text, m_userLocale);
    // Unread, or read but without an answer (no rate, an overflow, below absolute zero).
    if (query.error() != Query::NoError)
        return failure(query.errorString());
    // A query with its answer has a result for every target.
    const QList<Value> results = query.results();
    if (results.isEmpty())
        return listCommonUnits(query);
    Answer answer;
    answer.source = source(query);
    for (int i = 0; i < results.size(); ++i) {
        answer.results.append(render(results.at(i), m_format.precision));
        if (isSurprising(query, true, i, results.at(i).unit()))
            answer.results.last() = named(answer.results.last(), results.at(i).unit());
    }
    answer.hasTarget = true;
    return answer;
}

// "5 ft 3 in" as typed, each amount in its unit's symbol or words.
QString Answerer::source(const Query &query) const
{
    QString text;
    const QList<Value> amounts = query.sourceValues();
    for (int i = 0; i < amounts.size(); ++i) {
        const Value &amount = amounts.at(i);
        const EchoFormat echo = echoFormat(amount.number());
        QString echoed = render(amount, echo.precision, echo.format);
        if (isSurprising(query, false, i, amount.unit()))
            echoed = named(echoed, amount.unit());
        if (text.isEmpty()) {
            text = std::move(echoed);
        } else {
            text += QLatin1Char(' ');
            text += echoed;
        }
    }
    return text;
}

namespace {

// A name of two letters or more, all of them capitals: "ML", not "M" nor "Ml".
bool isCapitals(const QString &name)
{
    return name.size() >= 2 && name.toUpper() == name && name.toLower() != name;
}

} // namespace

/*!
    Whether the unit that a source or target name was read as may surprise whoever typed it:
    a name read by a step that forgives ("KM", or "c" read as degrees Celsius where the speed
    of light does not fit), or a name of capitals, not the unit's symbol, that is exactly a
    unit while its lower-case spelling is another ("ML" is the megalitre, "ml" the millilitre;
    "DM" the mark, "dm" the decimetre). The long format names every unit in full already.
*/
bool Answerer::isSurprising(const Query &query, bool isTarget, int index, const Unit &unit) const
{
    if (m_format.isLong)
        return false;
    const MatchKind kind = isTarget ? query.targetMatchKind(index) : query.sourceMatchKind(index);
    if (kind != MatchKind::Exact && kind != MatchKind::Normalised)
        return true;
    // Most units have no such name: the typed names are not asked for.
    const int id = unit.id();
    const bool isKnown = id >= 0 && size_t(id) < m_capitalsOfAnother.size()
        && m_capitalsOfAnother[size_t(id)] != Unknown;
    if (isKnown ? m_capitalsOfAnother[size_t(id)] == HasNot : !findCapitalsOfAnother(unit, id))
        return false;
    const QString name = (isTarget ? query.targetNames() : query.sourceNames()).at(index);
    if (!isCapitals(name) || name == unit.symbol())
        return false;
    const Unit other = m_converter.unit(name.toLower());
    return !other.isNull() && other != unit;
}

// Whether the unit has a name of capitals, not its symbol, whose lower case is another unit's
// name: worked out on the first answer with the unit of that id.
bool Answerer::findCapitalsOfAnother(const Unit &unit, int id) const
{
    if (id < 0)
        return false;
    if (size_t(id) >= m_capitalsOfAnother.size())
        m_capitalsOfAnother.resize(size_t(id) + 1, Unknown);
    bool has = false;
    const QString symbol = unit.symbol();
    const QStringList names = unit.category().synonyms(unit);
    for (const QString &name : names) {
        if (!has && isCapitals(name) && name != symbol) {
            const Unit other = m_converter.unit(name.toLower());
            has = !other.isNull() && other != unit;
        }
    }
    m_capitalsOfAnother[size_t(id)] = has ? Has : HasNot;
    return has;
}

// "500 Ml (megaliters)": an amount or a result, and its unit in full.
QString Answerer::named(const QString &rendered, const Unit &unit) const
{
    return toolText("command-line tool answer: an amount or a result, then its unit in full, "
                    "where the name typed may be read otherwise",
                    "%1 (%2)")
        .arg(rendered, unit.description());
}

Answer Answerer::listCommonUnits(const Query &query) const
{
    const Value value = query.value();
    UnitCategory category = value.unit().category();
    Answer answer;
    answer.source = source(query);
    const QList<Value> amounts = query.sourceValues();
    const QList<Unit> units = category.mostCommonUnits();
    bool isAnyOutOfRange = false;
    for (const Unit &unit : units) {
        const Value result = category.convert(value, unit);
        // Currencies without a rate are left out, and so are units the amount overflows;
        // when none is left, the reason is the answer.
        if (!result.isValid() && category.hasOnlineConversionTable())
            continue;
        if (isOutOfRange(amounts, value, result)) {
            isAnyOutOfRange = true;
            continue;
        }
        answer.results.append(render(result, m_format.precision));
    }
    if (answer.results.isEmpty() && isAnyOutOfRange) {
        return failure(
            toolText("command-line tool message", "%1 is out of range in every common unit of %2")
                .arg(answer.source, category.name()));
    }
    if (answer.results.isEmpty() && !units.isEmpty())
        return failure(
            Currency::missingRateReason(query.sourceNames().first(), units.first().symbol()));
    return answer;
}

QString Answerer::render(const Value &value, int precision, char format) const
{
    return m_format.isLong ? value.toString(0, format, precision)
                           : value.toSymbolString(0, format, precision);
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the run of ASCII digits in text from position at on.
int digitsAt(QStringView text, int at)
{
    int end = at;
    while (end < text.size() && isAsciiDigit(text.at(end)))
        ++end;
    return end - at;
}

/*!
    The length of the number in front of a glued amount, as the query reads one, or 0: a sign,
    digits with a decimal point (C's or the locale's) and an exponent. "5e" is five and the
    start of "eV", since an exponent needs a digit.
*/
int gluedNumberLength(QStringView text, const QLocale &locale)
{
    const QChar decimalPoint = locale.decimalPoint();
    const auto isPoint = [&](int at) {
        return at < text.size() && (text.at(at) == QLatin1Char('.') || text.at(at) == decimalPoint);
    };
    int at = 0;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')))
        ++at;
    if (const int integral = digitsAt(text, at); integral > 0) {
        at += integral;
        if (isPoint(at))
            at += 1 + digitsAt(text, at + 1);
    } else if (isPoint(at) && digitsAt(text, at + 1) > 0) {
        at += 1 + digitsAt(text, at + 1);
    } else {
        return 0;
    }
    if (at < text.size() && (text.at(at) == QLatin1Char('e') || text.at(at) == QLatin1Char('E'))) {
        int exponent = at + 1;
        if (exponent < text.size()
            && (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
            ++exponent;
        if (const int digits = digitsAt(text, exponent); digits > 0)
            at = exponent + digits;
    }
    return at;
}

} // namespace

QStringList unitCompletions(const Converter &converter, const QString &prefix,
                            const QLocale &locale)
{
    const int length = gluedNumberLength(prefix, locale);
    if (length == 0 || length == prefix.size())
        return converter.completions(prefix, -1);
    const QString amount = prefix.left(length);
    QStringList names = converter.completions(prefix.mid(length), -1);
    for (QString &name : names)
        name.prepend(amount);
    return names;
}

QStringList categoryCompletions(const Converter &converter, const QString &prefix)
{
    QStringList names;
    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &category : categories) {
        if (category.name().startsWith(prefix, Qt::CaseInsensitive))
            names.append(category.name());
    }
    return names;
}

} // namespace Quantaro::Tool
