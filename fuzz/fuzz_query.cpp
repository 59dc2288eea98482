// The library's query parser, in C and in a German locale, with its forgiving lookups,
// suggestions and completions. Whatever the text, a query is either valid, with amounts and
// units of one category that its names find, and results that are its value converted, or
// an error naming text that the query holds; asking twice gives the same answer.
#include "fuzzinput.h"
#include "query.h"
#include "querywords.h"
#include "unitcategory.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVector>

#include <algorithm>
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

// Feet and inches marks after digits ("5'10\"") name the foot and the inch.
bool isLengthMark(const QString &name, const Unit &unit)
{
    if (name == QLatin1String("'") || name == QStringLiteral("\u2032"))
        return unit.symbol() == QLatin1String("ft");
    if (name == QLatin1String("\"") || name == QStringLiteral("\u2033"))
        return unit.symbol() == QLatin1String("in");
    return false;
}

// Whether a name read ignoring case and spaces, where its exact reading did not fit the query,
// is one of the unit's names in another case or with spaces ("c" for "C", degrees Celsius).
bool isLooseName(const QString &name, const Unit &unit, MatchKind kind)
{
    if (kind != MatchKind::CaseFolded && kind != MatchKind::SpacesRemoved)
        return false;
    const auto key = [](const QString &text) {
        return text.normalized(QString::NormalizationForm_KC)
            .toCaseFolded()
            .remove(QLatin1Char(' '));
    };
    const QString typed = key(name);
    const QStringList names = unit.category().synonyms(unit) << unit.symbol();
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &listed) { return key(listed) == typed; });
}

// A name of several words with a qualifier ("mpg UK") or "per" ("kilometre per hour") names
// the unit it reads as alone, as a sum or a target reads it.
bool isJoinedName(const Converter &converter, const QString &name, const Unit &unit,
                  const QLocale &locale)
{
    const QStringList words = name.split(QLatin1Char(' '));
    static const QStringList qualifiers = {QStringLiteral("us"), QStringLiteral("uk"),
                                           QStringLiteral("imperial"), QStringLiteral("metric")};
    const bool isQualified = words.size() > 1
        && (qualifiers.contains(words.first().toLower())
            || qualifiers.contains(words.last().toLower()));
    if (!isQualified && !words.contains(QStringLiteral("per")))
        return false;
    const Query alone = converter.parse(QStringLiteral("1 ") + name, locale);
    return alone.isValid() && alone.sourceUnits() == QList<Unit> {unit};
}

// "$" and "¥" are signs of several currencies, whichever one the category lists them under.
bool isSharedSign(const QString &name)
{
    return name == QLatin1String("$") || name == QStringLiteral("\u00a5");
}

bool isSame(const Value &a, const Value &b)
{
    return a.isValid() == b.isValid() && a.unit() == b.unit()
        && isSameNumber(a.number(), b.number());
}

