#include "converter.h"
#include "unitcategory.h"
#include "value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <cerrno>
#include <cstring>

using namespace Quantaro;

namespace {

enum Channel { Out, Err };

// A number as the tool prints it in the C locale: QString::arg's 'g', six digits by default.
QString amount(double number, int precision = -1)
{
    return QStringLiteral("%1").arg(number, 0, 'g', precision);
}

struct Run
{
    bool hasFinished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in the C locale with UTF-8, and no LANGUAGE to pick a translation;
// overrides are set on top.
Run runProgram(const QString &program, const QStringList &arguments, const QByteArray &input,
               const QString &localeName,
               const QProcessEnvironment &overrides = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(overrides);
    environment.insert(QStringLiteral("LC_ALL"), localeName);
    environment.remove(QStringLiteral("LANGUAGE"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    run.hasFinished
        = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    // The sized overload: the QByteArray one stops at the first NUL.
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    run.out = QString::fromUtf8(out.constData(), out.size());
    run.err = QString::fromUtf8(err.constData(), err.size());
    return run;
}

Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray(),
            const QString &localeName = QStringLiteral("C.UTF-8"),
            const QProcessEnvironment &overrides = QProcessEnvironment())
{
    return runProgram(QStringLiteral(QUANTARO_TOOL_PATH), arguments, input, localeName, overrides);
}

// Runs a shell script with the tool as $0, for redirections that QProcess cannot set up.
Run runScript(const QString &script, const QByteArray &input = QByteArray())
{
    return runProgram(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(QUANTARO_TOOL_PATH)}, input,
                      QStringLiteral("C.UTF-8"));
}

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The synonym of the most words, the longest name the tool looks up, the shortest synonym
// of another unit of its category, and the first of its category's most common units.
struct LongestName
{
    QString name;
    QString other;
    Unit unit;
    Unit otherUnit;
    Unit commonUnit;
    int categoryId = -1;
};

LongestName longestName(const Converter &converter)
{
    LongestName longest;
    UnitCategory category;
    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &candidate : categories) {
        const QStringList synonyms = candidate.allUnits();
        for (const QString &synonym : synonyms) {
            if (synonym.count(QLatin1Char(' ')) > longest.name.count(QLatin1Char(' '))) {
                longest.name = synonym;
                category = candidate;
            }
        }
    }
    longest.unit = category.unit(longest.name);
    longest.categoryId = category.id();
    longest.commonUnit = category.mostCommonUnits().value(0);
    const QStringList synonyms = category.allUnits();
    for (const QString &synonym : synonyms) {
        const Unit unit = category.unit(synonym);
        if (unit != longest.unit
            && (longest.other.isNull() || synonym.size() < longest.other.size())) {
            longest.other = synonym;
            longest.otherUnit = unit;
        }
    }
    return longest;
}

// True when the output holds the fragment as whole lines.
bool hasLines(const QString &output, const QString &lines)
{
    return (QLatin1Char('\n') + output).contains(QLatin1Char('\n') + lines + QLatin1Char('\n'));
}

// The names of the categories a row needs that this build lacks.
QString missingCategories(const QVector<int> &needs)
{
    const Converter converter;
    QStringList missing;
    for (int id : needs) {
        if (converter.category(CategoryId(id)).isNull())
            missing.append(QString::number(id));
    }
    return missing.join(QLatin1String(", "));
}

} // namespace

class tst_Tool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void query_data();
    void query();
    void readingsShown_data();
    void readingsShown();
    void listCategories();
    void help();
    void version();
    void batch();
    void batchWithoutFailures();
    void batchSurvivesHostileLines();
    void batchErrors_data();
    void batchErrors();
    void absoluteZero_data();
    void absoluteZero();
    void suggestionsAtMostThree_data();
    void suggestionsAtMostThree();
    void bashCompletion_data();
    void bashCompletion();
    void optionsAgree();
    void userLocale();
    void currency_data();
    void currency();
    void echoedTextsArePrintable_data();
    void echoedTextsArePrintable();
    void failedWrites_data();
    void failedWrites();
    void failedReads_data();
    void failedReads();
    void batchLinesTooLong();
    void batchAnswersEachLineAtOnce();
};

void tst_Tool::initTestCase()
{
    if (QStringLiteral(QUANTARO_TOOL_PATH).isEmpty())
        QSKIP("the quantaro tool is not part of this build");
}

