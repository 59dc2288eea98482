#include "query.h"

#include "converter.h"
#include "unit.h"
#include "unitcategory.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <iostream>
#include <string>

using namespace Quantaro;

namespace {

// Exit codes: a command line that cannot run at all, and a query (or batch line) that failed.
constexpr int usageError = 1;
constexpr int queryError = 2;

// A double's exact decimal expansion has at most 767 significant digits: more change nothing,
// and Qt's formatting aborts on a precision near INT_MAX.
constexpr int mostDigits = 767;

// Longer lines are refused rather than decoded: no unit name comes near this.
constexpr size_t longestLine = 16 * 1024 * 1024;

const char usageText[]
    = "Usage: quantaro [options] <number> <unit> [in|to|as|into|=] [<unit>]\n"
      "       quantaro [options] -\n"
      "       quantaro --list [<category>]\n"
      "Converts an amount, as in \"quantaro 5 kJ in kcal\"; without a second unit, into every\n"
      "common unit of its category. With '-', answers one query per line of standard input.\n"
      "Try 'quantaro --help' for the options.\n";

/*!
    "-5 g m/s2" would be taken for an option. A leading blank makes such an argument
    positional, and the query drops it again when it splits at whitespace. The value of
    --precision is left alone, so "-p -1" is still refused as a negative count.
*/
QStringList protectNegativeNumbers(QStringList arguments)
{
    static const QRegularExpression negativeNumber(QStringLiteral("^-([.,]?\\d|inf|nan)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const QString &previous = arguments.at(i - 1);
        if (previous == QLatin1String("-p") || previous == QLatin1String("--precision"))
            continue;
        if (negativeNumber.match(argument).hasMatch())
            arguments[i] = QLatin1Char(' ') + argument;
    }
    return arguments;
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

void printAnswer(QTextStream &out, const Tool::Answer &answer, bool isBatch)
{
    const QString prefix = answer.source + QLatin1String(" = ");
    if (answer.hasTarget || isBatch) {
        out << prefix << answer.results.join(QLatin1String(", ")) << '\n';
        return;
    }
    for (const QString &result : answer.results)
        out << prefix << result << '\n';
}

int listCategories(QTextStream &out, const Converter &converter)
{
    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &category : categories)
        out << category.name() << '\n';
    return 0;
}

// One line per unit: symbol, description and the synonyms that find it, tab-separated.
int listUnits(QTextStream &out, QTextStream &err, const Converter &converter, const QString &name)
{
    const UnitCategory category = converter.category(name);
    if (category.isNull()) {
        err << "quantaro: unknown category " << quoted(name) << "; 'quantaro --list' names them\n";
        return queryError;
    }
    const QStringList synonyms = category.allUnits();
    const QList<Unit> units = category.units();
    for (const Unit &unit : units) {
        QStringList names;
        for (const QString &synonym : synonyms) {
            if (category.unit(synonym) == unit)
                names.append(synonym);
        }
        out << unit.symbol() << '\t' << unit.description() << '\t'
            << names.join(QLatin1String(", ")) << '\n';
    }
    return 0;
}

int answerOne(QTextStream &out, QTextStream &err, const Tool::Query &query, const QString &text)
{
    const Tool::Answer answer = query.answer(text);
    if (answer.isError()) {
        err << "quantaro: " << answer.error << '\n';
        return queryError;
    }
    printAnswer(out, answer, false);
    return 0;
}

/*!
    Output line N answers input line N: a failed line leaves an empty line on standard output
    and its message, "line N: ...", on standard error. Both streams are buffered and flushed
    once at the end.
*/
int answerBatch(QTextStream &out, QTextStream &err, const Tool::Query &query)
{
    std::ios::sync_with_stdio(false);
    std::string line;
    qint64 lineNumber = 0;
    bool hasFailed = false;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Tool::Answer answer;
        if (line.size() > longestLine) {
            answer.error = QStringLiteral("line too long");
        } else {
            const QString text = QString::fromUtf8(line.data(), int(line.size()));
            if (text.trimmed().isEmpty()) {
                out << '\n';
                continue;
            }
            answer = query.answer(text);
        }
        if (answer.isError()) {
            hasFailed = true;
            err << "line " << lineNumber << ": " << answer.error << '\n';
            out << '\n';
        } else {
            printAnswer(out, answer, true);
        }
    }
    out.flush();
    err.flush();
    return hasFailed ? queryError : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quantaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANTARO_VERSION));

    // Grouped digits would not read back: "5.000" is five in C, which is tried first.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = protectNegativeNumbers(QCoreApplication::arguments());
    if (arguments.size() < 2) {
        err << usageText;
        return usageError;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Converts an amount between units of one quantity.\n"
                       "Temperatures convert as points on a scale, not as differences:\n"
                       "\"quantaro 20 C F\" gives 68 F, though a rise of 20 C is one of 36 F.\n"
                       "  quantaro 5 kJ kcal          5 kJ = 1.19423 kcal\n"
                       "  quantaro 100 km/h to mph    also \"in\", \"as\", \"into\" or \"=\"\n"
                       "  quantaro 5kJ                5 kJ in every common unit of energy\n"
                       "  quantaro - < queries.txt    one query per line, one answer per line"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption longOption(QStringLiteral("long"),
                                        QStringLiteral("Print amounts in words, not symbols."));
    const QCommandLineOption precisionOption(
        {QStringLiteral("p"), QStringLiteral("precision")},
        QStringLiteral("Print the result with <digits> significant digits (default 6)."),
        QStringLiteral("digits"));
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("List the categories, or the units of the category named by the "
                       "arguments: symbol, description and synonyms."));
    parser.addOption(longOption);
    parser.addOption(precisionOption);
    parser.addOption(listOption);
    parser.addPositionalArgument(
        QStringLiteral("query"),
        QStringLiteral("An amount and its unit, optionally a separator and a target unit; "
                       "'-' reads queries from standard input."),
        QStringLiteral("<query>..."));
    parser.process(arguments);

    Tool::AnswerFormat format;
    format.isLong = parser.isSet(longOption);
    if (parser.isSet(precisionOption)) {
        const QString value = parser.value(precisionOption);
        bool ok = false;
        format.precision = value.toInt(&ok);
        if (!ok || format.precision < 0) {
            err << "quantaro: --precision takes a whole number of digits from 0 up, not "
                << quoted(value) << '\n';
            return usageError;
        }
        format.precision = std::min(format.precision, mostDigits);
    }

    const Converter converter;
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(listOption)) {
        if (positional.isEmpty())
            return listCategories(out, converter);
        return listUnits(out, err, converter, positional.join(QLatin1Char(' ')).trimmed());
    }
    if (positional.isEmpty()) {
        err << usageText;
        return usageError;
    }

    const Tool::Query query(converter, format);
    if (positional.first() == QLatin1String("-")) {
        if (positional.size() > 1) {
            err << "quantaro: '-' reads the queries from standard input and takes no other "
                   "argument\n";
            return usageError;
        }
        return answerBatch(out, err, query);
    }
    return answerOne(out, err, query, positional.join(QLatin1Char(' ')));
}