bool isSame(const QList<Value> &a, const QList<Value> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!isSame(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool isSame(const Query &a, const Query &b)
{
    const QList<qreal> amounts = a.amounts();
    const QList<qreal> otherAmounts = b.amounts();
    if (amounts.size() != otherAmounts.size())
        return false;
    for (int i = 0; i < amounts.size(); ++i) {
        if (!isSameNumber(amounts.at(i), otherAmounts.at(i)))
            return false;
    }
    return a.error() == b.error() && a.errorText() == b.errorText()
        && a.sourceNames() == b.sourceNames() && a.sourceUnits() == b.sourceUnits()
        && a.targetNames() == b.targetNames() && a.targetUnits() == b.targetUnits()
        && isSame(a.value(), b.value()) && isSame(a.results(), b.results());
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

// As the name index compares names ignoring case.
QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The pieces a query is made of, as the fuzz input's escape bytes choose them.
enum Piece : quint8 {
    Literal = 0, // any other byte: the bytes up to the next escape, as UTF-8
    Synonym = 1, // 2 bytes: a synonym of some category, after a space
    GluedSynonym = 2, // 2 bytes: a synonym, right after what precedes it ("5kJ")
    NearMiss = 3, // 4 bytes: a synonym changed as FuzzName changes it, after a space
    Separator = 4, // 1 byte: a word of querySeparators, between spaces
    NumberForm = 5, // 1 byte: a number of queryNumbers, after a space
    Number = 6, // 9 bytes: a double, then how it is written, after a space
};

struct Built
{
    QString query;
    QVector<Piece> pieces;
    // For the one query whose answer is known: a number in C's shortest exact form, then
    // a synonym.
    double number = 0;
    bool isExactNumber = false;
    QString synonym;
};

template<typename T, size_t N>
const T &pick(const T (&array)[N], quint8 index)
{
    return array[index % N];
}

void appendSpaced(QString &query, const QString &piece)
{
    if (!query.isEmpty() && !query.endsWith(QLatin1Char(' ')))
        query += QLatin1Char(' ');
    query += piece;
}

/*!
    The bytes: one of options (bit 0: the German locale), then the pieces of the query, each
    an escape byte of Piece and its bytes, or literal text. Unit names come from the
    categories' own synonyms, so a few bytes reach any of them, and literal text is where
    the dictionary's words land.
*/
Built build(FuzzBytes &bytes, const QLocale &locale)
{
    Built built;
    const QStringList &synonyms = allSynonyms();
    QByteArray literal;
    const auto flush = [&built, &literal] {
        if (literal.isEmpty())
            return;
        built.query += QString::fromUtf8(literal);
        built.pieces.append(Literal);
        literal.clear();
    };
    while (!bytes.atEnd()) {
        const auto escape = bytes.take<quint8>();
        if (escape == 0 || escape > Number) {
            literal += char(escape);
            continue;
        }
        flush();
        built.pieces.append(Piece(escape));
        switch (Piece(escape)) {
        case Literal:
            break;
        case Synonym:
        case GluedSynonym: {
            const QString &synonym = synonyms.at(bytes.take<quint16>() % synonyms.size());
            if (escape == Synonym)
                appendSpaced(built.query, synonym);
            else
                built.query += synonym;
            built.synonym = synonym;
            break;
        }
        case NearMiss:
            appendSpaced(built.query, FuzzName(bytes).apply(QString()));
            break;
        case Separator:
            appendSpaced(built.query,
                         QString::fromUtf8(pick(querySeparators, bytes.take<quint8>())));
            built.query += QLatin1Char(' ');
            break;
        case NumberForm:
            appendSpaced(built.query, QString::fromUtf8(pick(queryNumbers, bytes.take<quint8>())));
            break;
        case Number: {
            built.number = bytes.take<double>();
            const auto style = bytes.take<quint8>();
            built.isExactNumber = style % 4 == 0;
            switch (style % 4) {
            case 0:
                appendSpaced(built.query, QString::number(built.number, 'g', 17));
                break;
            case 1:
                appendSpaced(built.query, locale.toString(built.number, 'g', style / 4 % 18));
                break;
            case 2:
                appendSpaced(built.query, QString::number(built.number, 'e', style / 4 % 18));
                break;
            case 3:
                appendSpaced(built.query, locale.toString(built.number, 'f', style / 4 % 18));
                break;
            }
            break;
        }
        }
    }
    flush();
    return built;
}

void checkValid(const Converter &converter, const Query &parsed, const QString &query,
                const QLocale &locale)
{
    check(parsed.errorText().isEmpty(), "a valid query with an error text", query);
    const QList<qreal> amounts = parsed.amounts();
    const QStringList sourceNames = parsed.sourceNames();
    const QList<Unit> sourceUnits = parsed.sourceUnits();
    const QStringList targetNames = parsed.targetNames();
    const QList<Unit> targetUnits = parsed.targetUnits();
    check(!amounts.isEmpty() && amounts.size() <= 16, "a count of amounts out of range", query);
    check(sourceNames.size() == amounts.size() && sourceUnits.size() == amounts.size(),
          "not one source unit per amount", query);
    check(targetNames.size() == targetUnits.size(), "not one target unit per target name", query);
    const CategoryId category = sourceUnits.first().categoryId();
    for (const Unit &unit : sourceUnits + targetUnits)
        check(unit.isValid() && unit.categoryId() == category, "units of two categories", query);
    const QList<MatchKind> sourceKinds = parsed.sourceMatchKinds();
    const QList<MatchKind> targetKinds = parsed.targetMatchKinds();
    check(sourceKinds.size() == amounts.size() && targetKinds.size() == targetNames.size(),
          "not one reading per name", query);
    for (int i = 0; i < sourceNames.size(); ++i)
        check((converter.candidates(sourceNames.at(i)).contains(sourceUnits.at(i))
               || isLooseName(sourceNames.at(i), sourceUnits.at(i), sourceKinds.at(i))
               || isLengthMark(sourceNames.at(i), sourceUnits.at(i))
               || isJoinedName(converter, sourceNames.at(i), sourceUnits.at(i), locale))
                  && isFromQuery(sourceNames.at(i), query),
              "a source name not in the query or not naming its unit", query);
    for (int i = 0; i < targetNames.size(); ++i)
        check((converter.candidates(targetNames.at(i)).contains(targetUnits.at(i))
               || isLooseName(targetNames.at(i), targetUnits.at(i), targetKinds.at(i))
               || isJoinedName(converter, targetNames.at(i), targetUnits.at(i), locale))
                  && isFromQuery(targetNames.at(i), query),
              "a target name not in the query or not naming its unit", query);

    const Value value = parsed.value();
    check(!value.isValid() || value.unit() == sourceUnits.first(), "a value in another unit",
          query);
    if (amounts.size() == 1)
        check(value.isValid() && isSameNumber(value.number(), amounts.first()),
              "the value of one amount is not that amount", query);
    const QList<Value> results = parsed.results();
    check(results.size() == targetUnits.size() || (!value.isValid() && results.isEmpty()),
          "not one result per target", query);
    for (int i = 0; i < results.size(); ++i) {
        check(!results.at(i).isValid() || results.at(i).unit() == targetUnits.at(i),
              "a result in another unit", query);
        check(isSame(results.at(i), parsed.result(i)), "result() and results() differ", query);
        check(isSame(results.at(i), converter.convert(value, targetUnits.at(i))),
              "a result that is not the value converted", query);
    }
    check(!parsed.result(-1).isValid() && !parsed.result(targetUnits.size()).isValid(),
          "a result where there is no target", query);
}

void checkInvalid(const Converter &converter, const Query &parsed, const QString &query)
{
    const Query::Error error = parsed.error();
    const QString errorText = parsed.errorText();
    check(error > Query::NoError && error <= Query::IncompatibleUnits, "an error out of range",
          query);
    if (error == Query::IncompatibleUnits) {
        check(parsed.sourceNames().size() == parsed.amounts().size()
                  && parsed.sourceUnits().size() == parsed.amounts().size()
                  && parsed.targetNames().size() == parsed.targetUnits().size(),
              "an incompatible query without its names and units", query);
        check((parsed.sourceNames() + parsed.targetNames()).contains(errorText),
              "an incompatible query naming none of its names", query);
    } else {
        check(parsed.amounts().isEmpty() && parsed.sourceUnits().isEmpty()
                  && parsed.targetUnits().isEmpty(),
              "an error with units", query);
    }
    check(!parsed.value().isValid(), "an error with a value", query);
    check(parsed.results().isEmpty() && !parsed.result().isValid(), "an error with results", query);
    check(isFromQuery(errorText, query), "an error text not in the query", query);
    if (error == Query::BadNumber || error == Query::UnknownUnit || error == Query::AmbiguousUnit
        || error == Query::IncompatibleUnits)
        check(!errorText.isEmpty(), "an error without its text", query);
    if (error == Query::MissingUnit) {
        static const QStringList words = {QString(),
                                          QStringLiteral("in"),
                                          QStringLiteral("to"),
                                          QStringLiteral("as"),
                                          QStringLiteral("into"),
                                          QStringLiteral("="),
                                          QStringLiteral(",")};
        check(words.contains(errorText), "a missing unit reported as a name", query);
    }
    if (error == Query::UnknownUnit)
        check(converter.candidates(errorText).isEmpty(), "an unknown unit that is known", query);
    if (error == Query::AmbiguousUnit)
        check(converter.candidates(errorText).size() > 1 || isSharedSign(errorText),
              "ambiguity of one unit", query);
    const QStringList suggestions = converter.suggestions(errorText);
    check(suggestions.size() <= 3, "too many suggestions", query);
    for (const QString &suggestion : suggestions)
        check(converter.match(suggestion).kind == MatchKind::Exact, "a suggestion that is no name",
              query);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Converter converter;
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};

    FuzzBytes bytes(data, size);
    const QLocale &locale = locales[bytes.take<quint8>() & 0x1];
    const Built built = build(bytes, locale);
    const QString &query = built.query;

    const Query parsed = converter.parse(query, locale);
    if (parsed.isValid())
        checkValid(converter, parsed, query, locale);
    else
        checkInvalid(converter, parsed, query);

    // A number as C writes it, then an exact synonym: that amount in the unit unit() finds.
    if (built.pieces == QVector<Piece> {Number, Synonym} && built.isExactNumber
        && !isSharedSign(built.synonym)) {
        check(parsed.isValid() && parsed.amounts().size() == 1
                  && isSameNumber(parsed.amounts().first(), built.number)
                  && parsed.sourceUnits().first() == converter.unit(built.synonym)
                  && parsed.targetUnits().isEmpty(),
              "an amount and a name read otherwise", query);
    }

    // Completing the last word: names that start with it, ignoring case.
    const QString prefix = query.mid(query.lastIndexOf(QLatin1Char(' ')) + 1);
    const QStringList completions = converter.completions(prefix, 5);
    check(completions.size() <= 5, "too many completions", query);
    for (const QString &completion : completions) {
        check(converter.match(completion).kind == MatchKind::Exact, "a completion that is no name",
              query);
        check(folded(completion).startsWith(folded(prefix)), "a completion of another prefix",
              query);
    }

    check(isSame(parsed, converter.parse(query, locale)), "another answer the second time", query);
    return 0;
}