void tst_Tool::query_data()
{
    QTest::addColumn<QStringList>("arguments");
    // CategoryIds the row needs; a build without them fails the row and names them.
    QTest::addColumn<QVector<int>>("needs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("channel");
    // On standard output: whole lines. On standard error: any part of the message.
    QTest::addColumn<QString>("fragment");

    const auto row = [](const char *what, const QStringList &arguments, const QVector<int> &needs,
                        int exitCode, Channel channel, const QString &fragment) {
        QTest::addRow("%s: %s", what, qPrintable(arguments.join(QLatin1Char(' '))))
            << arguments << needs << exitCode << int(channel) << fragment;
    };
    const QVector<int> acceleration = {AccelerationCategory};
    const QVector<int> energy = {EnergyCategory};
    const QVector<int> speed = {VelocityCategory};
    const QVector<int> timeAndSpeed = {TimeCategory, VelocityCategory};
    const QVector<int> nothing;
    const QString g = QStringLiteral("g");
    const QString ms2 = QStringLiteral("m/s2");
    const QString fts2 = QStringLiteral("ft/s2");

    row("two units", {QStringLiteral("1"), g, fts2}, acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048)));
    row("separator 'in'", {QStringLiteral("9.80665"), ms2, QStringLiteral("in"), g}, acceleration,
        0, Out, QStringLiteral("9.80665 m/s\u00b2 = %1 g").arg(amount(9.80665 * 1.0 / 9.80665)));
    row("separator 'to'", {QStringLiteral("2"), g, QStringLiteral("to"), QStringLiteral("m/s^2")},
        acceleration, 0, Out, QStringLiteral("2 g = %1 m/s\u00b2").arg(amount(2 * 9.80665 / 1.0)));
    row("separator 'as'", {QStringLiteral("0.3048"), ms2, QStringLiteral("as"), fts2}, acceleration,
        0, Out,
        QStringLiteral("0.3048 m/s\u00b2 = %1 ft/s\u00b2").arg(amount(0.3048 * 1.0 / 0.3048)));
    row("separator 'into'", {QStringLiteral("1"), fts2, QStringLiteral("into"), g}, acceleration, 0,
        Out, QStringLiteral("1 ft/s\u00b2 = %1 g").arg(amount(1 * 0.3048 / 9.80665)));
    row("separator '='", {QStringLiteral("1"), fts2, QStringLiteral("="), ms2}, acceleration, 0,
        Out, QStringLiteral("1 ft/s\u00b2 = %1 m/s\u00b2").arg(amount(1 * 0.3048 / 1.0)));
    row("one argument holds the query", {QStringLiteral("1 g to ft/s2")}, acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048)));
    row("extra blanks", {QStringLiteral("  1\t g   to  ft/s2 ")}, acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048)));
    row("number glued to the unit", {QStringLiteral("2g"), fts2}, acceleration, 0, Out,
        QStringLiteral("2 g = %1 ft/s\u00b2").arg(amount(2 * 9.80665 / 0.3048)));
    row("glued number with exponent", {QStringLiteral("1e1g"), ms2}, acceleration, 0, Out,
        QStringLiteral("10 g = %1 m/s\u00b2").arg(amount(10 * 9.80665 / 1.0)));
    row("exponent", {QStringLiteral("1.5e3"), ms2, g}, acceleration, 0, Out,
        QStringLiteral("1500 m/s\u00b2 = %1 g").arg(amount(1500 * 1.0 / 9.80665)));
    row("negative number", {QStringLiteral("-2"), g, ms2}, acceleration, 0, Out,
        QStringLiteral("-2 g = %1 m/s\u00b2").arg(amount(-2 * 9.80665 / 1.0)));
    row("names of several words",
        {QStringLiteral("1"), QStringLiteral("standard"), QStringLiteral("gravity"),
         QStringLiteral("in"), QStringLiteral("feet"), QStringLiteral("per"),
         QStringLiteral("second"), QStringLiteral("squared")},
        acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048)));
    // Alone, "g" is the gram: it is the symbol of the gram and of standard gravity, and the
    // converter gives it to the category with the lower id.
    const QString gravity = QStringLiteral("standard gravity");
    row("no target: every common unit", {QStringLiteral("1"), gravity}, acceleration, 0, Out,
        QStringLiteral("1 g = %1 m/s\u00b2\n1 g = %2 ft/s\u00b2")
            .arg(amount(1 * 9.80665 / 1.0), amount(1 * 9.80665 / 0.3048)));
    row("no target: the amount keeps its fraction", {QStringLiteral("1.5"), gravity}, acceleration,
        0, Out,
        QStringLiteral("1.5 g = %1 m/s\u00b2\n1.5 g = %2 ft/s\u00b2")
            .arg(amount(1.5 * 9.80665 / 1.0), amount(1.5 * 9.80665 / 0.3048)));
    row("no target, in a common unit", {QStringLiteral("3"), ms2}, acceleration, 0, Out,
        QStringLiteral("3 m/s\u00b2 = 3 m/s\u00b2\n3 m/s\u00b2 = %1 ft/s\u00b2")
            .arg(amount(3 * 1.0 / 0.3048)));
    row("--precision 3",
        {QStringLiteral("--precision"), QStringLiteral("3"), QStringLiteral("1"), g, fts2},
        acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048, 3)));
    row("-p 10", {QStringLiteral("-p"), QStringLiteral("10"), QStringLiteral("1"), g, fts2},
        acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048, 10)));
    row("precision 0", {QStringLiteral("--precision=0"), QStringLiteral("1"), g, fts2},
        acceleration, 0, Out,
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048, 0)));
    row("precision beyond a double's digits",
        {QStringLiteral("-p"), QStringLiteral("2147483647"), QStringLiteral("1"), g, ms2},
        acceleration, 0, Out,
        QStringLiteral("1 g = %1 m/s\u00b2").arg(amount(1 * 9.80665 / 1.0, 767)));
    row("precision leaves the source alone",
        {QStringLiteral("-p"), QStringLiteral("2"), QStringLiteral("1.2345"), g, ms2}, acceleration,
        0, Out, QStringLiteral("1.2345 g = %1 m/s\u00b2").arg(amount(1.2345 * 9.80665 / 1.0, 2)));
    // The amount comes back with every digit it was given, not rounded to six.
    row("the amount echoed whole", {QStringLiteral("1234567"), g, ms2}, acceleration, 0, Out,
        QStringLiteral("1234567 g = %1 m/s\u00b2").arg(amount(1234567 * 9.80665 / 1.0)));
    row("the amount echoed whole, with a precision",
        {QStringLiteral("-p"), QStringLiteral("3"), QStringLiteral("0.1234567"), g, ms2},
        acceleration, 0, Out,
        QStringLiteral("0.1234567 g = %1 m/s\u00b2").arg(amount(0.1234567 * 9.80665 / 1.0, 3)));
    row("the amount echoed whole, in words",
        {QStringLiteral("--long"), QStringLiteral("1234567"), g, ms2}, acceleration, 0, Out,
        QStringLiteral("1234567 times standard gravity = %1 meters per second squared")
            .arg(amount(1234567 * 9.80665 / 1.0)));
    row("the amount echoed whole, without a target", {QStringLiteral("9.80665123"), gravity},
        acceleration, 0, Out,
        QStringLiteral("9.80665123 g = %1 m/s\u00b2").arg(amount(9.80665123 * 9.80665 / 1.0)));
    row("the amounts of a sum echoed whole", {QStringLiteral("1.0000001 g 2.0000002 m/s2 in g")},
        acceleration, 0, Out,
        QStringLiteral("1.0000001 g 2.0000002 m/s\u00b2 = %1 g")
            .arg(amount(1.0000001 + 2.0000002 / 9.80665)));
    // In the notation people type: plain digits, an exponent only for the very large or small.
    row("a round million echoed in digits", {QStringLiteral("1000000"), g, ms2}, acceleration, 0,
        Out, QStringLiteral("1000000 g = %1 m/s\u00b2").arg(amount(1000000 * 9.80665 / 1.0)));
    row("a small amount echoed in digits", {QStringLiteral("0.00002"), g, ms2}, acceleration, 0,
        Out, QStringLiteral("0.00002 g = %1 m/s\u00b2").arg(amount(0.00002 * 9.80665 / 1.0)));
    row("a tiny amount echoed with an exponent", {QStringLiteral("2e-9"), g, ms2}, acceleration, 0,
        Out, QStringLiteral("2e-09 g = %1 m/s\u00b2").arg(amount(2e-9 * 9.80665 / 1.0)));
    row("--long", {QStringLiteral("--long"), QStringLiteral("1"), g, fts2}, acceleration, 0, Out,
        QStringLiteral("1 standard gravity = %1 feet per second squared")
            .arg(amount(1 * 9.80665 / 0.3048)));
    row("--long without target", {QStringLiteral("--long"), QStringLiteral("2"), gravity},
        acceleration, 0, Out,
        QStringLiteral("2 times standard gravity = %1 meters per second squared")
            .arg(amount(2 * 9.80665 / 1.0)));
    row("nan", {QStringLiteral("nan"), g, ms2}, acceleration, 0, Out,
        QStringLiteral("nan g = nan m/s\u00b2"));
    row("inf", {QStringLiteral("inf"), g, fts2}, acceleration, 0, Out,
        QStringLiteral("inf g = inf ft/s\u00b2"));
    row("-inf", {QStringLiteral("-inf"), g, fts2}, acceleration, 0, Out,
        QStringLiteral("-inf g = -inf ft/s\u00b2"));
    // What starts like a negative amount is one; any other dash is an option or the batch.
    row("negative number with a leading point", {QStringLiteral("-.5"), g, ms2}, acceleration, 0,
        Out, QStringLiteral("-0.5 g = %1 m/s\u00b2").arg(amount(-0.5 * 9.80665 / 1.0)));
    row("negative number with a leading comma", {QStringLiteral("-,5"), g, ms2}, acceleration, 2,
        Err, QStringLiteral("quantaro: bad number '-,5'\n"));
    row("-INF in capitals", {QStringLiteral("-INF"), g, fts2}, acceleration, 0, Out,
        QStringLiteral("-inf g = -inf ft/s\u00b2"));
    row("-NaN is an amount, not options", {QStringLiteral("-NaN"), g, ms2}, acceleration, 2, Err,
        QStringLiteral("quantaro: bad number '-NaN'\n"));
    row("a dash and a letter is an option", {QStringLiteral("-x"), g, ms2}, nothing, 1, Err,
        QStringLiteral("quantaro: unknown option 'x'\n"));
    row("a dash alone is the batch", {QStringLiteral("-"), g}, nothing, 1, Err,
        QStringLiteral("quantaro: '-' reads the queries from standard input"));
    row("--list stays an option", {QStringLiteral("--list")}, acceleration, 0, Out,
        QStringLiteral("Acceleration"));
    row("result overflows", {QStringLiteral("1e308"), g, ms2}, acceleration, 2, Err,
        QStringLiteral("quantaro: 1e+308 g in 'm/s2' is out of range\n"));

    // The tool looks no further than the synonym of the most words, whichever category has it.
    const Converter converter;
    const LongestName longest = longestName(converter);
    const QVector<int> longestCategory = {longest.categoryId};
    const Value two(2, longest.unit);
    const Value twoOther(2, longest.otherUnit);
    row("longest name as source",
        {QStringLiteral("2"), longest.name, QStringLiteral("to"), longest.other}, longestCategory,
        0, Out,
        two.toSymbolString() + QLatin1String(" = ")
            + two.convertTo(longest.otherUnit.id()).toSymbolString());
    row("longest name as target",
        {QStringLiteral("2"), longest.other, QStringLiteral("to"), longest.name}, longestCategory,
        0, Out,
        twoOther.toSymbolString() + QLatin1String(" = ")
            + twoOther.convertTo(longest.unit.id()).toSymbolString());
    row("longest name alone", {QStringLiteral("2"), longest.name}, longestCategory, 0, Out,
        two.toSymbolString() + QLatin1String(" = ")
            + two.convertTo(longest.commonUnit.id()).toSymbolString());

    row("missing number", {ms2, g}, nothing, 2, Err, QStringLiteral("missing number"));
    row("empty argument", {QString()}, nothing, 2, Err, QStringLiteral("missing number"));
    row("blank argument", {QStringLiteral(" \t ")}, nothing, 2, Err,
        QStringLiteral("missing number"));
    row("missing unit", {QStringLiteral("5")}, nothing, 2, Err, QStringLiteral("missing unit"));
    row("bad number", {QStringLiteral("1.2.3"), g, ms2}, nothing, 2, Err,
        QStringLiteral("bad number '1.2.3'"));
    row("number out of range", {QStringLiteral("1e400"), g, ms2}, nothing, 2, Err,
        QStringLiteral("bad number '1e400'"));
    row("sign alone", {QStringLiteral("+"), g}, nothing, 2, Err, QStringLiteral("bad number '+'"));
    row("hexadecimal number", {QStringLiteral("0x1p3"), g, ms2}, nothing, 2, Err,
        QStringLiteral("bad number '0x1p3'"));
    row("arithmetic", {QStringLiteral("1e308*10"), g, ms2}, nothing, 2, Err,
        QStringLiteral("bad number '1e308*10'"));
    row("glued number, unknown unit", {QStringLiteral("2ggg"), ms2}, acceleration, 2, Err,
        QStringLiteral("unknown unit 'ggg'; did you mean: Gg\n"));
    row("digits after the glued number", {QStringLiteral("5..3g")}, nothing, 2, Err,
        QStringLiteral("bad number '5..3g'"));
    // Case folded, "ggg" is one edit from the gigagram's "Gg", every other name further.
    row("unknown unit", {QStringLiteral("1"), QStringLiteral("ggg")}, {MassCategory}, 2, Err,
        QStringLiteral("unknown unit 'ggg'; did you mean: Gg\n"));
    row("case ignored where it finds one unit", {QStringLiteral("1"), QStringLiteral("gg")},
        {MassCategory}, 0, Out, QStringLiteral("1 Gg (gigagrams) = 1000 t"));
    row("ambiguous ignoring case", {QStringLiteral("1"), QStringLiteral("MS")}, timeAndSpeed, 2,
        Err, QStringLiteral("ambiguous unit 'MS': "));
    row("ambiguous names list their units", {QStringLiteral("1"), QStringLiteral("MS")},
        timeAndSpeed, 2, Err, QStringLiteral("ms (milliseconds, Time)"));
    row("unknown source of several words",
        {QStringLiteral("1"), QStringLiteral("standard"), QStringLiteral("gravty"), fts2},
        acceleration, 2, Err,
        QStringLiteral("unknown unit 'standard gravty'; did you mean: standard gravity"));
    row("unknown target", {QStringLiteral("1"), g, QStringLiteral("in"), QStringLiteral("ft/s3")},
        acceleration, 2, Err, QStringLiteral("unknown unit 'ft/s3'; did you mean: "));
    row("nothing close", {QStringLiteral("1"), g, QStringLiteral("in"), QStringLiteral("zzzzzz")},
        acceleration, 2, Err, QStringLiteral("unknown unit 'zzzzzz'\n"));
    row("separator without target", {QStringLiteral("1"), g, QStringLiteral("to")}, acceleration, 2,
        Err, QStringLiteral("missing unit after 'to'"));
    row("no arguments", {}, nothing, 1, Err, QStringLiteral("Usage: quantaro"));
    row("options only", {QStringLiteral("--long")}, nothing, 1, Err,
        QStringLiteral("Usage: quantaro"));
    row("precision not a number",
        {QStringLiteral("--precision"), QStringLiteral("abc"), QStringLiteral("1"), g}, nothing, 1,
        Err, QStringLiteral("--precision"));
    row("precision not whole",
        {QStringLiteral("--precision"), QStringLiteral("2.5"), QStringLiteral("1"), g}, nothing, 1,
        Err, QStringLiteral("not '2.5'"));
    row("precision negative", {QStringLiteral("-p"), QStringLiteral("-1"), QStringLiteral("1"), g},
        nothing, 1, Err, QStringLiteral("not '-1'"));
    row("unknown option", {QStringLiteral("--frobnicate")}, nothing, 1, Err,
        QStringLiteral("frobnicate"));
    row("'-' with a query", {QStringLiteral("-"), QStringLiteral("1"), g}, nothing, 1, Err,
        QStringLiteral("standard input"));

    row("--list a category", {QStringLiteral("--list"), QStringLiteral("Acceleration")},
        acceleration, 0, Out,
        QStringLiteral("m/s\u00b2\tmeters per second squared\tm/s2, m/s^2, m/s\u00b2, "
                       "meter per second squared, meters per second squared\n"
                       "ft/s\u00b2\tfeet per second squared\tfeet per second squared, "
                       "foot per second squared, ft/s2, ft/s^2, ft/s\u00b2\n"
                       "g\tstandard gravity\tg, standard gravity"));
    row("--list ignores case", {QStringLiteral("--list"), QStringLiteral("acceleration")},
        acceleration, 0, Out, QStringLiteral("g\tstandard gravity\tg, standard gravity"));
    row("--list Energy", {QStringLiteral("--list"), QStringLiteral("Energy")}, energy, 0, Out,
        QStringLiteral("kcal\tkilocalories\tkcal, kilocalorie, kilocalories"));
    row("--list a name of two words",
        {QStringLiteral("--list"), QStringLiteral("Fuel"), QStringLiteral("Efficiency")},
        {FuelEfficiencyCategory}, 0, Out,
        QStringLiteral("mpg (imperial)\tmiles per imperial gallon\timp mpg, "
                       "mile per imperial gallon, miles per imperial gallon, mpg (imp), "
                       "mpg (imperial)"));
    row("--complete", {QStringLiteral("--complete"), QStringLiteral("KCa")}, energy, 0, Out,
        QStringLiteral("kcal"));
    row("--list unknown category", {QStringLiteral("--list"), QStringLiteral("Nope")}, nothing, 2,
        Err, QStringLiteral("unknown category 'Nope'"));

    // The examples of the other categories.
    row("energy", {QStringLiteral("5"), QStringLiteral("kJ"), QStringLiteral("kcal")}, energy, 0,
        Out, QStringLiteral("5 kJ = %1 kcal").arg(amount(5 * 1000.0 / 4186.8)));
    row("energy, 'in'",
        {QStringLiteral("5"), QStringLiteral("kJ"), QStringLiteral("in"), QStringLiteral("kcal")},
        energy, 0, Out, QStringLiteral("5 kJ = %1 kcal").arg(amount(5 * 1000.0 / 4186.8)));
    row("energy, glued", {QStringLiteral("5kJ"), QStringLiteral("kcal")}, energy, 0, Out,
        QStringLiteral("5 kJ = %1 kcal").arg(amount(5 * 1000.0 / 4186.8)));
    row("'5eV' is electronvolts", {QStringLiteral("5eV"), QStringLiteral("J")}, energy, 0, Out,
        QStringLiteral("5 eV = %1 J").arg(amount(5 * 1.60218e-19 / 1.0)));
    row("energy, no target", {QStringLiteral("5"), QStringLiteral("kJ")}, energy, 0, Out,
        QStringLiteral("5 kJ = %1 kJ\n5 kJ = %2 J\n5 kJ = %3 GDA\n5 kJ = %4 kcal\n"
                       "5 kJ = %5 BTU\n5 kJ = %6 Erg")
            .arg(amount(5 * 1000.0 / 1000.0), amount(5 * 1000.0 / 1.0),
                 amount(5 * 1000.0 / 8373600.0), amount(5 * 1000.0 / 4186.8),
                 amount(5 * 1000.0 / 1055.05585), amount(5 * 1000.0 / 1e-07)));
    row("speed, one argument", {QStringLiteral("100 km/h to mph")}, speed, 0, Out,
        QStringLiteral("100 km/h = %1 mph").arg(amount(100 * 0.277778 / 0.44704)));
    row("speed, names of several words",
        {QStringLiteral("5"), QStringLiteral("kilometers"), QStringLiteral("per"),
         QStringLiteral("hour"), QStringLiteral("in"), QStringLiteral("mph")},
        speed, 0, Out, QStringLiteral("5 km/h = %1 mph").arg(amount(5 * 0.277778 / 0.44704)));
    row("'ms' with 's' is the millisecond",
        {QStringLiteral("90"), QStringLiteral("ms"), QStringLiteral("s")}, timeAndSpeed, 0, Out,
        QStringLiteral("90 ms = %1 s").arg(amount(90 * 0.001 / 1.0)));
    row("'ms' with 'km/h' is meters per second",
        {QStringLiteral("5"), QStringLiteral("ms"), QStringLiteral("km/h")}, timeAndSpeed, 0, Out,
        QStringLiteral("5 m/s = %1 km/h").arg(amount(5 * 1.0 / 0.277778)));
    row("'ms' alone is the millisecond", {QStringLiteral("5"), QStringLiteral("ms")}, timeAndSpeed,
        0, Out, QStringLiteral("5 ms = %1 s").arg(amount(5 * 0.001 / 1.0)));
    row("fuel efficiency, names with blanks",
        {QStringLiteral("8"), QStringLiteral("l/100"), QStringLiteral("km"), QStringLiteral("mpg"),
         QStringLiteral("(imperial)")},
        {FuelEfficiencyCategory}, 0, Out,
        QStringLiteral("8 l/100 km = %1 mpg (imperial)").arg(amount(282.481 / (8 * 1.0))));
    const QVector<int> length = {LengthCategory};
    row("length", {QStringLiteral("5"), QStringLiteral("ft"), QStringLiteral("m")}, length, 0, Out,
        QStringLiteral("5 ft = %1 m").arg(amount(5 * 0.3048 / 1.0)));
    // "in" is the inch and a separator word: taken as the separator first, then as the unit.
    row("'in' as unit and separator",
        {QStringLiteral("5"), QStringLiteral("in"), QStringLiteral("in"), QStringLiteral("cm")},
        length, 0, Out, QStringLiteral("5 in = %1 cm").arg(amount(5 * 0.0254 / 0.01)));
    row("'in' before a unit of two words",
        {QStringLiteral("5"), QStringLiteral("in"), QStringLiteral("in"),
         QStringLiteral("nautical"), QStringLiteral("miles")},
        length, 0, Out, QStringLiteral("5 in = %1 nmi").arg(amount(5 * 0.0254 / 1852.0)));
    row("'in' as the last word is the target",
        {QStringLiteral("5"), QStringLiteral("m"), QStringLiteral("in")}, length, 0, Out,
        QStringLiteral("5 m = %1 in").arg(amount(5 * 1.0 / 0.0254)));
    row("'in' alone lists the lengths", {QStringLiteral("2"), QStringLiteral("in")}, length, 0, Out,
        QStringLiteral("2 in = %1 cm").arg(amount(2 * 0.0254 / 0.01)));
    row("a sum of amounts", {QStringLiteral("5 ft 3 in in cm")}, length, 0, Out,
        QStringLiteral("5 ft 3 in = %1 cm").arg(amount((5 * 0.3048 + 3 * 0.0254) / 0.01)));
    row("a sum without target",
        {QStringLiteral("5"), QStringLiteral("ft"), QStringLiteral("6"), QStringLiteral("in")},
        length, 0, Out, QStringLiteral("5 ft 6 in = 5.5 ft"));
    row("a sum of two quantities", {QStringLiteral("5 ft 3 kg")}, {LengthCategory, MassCategory}, 2,
        Err, QStringLiteral("'ft' (Length) and 'kg' (Mass) measure different quantities"));
    row("several targets",
        {QStringLiteral("1"), QStringLiteral("mi"), QStringLiteral("in"), QStringLiteral("km,"),
         QStringLiteral("m,"), QStringLiteral("ft")},
        length, 0, Out,
        QStringLiteral("1 mi = %1 km, %2 m, 5280 ft")
            .arg(amount(1609.344 / 1000.0), amount(1609.344)));
    row("an empty target", {QStringLiteral("1 mi in km,,ft")}, length, 2, Err,
        QStringLiteral("missing unit after ','"));
    row("a name without its spaces", {QStringLiteral("8 l/100km in mpg")}, {FuelEfficiencyCategory},
        0, Out,
        QStringLiteral("8 l/100 km (liters per 100 kilometers) = %1 mpg").arg(amount(235.215 / 8)));
    // "nm" is a length and an energy's photon wavelength: the other name decides.
    row("'nm' with a length", {QStringLiteral("500"), QStringLiteral("nm"), QStringLiteral("um")},
        length, 0, Out, QStringLiteral("500 nm = %1 \u00b5m").arg(amount(500 * 1e-09 / 1e-06)));
    row("'nm' with an energy", {QStringLiteral("500"), QStringLiteral("nm"), QStringLiteral("eV")},
        {LengthCategory, EnergyCategory}, 0, Out,
        QStringLiteral("500 nm = %1 eV")
            .arg(amount(1.9864455003959036e-25 / (500 * 1e-09) / 1.60218e-19)));
    row("'nm' alone is the nanometre", {QStringLiteral("500"), QStringLiteral("nm")}, length, 0,
        Out, QStringLiteral("500 nm = %1 m").arg(amount(500 * 1e-09 / 1.0)));
    row("area", {QStringLiteral("100"), QStringLiteral("m\u00b2"), QStringLiteral("ft\u00b2")},
        {AreaCategory}, 0, Out,
        QStringLiteral("100 m\u00b2 = %1 ft\u00b2").arg(amount(100 * 1.0 / 0.09290304)));
    row("area, ASCII names",
        {QStringLiteral("3"), QStringLiteral("ha"), QStringLiteral("in"), QStringLiteral("sq"),
         QStringLiteral("ft")},
        {AreaCategory}, 0, Out,
        QStringLiteral("3 ha = %1 ft\u00b2").arg(amount(3 * 10000.0 / 0.09290304)));
    row("volume", {QStringLiteral("2"), QStringLiteral("l"), QStringLiteral("fl oz")},
        {VolumeCategory}, 0, Out,
        QStringLiteral("2 l = %1 fl oz").arg(amount(2 * 0.001 / 2.95735295625e-05)));
    row("volume, --long",
        {QStringLiteral("--long"), QStringLiteral("1"), QStringLiteral("gal"), QStringLiteral("to"),
         QStringLiteral("L")},
        {VolumeCategory}, 0, Out,
        QStringLiteral("1 US gallon = %1 liters").arg(amount(0.003785411784 / 0.001)));
    row("length and area differ", {QStringLiteral("5"), QStringLiteral("m"), QStringLiteral("m2")},
        {LengthCategory, AreaCategory}, 2, Err,
        QStringLiteral("'m' (Length) and 'm2' (Area) measure different quantities"));
    row("missing number before energy units", {QStringLiteral("kJ"), QStringLiteral("kcal")},
        nothing, 2, Err, QStringLiteral("missing number"));
    row("unknown energy unit", {QStringLiteral("1"), QStringLiteral("kcall")}, energy, 2, Err,
        QStringLiteral("unknown unit 'kcall'; did you mean: kcal"));
    row("different quantities", {QStringLiteral("5"), QStringLiteral("kJ"), QStringLiteral("mph")},
        {EnergyCategory, VelocityCategory}, 2, Err,
        QStringLiteral("'kJ' (Energy) and 'mph' (Speed) measure different quantities"));
    const QVector<int> mass = {MassCategory};
    row("mass", {QStringLiteral("150"), QStringLiteral("lb"), QStringLiteral("kg")}, mass, 0, Out,
        QStringLiteral("150 lb = %1 kg").arg(amount(150 * 0.45359237 / 1.0)));
    row("binary data", {QStringLiteral("1"), QStringLiteral("GiB"), QStringLiteral("MB")},
        {BinaryDataCategory}, 0, Out,
        QStringLiteral("1 GiB = %1 MB").arg(amount(1 * 1073741824.0 / 1000000.0)));
    // "KB" means 1000 bytes to some and 1024 to others, and ignoring case it is both the
    // kilobyte's "kB" and the kilobit's "kb": the tool names both rather than pick one.
    row("'KB' is the kilobyte or the kilobit", {QStringLiteral("1"), QStringLiteral("KB")},
        {BinaryDataCategory}, 2, Err,
        QStringLiteral("ambiguous unit 'KB': kB (kilobytes, Binary Data), kbit (kilobits, "
                       "Binary Data)"));
    // A lower-case b is the bit: "Gb" is the gigabit, "8 b" one byte.
    row("'Gb' is the gigabit",
        {QStringLiteral("1"), QStringLiteral("Gb"), QStringLiteral("to"), QStringLiteral("MB")},
        {BinaryDataCategory}, 0, Out, QStringLiteral("1 Gbit = 125 MB"));
    row("'b' is the bit", {QStringLiteral("8"), QStringLiteral("b"), QStringLiteral("B")},
        {BinaryDataCategory}, 0, Out, QStringLiteral("8 bit = 1 B"));
    // The metric horsepower, 735.49875 W (NIST SP 811): 110 PS = 80.9048625 kW.
    row("'PS' is the metric horsepower",
        {QStringLiteral("110"), QStringLiteral("PS"), QStringLiteral("in"), QStringLiteral("kW")},
        {PowerCategory}, 0, Out, QStringLiteral("110 PS = 80.9049 kW"));
    row("angle", {QStringLiteral("90"), QStringLiteral("deg"), QStringLiteral("rad")},
        {AngleCategory}, 0, Out,
        QStringLiteral("90 \u00b0 = %1 rad").arg(amount(90 * 1.0 / 57.29577951308232)));
    row("force", {QStringLiteral("10"), QStringLiteral("kN"), QStringLiteral("lbf")},
        {ForceCategory}, 0, Out,
        QStringLiteral("10 kN = %1 lbf").arg(amount(10 * 1000.0 / 4.4482216152605)));
    row("'g' alone is the gram", {QStringLiteral("1"), g}, mass, 0, Out,
        QStringLiteral("1 g = %1 kg").arg(amount(1 * 0.001 / 1.0)));
    row("mass and force", {QStringLiteral("5"), QStringLiteral("kg"), QStringLiteral("N")},
        {MassCategory, ForceCategory}, 2, Err,
        QStringLiteral("'kg' (Mass) and 'N' (Force) measure different quantities"));
    const QVector<int> temperature = {TemperatureCategory};
    const QVector<int> power = {PowerCategory};
    row("temperature", {QStringLiteral("72"), QStringLiteral("F"), QStringLiteral("C")},
        temperature, 0, Out, QStringLiteral("72 \u00b0F = 22.2222 \u00b0C"));
    row("temperature, symbols",
        {QStringLiteral("37"), QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F")}, temperature,
        0, Out, QStringLiteral("37 \u00b0C = 98.6 \u00b0F"));
    row("temperature from kelvins",
        {QStringLiteral("300"), QStringLiteral("K"), QStringLiteral("C")}, temperature, 0, Out,
        QStringLiteral("300 K = 26.85 \u00b0C"));
    row("temperature, negative", {QStringLiteral("-40"), QStringLiteral("C"), QStringLiteral("F")},
        temperature, 0, Out, QStringLiteral("-40 \u00b0C = -40 \u00b0F"));
    row("temperature, glued",
        {QStringLiteral("100\u00b0C"), QStringLiteral("in"), QStringLiteral("\u00b0F")},
        temperature, 0, Out, QStringLiteral("100 \u00b0C = 212 \u00b0F"));
    row("absolute zero", {QStringLiteral("0 K in F")}, temperature, 0, Out,
        QStringLiteral("0 K = -459.67 \u00b0F"));
    row("temperature, no target", {QStringLiteral("20"), QStringLiteral("C")}, temperature, 0, Out,
        QStringLiteral("20 \u00b0C = 293.15 K\n20 \u00b0C = 20 \u00b0C\n20 \u00b0C = 68 \u00b0F"));
    row("decibels", {QStringLiteral("30"), QStringLiteral("dBm"), QStringLiteral("W")}, power, 0,
        Out, QStringLiteral("30 dBm = 1 W"));
    row("no power in decibels", {QStringLiteral("0"), QStringLiteral("W"), QStringLiteral("dBm")},
        power, 0, Out, QStringLiteral("0 W = -inf dBm"));
    row("negative power in decibels",
        {QStringLiteral("-1"), QStringLiteral("W"), QStringLiteral("dBm")}, power, 0, Out,
        QStringLiteral("-1 W = nan dBm"));
    row("horsepower", {QStringLiteral("100"), QStringLiteral("hp"), QStringLiteral("kW")}, power, 0,
        Out, QStringLiteral("100 hp = %1 kW").arg(amount(100 * 745.6998715822702 / 1000.0)));
    row("temperature and power", {QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("W")},
        {TemperatureCategory, PowerCategory}, 2, Err,
        QStringLiteral("'K' (Temperature) and 'W' (Power) measure different quantities"));

    // Finite amounts whose result a double cannot hold; the message names the target.
    row("out of range", {QStringLiteral("1e308 km in mm")}, length, 2, Err,
        QStringLiteral("quantaro: 1e+308 km in 'mm' is out of range\n"));
    row("out of range on the way through metres", {QStringLiteral("1e300 Ym in Ym")}, length, 2,
        Err, QStringLiteral("quantaro: 1e+300 Ym in 'Ym' is out of range\n"));
    row("out of range in the second target", {QStringLiteral("1e306 m in km, mm")}, length, 2, Err,
        QStringLiteral("quantaro: 1e+306 m in 'mm' is out of range\n"));
    row("a sum out of range", {QStringLiteral("1e308 m 1e308 m in km")}, length, 2, Err,
        QStringLiteral("quantaro: 1e+308 m 1e+308 m in 'km' is out of range\n"));
    row("a level out of range", {QStringLiteral("-1e300 dBm in dBW")}, power, 2, Err,
        QStringLiteral("quantaro: -1e+300 dBm in 'dBW' is out of range\n"));
    row("a reciprocal of a tiny amount out of range", {QStringLiteral("1e-320 mpg in l/100km")},
        {FuelEfficiencyCategory}, 2, Err,
        QStringLiteral("quantaro: 1e-320 mpg in 'l/100km' is out of range\n"));
    // In the order of the most common lengths, the millimetre stands between these two.
    row("no target: the units out of range left out", {QStringLiteral("1e306 m")}, length, 0, Out,
        QStringLiteral("1e+306 m = %1 cm\n1e+306 m = %2 in")
            .arg(amount(1e306 / 0.01), amount(1e306 / 0.0254)));
    row("no target: out of range in every unit", {QStringLiteral("1e300 Ym")}, length, 2, Err,
        QStringLiteral("quantaro: 1e+300 Ym is out of range in every common unit of Length\n"));
    // Infinity by the units' own rule at zero, not an overflow.
    row("no fuel used", {QStringLiteral("0 l/100 km in mpg")}, {FuelEfficiencyCategory}, 0, Out,
        QStringLiteral("0 l/100 km = inf mpg"));
    row("no distance driven", {QStringLiteral("0 mpg in l/100 km")}, {FuelEfficiencyCategory}, 0,
        Out, QStringLiteral("0 mpg = inf l/100 km"));
    row("no distance driven, no target", {QStringLiteral("0 mpg")}, {FuelEfficiencyCategory}, 0,
        Out, QStringLiteral("0 mpg = inf l/100 km\n0 mpg = 0 mpg"));
    row("a photon of no wavelength", {QStringLiteral("0 nm in J")},
        {LengthCategory, EnergyCategory}, 0, Out, QStringLiteral("0 nm = inf J"));
    row("a photon of no energy", {QStringLiteral("0 J in nm")}, energy, 0, Out,
        QStringLiteral("0 J = inf nm"));

    row("below absolute zero", {QStringLiteral("-500 C in K")}, temperature, 2, Err,
        QStringLiteral("quantaro: -500 \u00b0C is below absolute zero\n"));
    row("below absolute zero, no target", {QStringLiteral("-500 C")}, temperature, 2, Err,
        QStringLiteral("quantaro: -500 \u00b0C is below absolute zero\n"));
    row("infinitely cold", {QStringLiteral("-inf F in C")}, temperature, 2, Err,
        QStringLiteral("quantaro: -inf \u00b0F is below absolute zero\n"));
    // -500 degF is some 33 K below absolute zero: no scale takes it, so it is not added up.
    row("a sum with a part below absolute zero", {QStringLiteral("1 C -500 F in K")}, temperature,
        2, Err, QStringLiteral("quantaro: 1 \u00b0C -500 \u00b0F is below absolute zero\n"));
    row("a sum with a part below absolute zero, no target", {QStringLiteral("1 C -500 F")},
        temperature, 2, Err,
        QStringLiteral("quantaro: 1 \u00b0C -500 \u00b0F is below absolute zero\n"));

    row("--help-all is no option", {QStringLiteral("--help-all")}, nothing, 1, Err,
        QStringLiteral("quantaro: unknown option 'help-all'\n"));
    row("--complete the unit of a glued amount",
        {QStringLiteral("--complete"), QStringLiteral("5kc")}, energy, 0, Out,
        QStringLiteral("5kcal"));
    row("--complete a glued negative amount",
        {QStringLiteral("--complete"), QStringLiteral("-5kc")}, energy, 0, Out,
        QStringLiteral("-5kcal"));
    row("--complete a glued amount with an exponent",
        {QStringLiteral("--complete"), QStringLiteral("1e-3kH")}, {FrequencyCategory}, 0, Out,
        QStringLiteral("1e-3kHz"));
    row("--complete a glued amount with a trailing point", {QStringLiteral("--complete=5.kc")},
        energy, 0, Out, QStringLiteral("5.kcal"));
    row("--complete a glued amount with a sign and a leading point",
        {QStringLiteral("--complete"), QStringLiteral("+.5kc")}, energy, 0, Out,
        QStringLiteral("+.5kcal"));
    row("--complete a glued amount with a signed capital exponent",
        {QStringLiteral("--complete"), QStringLiteral("1E+3kc")}, energy, 0, Out,
        QStringLiteral("1E+3kcal"));
    row("--complete 'e' after a number as a unit",
        {QStringLiteral("--complete"), QStringLiteral("5e")}, energy, 0, Out,
        QStringLiteral("5eV"));
    row("--list --complete",
        {QStringLiteral("--list"), QStringLiteral("--complete"), QStringLiteral("acc")},
        acceleration, 0, Out, QStringLiteral("Acceleration"));
    row("--list --complete a name of two words",
        {QStringLiteral("--list"), QStringLiteral("--complete"), QStringLiteral("Fuel E")},
        {FuelEfficiencyCategory}, 0, Out, QStringLiteral("Fuel Efficiency"));
}

