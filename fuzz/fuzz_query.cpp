// The command-line tool's query parser, in C and in a German locale, with symbols and long
// formats. Whatever the text, an answer is either a result or one clean message, never both,
// and asking twice gives the same answer.
#include "fuzzinput.h"
#include "query.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

using namespace Quantaro;

namespace {

// The default locale as the tool sets it: digits without grouping, so they read back.
QLocale toolLocale(QLocale::Language language, QLocale::Country country)
{
    QLocale locale(language, country);
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

struct Parser
{
    QLocale locale;
    Tool::Query query;
};

// A Query takes the user's locale when it is built, so each is built under its own.
Parser makeParser(const QLocale &locale, bool isLong, int precision)
{
    QLocale::setDefault(locale);
    Tool::AnswerFormat format;
    format.isLong = isLong;
    format.precision = precision;
    return {locale, Tool::Query(Converter(), format)};
}

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "broken: %s, for the query \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void check(bool condition, const char *what, const QString &text)
{
    if (!condition)
        fail(what, text);
}

bool isClean(const QString &line)
{
    for (const QChar c : line) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Two quoted names of at most 80 characters, two category names and three suggestions.
constexpr int longestMessage = 600;

const char *const separators[] = {"", " in ", " to ", " as ", " into ", " = ", " ", "  "};

} // namespace

/*!
    The bytes: one of flags, 8 of the amount, two names (FuzzName each, the second without
    its own text), then the text the mutation of one of them puts in. Flags: bit 0 the locale,
    bit 1 the format, bits 2-4 the separator, bits 5-6 how the amount is written, bit 7
    which name is mutated. With separator 0 there is no target; the text alone is the query
    when the amount is written in way 3.
*/
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Parser parsers[] = {
        makeParser(QLocale::c(), false, -1),
        makeParser(QLocale::c(), true, 3),
        makeParser(toolLocale(QLocale::German, QLocale::Germany), false, -1),
        makeParser(toolLocale(QLocale::German, QLocale::Germany), true, 17),
    };

    FuzzBytes bytes(data, size);
    const auto flags = bytes.take<quint8>();
    const auto number = bytes.take<double>();
    const FuzzName source(bytes);
    const FuzzName target(bytes);
    const QString text = bytes.rest();
    const bool isTargetMutated = flags & 0x80;
    const Parser &parser = parsers[flags & 0x3];
    QLocale::setDefault(parser.locale);

    QString query;
    switch ((flags >> 5) & 0x3) {
    case 0:
        query = QString::number(number, 'g', 17) + QLatin1Char(' ');
        break;
    case 1:
        query = parser.locale.toString(number, 'g', 6) + QLatin1Char(' ');
        break;
    case 2: // glued to the unit, as in "5kJ"
        query = QString::number(number, 'g', 6);
        break;
    case 3:
        query = text;
        break;
    }
    if (((flags >> 5) & 0x3) != 3) {
        query += source.apply(isTargetMutated ? QString() : text);
        const int separator = (flags >> 2) & 0x7;
        if (separator != 0) {
            query += QLatin1String(separators[separator]);
            query += target.apply(isTargetMutated ? text : QString());
        }
    }

    const Tool::Answer answer = parser.query.answer(query);
    if (answer.isError()) {
        check(answer.source.isEmpty() && answer.results.isEmpty() && !answer.hasTarget,
              "a message with a result", query);
        check(!answer.error.contains(QLatin1Char('\n')), "a message of several lines", query);
        check(isClean(answer.error), "a control character in the message", query);
        check(answer.error.size() <= longestMessage, "a message too long", query);
    } else {
        check(!answer.source.isEmpty(), "a result without its source", query);
        check(!answer.results.isEmpty(), "no result and no message", query);
        check(!answer.hasTarget || answer.results.size() == 1, "several results for one target",
              query);
        check(isClean(answer.source), "a control character in the source", query);
        for (const QString &result : answer.results)
            check(!result.isEmpty() && isClean(result), "an empty or unclean result", query);
    }

    const Tool::Answer again = parser.query.answer(query);
    check(again.error == answer.error && again.source == answer.source
              && again.results == answer.results && again.hasTarget == answer.hasTarget,
          "another answer the second time", query);
    return 0;
}
