// The library's query parser, in C and in a German locale, with its forgiving lookups,
// suggestions and completions. Whatever the text, a query is either valid, with amounts and
// units of one category, or an error naming text that the query holds; asking twice gives
// the same answer.
#include "fuzzinput.h"
#include "query.h"

#include <QLocale>
#include <QSet>

#include <cstdio>
#include <cstdlib>

using namespace Quantaro;

namespace {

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

bool isSame(const Query &a, const Query &b)
{
    return a.error() == b.error() && a.errorText() == b.errorText()
        && a.amounts().size() == b.amounts().size() && a.sourceNames() == b.sourceNames()
        && a.sourceUnits() == b.sourceUnits() && a.targetNames() == b.targetNames()
        && a.targetUnits() == b.targetUnits();
}

// Every word of part is a piece of the query: messages quote what was typed.
bool isFromQuery(const QString &part, const QString &query)
{
    const QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (!query.contains(word))
            return false;
    }
    return true;
}

const char *const separators[] = {"", " in ", " to ", " as ", " into ", " = ", " ", "  "};

} // namespace

/*!
    The bytes: one of flags, 8 of the amount, two names (FuzzName each, the second without
    its own text), then the text the mutation of one of them puts in. Flags: bit 0 the locale,
    bit 1 a second target after a comma, bits 2-4 the separator, bits 5-6 how the amount is
    written, bit 7 which name is mutated. With separator 0 there is no target; the text alone
    is the query when the amount is written in way 3.
*/
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Converter converter;
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};

    FuzzBytes bytes(data, size);
    const auto flags = bytes.take<quint8>();
    const auto number = bytes.take<double>();
    const FuzzName source(bytes);
    const FuzzName target(bytes);
    const QString text = bytes.rest();
    const bool isTargetMutated = flags & 0x80;
    const QLocale &locale = locales[flags & 0x1];

    QString query;
    switch ((flags >> 5) & 0x3) {
    case 0:
        query = QString::number(number, 'g', 17) + QLatin1Char(' ');
        break;
    case 1:
        query = locale.toString(number, 'g', 6) + QLatin1Char(' ');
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
            if (flags & 0x2)
                query += QLatin1String(", ") + source.apply(QString());
        }
    }

    const Query parsed = converter.parse(query, locale);
    if (parsed.isValid()) {
        check(parsed.errorText().isEmpty(), "a valid query with an error text", query);
        check(!parsed.amounts().isEmpty(), "a valid query without an amount", query);
        check(parsed.sourceNames().size() == parsed.amounts().size()
                  && parsed.sourceUnits().size() == parsed.amounts().size(),
              "not one source unit per amount", query);
        check(parsed.targetNames().size() == parsed.targetUnits().size(),
              "not one target unit per target name", query);
        const CategoryId category = parsed.sourceUnits().first().categoryId();
        for (const Unit &unit : parsed.sourceUnits() + parsed.targetUnits())
            check(unit.isValid() && unit.categoryId() == category, "units of two categories",
                  query);
        for (const QString &name : parsed.sourceNames() + parsed.targetNames())
            check(!converter.candidates(name).isEmpty() && isFromQuery(name, query),
                  "a name that is not in the query or finds nothing", query);
        check(parsed.results().size() == parsed.targetUnits().size(), "not one result per target",
              query);
    } else {
        check(parsed.error() > Query::NoError && parsed.error() <= Query::IncompatibleUnits,
              "an error out of range", query);
        if (parsed.error() != Query::IncompatibleUnits)
            check(parsed.amounts().isEmpty() && parsed.sourceUnits().isEmpty()
                      && parsed.targetUnits().isEmpty(),
                  "an error with units", query);
        check(!parsed.value().isValid(), "an error with a value", query);
        check(parsed.results().isEmpty(), "an error with results", query);
        check(isFromQuery(parsed.errorText(), query), "an error text not in the query", query);
        if (parsed.error() == Query::BadNumber || parsed.error() == Query::UnknownUnit
            || parsed.error() == Query::AmbiguousUnit)
            check(!parsed.errorText().isEmpty(), "an error without its text", query);
        if (parsed.error() == Query::UnknownUnit)
            check(converter.candidates(parsed.errorText()).isEmpty(),
                  "an unknown unit that is known", query);
        if (parsed.error() == Query::AmbiguousUnit)
            check(converter.candidates(parsed.errorText()).size() > 1, "ambiguity of one unit",
                  query);
        const QStringList suggestions = converter.suggestions(parsed.errorText(), 3);
        check(suggestions.size() <= 3, "too many suggestions", query);
        for (const QString &suggestion : suggestions)
            check(converter.match(suggestion).kind == MatchKind::Exact,
                  "a suggestion that is no name", query);
    }
    const QStringList completions = converter.completions(query.left(2), 5);
    check(completions.size() <= 5, "too many completions", query);
    for (const QString &completion : completions)
        check(converter.match(completion).kind == MatchKind::Exact, "a completion that is no name",
              query);

    check(isSame(parsed, converter.parse(query, locale)), "another answer the second time", query);
    return 0;
}