void tst_Tool::query()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVector<int>, needs);
    QFETCH(int, exitCode);
    QFETCH(int, channel);
    QFETCH(QString, fragment);

    const QString missing = missingCategories(needs);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("needs categories %1, not in this build").arg(missing)));

    const Run run = runTool(arguments);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, exitCode);
    if (channel == Out) {
        QVERIFY2(hasLines(run.out, fragment), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(run.err.contains(fragment), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
}

void tst_Tool::readingsShown_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The whole of standard output.
    QTest::addColumn<QString>("output");

    const auto row = [](const char *what, const QStringList &arguments, const QString &output) {
        QTest::addRow("%s: %s", what, qPrintable(arguments.join(QLatin1Char(' '))))
            << arguments << output;
    };
    const QString celsius = QStringLiteral("\u00b0C");
    const QString fahrenheit = QStringLiteral("\u00b0F");
    // A name read ignoring case or spaces names its unit in full.
    row("a name read ignoring case", {QStringLiteral("5 KJ in kcal")},
        QStringLiteral("5 kJ (kilojoules) = %1 kcal\n").arg(amount(5000 / 4186.8)));
    // t(degF) = t(degC) * 9/5 + 32.
    row("names read ignoring case to fit", {QStringLiteral("180c in f")},
        QStringLiteral("180 %1 (degrees Celsius) = 356 %2 (degrees Fahrenheit)\n")
            .arg(celsius, fahrenheit));
    row("one name read ignoring case to fit", {QStringLiteral("180 c in F")},
        QStringLiteral("180 %1 (degrees Celsius) = 356 %2\n").arg(celsius, fahrenheit));
    row("a target read ignoring case", {QStringLiteral("1 km in DM")},
        QStringLiteral("1 km = 10000 dm (decimeters)\n"));
    row("an amount of a sum read ignoring case", {QStringLiteral("1 ft 3 DM in cm")},
        QStringLiteral("1 ft 3 dm (decimeters) = %1 cm\n").arg(amount(30.48 + 30)));
    // Capitals that are exactly a unit, whose lower-case spelling is another.
    row("capitals of another unit than lower case", {QStringLiteral("500 ML in l")},
        QStringLiteral("500 Ml (megaliters) = %1 l\n").arg(amount(500e6)));
    row("a target in such capitals", {QStringLiteral("500 l in ML")},
        QStringLiteral("500 l = %1 Ml (megaliters)\n").arg(amount(500e-6)));
    // Exact names, the symbol in capitals and a capital alone are shown as they are.
    row("exact names", {QStringLiteral("5 kJ in kcal")},
        QStringLiteral("5 kJ = %1 kcal\n").arg(amount(5000 / 4186.8)));
    row("lower case of a unit whose capitals are another", {QStringLiteral("1 ml in l")},
        QStringLiteral("1 ml = 0.001 l\n"));
    row("a symbol in capitals", {QStringLiteral("1 MB in kB")}, QStringLiteral("1 MB = 1000 kB\n"));
    row("a capital alone", {QStringLiteral("20 C in F")},
        QStringLiteral("20 %1 = 68 %2\n").arg(celsius, fahrenheit));
    // The long format names every unit in full.
    row("the long format", {QStringLiteral("--long"), QStringLiteral("500 ML in l")},
        QStringLiteral("500 megaliters = %1 liters\n").arg(amount(500e6)));
}

// The answer shows how a name was read where that may surprise.
void tst_Tool::readingsShown()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const Run run = runTool(arguments);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, output);
}

