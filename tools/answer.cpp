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

// Texts longer than this are shortened in messages.
constexpr int longestEchoedText = 80;

/*!
    The amounts asked about are echoed with every digit they need to read back as the same
    number ("1234567 m", not "1.23457e+06 m"), whatever precision the results have, and in
    the notation people type them in: plain digits from 1e-5 up to 1e16 ("1000000 m", not
    "1e+06 m"), an exponent beyond. A whole amount below a million has at most six digits,
    which the default precision writes as they are, and faster.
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

/*!
    The scales' offsets are decimals that binary arithmetic rounds: absolute zero typed in
    degrees Delisle, Newton or Réaumur comes out some 6e-14 K below zero. A nanokelvin is far
    above that rounding and far below anything a thermometer tells.
*/
constexpr qreal kelvinRounding = 1e-9;

} // namespace

QString printable(const QString &text)
{
    QString shortened = text;
    if (shortened.size() > longestEchoedText) {
        int length = longestEchoedText - 3;
        // Never half a surrogate pair.
        if (shortened.at(length - 1).isHighSurrogate())
            --length;
        shortened = shortened.left(length) + QLatin1String("...");
    }
    // By code point: the format characters beyond the BMP (the tags of U+E0000) stand in a
    // surrogate pair, and a pair is replaced by one character.
    QString result;
    result.reserve(shortened.size());
    const int size = shortened.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = shortened.at(i);
        const bool isPair
            = c.isHighSurrogate() && i + 1 < size && shortened.at(i + 1).isLowSurrogate();
        const uint code = isPair ? QChar::surrogateToUcs4(c, shortened.at(i + 1)) : c.unicode();
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            result += QChar(QChar::ReplacementCharacter);
        else if (isPair)
            result += shortened.midRef(i, 2);
        else
            result += c;
        if (isPair)
            ++i;
    }
    return result;
}

QString quoted(const QString &text)
{
    // Languages quote in their own marks: German writes „kJ“.
    return toolText("command-line tool message: a name or text quoted inside a message", "'%1'")
        .arg(printable(text));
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
            return toolText("command-line tool message",
                            "no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 "
                            "forbids downloading one");
        return toolText("command-line tool message",
                        "no currency rate table is stored, and none could be downloaded");
    }
    return toolText("command-line tool message",
                    "the currency rate table of %1 has no rate between %2 and %3")
        .arg(date.toString(Qt::ISODate), quoted(source), quoted(target));
}

} // namespace

Answerer::Answerer(const Converter &converter, const AnswerFormat &format)
    : m_converter(converter)
    , m_format(format)
{ }

namespace {

bool isCurrency(const Value &value)
{
    return value.unit().category().hasOnlineConversionTable();
}

/*!
    A result that the arithmetic could not hold: finite amounts whose sum or conversion
    overflows ("1e308 km in mm", or through the default unit, "1e300 Ym in Ym"). A sum of
    zero is left alone: the reciprocal units and the levels have a pole there, and infinity
    is their answer by rule (0 l/100 km is infinitely many mpg, 0 W is -inf dBm). So is a
    NaN from a finite, nonzero sum: a negative power has no level, a negative wind speed no
    Beaufort number.
*/
bool isOutOfRange(const Query &query, const Value &sum, const Value &result)
{
    // Finite in and out, as nearly every answer is: no need to look at the amounts.
    if (std::isfinite(sum.number()) && !std::isinf(result.number()))
        return false;
    const QList<qreal> amounts = query.amounts();
    if (!std::all_of(amounts.cbegin(), amounts.cend(), [](qreal x) { return std::isfinite(x); }))
        return false;
    return !std::isfinite(sum.number()) || sum.number() != 0;
}

QString outOfRange(const QString &source, const QString &target)
{
    return toolText("command-line tool message", "%1 in %2 is out of range").arg(source, target);
}

} // namespace

Answer Answerer::answer(const QString &text) const
{
    const Query query = m_converter.parse(text, m_userLocale);
    if (!query.isValid())
        return failure(query);
    const Value value = query.value();
    if (!value.isValid()) {
        // Amounts in currencies that the stored rates cannot add up ("5 USD 3 EUR").
        const QStringList names = query.sourceNames();
        const QList<Unit> units = query.sourceUnits();
        int other = 1;
        while (other < units.size() - 1 && units.at(other) == units.first())
            ++other;
        return Tool::failure(noRate(names.value(0), names.value(other, names.value(0))));
    }
    if (isBelowAbsoluteZero(value)) {
        return Tool::failure(
            toolText("command-line tool message", "%1 is below absolute zero").arg(source(query)));
    }
    if (query.targetUnits().isEmpty())
        return listCommonUnits(query);
    const QList<Value> results = query.results();
    Answer answer;
    for (int i = 0; i < results.size(); ++i) {
        const Value &result = results.at(i);
        if (!result.isValid() && isCurrency(value))
            return Tool::failure(noRate(query.sourceNames().first(), query.targetNames().at(i)));
        if (isOutOfRange(query, value, result))
            return Tool::failure(outOfRange(source(query), quoted(query.targetNames().at(i))));
        answer.results.append(render(result, m_format.precision));
    }
    answer.source = source(query);
    answer.hasTarget = true;
    return answer;
}

