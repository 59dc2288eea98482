#include "answer.h"
#include "tooltext.h"

#include "currency.h"
#include "unit.h"
#include "unitcategory.h"
#include "value.h"

#include <algorithm>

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

Query::Query(const Converter &converter, const AnswerFormat &format)
    : m_converter(converter)
    , m_format(format)
{ }

Answer Query::answer(const QString &text) const
{
    const Quantaro::Query query = m_converter.parse(text, m_userLocale);
    if (!query.isValid())
        return failure(query);
    if (query.targetUnits().isEmpty())
        return listCommonUnits(query);
    const Value value = query.value();
    const QList<Value> results = query.results();
    Answer answer;
    for (int i = 0; i < results.size(); ++i) {
        if (!results.at(i).isValid() && value.unit().category().hasOnlineConversionTable())
            return Tool::failure(noRate(query.sourceNames().first(), query.targetNames().at(i)));
        answer.results.append(render(results.at(i), m_format.precision));
    }
    answer.source = source(query);
    answer.hasTarget = true;
    return answer;
}

// "5 ft 3 in" as typed, each amount in its unit's symbol or words.
QString Query::source(const Quantaro::Query &query) const
{
    QStringList parts;
    const QList<qreal> amounts = query.amounts();
    const QList<Unit> units = query.sourceUnits();
    for (int i = 0; i < amounts.size() && i < units.size(); ++i)
        parts.append(render(Value(amounts.at(i), units.at(i)), -1));
    return parts.join(QLatin1Char(' '));
}

Answer Query::listCommonUnits(const Quantaro::Query &query) const
{
    const Value value = query.value();
    UnitCategory category = value.unit().category();
    Answer answer;
    answer.source = source(query);
    const QList<Unit> units = category.mostCommonUnits();
    for (const Unit &unit : units) {
        const Value result = category.convert(value, unit);
        // Currencies without a rate are left out; with none at all, the reason is the answer.
        if (!result.isValid() && category.hasOnlineConversionTable())
            continue;
        answer.results.append(render(result, m_format.precision));
    }
    if (answer.results.isEmpty() && !units.isEmpty())
        return Tool::failure(noRate(query.sourceNames().first(), units.first().symbol()));
    return answer;
}

Answer Query::failure(const Quantaro::Query &query) const
{
    const QString text = query.errorText();
    switch (query.error()) {
    case Quantaro::Query::NoError:
    case Quantaro::Query::MissingNumber:
        break;
    case Quantaro::Query::BadNumber:
        return Tool::failure(
            toolText("command-line tool message", "bad number %1").arg(quoted(text)));
    case Quantaro::Query::MissingUnit:
        if (text.isEmpty())
            return Tool::failure(toolText("command-line tool message", "missing unit"));
        return Tool::failure(
            toolText("command-line tool message", "missing unit after %1").arg(quoted(text)));
    case Quantaro::Query::UnknownUnit: {
        QString message
            = toolText("command-line tool message", "unknown unit %1").arg(quoted(text));
        const QStringList suggestions = m_converter.suggestions(text, 3);
        if (!suggestions.isEmpty()) {
            message += toolText("command-line tool message", "; did you mean: %1")
                           .arg(suggestions.join(QLatin1String(", ")));
        }
        return Tool::failure(message);
    }
    case Quantaro::Query::AmbiguousUnit: {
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
    case Quantaro::Query::IncompatibleUnits: {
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

QString Query::render(const Value &value, int precision) const
{
    return m_format.isLong ? value.toString(0, 'g', precision)
                           : value.toSymbolString(0, 'g', precision);
}

} // namespace Quantaro::Tool