void tst_Tool::listCategories()
{
    QStringList names;
    const QList<UnitCategory> categories = Converter().categories();
    for (const UnitCategory &category : categories)
        names.append(category.name() + QLatin1Char('\n'));
    const Run run = runTool({QStringLiteral("--list")});
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, names.join(QString()));
    QVERIFY(run.out.contains(QStringLiteral("Acceleration\n")));
}

void tst_Tool::help()
{
    const Run run = runTool({QStringLiteral("--help")});
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    for (const char *option :
         {"Usage:", "--help", "--version", "--long", "--precision <digits>", "--list"}) {
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    }
    QVERIFY2(run.out.contains(QStringLiteral("Temperatures convert as points on a scale")),
             qPrintable(run.out));
}

void tst_Tool::version()
{
    const Run run = runTool({QStringLiteral("--version")});
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^quantaro \\d+\\.\\d+\\.\\d+\n$"))
                 .match(run.out)
                 .hasMatch(),
             qPrintable(run.out));
}

void tst_Tool::batch()
{
    const QByteArray input = "1 g ft/s2\n"
                             "\n"
                             "1 ggg\n"
                             "2 m/s2 in g\r\n"
                             "1 standard gravity\n"
                             "1 g to\n"
                             "3 ft/s2 m/s2";
    const Run run = runTool({QStringLiteral("-")}, input);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 2);
    const QStringList expected = {
        QStringLiteral("1 g = %1 ft/s\u00b2").arg(amount(1 * 9.80665 / 0.3048)),
        QString(),
        QString(),
        QStringLiteral("2 m/s\u00b2 = %1 g").arg(amount(2 * 1.0 / 9.80665)),
        QStringLiteral("1 g = %1 m/s\u00b2, %2 ft/s\u00b2")
            .arg(amount(1 * 9.80665 / 1.0), amount(1 * 9.80665 / 0.3048)),
        QString(),
        QStringLiteral("3 ft/s\u00b2 = %1 m/s\u00b2").arg(amount(3 * 0.3048 / 1.0)),
    };
    QCOMPARE(run.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).startsWith(QStringLiteral("quantaro: line 3: unknown unit 'ggg'")),
             qPrintable(errors.at(0)));
    QCOMPARE(errors.at(1), QStringLiteral("quantaro: line 6: missing unit after 'to'"));
}