/*!
    A temperature is a point on a scale, and no scale goes below absolute zero. Judged from
    the amount in kelvins; a conversion that refuses such an amount outright (the invalid
    value for a number) says the same.
*/
bool Answerer::isBelowAbsoluteZero(const Value &value) const
{
    if (!value.isValid() || value.unit().categoryId() != TemperatureCategory
        || std::isnan(value.number()))
        return false;
    const Value kelvins = m_converter.convert(value, Kelvin);
    return !kelvins.isValid() || kelvins.number() < -kelvinRounding;
}

// "5 ft 3 in" as typed, each amount in its unit's symbol or words.
QString Answerer::source(const Query &query) const
{
    QStringList parts;
    const QList<qreal> amounts = query.amounts();
    const QList<Unit> units = query.sourceUnits();
    for (int i = 0; i < amounts.size() && i < units.size(); ++i) {
        const EchoFormat echo = echoFormat(amounts.at(i));
        parts.append(render(Value(amounts.at(i), units.at(i)), echo.precision, echo.format));
    }
    return parts.join(QLatin1Char(' '));
}

Answer Answerer::listCommonUnits(const Query &query) const
{
    const Value value = query.value();
    UnitCategory category = value.unit().category();
    Answer answer;
    answer.source = source(query);
    const QList<Unit> units = category.mostCommonUnits();
    bool isAnyOutOfRange = false;
    for (const Unit &unit : units) {
        const Value result = category.convert(value, unit);
        // Currencies without a rate are left out, and so are units the amount overflows;
        // when none is left, the reason is the answer.
        if (!result.isValid() && category.hasOnlineConversionTable())
            continue;
        if (isOutOfRange(query, value, result)) {
            isAnyOutOfRange = true;
            continue;
        }
        answer.results.append(render(result, m_format.precision));
    }
    if (answer.results.isEmpty() && isAnyOutOfRange) {
        return Tool::failure(
            toolText("command-line tool message", "%1 is out of range in every common unit of %2")
                .arg(answer.source, category.name()));
    }
    if (answer.results.isEmpty() && !units.isEmpty())
        return Tool::failure(noRate(query.sourceNames().first(), units.first().symbol()));
    return answer;
}

Answer Answerer::failure(const Query &query) const
{
    const QString text = query.errorText();
    switch (query.error()) {
    case Query::NoError:
    case Query::MissingNumber:
        break;
    case Query::BadNumber:
        return Tool::failure(
            toolText("command-line tool message", "bad number %1").arg(quoted(text)));
    case Query::MissingUnit:
        if (text.isEmpty())
            return Tool::failure(toolText("command-line tool message", "missing unit"));
        return Tool::failure(
            toolText("command-line tool message", "missing unit after %1").arg(quoted(text)));
    case Query::UnknownUnit: {
        QString message
            = toolText("command-line tool message", "unknown unit %1").arg(quoted(text));
        const QStringList suggestions = m_converter.suggestions(text, 3);
        if (!suggestions.isEmpty()) {
            message += toolText("command-line tool message", "; did you mean: %1")
                           .arg(suggestions.join(QLatin1String(", ")));
        }
        return Tool::failure(message);
    }
    case Query::AmbiguousUnit: {
        QString message
            = toolText("command-line tool message", "ambiguous unit %1").arg(quoted(text));
        const QList<Unit> candidates = m_converter.candidates(text);
        for (int i = 0; i < candidates.size() && i < 5; ++i) {
            const Unit &unit = candidates.at(i);
            message += i == 0 ? QLatin1String(": ") : QLatin1String(", ");
            message += unit.symbol() + QLatin1String(" (") + unit.description()
                + QLatin1String(", ") + unit.category().name() + QLatin1Char(')');
        }
        if (candidates.size() > 5)
            message += QLatin1String(", ...");
        return Tool::failure(message);
    }
    case Query::IncompatibleUnits: {
        const QStringList names = query.sourceNames() + query.targetNames();
        const QList<Unit> units = query.sourceUnits() + query.targetUnits();
        const int misfit = std::max(0, int(names.indexOf(text)));
        return Tool::failure(toolText("command-line tool message",
                                      "%1 (%2) and %3 (%4) measure different quantities")
                                 .arg(quoted(names.value(0)), units.value(0).category().name(),
                                      quoted(names.value(misfit)),
                                      units.value(misfit).category().name()));
    }
    }
    return Tool::failure(toolText("command-line tool message", "missing number"));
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