void tst_Tool::batchWithoutFailures()
{
    const Run run = runTool({QStringLiteral("-")}, "1 g ft/s2\n\n  \n2 standard gravity\n");
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out,
             QStringLiteral("1 g = %1 ft/s\u00b2\n\n\n2 g = %2 m/s\u00b2, %3 ft/s\u00b2\n")
                 .arg(amount(1 * 9.80665 / 0.3048), amount(2 * 9.80665 / 1.0),
                      amount(2 * 9.80665 / 0.3048)));
}

void tst_Tool::batchSurvivesHostileLines()
{
    QByteArray input;
    input += "\xff\xfe\xc3 g m/s2\n"; // not UTF-8
    input += QByteArray("1 g\0 ft/s2\n", 11); // a NUL inside a unit
    input += "1 " + QByteArray(200000, 'g') + " ft/s2\n"; // one very long unit name
    input += "1 "; // very many words
    for (int i = 0; i < 100000; ++i)
        input += "g ";
    input += "\n";
    input += "1e999 g m/s2\n";
    input += "nan g m/s2\n";
    input += "2 g m/s2";
    const Run run = runTool({QStringLiteral("-")}, input);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 2);
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8); // seven answers, each ended by a newline
    for (int i = 0; i < 5; ++i)
        QCOMPARE(lines.at(i), QString());
    QCOMPARE(lines.at(5), QStringLiteral("nan g = nan m/s\u00b2"));
    QCOMPARE(lines.at(6), QStringLiteral("2 g = %1 m/s\u00b2").arg(amount(2 * 9.80665 / 1.0)));
    const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QString prefix = QStringLiteral("quantaro: line %1: ").arg(i + 1);
        QVERIFY2(errors.at(i).startsWith(prefix), qPrintable(errors.at(i)));
    }
    QVERIFY2(errors.at(1).startsWith(QStringLiteral("quantaro: line 2: unknown unit 'g\ufffd'")),
             qPrintable(errors.at(1)));
}

void tst_Tool::batchErrors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("an unknown unit")
        << QByteArray("2 g m/s2\n1 ggg\n") << 2
        << QStringLiteral("2 g = %1 m/s\u00b2\n\n").arg(amount(2 * 9.80665 / 1.0))
        << QStringLiteral("quantaro: line 2: unknown unit 'ggg'; did you mean: Gg\n");
    QTest::newRow("out of range") << QByteArray("1e308 km mm\n") << 2 << QStringLiteral("\n")
                                  << QStringLiteral("quantaro: line 1: 1e+308 km in 'mm' is out "
                                                    "of range\n");
    QTest::newRow("below absolute zero")
        << QByteArray("20 C K\n-500 C K\n") << 2 << QStringLiteral("20 \u00b0C = 293.15 K\n\n")
        << QStringLiteral("quantaro: line 2: -500 \u00b0C is below absolute zero\n");
    // The most common lengths but the millimetre: 1e306 m is 1e309 mm.
    QTest::newRow("no target: the units out of range left out")
        << QByteArray("1e306 m\n") << 0
        << QStringLiteral("1e+306 m = %1 km, 1e+306 m, %2 cm, %3 in, %4 ft, %5 yd, %6 mi, %7 nmi\n")
               .arg(amount(1e306 / 1000.0), amount(1e306 / 0.01), amount(1e306 / 0.0254),
                    amount(1e306 / 0.3048), amount(1e306 / 0.9144), amount(1e306 / 1609.344),
                    amount(1e306 / 1852.0))
        << QString();
    QTest::newRow("no target: out of range in every unit")
        << QByteArray("1e300 Ym\n") << 2 << QStringLiteral("\n")
        << QStringLiteral("quantaro: line 1: 1e+300 Ym is out of range in every common unit of "
                          "Length\n");
}

// Every message names the program and the line, as in "quantaro: line 2: ...".
void tst_Tool::batchErrors()
{
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runTool({QStringLiteral("-")}, input);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void tst_Tool::absoluteZero_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("isBelow");

    // Absolute zero on each scale, from 0 K = -273.15 degC and the scales' definitions in
    // degrees Celsius: F = C * 9/5 + 32, R = (C + 273.15) * 9/5, De = (100 - C) * 3/2,
    // N = C * 33/100, Re = C * 4/5, Ro = C * 21/40 + 7.5. Then a step colder; on the Delisle
    // scale colder is more.
    const struct
    {
        const char *unit;
        const char *zero;
        const char *colder;
    } scales[] = {
        {"K", "0", "-0.001"},
        {"\u00b0C", "-273.15", "-273.151"},
        {"\u00b0F", "-459.67", "-459.671"},
        {"\u00b0R", "0", "-0.001"},
        {"\u00b0De", "559.725", "559.726"},
        {"\u00b0N", "-90.1395", "-90.1396"},
        {"\u00b0R\u00e9", "-218.52", "-218.521"},
        {"\u00b0R\u00f8", "-135.90375", "-135.90376"},
    };
    for (const auto &scale : scales) {
        const QString unit = QString::fromUtf8(scale.unit);
        QTest::addRow("%s %s", scale.zero, scale.unit)
            << QString::fromLatin1(scale.zero) << unit << false;
        QTest::addRow("%s %s", scale.colder, scale.unit)
            << QString::fromLatin1(scale.colder) << unit << true;
    }
    QTest::newRow("-1e300 degC") << QStringLiteral("-1e+300") << QStringLiteral("\u00b0C") << true;
}

void tst_Tool::absoluteZero()
{
    QFETCH(QString, amount);
    QFETCH(QString, unit);
    QFETCH(bool, isBelow);
    QVERIFY(!Converter().category(TemperatureCategory).isNull());

    const QString source = amount + QLatin1Char(' ') + unit;
    const Run run = runTool({source + QLatin1String(" in K")});
    QVERIFY(run.hasFinished);
    if (isBelow) {
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("quantaro: %1 is below absolute zero\n").arg(source));
    } else {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QVERIFY2(run.out.startsWith(source + QLatin1String(" = ")), qPrintable(run.out));
    }
}

void tst_Tool::suggestionsAtMostThree_data()
{
    QTest::addColumn<QString>("name");
    // Each is close to many names.
    QTest::newRow("kx") << QStringLiteral("kx");
    QTest::newRow("xm") << QStringLiteral("xm");
    QTest::newRow("gx") << QStringLiteral("gx");
}

// The three closest names, as the converter orders them, and no more.
void tst_Tool::suggestionsAtMostThree()
{
    QFETCH(QString, name);
    const Converter converter;
    QVERIFY2(converter.suggestions(name, 100).size() > 3, qPrintable(name));

    const Run run = runTool({QStringLiteral("1"), name});
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err,
             QStringLiteral("quantaro: unknown unit '%1'; did you mean: %2\n")
                 .arg(name, converter.suggestions(name, 3).join(QLatin1String(", "))));
}

void tst_Tool::bashCompletion_data()
{
    QTest::addColumn<QStringList>("words"); // the last is the word completed
    QTest::addColumn<QStringList>("replies");

    const auto row = [](const char *what, const QStringList &words, const QStringList &replies) {
        QTest::addRow("%s: %s", what, qPrintable(words.join(QLatin1Char(' '))))
            << (QStringList {QStringLiteral("quantaro")} + words) << replies;
    };
    row("a category after --list", {QStringLiteral("--list"), QStringLiteral("Acc")},
        {QStringLiteral("Acceleration")});
    row("the rest of a category's name",
        {QStringLiteral("--list"), QStringLiteral("Fuel"), QStringLiteral("E")},
        {QStringLiteral("Efficiency")});
    row("the rest of a category's name, ignoring case",
        {QStringLiteral("--list"), QStringLiteral("fuel"), QString()},
        {QStringLiteral("Efficiency")});
    row("a unit", {QStringLiteral("5"), QStringLiteral("kc")}, {QStringLiteral("kcal")});
    row("the unit of a glued amount", {QStringLiteral("5kc")}, {QStringLiteral("5kcal")});
    row("the unit of a glued negative amount", {QStringLiteral("-5kc")},
        {QStringLiteral("-5kcal")});
    row("options", {QStringLiteral("--l")}, {QStringLiteral("--long"), QStringLiteral("--list")});
    row("no --help-all", {QStringLiteral("--help")}, {QStringLiteral("--help")});
    row("nothing for a precision", {QStringLiteral("-p"), QString()}, {});
}

// The bash completion script, with the tool of this build first on the PATH.
void tst_Tool::bashCompletion()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, replies);
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        QSKIP("no bash to run the completion script");

    const QString script
        = QDir::cleanPath(QStringLiteral(QUANTARO_TEST_DATA_DIR "/../../tools/quantaro.bash"));
    QVERIFY(QFile::exists(script));
    QProcessEnvironment path;
    path.insert(QStringLiteral("PATH"),
                QFileInfo(QStringLiteral(QUANTARO_TOOL_PATH)).absolutePath() + QLatin1Char(':')
                    + QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    const QString complete = QStringLiteral(
        "source \"$1\"; COMP_WORDS=(\"${@:2}\"); COMP_CWORD=$(($# - 2)); _quantaro; "
        "for reply in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$reply\"; done");
    const Run run = runProgram(
        bash, QStringList {QStringLiteral("-c"), complete, QStringLiteral("bash"), script} + words,
        QByteArray(), QStringLiteral("C.UTF-8"), path);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), replies);
}

// The help, the manual page and the bash completion name the same long options.
void tst_Tool::optionsAgree()
{
    const auto namesIn = [](const QString &text, const QString &pattern) {
        QStringList names;
        QRegularExpressionMatchIterator matches
            = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
        while (matches.hasNext())
            names.append(
                matches.next().captured(1).replace(QLatin1String("\\-"), QLatin1String("-")));
        names.sort();
        names.removeDuplicates();
        return names;
    };
    const auto read = [](const QString &name) {
        QFile file(QDir::cleanPath(QStringLiteral(QUANTARO_TEST_DATA_DIR "/../../tools/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    const Run run = runTool({QStringLiteral("--help")});
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    const QString options
        = run.out.section(QStringLiteral("Options:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QStringList help = namesIn(options, QStringLiteral("^  (?:-\\w, )?(--[a-z-]+)"));
    QVERIFY2(help.contains(QStringLiteral("--complete")), qPrintable(help.join(QLatin1Char(' '))));

    const QString page = read(QStringLiteral("quantaro.1"));
    const QString optionsSection
        = page.section(QStringLiteral(".SH OPTIONS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    QCOMPARE(namesIn(optionsSection,
                     QStringLiteral("^\\.BR? (?:\\\\-\\w \", \" )?((?:\\\\-){2}[a-z\\\\-]+)")),
             help);

    const QString completion = read(QStringLiteral("quantaro.bash"));
    const QString words
        = completion.section(QStringLiteral("compgen -W '"), 1).section(QLatin1Char('\''), 0, 0);
    QCOMPARE(namesIn(words, QStringLiteral("(?:^| )(--[a-z-]+)")), help);
}

// Numbers are read in C first, then in the user's locale, and printed in the user's locale
// without grouping, so that the printed amount reads back as the same number.
void tst_Tool::userLocale()
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString expected = QStringLiteral("%1 g = %2 m/s\u00b2\n")
                                 .arg(german.toString(1000.5, 'g', 6),
                                      german.toString(1000.5 * 9.80665 / 1.0, 'g', 6));
    for (const char *number : {"1000,5", "1000.5"}) {
        const Run run
            = runTool({QLatin1String(number), QStringLiteral("g"), QStringLiteral("m/s2")},
                      QByteArray(), QStringLiteral("de_DE.UTF-8"));
        QVERIFY(run.hasFinished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expected);
    }
    // A comma is the German decimal point, never a C group separator: "1,500" is one and a half.
    const Run run = runTool({QStringLiteral("1,500"), QStringLiteral("g"), QStringLiteral("m/s2")},
                            QByteArray(), QStringLiteral("de_DE.UTF-8"));
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(
        run.out,
        QStringLiteral("1,5 g = %1 m/s\u00b2\n").arg(german.toString(1.5 * 9.80665 / 1.0, 'g', 6)));
    // A glued amount with the German decimal point completes its unit.
    const Run completion = runTool({QStringLiteral("--complete"), QStringLiteral("1,5kca")},
                                   QByteArray(), QStringLiteral("de_DE.UTF-8"));
    QVERIFY(completion.hasFinished);
    QCOMPARE(completion.exitCode, 0);
    QCOMPARE(completion.out, QStringLiteral("1,5kcal\n"));
}

void tst_Tool::currency_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("hasTable"); // the bank's table of 18 December 2026 is stored
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("fragment");
    const auto row = [](const char *what, const QString &query, bool hasTable, int exitCode,
                        Channel channel, const QString &fragment) {
        QTest::addRow("%s: %s", what, qPrintable(query))
            << query.split(QLatin1Char(' ')) << hasTable << exitCode << int(channel) << fragment;
    };
    row("codes", QStringLiteral("100 EUR USD"), true, 0, Out,
        QStringLiteral("100 EUR = %1 USD").arg(amount(100 / 1.0 * 1.1732)));
    row("signs", QStringLiteral("100 \u20ac US$"), true, 0, Out,
        QStringLiteral("100 EUR = %1 USD").arg(amount(100 / 1.0 * 1.1732)));
    // Under C, "$" is no locale's own dollar: it names none of the dollars.
    row("a sign of several currencies", QStringLiteral("100 \u20ac $"), true, 2, Err,
        QStringLiteral("quantaro: ambiguous unit '$': USD (US dollars, Currency), AUD "
                       "(Australian dollars, Currency), CAD"));
    row("cross rate", QStringLiteral("100 USD in GBP"), true, 0, Out,
        QStringLiteral("100 USD = %1 GBP").arg(amount(100 / 1.1732 * 0.87615)));
    row("fixed rate, no table", QStringLiteral("1000 DEM EUR"), false, 0, Out,
        QStringLiteral("1000 DEM = %1 EUR").arg(amount(1000 / 1.95583 * 1.0)));
    row("no table, no download", QStringLiteral("100 EUR USD"), false, 2, Err,
        QStringLiteral("quantaro: no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 "
                       "forbids downloading one\n"));
    row("no table, no target", QStringLiteral("100 USD"), false, 2, Err,
        QStringLiteral("quantaro: no currency rate table is stored"));
    row("no target: the currencies with a rate", QStringLiteral("100 EUR"), false, 0, Out,
        QStringLiteral("100 EUR = 100 EUR"));
    row("sum", QStringLiteral("5 USD 3 EUR in EUR"), true, 0, Out,
        QStringLiteral("5 USD 3 EUR = %1 EUR").arg(amount(5 / 1.1732 + 3)));
    // A sum the rates cannot add up is no answer, with a target or without.
    row("sum, no table", QStringLiteral("5 USD 3 EUR in GBP"), false, 2, Err,
        QStringLiteral("quantaro: no currency rate table is stored"));
    row("sum, no table, no target", QStringLiteral("5 USD 3 EUR"), false, 2, Err,
        QStringLiteral("quantaro: no currency rate table is stored"));
    row("sum with a currency not in the table", QStringLiteral("5 USD 1 RUB in EUR"), true, 2, Err,
        QStringLiteral("quantaro: the currency rate table of 2026-12-18 has no rate between "
                       "'USD' and 'RUB'\n"));
    row("not in the table", QStringLiteral("1 RUB EUR"), true, 2, Err,
        QStringLiteral("quantaro: the currency rate table of 2026-12-18 has no rate between "
                       "'RUB' and 'EUR'\n"));
}

void tst_Tool::currency()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, hasTable);
    QFETCH(int, exitCode);
    QFETCH(int, channel);
    QFETCH(QString, fragment);
    if (Converter().category(CurrencyCategory).isNull())
        QSKIP("no currency category in this build");

    QTemporaryDir data;
    QVERIFY(data.isValid());
    if (hasTable) {
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("home/libquantaro"))));
        QVERIFY(QFile::copy(QStringLiteral(QUANTARO_TEST_DATA_DIR "/eurofxref-daily.xml"),
                            data.filePath(QStringLiteral("home/libquantaro/currency.xml"))));
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), data.filePath(QStringLiteral("system")));
    environment.insert(QStringLiteral("TALVEN_NO_DOWNLOAD"), QStringLiteral("1"));
    const Run run = runTool(arguments, QByteArray(), QStringLiteral("C.UTF-8"), environment);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, exitCode);
    if (channel == Out) {
        QCOMPARE(run.out, fragment + QLatin1Char('\n'));
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(run.err.contains(fragment), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(run.out, QString());
    }
}

void tst_Tool::echoedTextsArePrintable_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The first line of standard error starts with this.
    QTest::addColumn<QString>("message");

    const QString escapes = QStringLiteral("\x1b]0;x\x07\x1b[2J");
    const QString replaced = QStringLiteral("\ufffd]0;x\ufffd\ufffd[2J");
    const QString huge(100000, QLatin1Char('a'));
    const QString cut = QString(77, QLatin1Char('a')) + QLatin1String("...");
    QTest::newRow("category with escapes")
        << QStringList {QStringLiteral("--list"), escapes}
        << QStringLiteral("quantaro: unknown category '%1'; ").arg(replaced);
    QTest::newRow("category of 100 KB")
        << QStringList {QStringLiteral("--list"), huge}
        << QStringLiteral("quantaro: unknown category '%1'; ").arg(cut);
    QTest::newRow("option with escapes")
        << QStringList {QStringLiteral("--x") + escapes}
        << QStringLiteral("quantaro: unknown option 'x%1'").arg(replaced);
    QTest::newRow("option of 100 KB") << QStringList {QStringLiteral("--") + huge}
                                      << QStringLiteral("quantaro: unknown option '%1'").arg(cut);
    QTest::newRow("precision with escapes")
        << QStringList {QStringLiteral("-p"), escapes, QStringLiteral("1"), QStringLiteral("g")}
        << QStringLiteral("quantaro: --precision takes a whole number of digits from 0 up, not "
                          "'%1'")
               .arg(replaced);
    QTest::newRow("unit with escapes")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"), escapes}
        << QStringLiteral("quantaro: unknown unit '%1'").arg(replaced);
    QTest::newRow("unit of 100 KB")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"), huge}
        << QStringLiteral("quantaro: unknown unit '%1'").arg(cut);
    // Cut before a character outside the BMP rather than through it.
    const QString clef = QStringLiteral("\U0001D11E");
    // Format characters, the bidirectional controls among them, would reorder the rest of
    // the line; one beyond the BMP is one character replaced.
    QTest::newRow("unit with a right-to-left override")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"),
                        QStringLiteral("\u202egk")}
        << QStringLiteral("quantaro: unknown unit '\ufffdgk'");
    QTest::newRow("unit with format characters")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"),
                        QStringLiteral("a\u2066b\u200fc\u061cd\ufeffe\u00adf\U000E0041g\u202c")}
        << QStringLiteral("quantaro: unknown unit "
                          "'a\ufffdb\ufffdc\ufffdd\ufffde\ufffdf\ufffdg\ufffd'");
    QTest::newRow("category with direction marks")
        << QStringList {QStringLiteral("--list"), QStringLiteral("\u2067ygrenE\u2069")}
        << QStringLiteral("quantaro: unknown category '\ufffdygrenE\ufffd'; ");
    QTest::newRow("option with a direction mark")
        << QStringList {QStringLiteral("--x\u200e")}
        << QStringLiteral("quantaro: unknown option 'x\ufffd'");
    // The longest text kept whole, and the shortest cut.
    const QString eighty(80, QLatin1Char('a'));
    QTest::newRow("unit of 80 characters")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"), eighty}
        << QStringLiteral("quantaro: unknown unit '%1'\n").arg(eighty);
    QTest::newRow("unit of 81 characters")
        << QStringList {QStringLiteral("1"), QStringLiteral("g"), QStringLiteral("in"),
                        eighty + QLatin1Char('b')}
        << QStringLiteral("quantaro: unknown unit '%1'\n").arg(cut);
    QTest::newRow("category of 80 characters")
        << QStringList {QStringLiteral("--list"), eighty}
        << QStringLiteral("quantaro: unknown category '%1'; ").arg(eighty);
    QTest::newRow("cut at a surrogate pair")
        << QStringList {QStringLiteral("--list"), QString(76, QLatin1Char('a')) + clef + huge}
        << QStringLiteral("quantaro: unknown category '%1...'; ")
               .arg(QString(76, QLatin1Char('a')));
}

void tst_Tool::echoedTextsArePrintable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = runTool(arguments);
    QVERIFY(run.hasFinished);
    QVERIFY(run.exitCode != 0);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err.left(400)));
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QVERIFY2(line.size() < 400, qPrintable(line.left(400)));
        const QVector<uint> characters = line.toUcs4();
        for (const uint c : characters) {
            QVERIFY2(QChar::category(c) != QChar::Other_Control
                         && QChar::category(c) != QChar::Other_Format,
                     qPrintable(line));
        }
    }
}

void tst_Tool::failedWrites_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("error");

    const QByteArray query = "5 kJ kcal\n";
    QByteArray queries;
    for (int i = 0; i < 10000; ++i)
        queries += query;
    QTest::newRow("query, disk full")
        << QStringLiteral("\"$0\" 5 kJ kcal > /dev/full") << QByteArray() << ENOSPC;
    QTest::newRow("query, stdout closed")
        << QStringLiteral("\"$0\" 5 kJ kcal >&-") << QByteArray() << EBADF;
    QTest::newRow("listing, disk full")
        << QStringLiteral("\"$0\" 5 kJ > /dev/full") << QByteArray() << ENOSPC;
    QTest::newRow("--list, disk full")
        << QStringLiteral("\"$0\" --list Energy > /dev/full") << QByteArray() << ENOSPC;
    QTest::newRow("--help, disk full")
        << QStringLiteral("\"$0\" --help > /dev/full") << QByteArray() << ENOSPC;
    QTest::newRow("--version, stdout closed")
        << QStringLiteral("\"$0\" --version >&-") << QByteArray() << EBADF;
    QTest::newRow("batch, disk full") << QStringLiteral("\"$0\" - > /dev/full") << query << ENOSPC;
    QTest::newRow("batch, stdout closed") << QStringLiteral("\"$0\" - >&-") << query << EBADF;
    QTest::newRow("batch of many lines, disk full")
        << QStringLiteral("\"$0\" - > /dev/full") << queries << ENOSPC;
    // A regular file as input: the answers are flushed only now and then.
    QTest::newRow("batch from a file, disk full")
        << QStringLiteral("cat > \"$TMPDIR/quantaro-queries.$$\" && "
                          "\"$0\" - < \"$TMPDIR/quantaro-queries.$$\" > /dev/full; "
                          "code=$?; rm -f \"$TMPDIR/quantaro-queries.$$\"; exit $code")
        << queries << ENOSPC;
}

// One line on standard error, exit code 1: the answers did not arrive.
void tst_Tool::failedWrites()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, input);
    QFETCH(int, error);

    const Run run = runScript(script, input);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("quantaro: write error: %1\n").arg(systemMessage(error)));
}

void tst_Tool::failedReads_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("error");

    QTest::newRow("a directory") << QStringLiteral("\"$0\" - < /") << EISDIR;
    QTest::newRow("stdin closed") << QStringLiteral("\"$0\" - <&-") << EBADF;
    QTest::newRow("stdin closed, stdout too") << QStringLiteral("\"$0\" - <&- >&-") << EBADF;
}

void tst_Tool::failedReads()
{
    QFETCH(QString, script);
    QFETCH(int, error);

    const Run run = runScript(script);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("quantaro: read error: %1\n").arg(systemMessage(error)));
}

// Up to 1 MiB a line is a query; the rest of a longer line is dropped, and the next answered.
void tst_Tool::batchLinesTooLong()
{
    constexpr int longestLine = 1024 * 1024;
    const QByteArray query = "1 g m/s2";
    QByteArray input;
    input += query + QByteArray(longestLine - query.size(), ' ') + '\n';
    input += query + QByteArray(longestLine - query.size() + 1, ' ') + '\n';
    input += QByteArray(8 * longestLine, 'g') + '\n';
    input += "2 g m/s2\n";
    input += query + QByteArray(longestLine, ' '); // the last line, without a newline
    const Run run = runTool({QStringLiteral("-")}, input);
    QVERIFY(run.hasFinished);
    QCOMPARE(run.exitCode, 2);
    const QString answer = QStringLiteral("%1 g = %2 m/s\u00b2\n");
    QCOMPARE(run.out,
             answer.arg(1).arg(amount(1 * 9.80665 / 1.0)) + QLatin1String("\n\n")
                 + answer.arg(2).arg(amount(2 * 9.80665 / 1.0)) + QLatin1String("\n"));
    QCOMPARE(run.err,
             QStringLiteral("quantaro: line 2: line too long\nquantaro: line 3: line too long\n"
                            "quantaro: line 5: line too long\n"));
}

// A program talking to the tool through pipes gets each answer before it sends the next line.
void tst_Tool::batchAnswersEachLineAtOnce()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUANTARO_TOOL_PATH), {QStringLiteral("-")});
    QVERIFY(process.waitForStarted());

    const auto answerTo = [&process](const QByteArray &line, QProcess::ProcessChannel channel) {
        process.setReadChannel(channel);
        process.write(line);
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return QByteArray("no answer");
        }
        return process.readLine();
    };
    QCOMPARE(answerTo("1 g m/s2\n", QProcess::StandardOutput),
             QStringLiteral("1 g = %1 m/s\u00b2\n").arg(amount(9.80665)).toUtf8());
    const QByteArray message = answerTo("1 ggg\n", QProcess::StandardError);
    QVERIFY2(message.startsWith("quantaro: line 2: unknown unit 'ggg'; did you mean: Gg"), message);
    process.setReadChannel(QProcess::StandardOutput);
    QCOMPARE(process.readLine(), QByteArray("\n"));
    // An answer waits for no line still on its way.
    QCOMPARE(answerTo("2 g m/s2\n3 g", QProcess::StandardOutput),
             QStringLiteral("2 g = %1 m/s\u00b2\n").arg(amount(2 * 9.80665)).toUtf8());
    QCOMPARE(answerTo(" m/s2\n", QProcess::StandardOutput),
             QStringLiteral("3 g = %1 m/s\u00b2\n").arg(amount(3 * 9.80665)).toUtf8());

    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_Tool)

#include "tst_tool.moc"
