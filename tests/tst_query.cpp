/*
 * Feeds typed unit queries such as "5 ft 3 in in cm" to a Converter and compares the units,
 * numbers, errors and messages that come back with tables of expected rows. A function ending in
 * _data fills the table and the function of the same name without that ending fetches one row per
 * run, so column names and types must agree between the two. Many tests share one const converter,
 * whose parts are built on demand and then stay; tests about that laziness, about threads or about
 * another language make their own. initTestCase() has to run first, since it sets the data
 * directory, the locale and the message catalogues. Tests that change the language or the stored
 * rate table put them back before comparing, because a failed comparison returns at once.
 */
#include "aliases_p.h"
#include "catalogue_p.h"
#include "converter.h"
#include "converter_p.h"
#include "currencytest.h"
#include "language.h"
#include "nameindex_p.h"
#include "query.h"
#include "translatabletext_p.h"
#include "unitcategory.h"
#include "value.h"

#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace Quantaro;

// QTest stores row values by meta type, so addColumn() and QFETCH need these declarations. The
// macro specialises a Qt template and therefore has to stand outside any namespace and before the
// first use of the type in a column.
Q_DECLARE_METATYPE(Quantaro::Query::Error)
Q_DECLARE_METATYPE(Quantaro::MatchKind)

namespace {

// The columns of a table of typed queries: the first source unit's symbol and the first
// result (NaN where it is not compared: a rate of the day), or the error, the text it names
// and a part of its message.
void addQueryColumns()
{
    // addAnswer() and addRefusal() stream eight values in exactly this order. QTest checks the
    // type of a streamed value against its column, but errorText, source, target and message are
    // all QString, so two of them swapped would pass that check and fail later in a confusing way.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<qreal>("number");
    QTest::addColumn<QString>("message");
}

// Adds a row for a query that can be read. NaN as the number does two jobs: it makes the expected
// error NoRate, and it tells checkQuery() to stop before the number. "$5 in €" typed in en_US is
// such a row: USD and EUR are still compared, the rate is not.
void addAnswer(const char *what, const QString &text, const QLocale &locale, const QString &source,
               const QString &target, qreal number)
{
    // A currency of the day's table converts to nothing here: the query is read, and NoRate.
    const Query::Error error = std::isnan(number) ? Query::NoRate : Query::NoError;
    // The locale's name is part of the tag because one text occurs under several locales: "$5 in
    // €" is a row for en_US, for en_AU and for C, with a different outcome in each.
    QTest::addRow("%s: %s (%s)", what, qPrintable(text), qPrintable(locale.name()))
        << text << locale << error << QString() << source << target << number << QString();
}

// Adds a row for a query that cannot be read. The empty source is the mark of a refusal:
// checkQuery() demands an empty source when the query is invalid and a filled one when it is
// valid, so a row cannot pass on the wrong side. The message needs to be just a part of the full
// error string.
void addRefusal(const char *what, const QString &text, const QLocale &locale, Query::Error error,
                const QString &errorText, const QString &message)
{
    QTest::addRow("%s: %s (%s)", what, qPrintable(text), qPrintable(locale.name()))
        << text << locale << error << errorText << QString() << QString() << qreal(qQNaN())
        << message;
}

// Runs the row that the calling test is at. A failed QVERIFY or QCOMPARE returns from this helper
// and not from its caller, so the tests that use it call it as their last statement.
void checkQuery(const Converter &converter)
{
    // QFETCH looks columns up by the name of the variable, so these names must be spelled as in
    // addQueryColumns().
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(Query::Error, error);
    QFETCH(QString, errorText);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(qreal, number);
    QFETCH(QString, message);

    const Query query = converter.parse(text, locale);
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorText(), errorText);
    // isValid() means that the text was read, not that a number came out: a NoRate query passes
    // this test and goes on to the comparison of its units.
    if (!query.isValid()) {
        QVERIFY(source.isEmpty());
        // A refused query holds no units, with one exception: when each name was found but the
        // quantities differ, the units stay so that the message can name them.
        QVERIFY(query.sourceUnits().isEmpty() || error == Query::IncompatibleUnits);
        QVERIFY2(query.errorString().contains(message), qPrintable(query.errorString()));
        return;
    }
    QVERIFY(!source.isEmpty());
    QCOMPARE(query.sourceUnits().first().symbol(), source);
    // A query without targets is compared as an empty symbol, since first() must not be called on
    // an empty list.
    QCOMPARE(query.targetUnits().isEmpty() ? QString() : query.targetUnits().first().symbol(),
             target);
    if (std::isnan(number))
        return;
    // The limit is relative. 100 km/h gives 27.7778 m/s with the six-digit factor 0.277778 and
    // 27.77778 by definition, 2.2e-5 apart, while the limit at that size is about 2.8e-4.
    const qreal actual = query.result().number();
    // Some factors of the categories are given to six digits (km/h, mpg).
    QVERIFY2(std::isfinite(actual) && qAbs(actual - number) <= 1e-5 * qAbs(number),
             qPrintable(QString::number(actual, 'g', 17)));
}

// Makes unit lists comparable with the strings of a row. Equal symbols do not prove equal units:
// "nm" is the symbol of a length and of an energy. Where that matters, tests compare Unit objects
// or add the category's name.
QStringList symbolsOf(const QList<Unit> &units)
{
    QStringList symbols;
    for (const Unit &unit : units)
        symbols.append(unit.symbol());
    return symbols;
}

// The best tier of the units a name finds: 0 for a most common unit of its category.
// 0 for a name of a category's most common unit, 1 for other names the categories list, 2 for
// an alias, which no category lists.
int tierOf(const Converter &converter, const QString &name)
{
    // Starts at the worst tier and lowers it for each candidate that counts, so a name whose
    // candidates are all skipped below stays at 2. With several candidates the best one decides.
    int tier = 2;
    for (const Unit &unit : converter.candidates(name)) {
        const UnitCategory category = unit.category();
        // A candidate counts if its own category reads the name as this very unit, or if the name
        // is its symbol. Otherwise the name reached the unit as an alias, and the rank that the
        // category gives the unit says nothing about the name.
        if (category.unit(name) != unit && unit.symbol() != name)
            continue;
        tier = std::min(tier, category.mostCommonUnits().contains(unit) ? 0 : 1);
    }
    return tier;
}

} // namespace

// QTest runs the private slots in the order of their declaration and calls a test's _data slot
// before it. A helper that is no test must stay out of that section, or it would be run as one.
class tst_Query : public QObject
{
    Q_OBJECT

private slots:
    // A slot of this name is run once by QTest before the first test; a failure in it stops the
    // tests after it from running.
    void initTestCase();
    void parse_data();
    void parse();
    void sharedNamesReadAsUnitReadsThem();
    void namesAsTyped_data();
    void namesAsTyped();
    void sharedAndMovedQueries();
    void queryOutlivesItsConverter();
    void germanNumbers();
    void numbersAsWritten_data();
    void numbersAsWritten();
    void questions_data();
    void questions();
    void queryWordsReadOncePerConverter();
    void currencySigns_data();
    void currencySigns();
    void currencyWords_data();
    void currencyWords();
    void qualifiedNames_data();
    void qualifiedNames();
    void perInNames_data();
    void perInNames();
    void match_data();
    void match();
    void caseIsReadAsTyped_data();
    void caseIsReadAsTyped();
    void consistentReading_data();
    void consistentReading();
    void candidates_data();
    void candidates();
    void suggestions_data();
    void suggestions();
    void completionsFindEveryNameOfThePrefix_data();
    void completionsFindEveryNameOfThePrefix();
    void completionsPutCommonUnitsFirst();
    void defaultCounts_data();
    void defaultCounts();
    void everySymbolTypesBack();
    void manyThreadsOneConverter();
    void indexPartsBuiltOnUse_data();
    void indexPartsBuiltOnUse();
    void indexPartsBuiltOnceUnderRace();
    void sourceValues_data();
    void sourceValues();
    void errorStrings_data();
    void errorStrings();
    void errorStringKeepsItsLanguage();
    void errorStringFromManyThreads();
    void printable_data();
    void printable();

private:
    // Constructed with the test object, so before initTestCase() runs. What one test makes it
    // build is still built in the next, so a test that uses it must not depend on a part being
    // absent.
    const Converter m_converter;
    // The stored rate table of the currency rows, away from the user's own.
    QTemporaryDir m_data;
};

// Sets up what the whole run relies on, from the outside in: the place of the stored rate table,
// the C library's locale, the catalogue directory and at last the language.
void tst_Query::initTestCase()
{
    QVERIFY(CurrencyTest::isolate(m_data));
    // Under the plain "C" locale gettext ignores LANGUAGE; the tests run under C.UTF-8.
    const char *locale = setlocale(LC_ALL, "");
    // setlocale() returns null when the environment names a locale the system does not have. Both
    // that and plain "C" would leave the German rows in English, so the run ends here with one
    // clear message rather than with many puzzling mismatches.
    QVERIFY2(locale && qstrcmp(locale, "C") != 0, "needs LC_ALL=C.UTF-8 (or another UTF-8 locale)");
    QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));
    // No language chosen is the state that the other tests assume and that those which switch to
    // German return to.
    useLanguage(nullptr);
}

void tst_Query::parse_data()
{
    // The rows of this table are all read in the C locale. The three lambdas below stream into
    // these columns in this order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QList<qreal>>("amounts");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("targets");
    // The first result's number, or the sum's without targets; NaN for an invalid query.
    QTest::addColumn<qreal>("number");

    // A row that is read and gives a number. Sources has one symbol for each amount, in typing
    // order, so "5 ft 3 in" is {5, 3} beside {ft, in}; a repeated unit is listed again.
    const auto good = [](const char *what, const QString &text, const QList<qreal> &amounts,
                         const QStringList &sources, const QStringList &targets, qreal number) {
        QTest::addRow("%s: %s", what, qPrintable(text))
            << text << Query::NoError << QString() << amounts << sources << targets << number;
    };
    // A row that is refused without anything kept. parse() demands empty amounts and units for
    // these errors, so the three empty lists and the NaN are not looked at.
    const auto bad
        = [](const char *what, const QString &text, Query::Error error, const QString &errorText) {
              QTest::addRow("%s: %s", what, qPrintable(text))
                  << text << error << errorText << QList<qreal>() << QStringList() << QStringList()
                  << qreal(qQNaN());
          };
    // An incompatible query keeps what it read, each name with a unit it finds.
    const auto incompatible
        = [](const char *what, const QString &text, const QString &errorText,
             const QList<qreal> &amounts, const QStringList &sources, const QStringList &targets) {
              QTest::addRow("%s: %s", what, qPrintable(text))
                  << text << Query::IncompatibleUnits << errorText << amounts << sources << targets
                  << qreal(qQNaN());
          };
    const QString kJ = QStringLiteral("kJ");
    const QString kcal = QStringLiteral("kcal");
    // 5000 J over 4186.8 J to the kilocalorie, about 1.19423. The five is included in this number,
    // which is why the row with 10 kJ expects twice as much.
    const qreal kJinKcal = 5 * 1000.0 / 4186.8;

    good("no separator", QStringLiteral("5 kJ kcal"), {5}, {kJ}, {kcal}, kJinKcal);
    good("separator", QStringLiteral("5 kJ in kcal"), {5}, {kJ}, {kcal}, kJinKcal);
    good("'to'", QStringLiteral("100 km/h to mph"), {100}, {QStringLiteral("km/h")},
         {QStringLiteral("mph")}, 100 / 3.6 / 0.44704);
    good("glued", QStringLiteral("5kJ"), {5}, {kJ}, {}, 5);
    good("no target", QStringLiteral(" 5  kJ "), {5}, {kJ}, {}, 5);
    good("exponent", QStringLiteral("1.5e3 m in km"), {1500}, {QStringLiteral("m")},
         {QStringLiteral("km")}, 1.5);
    // The longest text that makes a number is taken before the unit starts: "1e1" is ten and "kJ"
    // is left as the name.
    good("glued exponent", QStringLiteral("1e1kJ kcal"), {10}, {kJ}, {kcal}, 2 * kJinKcal);
    // An "e" directly after digits opens an exponent where digits follow it. Here "V" follows, so
    // the "e" belongs to the unit's name and the amount stays 5.
    good("'5eV' is electronvolts", QStringLiteral("5eV"), {5}, {QStringLiteral("eV")}, {}, 5);
    good("names of several words", QStringLiteral("5 kilometers per hour in mph"), {5},
         {QStringLiteral("km/h")}, {QStringLiteral("mph")}, 5 / 3.6 / 0.44704);
    // The word after a number is needed as its unit, so the first "in" is the inch and the second
    // is free to separate: 5 * 2.54 = 12.7.
    good("'in' the unit, then the separator", QStringLiteral("5 in in cm"), {5},
         {QStringLiteral("in")}, {QStringLiteral("cm")}, 12.7);
    // With nothing behind it, "in" cannot separate anything and is read as the target: 5 m over
    // 0.0254 m is about 196.85 inches.
    good("'in' last is the target", QStringLiteral("5 m in"), {5}, {QStringLiteral("m")},
         {QStringLiteral("in")}, 5 / 0.0254);
    // "ms" names the millisecond and the metre per second. The other unit of the query decides:
    // with "s" it is a time, 90 ms = 0.09 s, and in the next row with "km/h" it is a speed, 5 *
    // 3.6 = 18.
    good("'ms' with a time", QStringLiteral("90 ms s"), {90}, {QStringLiteral("ms")},
         {QStringLiteral("s")}, 0.09);
    good("'ms' with a speed", QStringLiteral("5 ms km/h"), {5}, {QStringLiteral("m/s")},
         {QStringLiteral("km/h")}, 18);
    // Number and name pairs in a row are added: 5 ft is 60 in, with 3 in it is 63 in, and 63 *
    // 2.54 = 160.02 cm. The last "in" cannot be a unit, since no number stands before it.
    good("sum in a target", QStringLiteral("5 ft 3 in in cm"), {5, 3},
         {QStringLiteral("ft"), QStringLiteral("in")}, {QStringLiteral("cm")}, 160.02);
    good("sum of times", QStringLiteral("1 h 30 min in s"), {1, 30},
         {QStringLiteral("h"), QStringLiteral("min")}, {QStringLiteral("s")}, 5400);
    good("sum without separator", QStringLiteral("2 lb 4 oz kg"), {2, 4},
         {QStringLiteral("lb"), QStringLiteral("oz")}, {QStringLiteral("kg")}, 2.25 * 0.45359237);
    // Without a target the sum is given in the unit of its first amount: 30 min is half an hour,
    // so the value is 1.5 h and not 90 min.
    good("sum without target, in its first unit", QStringLiteral("1 h 30 min"), {1, 30},
         {QStringLiteral("h"), QStringLiteral("min")}, {}, 1.5);
    good("sum of glued amounts", QStringLiteral("5ft 6in m"), {5, 6},
         {QStringLiteral("ft"), QStringLiteral("in")}, {QStringLiteral("m")}, 5.5 * 0.3048);
    // Targets are separated by commas and each gives a result of its own, in typing order. The
    // number in the row is the first one, here the kilometres.
    good("several targets", QStringLiteral("1 mi in km, m, ft"), {1}, {QStringLiteral("mi")},
         {QStringLiteral("km"), QStringLiteral("m"), QStringLiteral("ft")}, 1.609344);
    good("several targets, no blanks", QStringLiteral("1 mi km,m"), {1}, {QStringLiteral("mi")},
         {QStringLiteral("km"), QStringLiteral("m")}, 1.609344);
    good("a sum to several targets", QStringLiteral("1 h 30 min in min, s"), {1, 30},
         {QStringLiteral("h"), QStringLiteral("min")}, {QStringLiteral("min"), QStringLiteral("s")},
         90);
    // A comma ends a target, so the name after it may have several words again. The number
    // compared is that of the first target, 1852 m, and not the 1 nmi of the second.
    good("target of two words after a comma", QStringLiteral("1 nmi in m, nautical miles"), {1},
         {QStringLiteral("nmi")}, {QStringLiteral("m"), QStringLiteral("nmi")}, 1852);
    good("case ignored", QStringLiteral("5 KJ KCAL"), {5}, {kJ}, {kcal}, kJinKcal);
    // Typed with the Greek letter mu, U+03BC, while the unit's symbol has the micro sign, U+00B5.
    // The two look alike and become one character in Unicode's compatibility form, which is how
    // the name is found.
    good("normalised micro sign", QStringLiteral("1 \u03bcm in nm"), {1},
         {QStringLiteral("\u00b5m")}, {QStringLiteral("nm")}, 1000);
    // These two units are reciprocals, so the conversion divides: 100 * 3.785411784 / 1.609344 =
    // 235.214583, and 8 l/100 km gives 235.214583 / 8, about 29.4 mpg. The typed name also lacks
    // the blank that the symbol has.
    good("spaces of a name left out", QStringLiteral("8 l/100km mpg"), {8},
         {QStringLiteral("l/100 km")}, {QStringLiteral("mpg")}, 235.214583 / 8);
    // "nan" is a number to the C locale. It is accepted as an amount and stays NaN through the
    // conversion; parse() has to compare it apart, since NaN equals nothing.
    good("nan", QStringLiteral("nan kJ J"), {qQNaN()}, {kJ}, {QStringLiteral("J")}, qQNaN());
    good("a name of two words, no target", QStringLiteral("20 degrees Celsius"), {20},
         {QStringLiteral("\u00b0C")}, {}, 20);
    good("a name of two words, other blanks, no target", QStringLiteral("20  degrees\tCelsius"),
         {20}, {QStringLiteral("\u00b0C")}, {}, 20);
    good("a name of three words, no target", QStringLiteral("5 kilometers per hour"), {5},
         {QStringLiteral("km/h")}, {}, 5);
    good("a sum ending in a name of two words", QStringLiteral("1 nmi 1 nautical mile"), {1, 1},
         {QStringLiteral("nmi"), QStringLiteral("nmi")}, {}, 2);
    good("glued, negative exponent", QStringLiteral("1e-3kHz Hz"), {0.001}, {QStringLiteral("kHz")},
         {QStringLiteral("Hz")}, 1);
    good("glued, positive exponent", QStringLiteral("1E+3Hz kHz"), {1000}, {QStringLiteral("Hz")},
         {QStringLiteral("kHz")}, 1);
    good("glued, trailing point", QStringLiteral("5.kHz Hz"), {5}, {QStringLiteral("kHz")},
         {QStringLiteral("Hz")}, 5000);
    // The point and the exponent both belong to the number, so "5.e-1" is 0.5 and the name begins
    // at "k": 0.5 kHz = 500 Hz.
    good("glued, trailing point and exponent", QStringLiteral("5.e-1kHz Hz"), {0.5},
         {QStringLiteral("kHz")}, {QStringLiteral("Hz")}, 500);
    // A name several categories know is read as Converter::unit() reads it, unless the rest
    // of the query rules that out ("5 ms km/h" above).
    good("'ms' twice is a time", QStringLiteral("1 ms ms"), {1}, {QStringLiteral("ms")},
         {QStringLiteral("ms")}, 1);
    good("'ms' alone is a time", QStringLiteral("250 ms"), {250}, {QStringLiteral("ms")}, {}, 250);
    good("a sum of 'ms' is a time", QStringLiteral("1 ms 1 ms"), {1, 1},
         {QStringLiteral("ms"), QStringLiteral("ms")}, {}, 2);
    good("'ms' twice, then a time", QStringLiteral("1 ms in ms, s"), {1}, {QStringLiteral("ms")},
         {QStringLiteral("ms"), QStringLiteral("s")}, 1);

    bad("empty", QString(), Query::MissingNumber, QString());
    bad("blank", QStringLiteral(" \t "), Query::MissingNumber, QString());
    bad("unit first", QStringLiteral("kJ 5"), Query::MissingNumber, QString());
    // The text named by the error is the whole word that failed, not just the part up to the
    // second point.
    bad("two points", QStringLiteral("1.2.3 kJ"), Query::BadNumber, QStringLiteral("1.2.3"));
    // The largest double is about 1.8e308. A literal beyond it is refused and does not become
    // infinity.
    bad("out of range", QStringLiteral("1e400 kJ"), Query::BadNumber, QStringLiteral("1e400"));
    bad("hexadecimal", QStringLiteral("0x1p3 kJ"), Query::BadNumber, QStringLiteral("0x1p3"));
    bad("arithmetic", QStringLiteral("1e308*10 kJ"), Query::BadNumber, QStringLiteral("1e308*10"));
    bad("sign alone", QStringLiteral("+ kJ"), Query::BadNumber, QStringLiteral("+"));
    // Nothing follows the number, so there is no word to quote and the error text is empty. In the
    // next row a separator does stand last, and it is quoted.
    bad("number alone", QStringLiteral("5"), Query::MissingUnit, QString());
    bad("separator last", QStringLiteral("1 kJ to"), Query::MissingUnit, QStringLiteral("to"));
    bad("an empty target", QStringLiteral("1 mi in km,,ft"), Query::MissingUnit,
        QStringLiteral(","));
    bad("unknown source", QStringLiteral("1 zzzzzz"), Query::UnknownUnit, QStringLiteral("zzzzzz"));
    // All the words where a source name was expected are quoted together, up to the separator, so
    // that the user sees the full name that was not found.
    bad("unknown source of two words", QStringLiteral("1 standard gravty in m/s2"),
        Query::UnknownUnit, QStringLiteral("standard gravty"));
    bad("unknown target", QStringLiteral("1 g in ft/s3"), Query::UnknownUnit,
        QStringLiteral("ft/s3"));
    bad("unknown second target", QStringLiteral("1 mi in km, zz9"), Query::UnknownUnit,
        QStringLiteral("zz9"));
    bad("unknown target after one found ignoring case", QStringLiteral("1 mi in KM, zz9"),
        Query::UnknownUnit, QStringLiteral("zz9"));
    bad("unknown part of a sum", QStringLiteral("5 ft 3 xx in cm"), Query::UnknownUnit,
        QStringLiteral("xx"));
    // Ignoring case, "MS" is the megasecond, the millisecond and a name of the metre per second,
    // so it is refused. Typed as "ms" it is known exactly and the question does not arise.
    bad("ambiguous ignoring case", QStringLiteral("1 MS"), Query::AmbiguousUnit,
        QStringLiteral("MS"));
    // The exact "ms" before it does not settle what "MS" means: both the millisecond and the
    // megasecond would still fit as a time.
    bad("ambiguous ignoring case, after an exact name", QStringLiteral("1 ms in MS"),
        Query::AmbiguousUnit, QStringLiteral("MS"));
    incompatible("different quantities", QStringLiteral("1 kg in m"), QStringLiteral("m"), {1},
                 {QStringLiteral("kg")}, {QStringLiteral("m")});
    // The error names the first target that does not fit, "m", although "g" would have fitted.
    // Both targets are kept with the units they were read as.
    incompatible("the first name that does not fit", QStringLiteral("1 kg in m, g"),
                 QStringLiteral("m"), {1}, {QStringLiteral("kg")},
                 {QStringLiteral("m"), QStringLiteral("g")});
    incompatible("a sum of two quantities", QStringLiteral("5 ft 3 kg"), QStringLiteral("kg"),
                 {5, 3}, {QStringLiteral("ft"), QStringLiteral("kg")}, {});
    // Sixteen amounts are still read as one sum: 16 m = 1600 cm.
    good("a sum of sixteen amounts", QStringLiteral("1 m ").repeated(16) + QStringLiteral("in cm"),
         QVector<qreal>(16, 1.0).toList(),
         QStringList(QVector<QString>(16, QStringLiteral("m")).toList()), {QStringLiteral("cm")},
         1600);
    // The seventeenth amount is no longer taken as part of the sum. From there on the words "1 m
    // in cm" are looked up as one name, which no unit has, so that is the text of the error.
    bad("a sum of seventeen amounts", QStringLiteral("1 m ").repeated(17) + QStringLiteral("in cm"),
        Query::UnknownUnit, QStringLiteral("1 m in cm"));
    // Both names are exact: "K W" is not read again as "kW".
    incompatible("exact names are not read loosely", QStringLiteral("1 K W"), QStringLiteral("W"),
                 {1}, {QStringLiteral("K")}, {QStringLiteral("W")});
}

// Compares all that a query tells about itself with the row. For a refused query the accessors are
// called as well, because they must answer with something empty or invalid and not depend on the
// caller asking isValid() first.
void tst_Query::parse()
{
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, errorText);
    QFETCH(QList<qreal>, amounts);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, targets);
    QFETCH(qreal, number);

    const Query query = m_converter.parse(text, QLocale::c());
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorText(), errorText);
    QCOMPARE(query.isValid(), error == Query::NoError);
    if (error != Query::NoError) {
        QVERIFY(!query.value().isValid());
        QVERIFY(query.results().isEmpty());
        QVERIFY(!query.result().isValid());
        // Other errors keep nothing at all, even where a part of the text was fine: "5 ft 3 xx in
        // cm" has no amounts and no source units.
        if (error != Query::IncompatibleUnits) {
            QVERIFY(query.sourceUnits().isEmpty() && query.amounts().isEmpty());
        } else {
            // Each name that was read keeps its unit, to tell the user what they are.
            QVERIFY(!query.sourceUnits().isEmpty());
            QCOMPARE(query.amounts(), amounts);
            QCOMPARE(symbolsOf(query.sourceUnits()), sources);
            QCOMPARE(symbolsOf(query.targetUnits()), targets);
            // Names and units are parallel lists: the name at an index is the text that was read
            // as the unit at the same index. Code that prints a mismatch relies on that.
            QCOMPARE(query.sourceUnits().size(), query.sourceNames().size());
            QCOMPARE(query.targetUnits().size(), query.targetNames().size());
        }
        return;
    }
    QCOMPARE(query.amounts().size(), amounts.size());
    // NaN is unequal to itself, so the row "nan kJ J" needs the second arm; the other amounts must
    // be equal exactly, since they are just read and not converted.
    for (int i = 0; i < amounts.size(); ++i) {
        QVERIFY(query.amounts().at(i) == amounts.at(i)
                || (std::isnan(query.amounts().at(i)) && std::isnan(amounts.at(i))));
    }
    QCOMPARE(symbolsOf(query.sourceUnits()), sources);
    QCOMPARE(symbolsOf(query.targetUnits()), targets);
    QCOMPARE(query.targetNames().size(), targets.size());
    const QList<Value> results = query.results();
    // One result for each target, also when a target repeats the source. Without targets the list
    // is empty and the value() checked further down holds the sum.
    QCOMPARE(results.size(), targets.size());
    for (int i = 0; i < results.size(); ++i) {
        // The same value; NaN equals nothing, so numbers are compared by their bits.
        const Value one = query.result(i);
        QCOMPARE(one.unit(), results.at(i).unit());
        QCOMPARE(qFloatDistance(one.number(), results.at(i).number()), quint64(0));
    }
    // Indexes off either end give an invalid value and no crash. For a query without targets the
    // next line asks for index 0, which is off the end as well.
    QVERIFY(!query.result(-1).isValid());
    QVERIFY(!query.result(targets.size()).isValid());
    // The first target is the default.
    QCOMPARE(query.result().isValid(), !targets.isEmpty());
    if (!targets.isEmpty()) {
        QCOMPARE(query.result().unit(), results.first().unit());
        QCOMPARE(qFloatDistance(query.result().number(), results.first().number()), quint64(0));
    }
    // A query with targets is judged by its first result and one without by its sum. NaN is tested
    // apart, because a difference with NaN compares false with any limit.
    const qreal actual = targets.isEmpty() ? query.value().number() : results.first().number();
    if (std::isnan(number))
        QVERIFY(std::isnan(actual));
    else
        QVERIFY2(qAbs(actual - number) <= 1e-5 * qAbs(number), qPrintable(QString::number(actual)));
}

// Every name, and above all those that several categories list: alone, or to itself, it is
// the unit that Converter::unit() finds, as match() finds it.
void tst_Query::sharedNamesReadAsUnitReadsThem()
{
    // Counts in how many places a name is listed, over the names of all categories. A count above
    // one marks a name that has to be resolved between units.
    QHash<QString, int> owners;
    for (const UnitCategory &category : m_converter.categories()) {
        for (const QString &name : category.allUnits())
            ++owners[name];
    }
    int shared = 0;
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        if (it.value() > 1)
            ++shared;
        const QString &name = it.key();
        const Unit expected = m_converter.unit(name);
        // match() may search further than unit(), but for a name that is listed both have to land
        // on the same unit.
        QCOMPARE(m_converter.match(name).unit, expected);
        // A sign that several currencies write is the unit where the locale's currency is
        // written with it ("$" is the US dollar in en_US, "¥" the yen in ja_JP), and
        // ambiguous under C.
        const bool isSharedSign = name == QLatin1String("$") || name == QStringView(u"\u00a5");
        // The sign decides the locale: en_US for "$", ja_JP for "¥" and C for the other names. In
        // C the two signs are refused, which the block below checks before the sign is tried where
        // it has a meaning.
        const QLocale locale = !isSharedSign ? QLocale::c()
            : name == QLatin1String("$")     ? QLocale(QLocale::English, QLocale::UnitedStates)
                                             : QLocale(QLocale::Japanese, QLocale::Japan);
        if (isSharedSign) {
            QCOMPARE(m_converter.parse(QStringLiteral("1 ") + name, QLocale::c()).error(),
                     Query::AmbiguousUnit);
        }
        const Query alone = m_converter.parse(QStringLiteral("1 ") + name, locale);
        QVERIFY2(alone.isValid(), qPrintable(name));
        QCOMPARE(alone.sourceUnits(), QList<Unit> {expected});
        // One arg() call replaces both markers, so the name is typed as source and as target. With
        // no other unit to lean on, a shared name must take the same reading twice: "1 ms in ms"
        // is a time on both sides.
        const Query toItself = m_converter.parse(QStringLiteral("1 %1 in %1").arg(name), locale);
        QVERIFY2(toItself.isValid(), qPrintable(name));
        QCOMPARE(toItself.sourceUnits(), QList<Unit> {expected});
        QCOMPARE(toItself.targetUnits(), QList<Unit> {expected});
    }
    // If no name were shared, the loop above would pass without having tested what it is for.
    QVERIFY(shared > 0);
}

void tst_Query::namesAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sourceNames");
    QTest::addColumn<QStringList>("targetNames");

    QTest::newRow("one space apart")
        << QStringLiteral("5 kJ in kcal") << QStringList {"kJ"} << QStringList {"kcal"};
    // The amount is cut off the glued word and the rest is kept as typed: the name is "KJ"
    // although the unit found has the symbol "kJ".
    QTest::newRow("case as typed")
        << QStringLiteral("5KJ KCAL") << QStringList {"KJ"} << QStringList {"KCAL"};
    // Two spaces, a tab and a no-break space all count as blanks between words, and a name of
    // several words is put together again with one space.
    QTest::newRow("other white space between words")
        << QStringLiteral("8  l/100 \t km   in\u00a0mpg") << QStringList {"l/100 km"}
        << QStringList {"mpg"};
    QTest::newRow("a sum") << QStringLiteral("5 ft 3 in in cm") << QStringList {"ft", "in"}
                           << QStringList {"cm"};
    // Blanks around a comma belong to neither name, and the last target follows its comma
    // directly.
    QTest::newRow("targets around commas")
        << QStringLiteral("1 mi in km ,  nautical   miles,m") << QStringList {"mi"}
        << QStringList {"km", "nautical miles", "m"};
}

// The names are copies, joined by single spaces, whether the words stood one space apart in
// the text or not.
void tst_Query::namesAsTyped()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sourceNames);
    QFETCH(QStringList, targetNames);

    Query query = m_converter.parse(text, QLocale::c());
    text.fill(QLatin1Char('x'));
    QVERIFY2(query.isValid(), qPrintable(query.errorText()));
    QCOMPARE(query.sourceNames(), sourceNames);
    QCOMPARE(query.targetNames(), targetNames);
    QCOMPARE(query.sourceUnits().size(), sourceNames.size());
    QCOMPARE(query.targetUnits().size(), targetNames.size());
}

// Query is passed around by value, so copies, moves and assignments have to leave objects that can
// still be asked.
void tst_Query::sharedAndMovedQueries()
{
    // A query that was never parsed looks like the parse of an empty text: MissingNumber and
    // nothing in it.
    const Query empty;
    QCOMPARE(empty.error(), Query::MissingNumber);
    QVERIFY(!empty.isValid());
    QVERIFY(empty.amounts().isEmpty() && empty.sourceNames().isEmpty());
    QVERIFY(!empty.value().isValid() && empty.results().isEmpty());

    Query query = m_converter.parse(QStringLiteral("5 kJ in kcal"), QLocale::c());
    const Query copy = query;
    QCOMPARE(copy.result(), query.result());
    // A moved-from query is still one that can be read.
    const Query moved = std::move(query);
    QCOMPARE(moved.result(), copy.result());
    // What a moved-from query holds is left open: it may still be the old query or be an empty
    // one. Both errors are accepted, but no third state.
    QVERIFY(query.error() == Query::NoError || query.error() == Query::MissingNumber);
    static_cast<void>(query.results());
    // Assigning to a moved-from query must work, first with an empty query and then with a full
    // one.
    query = empty;
    QCOMPARE(query.error(), Query::MissingNumber);
    query = moved;
    QCOMPARE(query.targetNames(), QStringList {QStringLiteral("kcal")});
}

// A query keeps what it needs of the converter that parsed it.
void tst_Query::queryOutlivesItsConverter()
{
    Query query;
    {
        // The converter dies at the closing brace. The results are asked for after that, so the
        // conversions must not need it: 5 ft 3 in = 160.02 cm, and the second target is still the
        // metre.
        const Converter converter;
        query = converter.parse(QStringLiteral("5 ft 3 in in cm, m"), QLocale::c());
    }
    QVERIFY(query.isValid());
    QCOMPARE(symbolsOf(query.sourceUnits()), QStringList({"ft", "in"}));
    QCOMPARE(query.results().size(), 2);
    QVERIFY(qAbs(query.result(0).number() - 160.02) < 1e-9);
    QCOMPARE(query.result(1).unit().symbol(), QStringLiteral("m"));
}

// Numbers are read in C first, then in the locale given.
void tst_Query::germanNumbers()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const Query comma = m_converter.parse(QStringLiteral("1,5 km in m"), german);
    QVERIFY(comma.isValid());
    QCOMPARE(comma.amounts().first(), 1.5);
    // Decimal comma, exponent and a glued name together: "2,5e3" is 2500 in German and "m" is the
    // unit.
    const Query glued = m_converter.parse(QStringLiteral("2,5e3m km"), german);
    QVERIFY(glued.isValid());
    QCOMPARE(glued.amounts().first(), 2500.0);
    const Query point = m_converter.parse(QStringLiteral("1.5 km in m"), german);
    QCOMPARE(point.amounts().value(0), 1.5);
    // In C, "1,5" is no number: its comma would group digits.
    const Query inC = m_converter.parse(QStringLiteral("1,5 km in m"), QLocale::c());
    // Two outcomes are fine in C, a refusal or another number. What must not happen is that the
    // comma is taken for a decimal point.
    QVERIFY(!inC.isValid() || inC.amounts().first() != 1.5);
}

// Amounts as people write them, each typed in a locale, with the answer the published
// definitions give (NIST SP 811: 1 in = 25.4 mm, 1 ft = 0.3048 m, the US customary cup
// 236.5882365 ml), or the refusal.
void tst_Query::numbersAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<qreal>("amount");
    // The first result, or the sum's without targets; NaN for a refusal.
    QTest::addColumn<qreal>("number");

    const QLocale c = QLocale::c();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const qreal cupInMl = 236.5882365;
    // The amount is that of the first summand alone, while the number is the whole answer. For "1
    // ft 1/2 in in mm" they are 1 and 12.5 * 25.4 = 317.5.
    const auto good = [](const char *what, const QString &text, const QLocale &locale, qreal amount,
                         qreal number) {
        QTest::addRow("%s: %s (%s)", what, qPrintable(text), qPrintable(locale.name()))
            << text << locale << Query::NoError << QString() << amount << number;
    };
    const auto bad = [](const char *what, const QString &text, const QLocale &locale,
                        const QString &errorText) {
        QTest::addRow("%s: %s (%s)", what, qPrintable(text), qPrintable(locale.name()))
            << text << locale << Query::BadNumber << errorText << qreal(qQNaN()) << qreal(qQNaN());
    };

    good("a fraction", QStringLiteral("1/2 cup to ml"), c, 0.5, cupInMl / 2);
    good("a fraction of inches", QStringLiteral("3/8 inch in mm"), english, 0.375, 9.525);
    // A whole number followed by a fraction is one amount and not two: "1 1/2 cups" is 1.5 cups.
    // Read as two amounts, the first would be left without a unit.
    good("a mixed number", QStringLiteral("1 1/2 cups in ml"), c, 1.5, cupInMl * 1.5);
    good("a mixed number of feet", QStringLiteral("2 1/4 ft in in"), german, 2.25, 27);
    good("a fraction glued to its unit", QStringLiteral("1/2cup ml"), c, 0.5, cupInMl / 2);
    // The unit starts directly after the denominator: 1.75 * 25.4 = 44.45.
    good("a mixed number glued to its unit", QStringLiteral("1 3/4in mm"), c, 1.75, 44.45);
    good("a negative fraction", QStringLiteral("-3/4 in in mm"), c, -0.75, -19.05);
    // The sign covers the whole mixed number: -(1 + 1/2) = -1.5 and so -38.1 mm. Adding the half
    // to -1 would give -0.5.
    good("a negative mixed number", QStringLiteral("-1 1/2 in in mm"), c, -1.5, -38.1);
    good("a fraction in a sum", QStringLiteral("1 ft 1/2 in in mm"), c, 1, 317.5);
    // After "1 ft" the next "1" opens a mixed number, so the sum is 12 in + 1.5 in = 13.5 in, and
    // 13.5 * 25.4 = 342.9.
    good("a mixed number in a sum", QStringLiteral("1 ft 1 1/2 in in mm"), c, 1, 342.9);
    // There are two kinds of slash in this text: the one between digits makes the amount 0.5, the
    // one in "kg/m³" is a part of the unit's name. The next two rows have only the second kind.
    good("a fraction before a unit of a division", QStringLiteral("1/2 kg/m\u00b3 in g/l"), c, 0.5,
         0.5);
    good("a division of units after a number", QStringLiteral("5 kg/m\u00b3 in g/l"), c, 5, 5);
    good("a division of units glued", QStringLiteral("5kg/m\u00b3 in g/l"), c, 5, 5);
    // From here to the seven eighths the rows go through the one-character fractions U+00BC to
    // U+00BE and U+2150 to U+215E. Some are no finite binary or decimal fraction, so the expected
    // amount is written as a division, as in 1.0 / 7.
    good("one half", QStringLiteral("\u00bd cup in ml"), c, 0.5, cupInMl / 2);
    good("one quarter", QStringLiteral("\u00bc in in mm"), c, 0.25, 6.35);
    good("three quarters", QStringLiteral("\u00be in in mm"), english, 0.75, 19.05);
    good("one seventh", QStringLiteral("\u2150 ft in in"), c, 1.0 / 7, 12.0 / 7);
    good("one ninth", QStringLiteral("\u2151 ft in in"), c, 1.0 / 9, 12.0 / 9);
    good("one tenth", QStringLiteral("\u2152 in in mm"), c, 0.1, 2.54);
    good("one third", QStringLiteral("\u2153 cup in ml"), c, 1.0 / 3, cupInMl / 3);
    good("two thirds", QStringLiteral("\u2154 cup in ml"), c, 2.0 / 3, cupInMl * 2 / 3);
    good("one fifth", QStringLiteral("\u2155 in in mm"), c, 0.2, 5.08);
    good("two fifths", QStringLiteral("\u2156 in in mm"), c, 0.4, 10.16);
    good("three fifths", QStringLiteral("\u2157 in in mm"), c, 0.6, 15.24);
    good("four fifths", QStringLiteral("\u2158 in in mm"), c, 0.8, 20.32);
    good("one sixth", QStringLiteral("\u2159 ft in in"), c, 1.0 / 6, 2);
    good("five sixths", QStringLiteral("\u215a ft in in"), c, 5.0 / 6, 10);
    good("one eighth", QStringLiteral("\u215b in in mm"), c, 0.125, 3.175);
    good("three eighths", QStringLiteral("\u215c in in mm"), c, 0.375, 9.525);
    good("five eighths", QStringLiteral("\u215d in in mm"), c, 0.625, 15.875);
    good("seven eighths", QStringLiteral("\u215e in in mm"), c, 0.875, 22.225);
    // A vulgar fraction right after digits is added to them: "1½" is 1.5. The next row has a blank
    // in between and means the same.
    good("a whole number and a vulgar fraction", QStringLiteral("1\u00bd cup in ml"), c, 1.5,
         cupInMl * 1.5);
    good("a vulgar fraction apart", QStringLiteral("1 \u00bd cups in ml"), german, 1.5,
         cupInMl * 1.5);
    good("a vulgar fraction glued to its unit", QStringLiteral("\u00bdcup ml"), c, 0.5,
         cupInMl / 2);
    good("a negative vulgar fraction", QStringLiteral("-\u00bd in in mm"), c, -0.5, -12.7);

    // A zero denominator is refused while the number is read, so no infinity reaches the
    // conversion. In the row after it the whole number is left out of the error text: "1 1/0" is
    // reported as "1/0".
    bad("a zero denominator", QStringLiteral("1/0 cup in ml"), c, QStringLiteral("1/0"));
    bad("a zero denominator of a mixed number", QStringLiteral("1 1/0 cup"), c,
        QStringLiteral("1/0"));
    bad("a zero denominator in a sum", QStringLiteral("1 ft 1/0 in in mm"), c,
        QStringLiteral("1/0"));
    bad("two slashes", QStringLiteral("1//2 cup in ml"), c, QStringLiteral("1//2"));
    bad("two fractions", QStringLiteral("1/2/3 cup in ml"), c, QStringLiteral("1/2/3"));
    bad("no denominator", QStringLiteral("1/ cup"), c, QStringLiteral("1/"));
    bad("a decimal denominator", QStringLiteral("1/2.5 cup"), c, QStringLiteral("1/2.5"));
    bad("two vulgar fractions", QStringLiteral("\u00bd\u00bd cup"), c,
        QStringLiteral("\u00bd\u00bd"));
    // The denominator has 17 digits and is larger than 2^53 = 9007199254740992, above which a
    // double can no longer hold each whole number.
    bad("a denominator too long to be exact", QStringLiteral("1/12345678901234567 cup"), c,
        QStringLiteral("1/12345678901234567"));

    // Feet and inches marks directly after digits are a sum of feet and inches.
    good("feet and inches", QStringLiteral("5'10\" in cm"), c, 5, 177.8);
    // Primes, U+2032 and U+2033, work like the typewriter marks: 5 ft 10 in is 70 in, and 70 *
    // 2.54 = 177.8 cm.
    good("feet and inches in primes", QStringLiteral("5\u203210\u2033 in cm"), english, 5, 177.8);
    good("feet alone", QStringLiteral("6' in m"), c, 6, 1.8288);
    good("inches alone", QStringLiteral("10\" in mm"), c, 10, 254);
    good("decimal feet", QStringLiteral("5.5' in in"), c, 5.5, 66);
    // The minus covers the inches too: -(60 + 6) = -66. The first amount is -5, the feet as typed
    // with the sign.
    good("negative feet and inches", QStringLiteral("-5'6\" in in"), c, -5, -66);
    // Marked feet may follow an ordinary amount: 1 m and 5 ft are 100 + 152.4 = 252.4 cm.
    good("feet and inches in a sum", QStringLiteral("1 m 5' in cm"), c, 1, 252.4);
    good("feet and inches without a target", QStringLiteral("5'6\""), c, 5, 5.5);
    // The prime is also the sign of the arc minute. The target settles it: with "cm" it means
    // feet, 30 * 30.48 = 914.4, and with "°" in the next row it means minutes, 30 / 60 = 0.5.
    good("primes that only a length fits", QStringLiteral("30\u2032 in cm"), c, 30, 914.4);
    good("primes of an angle", QStringLiteral("30\u2032 in \u00b0"), c, 30, 0.5);
    // In arc minutes, 30.5; as feet and inches it would be 32.5 ft.
    good("primes without a target stay an angle", QStringLiteral("30\u2032 30\u2033"), c, 30, 30.5);
    bad("two apostrophes", QStringLiteral("5'' in cm"), c, QStringLiteral("5''"));
    // With an open foot mark the inches need their own mark. The "in" behind "5'10" is not taken
    // as one, and the error quotes the word up to the blank.
    bad("inches without their mark", QStringLiteral("5'10 in cm"), c, QStringLiteral("5'10"));
    bad("a unit after the marks", QStringLiteral("5'10\"cm"), c, QStringLiteral("5'10\"cm"));
    bad("marks of two kinds", QStringLiteral("5'10\u2033 in cm"), c, QStringLiteral("5'10\u2033"));

    // The locale given reads first; C reads only what it cannot.
    good("a German thousand", QStringLiteral("1.000 m in km"), german, 1000, 1);
    good("a German decimal comma", QStringLiteral("1,5 m in cm"), german, 1.5, 150);
    good("German grouping and comma", QStringLiteral("1.000,5 m in cm"), german, 1000.5, 100050);
    // In German a point groups three digits, so "1.000" is a thousand, while "1.5" is no German
    // number. C then reads it as one and a half, which gives 1500 m.
    good("a point the German locale cannot read", QStringLiteral("1.5 km in m"), german, 1.5, 1500);
    good("an English thousand", QStringLiteral("1,000 m in km"), english, 1000, 1);
    good("an English decimal point", QStringLiteral("1.5 km in m"), english, 1.5, 1500);
    good("English grouping and point", QStringLiteral("1,000.5 m in cm"), english, 1000.5, 100050);
    good("a German thousand glued", QStringLiteral("1.000m km"), german, 1000, 1);
    good("plain digits in German", QStringLiteral("1000 m in km"), german, 1000, 1);
}

// Uses a tighter limit than parse(), because the rows are built from exact definitions and not
// from six-digit factors.
void tst_Query::numbersAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(Query::Error, error);
    QFETCH(QString, errorText);
    QFETCH(qreal, amount);
    QFETCH(qreal, number);

    const Query query = m_converter.parse(text, locale);
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorText(), errorText);
    if (error != Query::NoError) {
        QVERIFY(!query.isValid());
        // A bad number anywhere empties the query: "1 ft 1/0 in" was fine up to the foot and still
        // has no amounts.
        QVERIFY(query.amounts().isEmpty());
        QVERIFY(!query.errorString().isEmpty());
        return;
    }
    QVERIFY(query.isValid());
    QVERIFY(!query.amounts().isEmpty());
    // The amount is read and not converted, so it may differ from the expected one by little more
    // than rounding, 1e-12 of its size. Results get 1e-9, since factors are multiplied in.
    QVERIFY2(qAbs(query.amounts().first() - amount) <= 1e-12 * qAbs(amount),
             qPrintable(QString::number(query.amounts().first(), 'g', 17)));
    // Without a target, the sum in its first unit.
    const qreal actual
        = query.results().isEmpty() ? query.value().number() : query.result().number();
    QVERIFY2(std::isfinite(actual) && qAbs(actual - number) <= 1e-9 * qAbs(number),
             qPrintable(QString::number(actual, 'g', 17)));
}

// Questions as people type them, and the separator words of the converter's language, with
// the answers the published definitions give (NIST SP 811: 1 mi = 1609.344 m, 1 ft = 12 in =
// 0.3048 m, 1 lb = 0.45359237 kg, the US cup 8 and the US liquid pint 16 fluid ounces, the
// tablespoon half a fluid ounce, the IT calorie 4.1868 J), or the refusal. The German rows run
// under the test catalogue, which translates the query words and few units.
void tst_Query::questions_data()
{
    QTest::addColumn<QByteArray>("language"); // empty for English
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("errorText");
    // The first target's symbol and the result in it; none and NaN for a refusal.
    QTest::addColumn<QString>("target");
    QTest::addColumn<qreal>("number");

    // An empty language stands for English and is shown as "en" in the tag, so that the same
    // question under two languages gives two different tags.
    const auto good
        = [](const char *language, const QString &text, const char *target, qreal number) {
              QTest::addRow("%s: %s", *language ? language : "en", qPrintable(text))
                  << QByteArray(language) << text << Query::NoError << QString()
                  << QString::fromUtf8(target) << number;
          };
    const auto bad = [](const char *language, const QString &text, Query::Error error,
                        const QString &errorText) {
        QTest::addRow("%s: %s", *language ? language : "en", qPrintable(text))
            << QByteArray(language) << text << error << errorText << QString() << qreal(qQNaN());
    };
    const qreal mile = 1609.344;
    const qreal cupInMl = 236.5882365;

    // A question is read the other way round: what is asked for is the target and what follows the
    // link word is the source, with "a" as one. So this is one cup in tablespoons: 8 fl oz at two
    // tablespoons each, 16.
    good("", QStringLiteral("how many tablespoons in a cup"), "tbsp", 16);
    good("", QStringLiteral("how many km is 26.2 miles"), "km", 26.2 * mile / 1000);
    good("", QStringLiteral("how many feet are in 2 miles"), "ft", 10560);
    // Neither the case of the question words nor a question mark at the end matters.
    good("", QStringLiteral("How many feet in a mile?"), "ft", 5280);
    good("", QStringLiteral("HOW MANY inches are there in one yard"), "in", 36);
    good("", QStringLiteral("how many fluid ounces in a pint"), "fl oz", 16);
    // The question mark may stand apart from the last word as well.
    good("", QStringLiteral("how many seconds in an hour ?"), "s", 3600);
    good("", QStringLiteral("how many ounces make a pound"), "oz", 16);
    good("", QStringLiteral("how many kg is 1 lb"), "kg", 0.45359237);
    good("", QStringLiteral("how much kcal is 5 kJ"), "kcal", 5 / 4.1868);
    // The units asked for may be a link word themselves.
    good("", QStringLiteral("how many in in a foot"), "in", 12);
    // The amounts of every query: fractions, mixed numbers, glued names, marks.
    good("", QStringLiteral("how many tablespoons in 1/4 cup"), "tbsp", 4);
    good("", QStringLiteral("how many ml in 1 1/2 cups"), "ml", cupInMl * 1.5);
    good("", QStringLiteral("how many feet in 2mi"), "ft", 10560);
    // The link word, then feet and inches in marks: the amount after "in" is read as in any other
    // query, 70 * 2.54 = 177.8.
    good("", QStringLiteral("how many cm in 5'10\""), "cm", 177.8);
    // A question mark ends any query.
    good("", QStringLiteral("5 km in mi?"), "mi", 5000 / mile);
    good("", QStringLiteral("5 km in mi ?"), "mi", 5000 / mile);

    bad("", QStringLiteral("how many zorks in a mile"), Query::UnknownUnit,
        QStringLiteral("zorks"));
    // No name is read across the words of the question: "sq" and "in" are no square inch.
    bad("", QStringLiteral("how many cm\u00b2 is 5 sq"), Query::UnknownUnit, QStringLiteral("sq"));
    bad("", QStringLiteral("how many cm\u00b3 are in a cu"), Query::UnknownUnit,
        QStringLiteral("cu"));
    bad("", QStringLiteral("how many feet in a zork"), Query::UnknownUnit, QStringLiteral("zork"));
    // Turned round, the query is one kilogram in feet. The target is the name that does not fit,
    // so "feet" is the text of the error although it was typed first.
    bad("", QStringLiteral("how many feet in a kg"), Query::IncompatibleUnits,
        QStringLiteral("feet"));
    // An amount without its unit is no mile, nor "2 in" read as inches.
    // The separator that the reading puts between the units is never quoted as typed.
    bad("", QStringLiteral("how many feet in 1 mile km"), Query::UnknownUnit,
        QStringLiteral("km feet"));
    // What was typed behind the mile ends up before the unit asked for, so "km" and "feet" meet in
    // one name that no unit has.
    bad("", QStringLiteral("how many feet in 1 mile in km"), Query::UnknownUnit,
        QStringLiteral("km feet"));
    // The inner "in" is left without a unit after it, so it is quoted as a separator that stands
    // last.
    bad("", QStringLiteral("how many in in 5 ft in"), Query::MissingUnit, QStringLiteral("in"));
    // "into" is no link word, so the text is no question but an ordinary query, and that one has
    // to begin with a number.
    bad("", QStringLiteral("how many cups into 1 gallon"), Query::MissingNumber, QString());
    bad("", QStringLiteral("how many feet in 2"), Query::MissingUnit, QString());
    // "a" already counts as the amount one, so what is missing here is the unit. In "how many feet
    // in mile" there is neither a number nor an article, and the number is missing.
    bad("", QStringLiteral("how many feet in a"), Query::MissingUnit, QString());
    bad("", QStringLiteral("how many feet"), Query::MissingNumber, QString());
    bad("", QStringLiteral("how many feet in mile"), Query::MissingNumber, QString());
    bad("", QStringLiteral("how many cups in 1/0 gallon"), Query::BadNumber, QStringLiteral("1/0"));
    bad("", QStringLiteral("how many feet in 1.2.3 miles"), Query::BadNumber,
        QStringLiteral("1.2.3"));
    bad("", QStringLiteral("?"), Query::MissingNumber, QString());
    // One question mark is taken off the end. A second one stays with the name, which is then
    // unknown.
    bad("", QStringLiteral("5 km in mi??"), Query::UnknownUnit, QStringLiteral("mi?"));
    // The German words are no English ones.
    bad("", QStringLiteral("5 km nach mi"), Query::UnknownUnit, QStringLiteral("nach mi"));
    // In English these words open no question, so the query fails for want of a number. The same
    // text is answered in the German rows below.
    bad("", QStringLiteral("wie viele m sind 3 ft"), Query::MissingNumber, QString());

    good("de", QStringLiteral("5 km nach mi"), "mi", 5000 / mile);
    good("de", QStringLiteral("5 km als mi"), "mi", 5000 / mile);
    good("de", QStringLiteral("5 km in mi"), "mi", 5000 / mile);
    // The words of the language come on top of the English ones: "to" and "how many" still work in
    // German.
    good("de", QStringLiteral("5 km to mi"), "mi", 5000 / mile);
    good("de", QStringLiteral("wie viele m sind 3 ft"), "m", 0.9144);
    good("de", QStringLiteral("Wie viel kcal sind 5 kJ?"), "kcal", 5 / 4.1868);
    good("de", QStringLiteral("wie viele min hat eine h"), "min", 60);
    // "in" has two roles here. After "Wie viele" it is the unit asked for, and after "sind" it
    // belongs to the link; "einem" counts as one.
    good("de", QStringLiteral("Wie viele in sind in einem ft?"), "in", 12);
    good("de", QStringLiteral("how many feet in a mile"), "ft", 5280);
    bad("de", QStringLiteral("wie viele zz sind 3 ft"), Query::UnknownUnit, QStringLiteral("zz"));
    bad("de", QStringLiteral("wie viele ft hat eine"), Query::MissingUnit, QString());
    // "zu" is not among the separators of the test catalogue, so it is taken as the first word of
    // a unit's name.
    bad("de", QStringLiteral("5 km zu mi"), Query::UnknownUnit, QStringLiteral("zu mi"));
}

void tst_Query::questions()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, errorText);
    QFETCH(QString, target);
    QFETCH(qreal, number);

    Query query;
    // English rows use the shared converter. A German row needs one that is made and used while
    // German is on, because a converter reads the question words once and then keeps them.
    if (language.isEmpty()) {
        query = m_converter.parse(text, QLocale::c());
    } else {
        QVERIFY(bindCatalogues(QUANTARO_TEST_LOCALE_DIR));
        useLanguage(language.constData());
        {
            // The converter lives only in this block, between the switch to German and the switch
            // back. The query leaves the block and is examined under English.
            const Converter converter;
            query = converter.parse(text, QLocale::c());
        }
        // The language and the catalogue directory are restored before the first comparison: a
        // comparison that fails returns at once and would leave German on for the tests that
        // follow.
        useLanguage(nullptr);
        QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));
    }
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorText(), errorText);
    // errorString() is asked for after English is back, so here it must just be there. Its wording
    // in both languages is the matter of errorStrings().
    if (error != Query::NoError) {
        QVERIFY(query.results().isEmpty());
        QVERIFY(!query.errorString().isEmpty());
        return;
    }
    QCOMPARE(query.targetUnits().size(), 1);
    QCOMPARE(query.targetUnits().first().symbol(), target);
    const qreal actual = query.result().number();
    QVERIFY2(std::isfinite(actual) && qAbs(actual - number) <= 1e-9 * qAbs(number),
             qPrintable(QString::number(actual, 'g', 17)));
}

// The words of the converter's language are read on its first query that needs them, and
// neither when it is made nor on every query.
void tst_Query::queryWordsReadOncePerConverter()
{
    QVERIFY(bindCatalogues(QUANTARO_TEST_LOCALE_DIR));
    useLanguage("de");
    // The counter is read at four points and the tests further down compare the readings. They are
    // taken first and judged later, so that the language is restored even if one is wrong.
    const quint64 beforeConverter = TranslatableText::lookupCount();
    const Converter converter;
    const quint64 made = TranslatableText::lookupCount();
    const Query first = converter.parse(QStringLiteral("wie viele m sind 3 ft"), QLocale::c());
    const quint64 afterFirst = TranslatableText::lookupCount();
    const Query second = converter.parse(QStringLiteral("wie viele ft sind 2 m"), QLocale::c());
    // A plain query with a German separator and no question: it shows that the separators were
    // read together with the question words.
    const Query third = converter.parse(QStringLiteral("5 km nach mi"), QLocale::c());
    const quint64 afterMore = TranslatableText::lookupCount();
    useLanguage(nullptr);
    QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));

    QVERIFY(first.isValid() && second.isValid() && third.isValid());
    QCOMPARE(made, beforeConverter);
    // Without this the last comparison would also pass if the counter did not move at all.
    QVERIFY(afterFirst > made);
    QCOMPARE(afterMore, afterFirst);
}

// Every rate below is one the euro's currencies were fixed at, per euro (Council Regulations
// (EC) No 2866/98 and after), so no table is needed.
void tst_Query::currencySigns_data()
{
    addQueryColumns();
    const QLocale c = QLocale::c();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale australia(QLocale::English, QLocale::Australia);
    const QLocale canada(QLocale::English, QLocale::Canada);
    const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
    const QLocale japan(QLocale::Japanese, QLocale::Japan);
    const QLocale china(QLocale::Chinese, QLocale::China);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString eur = QStringLiteral("EUR");
    const QString dem = QStringLiteral("DEM");
    // The tail of the expected message: the candidates in their order, each with symbol, name and
    // category. The check looks for this text as a whole, so the order of the currencies counts
    // too.
    const QString dollars = QStringLiteral(
        ": USD (US dollars, Currency), AUD (Australian dollars, Currency), CAD (Canadian "
        "dollars, Currency), HKD (Hong Kong dollars, Currency), MXN (Mexican pesos, Currency), "
        "NZD (New Zealand dollars, Currency), SGD (Singapore dollars, Currency)");
    const QString yen
        = QStringLiteral(": JPY (Japanese yen, Currency), CNY (Chinese yuan, Currency)");

    // "€" is the euro's alone, "£" the pound sterling's, "₧" the peseta's.
    addAnswer("a sign before the amount", QStringLiteral("\u20ac10 in DEM"), c, eur, dem, 19.5583);
    addAnswer("a sign after the amount", QStringLiteral("10 \u20ac in DEM"), c, eur, dem, 19.5583);
    addAnswer("a sign glued after", QStringLiteral("10\u20ac in DEM"), c, eur, dem, 19.5583);
    // The fixed rates are units per euro, so going to the euro divides: 50000 / 166.386 is about
    // 300.51.
    addAnswer("a sign as the target", QStringLiteral("50000 pesetas in \u20ac"), c,
              QStringLiteral("ESP"), eur, 50000 / 166.386);
    addAnswer("a sign before a decimal amount", QStringLiteral("\u20ac2.5 DEM"), c, eur, dem,
              2.5 * 1.95583);
    // The sign is taken off first and the rest is read as a German number, with a point for
    // grouping and a comma for decimals: 1000.5.
    addAnswer("a sign before a German amount", QStringLiteral("\u20ac1.000,5 in DEM"), german, eur,
              dem, 1000.5 * 1.95583);
    addAnswer("the peseta's sign before the amount", QStringLiteral("\u20a71000 in EUR"), c,
              QStringLiteral("ESP"), eur, 1000 / 166.386);
    // The sign may stand before each amount of a sum: 10 and 5 make 15 EUR, times 1.95583.
    addAnswer("signs in a sum", QStringLiteral("\u20ac10 \u20ac5 in DEM"), c, eur, dem,
              15 * 1.95583);
    // The pound has no fixed rate to the euro, so NaN is passed: the two units are checked and the
    // answer must be NoRate.
    addAnswer("the pound's sign", QStringLiteral("\u00a33 in EUR"), c, QStringLiteral("GBP"), eur,
              qQNaN());
    // "$" and "¥" are the locale's own currency where it writes that with them.
    addAnswer("a dollar in the US", QStringLiteral("$5 in \u20ac"), us, QStringLiteral("USD"), eur,
              qQNaN());
    // The same text as in the row before, in another locale: the dollar is now the Australian one.
    addAnswer("a dollar in Australia", QStringLiteral("$5 in \u20ac"), australia,
              QStringLiteral("AUD"), eur, qQNaN());
    addAnswer("a dollar after the amount in Canada", QStringLiteral("5 $ in EUR"), canada,
              QStringLiteral("CAD"), eur, qQNaN());
    addAnswer("a dollar as the target in the US", QStringLiteral("100 DEM in $"), us, dem,
              QStringLiteral("USD"), qQNaN());
    addAnswer("a yen in Japan", QStringLiteral("\u00a5500 in EUR"), japan, QStringLiteral("JPY"),
              eur, qQNaN());
    addAnswer("a yuan in China", QStringLiteral("\u00a5500 in EUR"), china, QStringLiteral("CNY"),
              eur, qQNaN());
    // Elsewhere they name no one currency: the query lists the candidates.
    addRefusal("a dollar under C", QStringLiteral("$5 in \u20ac"), c, Query::AmbiguousUnit,
               QStringLiteral("$"), dollars);
    addRefusal("a dollar after the amount under C", QStringLiteral("5 $ in \u20ac"), c,
               Query::AmbiguousUnit, QStringLiteral("$"), dollars);
    // British English writes its own currency with another sign, so "$" stays open there, as in
    // Germany and in C.
    addRefusal("a dollar as the target in Britain", QStringLiteral("5 GBP in $"), britain,
               Query::AmbiguousUnit, QStringLiteral("$"), dollars);
    addRefusal("a dollar in Germany", QStringLiteral("$5 in EUR"), german, Query::AmbiguousUnit,
               QStringLiteral("$"), dollars);
    addRefusal("a yen sign under C", QStringLiteral("\u00a5500 in EUR"), c, Query::AmbiguousUnit,
               QStringLiteral("\u00a5"), yen);
    addRefusal("a yen sign in the US", QStringLiteral("500 \u00a5 in EUR"), us,
               Query::AmbiguousUnit, QStringLiteral("\u00a5"), yen);
    // A sign is no number, and a number needs one directly after the sign.
    addRefusal("a sign alone", QStringLiteral("\u20ac in DEM"), c, Query::MissingNumber, QString(),
               QStringLiteral("missing number"));
    // The sign has to touch its number. With a blank between, the text does not begin with an
    // amount, and the missing number is reported before any unit.
    addRefusal("a sign apart from the amount", QStringLiteral("\u20ac 10 in DEM"), c,
               Query::MissingNumber, QString(), QStringLiteral("missing number"));
    addRefusal("a sign of no currency", QStringLiteral("#10 in DEM"), c, Query::MissingNumber,
               QString(), QStringLiteral("missing number"));
    // "°" is the symbol of a unit but no currency sign. Standing before the amount is a right of
    // currency signs alone, or "°10" would be an angle.
    addRefusal("a unit's symbol before the amount", QStringLiteral("\u00b010 in rad"), c,
               Query::MissingNumber, QString(), QStringLiteral("missing number"));
}

void tst_Query::currencySigns()
{
    // A null category means that the build has no currencies. The rows are then reported as
    // skipped and not as failed.
    if (m_converter.category(CurrencyCategory).isNull())
        QSKIP("no currency category in this build");
    checkQuery(m_converter);
}

void tst_Query::currencyWords_data()
{
    addQueryColumns();
    const QLocale c = QLocale::c();
    const QString eur = QStringLiteral("EUR");
    addAnswer("pesetas", QStringLiteral("50000 pesetas in euros"), c, QStringLiteral("ESP"), eur,
              50000 / 166.386);
    // From the euro the fixed rate is the answer itself: 1 EUR is 166.386 ESP.
    addAnswer("a peseta", QStringLiteral("1 euro in peseta"), c, eur, QStringLiteral("ESP"),
              166.386);
    addAnswer("Spanish pesetas", QStringLiteral("166.386 Spanish pesetas in euro"), c,
              QStringLiteral("ESP"), eur, 1);
    addAnswer("marks", QStringLiteral("100 marks in euros"), c, QStringLiteral("DEM"), eur,
              100 / 1.95583);
    addAnswer("a mark", QStringLiteral("1 euro in mark"), c, eur, QStringLiteral("DEM"), 1.95583);
    addAnswer("schillings", QStringLiteral("1 euro in schillings"), c, eur, QStringLiteral("ATS"),
              13.7603);
    addAnswer("guilders", QStringLiteral("1 euro in guilders"), c, eur, QStringLiteral("NLG"),
              2.20371);
    addAnswer("markkas", QStringLiteral("1 euro in markkas"), c, eur, QStringLiteral("FIM"),
              5.94573);
    addAnswer("lire", QStringLiteral("1000 lire in euros"), c, QStringLiteral("ITL"), eur,
              1000 / 1936.27);
    addAnswer("escudos", QStringLiteral("1 euro in escudos"), c, eur, QStringLiteral("PTE"),
              200.482);
    addAnswer("drachmas", QStringLiteral("1 euro in drachmas"), c, eur, QStringLiteral("GRD"),
              340.75);
    addAnswer("tolars", QStringLiteral("1 euro in tolars"), c, eur, QStringLiteral("SIT"), 239.64);
    addAnswer("liri", QStringLiteral("1 euro in liri"), c, eur, QStringLiteral("MTL"), 0.4293);
    addAnswer("leva", QStringLiteral("1 euro in leva"), c, eur, QStringLiteral("BGN"), 1.95583);
    addAnswer("kroons", QStringLiteral("1 euro in kroons"), c, eur, QStringLiteral("EEK"), 15.6466);
    addAnswer("litai", QStringLiteral("1 euro in litai"), c, eur, QStringLiteral("LTL"), 3.4528);
    addAnswer("lati", QStringLiteral("1 euro in lati"), c, eur, QStringLiteral("LVL"), 0.702804);
    addAnswer("kunas", QStringLiteral("1 euro in kunas"), c, eur, QStringLiteral("HRK"), 7.5345);
    // These currencies have no fixed rate, so just the reading of the word is checked: the right
    // unit, and NoRate for the number.
    addAnswer("yen", QStringLiteral("500 yen in EUR"), c, QStringLiteral("JPY"), eur, qQNaN());
    addAnswer("yuan", QStringLiteral("500 yuan in EUR"), c, QStringLiteral("CNY"), eur, qQNaN());
    addAnswer("roubles", QStringLiteral("500 roubles in EUR"), c, QStringLiteral("RUB"), eur,
              qQNaN());
    addAnswer("rupees", QStringLiteral("500 rupees in EUR"), c, QStringLiteral("INR"), eur,
              qQNaN());
    // A word that several currencies share names none of them.
    addRefusal("francs", QStringLiteral("100 francs in euros"), c, Query::UnknownUnit,
               QStringLiteral("francs"), QStringLiteral("unknown unit 'francs'"));
    addRefusal("dollars", QStringLiteral("100 dollars in euros"), c, Query::UnknownUnit,
               QStringLiteral("dollars"), QStringLiteral("unknown unit 'dollars'"));
    // A shared word is treated unlike a shared sign: "$" is reported as ambiguous with its
    // candidates, while "krone" is an unknown unit.
    addRefusal("krone", QStringLiteral("100 EUR in krone"), c, Query::UnknownUnit,
               QStringLiteral("krone"), QStringLiteral("unknown unit 'krone'"));
    // Only the bare singular is shared. "lire" and "liri" in the rows above each name one
    // currency.
    addRefusal("lira", QStringLiteral("100 EUR in lira"), c, Query::UnknownUnit,
               QStringLiteral("lira"), QStringLiteral("unknown unit 'lira'"));
}

void tst_Query::currencyWords()
{
    if (m_converter.category(CurrencyCategory).isNull())
        QSKIP("no currency category in this build");
    checkQuery(m_converter);
}

// NIST SP 811, appendix B: 1 mi = 1.609344 km, 1 gal (US) = 3.785411784 l, 1 gal (UK) =
// 4.54609 l, 1 fl oz (US) = 29.5735295625 ml; a pint is an eighth of its gallon.
void tst_Query::qualifiedNames_data()
{
    addQueryColumns();
    const QLocale c = QLocale::c();
    // The litres in a gallon over the kilometres in a mile, times 100: about 282.48. Since l/100
    // km and mpg are reciprocals, one constant serves both directions: 40 mpg is 282.48 / 40 =
    // 7.062 l/100 km, and 7.062 l/100 km is 40 mpg.
    const qreal ukMpg = 100 * 4.54609 / 1.609344;
    const qreal usMpg = 100 * 3.785411784 / 1.609344;
    const QString perHundredKm = QStringLiteral("l/100 km");
    const QString ukMpgSymbol = QStringLiteral("mpg (imperial)");
    const QString l = QStringLiteral("l");
    const QString ml = QStringLiteral("ml");
    addAnswer("UK after the name", QStringLiteral("40 mpg UK to l/100km"), c, ukMpgSymbol,
              perHundredKm, ukMpg / 40);
    addAnswer("UK before the name", QStringLiteral("40 UK mpg in l/100 km"), c, ukMpgSymbol,
              perHundredKm, ukMpg / 40);
    addAnswer("imperial after the name", QStringLiteral("40 mpg imperial in l/100 km"), c,
              ukMpgSymbol, perHundredKm, ukMpg / 40);
    addAnswer("UK in lower case", QStringLiteral("40 uk mpg in l/100 km"), c, ukMpgSymbol,
              perHundredKm, ukMpg / 40);
    // The qualifier is accepted even where the plain name already means the US unit: the symbol
    // found is "mpg" without an addition.
    addAnswer("US with a name only a US unit has", QStringLiteral("40 US mpg in l/100 km"), c,
              QStringLiteral("mpg"), perHundredKm, usMpg / 40);
    // The reverse of the first row: 7.0620234 was its answer, so this one comes out at about 40.
    addAnswer("UK as the target", QStringLiteral("7.0620234 l/100 km in mpg UK"), c, perHundredKm,
              ukMpgSymbol, ukMpg / 7.0620234);
    addAnswer("an imperial gallon", QStringLiteral("1 gallon imperial in l"), c,
              QStringLiteral("gal (imperial)"), l, 4.54609);
    addAnswer("a UK gallon", QStringLiteral("1 gallon UK in l"), c,
              QStringLiteral("gal (imperial)"), l, 4.54609);
    addAnswer("a US gallon", QStringLiteral("1 gallon US in l"), c, QStringLiteral("gal (US)"), l,
              3.785411784);
    // A pint is an eighth of its gallon: 4546.09 ml / 8 = 568.26 ml. As a target the same relation
    // gives 8 / 4.54609 pints to the litre.
    addAnswer("a UK pint after", QStringLiteral("1 pint UK in ml"), c,
              QStringLiteral("pt (imperial)"), ml, 4.54609e3 / 8);
    addAnswer("UK pints as the target", QStringLiteral("1 l in pints UK"), c, l,
              QStringLiteral("pt (imperial)"), 8 / 4.54609);
    addAnswer("US pints as the target", QStringLiteral("1 l in pints US"), c, l,
              QStringLiteral("pt (US)"), 8 / 3.785411784);
    // Whatever its symbol, the unit of "US fluid ounce".
    addAnswer("a US fluid ounce", QStringLiteral("1 US fl oz in ml"), c,
              m_converter.unit(QStringLiteral("US fluid ounce")).symbol(), ml, 29.5735295625);
    // The tonne is metric by itself, so the qualifier agrees with the unit and changes nothing,
    // before the name or after it.
    addAnswer("a metric tonne", QStringLiteral("1 metric tonne in kg"), c, QStringLiteral("t"),
              QStringLiteral("kg"), 1000);
    addAnswer("a tonne metric", QStringLiteral("1 tonne metric in kg"), c, QStringLiteral("t"),
              QStringLiteral("kg"), 1000);
    // Each name of a sum may have its qualifier. One gallon and an eighth of one are 9/8 gallons.
    addAnswer("a qualified name in a sum", QStringLiteral("1 gallon UK 1 pint UK in l"), c,
              QStringLiteral("gal (imperial)"), l, 4.54609 * 9 / 8);
    // A qualifier never picks a unit it does not name.
    addRefusal("a UK metre", QStringLiteral("1 UK metre in m"), c, Query::UnknownUnit,
               QStringLiteral("UK metre"), QStringLiteral("unknown unit 'UK metre'"));
    // "mile" alone is known, but its unit is not metric. Dropping the qualifier and answering for
    // the ordinary mile would be a wrong answer, so the whole name is refused.
    addRefusal("a metric mile", QStringLiteral("1 metric mile in km"), c, Query::UnknownUnit,
               QStringLiteral("metric mile"), QStringLiteral("unknown unit 'metric mile'"));
    // A qualifier behind the name that does not fit is not joined to it. "tonne" is read, and the
    // words after it are looked up as the next name.
    addRefusal("a US tonne", QStringLiteral("1 tonne US in kg"), c, Query::UnknownUnit,
               QStringLiteral("US in kg"), QStringLiteral("unknown unit 'US in kg'"));
    addRefusal("an imperial cup", QStringLiteral("1 imperial cup in ml"), c, Query::UnknownUnit,
               QStringLiteral("imperial cup"), QStringLiteral("unknown unit 'imperial cup'"));
}

void tst_Query::qualifiedNames()
{
    checkQuery(m_converter);
}

void tst_Query::perInNames_data()
{
    addQueryColumns();
    const QLocale c = QLocale::c();
    const QString kmh = QStringLiteral("km/h");
    // The unit before "per" may be in the singular after any number. The two names are put
    // together to the unit of their quotient, km/h.
    addAnswer("kilometres per hour", QStringLiteral("100 kilometre per hour in m/s"), c, kmh,
              QStringLiteral("m/s"), 100 / 3.6);
    addAnswer("kilometres per hour in miles", QStringLiteral("100 kilometres per hour in mph"), c,
              kmh, QStringLiteral("mph"), 100 / 1.609344);
    addAnswer("as the target", QStringLiteral("60 mph in kilometres per hour"), c,
              QStringLiteral("mph"), kmh, 60 * 1.609344);
    // Symbols can be joined by "per" as well as words: 10 * 0.3048 = 3.048 m/s.
    addAnswer("symbols", QStringLiteral("10 ft per s in m/s"), c, QStringLiteral("ft/s"),
              QStringLiteral("m/s"), 3.048);
    addAnswer("miles per gallon", QStringLiteral("30 miles per gallon in l/100 km"), c,
              QStringLiteral("mpg"), QStringLiteral("l/100 km"), 100 * 3.785411784 / 1.609344 / 30);
    // A qualifier inside the quotient belongs to the gallon and selects the imperial unit: 100 *
    // 4.54609 / 1.609344 / 30 is about 9.42.
    addAnswer("miles per UK gallon", QStringLiteral("30 miles per UK gallon in l/100 km"), c,
              QStringLiteral("mpg (imperial)"), QStringLiteral("l/100 km"),
              100 * 4.54609 / 1.609344 / 30);
    addAnswer("kilograms per cubic metre", QStringLiteral("1000 kilograms per cubic metre in g/ml"),
              c, QStringLiteral("kg/m\u00b3"), QStringLiteral("g/ml"), 1);
    // No unit is the quotient: no name is made up.
    addRefusal("per twice", QStringLiteral("1 m per s per s in m/s"), c, Query::UnknownUnit,
               QStringLiteral("per s in m/s"), QStringLiteral("unknown unit"));
    // Both names are lengths and no unit is their quotient. The kilometre is then read alone, and
    // the rest from "per" on is what no unit is called.
    addRefusal("no unit of the quotient", QStringLiteral("1 kilometre per metre in m/s"), c,
               Query::UnknownUnit, QStringLiteral("per metre in m/s"),
               QStringLiteral("unknown unit"));
    // "per" needs a unit before it. Here just the amount stands there.
    addRefusal("per alone", QStringLiteral("1 per hour in m/s"), c, Query::UnknownUnit,
               QStringLiteral("per hour"), QStringLiteral("unknown unit"));
}

void tst_Query::perInNames()
{
    checkQuery(m_converter);
}

void tst_Query::match_data()
{
    // A row tells by which step a name has to be found: exactly, in its normal form, ignoring
    // case, or with blanks left out. The symbol is empty where nothing is found, as that of a
    // default Unit is.
    QTest::addColumn<QString>("text");
    QTest::addColumn<MatchKind>("kind");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("exact") << QStringLiteral("kJ") << MatchKind::Exact << QStringLiteral("kJ");
    // Two units have this name. match() picks one, the same that Converter::unit() picks, and does
    // not report the tie.
    QTest::newRow("exact, shared name resolved")
        << QStringLiteral("ms") << MatchKind::Exact << QStringLiteral("ms");
    QTest::newRow("exact symbol that no synonym lists")
        << QStringLiteral("J/mol") << MatchKind::Exact << QStringLiteral("J/mol");
    QTest::newRow("exact, b for bit")
        << QStringLiteral("Gb") << MatchKind::Exact << QStringLiteral("Gbit");
    QTest::newRow("greek mu for the micro sign")
        << QStringLiteral("\u03bcm") << MatchKind::Normalised << QStringLiteral("\u00b5m");
    // The ohm sign, U+2126, and the Greek capital omega, U+03A9, are one character in normal form.
    QTest::newRow("ohm sign for omega")
        << QStringLiteral("k\u2126") << MatchKind::Normalised << QStringLiteral("k\u03a9");
    // Full-width letters become plain ones in Unicode's compatibility form, and the case is kept:
    // this is "kJ", not "KJ".
    QTest::newRow("full-width letters")
        << QStringLiteral("\uff4b\uff2a") << MatchKind::Normalised << QStringLiteral("kJ");
    QTest::newRow("case") << QStringLiteral("KJ") << MatchKind::CaseFolded << QStringLiteral("kJ");
    // Two steps are needed: the capital Greek mu and the "M" become small letters, and the mu then
    // has to meet the micro sign of the symbol.
    QTest::newRow("case, after normalising")
        << QStringLiteral("\u039cM") << MatchKind::CaseFolded << QStringLiteral("\u00b5m");
    QTest::newRow("case, several words")
        << QStringLiteral("Nautical Miles") << MatchKind::CaseFolded << QStringLiteral("nmi");
    QTest::newRow("mixed case, K for kilo")
        << QStringLiteral("Kg") << MatchKind::CaseFolded << QStringLiteral("kg");
    QTest::newRow("mixed case, a word name")
        << QStringLiteral("KiloJoule") << MatchKind::CaseFolded << QStringLiteral("kJ");
    QTest::newRow("spaces left out")
        << QStringLiteral("l/100km") << MatchKind::SpacesRemoved << QStringLiteral("l/100 km");
    // The last and loosest step: the blank of "nautical mile" is left out and the case ignored at
    // once.
    QTest::newRow("spaces and case")
        << QStringLiteral("NAUTICALMILE") << MatchKind::SpacesRemoved << QStringLiteral("nmi");

    // What no step finds.
    QTest::newRow("empty") << QString() << MatchKind::NoMatch << QString();
    QTest::newRow("blank") << QStringLiteral(" ") << MatchKind::NoMatch << QString();
    // match() does not trim. Cutting a text into words is done before, while a query is parsed.
    QTest::newRow("surrounding blanks")
        << QStringLiteral(" kJ ") << MatchKind::NoMatch << QString();
    QTest::newRow("a typo") << QStringLiteral("kJJ") << MatchKind::NoMatch << QString();
    QTest::newRow("case of several units")
        << QStringLiteral("MS") << MatchKind::NoMatch << QString();
    // Ignoring case this is the millibar's "mb" as well as the megabyte's "MB", so none is chosen.
    QTest::newRow("case of units of two categories")
        << QStringLiteral("mB") << MatchKind::NoMatch << QString();
    // A capital M typed before "bar" says mega. Folding it to the millibar would be wrong by a
    // factor of 1e9, so a mixed-case symbol like this one is not folded.
    QTest::newRow("mixed case, M for milli")
        << QStringLiteral("Mbar") << MatchKind::NoMatch << QString();
    QTest::newRow("mixed case, N for nano")
        << QStringLiteral("Nm") << MatchKind::NoMatch << QString();
    QTest::newRow("mixed case, g for giga")
        << QStringLiteral("gB") << MatchKind::NoMatch << QString();
    // Blanks may be missing from a typed name, but extra ones are not ignored: "K W" does not
    // become "kW".
    QTest::newRow("spaces the name lacks")
        << QStringLiteral("K W") << MatchKind::NoMatch << QString();
    // The string has three characters, the middle one being U+0000. It must not end the name early
    // or be dropped on the way to "kJ".
    QTest::newRow("a control character")
        << QStringLiteral("k\u0000J") << MatchKind::NoMatch << QString();
}

void tst_Query::match()
{
    QFETCH(QString, text);
    QFETCH(MatchKind, kind);
    QFETCH(QString, symbol);

    const UnitMatch found = m_converter.match(text);
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.isValid(), kind != MatchKind::NoMatch);
    // For a row without a match this compares the symbol of a null unit with the empty string.
    QCOMPARE(found.unit.symbol(), symbol);
    // The exact lookups stay exact.
    if (kind != MatchKind::Exact)
        QVERIFY(m_converter.unit(text).isNull());
    else
        QCOMPARE(found.unit, m_converter.unit(text));
}

void tst_Query::caseIsReadAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("source");
    QTest::addColumn<qreal>("number");

    // Numbers from NIST SP 811, appendix B: 1 kcal (IT) = 4186.8 J, 1 mi = 1609.344 m,
    // 1 mbar = 100 Pa, 1 nmi = 1852 m, 1 km/h = 1000/3600 m/s.
    const auto answer = [](const char *name, const char *text, const char *source, qreal number) {
        // The texts are narrow literals, so they are converted from UTF-8. The tag is the name
        // alone and has to be different in each row.
        QTest::newRow(name) << QString::fromUtf8(text) << Query::NoError
                            << QString::fromUtf8(source) << number;
    };
    const auto refusal = [](const char *name, const char *text, Query::Error error) {
        QTest::newRow(name) << QString::fromUtf8(text) << error << QString() << qreal(0);
    };
    // All lower or all upper case folds where one unit has the letters.
    answer("kj", "2 kj in J", "kJ", 2000);
    answer("km/h", "36 km/h in m/s", "km/h", 10);
    answer("KJ", "2 KJ in J", "kJ", 2000);
    answer("KM", "3 KM in m", "km", 3000);
    answer("MBAR", "5 MBAR in Pa", "mbar", 500);
    answer("KCAL", "1 KCAL in J", "kcal", 4186.8);
    // The millimetre and the megametre differ in case alone, so capitals cannot tell which is
    // meant.
    refusal("MM: mm and Mm", "1 MM in m", Query::AmbiguousUnit);
    // Mixed case folds to a word name...
    answer("Miles", "2 Miles in m", "mi", 3218.688);
    answer("KiloJoule", "3 KiloJoule in J", "kJ", 3000);
    answer("Nautical Miles", "1 Nautical Miles in m", "nmi", 1852);
    // ... and to a symbol only where the letters it changes mean nothing else: no prefix is K.
    answer("Kg", "2 Kg in g", "kg", 2000);
    // Changing the "K" is harmless for the reading, since no unit prefix is a capital K: 36 km/h =
    // 10 m/s.
    answer("Km/h", "36 Km/h in m/s", "km/h", 10);
    answer("Kcal", "1 Kcal in J", "kcal", 4186.8);
    // Mega, newton, siemens, bit and henry are not the letters' other case.
    refusal("Mbar is not the millibar", "5 Mbar in Pa", Query::UnknownUnit);
    // "N" is the newton, so "Nm" looks like a torque. Answering in nanometres would turn one
    // quantity into another.
    refusal("Nm is not the nanometre", "40 Nm in J", Query::UnknownUnit);
    refusal("mS is not the millisecond", "1 mS in s", Query::UnknownUnit);
    // Gb and Mb are the gigabit and the megabit as typed: 1 Gbit = 125 MB (IEC 80000-13).
    answer("Gb is the gigabit", "1 Gb to MB", "Gbit", 125);
    // A small b is the bit: 100 Mbit over 8 are 12.5 MB.
    answer("Mb is the megabit", "100 Mb in MB", "Mbit", 12.5);
    refusal("gB is not the gigabyte", "1 gB to MB", Query::UnknownUnit);
    refusal("kWH", "1 kWH in J", Query::UnknownUnit);
    // Changing the first letter alone would give the kilowatt-hour, but as typed the name is
    // refused, unlike "Kg" and "Km/h" above.
    refusal("KWh, no such unit", "1 KWh in J", Query::UnknownUnit);
    // PS is the metric horsepower as typed, 735.49875 W (NIST SP 811), not the picosecond or
    // the petasecond it would fold to.
    answer("PS", "110 PS in kW", "PS", 80.9048625);
    // The target is read by the same rule.
    refusal("target Mbar", "5 Pa in Mbar", Query::UnknownUnit);
    // The target is typed with the capital K and read as the kilogram, while the source symbol
    // checked is the gram: 500 g = 0.5 kg.
    answer("target Kg", "500 g in Kg", "g", 0.5);
}

void tst_Query::caseIsReadAsTyped()
{
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, source);
    QFETCH(qreal, number);

    const Query query = m_converter.parse(text, QLocale::c());
    QCOMPARE(query.error(), error);
    if (error != Query::NoError) {
        QVERIFY(!query.result().isValid());
        QVERIFY(!query.errorString().isEmpty());
        return;
    }
    // The rounded factor just fits the limit below: 36 * 0.277778 = 10.000008, which is 8e-6 off,
    // and 1e-6 of 10 is 1e-5.
    QCOMPARE(symbolsOf(query.sourceUnits()), QStringList {source});
    // The velocity category defines km/h as 0.277778 m/s, six digits.
    QVERIFY2(qAbs(query.result().number() - number) <= 1e-6 * qAbs(number),
             qPrintable(QString::number(query.result().number(), 'g', 17)));
}

void tst_Query::consistentReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("errorText");
    // The units read, sources then targets, by symbol, and how each name was read.
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<MatchKind>>("kinds");
    // The first result; NaN for a refused query.
    QTest::addColumn<qreal>("number");

    // Units and kinds are parallel and run over the sources and then the targets, so "1 ft 3 DM in
    // cm" has three entries in each list.
    const auto good = [](const char *what, const char *text, const QStringList &units,
                         const QList<MatchKind> &kinds, qreal number) {
        QTest::addRow("%s: %s", what, text)
            << QString::fromUtf8(text) << Query::NoError << QString() << units << kinds << number;
    };
    // The test returns before it looks at units, kinds and number for a refused row, so these are
    // not compared.
    const auto bad
        = [](const char *what, const char *text, Query::Error error, const char *errorText) {
              QTest::addRow("%s: %s", what, text)
                  << QString::fromUtf8(text) << error << QString::fromUtf8(errorText)
                  << QStringList() << QList<MatchKind>() << qreal(qQNaN());
          };
    const MatchKind exact = MatchKind::Exact;
    const MatchKind folded = MatchKind::CaseFolded;
    const QString celsius = QStringLiteral("\u00b0C");
    const QString fahrenheit = QStringLiteral("\u00b0F");
    // t(degF) = t(degC) * 9/5 + 32 (NIST SP 811, B.9).
    good("'c' is the speed of light, but only degrees Celsius fit", "180c in f",
         {celsius, fahrenheit}, {folded, folded}, 356);
    // "FAHRENHEIT" is found ignoring case and is a temperature. Of the two readings of "c", the
    // speed of light and degrees Celsius, the second fits: 180 * 9/5 + 32 = 356.
    good("'c' read ignoring case beside a name read so", "180 c in FAHRENHEIT",
         {celsius, fahrenheit}, {folded, folded}, 356);
    good("'c' as the target", "100 f in c", {fahrenheit, celsius}, {folded, folded},
         (100 - 32) * 5.0 / 9);
    // The kind is kept for each name: "c" had to be read ignoring case, "F" is known exactly.
    good("'c' beside an exact name", "180 c in F", {celsius, fahrenheit}, {folded, exact}, 356);
    // 1 lb = 0.453 592 37 kg exactly.
    good("a name found only ignoring case", "1 kg in LB",
         {QStringLiteral("kg"), QStringLiteral("lb")}, {exact, folded}, 1 / 0.45359237);
    // "DM" is exactly the mark, but only the decimetre is a length.
    good("capitals read as lower case", "1 km in DM", {QStringLiteral("km"), QStringLiteral("dm")},
         {exact, folded}, 1e4);
    // 1 ft = 0.3048 m exactly.
    good("a sum", "1 ft 3 DM in cm",
         {QStringLiteral("ft"), QStringLiteral("dm"), QStringLiteral("cm")}, {exact, folded, exact},
         30.48 + 30);
    // An exact reading that fits is never replaced by a looser one.
    good("'c' that fits as the speed of light", "1 c in m/s",
         {QStringLiteral("c"), QStringLiteral("m/s")}, {exact, exact}, 299792458);
    // Typed in small letters, the exact name fits the litre, so the megalitre is not considered.
    // The row after it is the mirror image, a factor of 1e9 apart.
    good("'ml' is the millilitre, not the megalitre", "1 ml in l",
         {QStringLiteral("ml"), QStringLiteral("l")}, {exact, exact}, 1e-3);
    good("'ML' is the megalitre, not the millilitre", "1 ML in l",
         {QStringLiteral("Ml"), QStringLiteral("l")}, {exact, exact}, 1e6);
    good("'mb' is the millibar, not the megabyte", "1 mb in Pa",
         {QStringLiteral("mbar"), QStringLiteral("Pa")}, {exact, exact}, 100);
    good("'dm' is the decimetre, not the mark", "1 dm in m",
         {QStringLiteral("dm"), QStringLiteral("m")}, {exact, exact}, 0.1);
    // The capital C is an exact name of degrees Celsius, so nothing has to be read again: 20 * 9/5
    // + 32 = 68.
    good("'C' is degrees Celsius, not the speed of light", "20 C in F", {celsius, fahrenheit},
         {exact, exact}, 68);
    // Names that fit no category, however read, stay refused as the exact names are.
    bad("a temperature and a power", "1 K W", Query::IncompatibleUnits, "W");
    // Neither reading of "c" is a mass. The error is then the misfit of the exact names, and it
    // names the target.
    bad("a mass and 'c'", "5 kg in c", Query::IncompatibleUnits, "c");
    bad("a mass and 'c' in a sum", "5 kg 3 c", Query::IncompatibleUnits, "c");
    // Where names fit several categories read loosely, none is chosen.
    bad("a temperature or a speed", "1 c in C", Query::AmbiguousUnit, "c");
    // Read ignoring case, both names could be powers or both could be times. Two consistent
    // readings are one too many, so the first name is reported as ambiguous.
    bad("a power or a time", "1 W in w", Query::AmbiguousUnit, "W");
    bad("a pressure or binary data", "1 mb in MB", Query::AmbiguousUnit, "mb");
}

// Names known exactly that do not fit one another are read ignoring case, where that makes
// the query one quantity in one way.
void tst_Query::consistentReading()
{
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, errorText);
    QFETCH(QStringList, units);
    QFETCH(QList<MatchKind>, kinds);
    QFETCH(qreal, number);

    const Query query = m_converter.parse(text, QLocale::c());
    QCOMPARE(query.error(), error);
    QCOMPARE(query.errorText(), errorText);
    // The list of kinds goes with the list of names even when the query is refused.
    QCOMPARE(query.sourceMatchKinds().size(), query.sourceNames().size());
    QCOMPARE(query.targetMatchKinds().size(), query.targetNames().size());
    if (error != Query::NoError) {
        QVERIFY(!query.result().isValid());
        return;
    }
    // Sources and targets are joined in the order that the rows are written in.
    QCOMPARE(symbolsOf(query.sourceUnits() + query.targetUnits()), units);
    QCOMPARE(query.sourceMatchKinds() + query.targetMatchKinds(), kinds);
    const qreal actual = query.result().number();
    QVERIFY2(qAbs(actual - number) <= 1e-9 * qAbs(number), qPrintable(QString::number(actual)));
    // Each name read ignoring case is one of its unit's names in another case.
    const QStringList names = query.sourceNames() + query.targetNames();
    const QList<Unit> read = query.sourceUnits() + query.targetUnits();
    // Proves the kind by the unit itself: a name said to be read ignoring case must be one of the
    // unit's synonyms when case is ignored. Exact names are passed over.
    for (int i = 0; i < names.size(); ++i) {
        if (kinds.at(i) != MatchKind::CaseFolded)
            continue;
        const QStringList synonyms = read.at(i).category().synonyms(read.at(i));
        QVERIFY2(synonyms.contains(names.at(i), Qt::CaseInsensitive), qPrintable(names.at(i)));
    }
}

void tst_Query::candidates_data()
{
    QTest::addColumn<QString>("text");
    // "unit (category)", in the order of resolution.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("ms: its symbol's unit first")
        << QStringLiteral("ms")
        << QStringList {QStringLiteral("ms (Time)"), QStringLiteral("m/s (Speed)")};
    // The order of the candidates is the order in which an exact name is resolved: the mass comes
    // first, so a bare "g" is the gram.
    QTest::newRow("g: the gram, then standard gravity")
        << QStringLiteral("g")
        << QStringList {QStringLiteral("g (Mass)"), QStringLiteral("g (Acceleration)")};
    QTest::newRow("nm: a length, and a photon's wavelength")
        << QStringLiteral("nm")
        << QStringList {QStringLiteral("nm (Length)"), QStringLiteral("nm (Energy)")};
    QTest::newRow("one category") << QStringLiteral("kJ")
                                  << QStringList {QStringLiteral("kJ (Energy)")};
    // No unit is called exactly this, so all the units that have the name in some case are listed,
    // from two categories.
    QTest::newRow("case: every unit of that name")
        << QStringLiteral("MS")
        << QStringList {QStringLiteral("m/s (Speed)"), QStringLiteral("Ms (Time)"),
                        QStringLiteral("ms (Time)")};
    QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList();
}

void tst_Query::candidates()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    QStringList actual;
    for (const Unit &unit : m_converter.candidates(text))
        actual.append(unit.symbol() + QLatin1String(" (") + unit.category().name()
                      + QLatin1Char(')'));
    // Case-folded candidates of one category come in any order of their own.
    if (!text.isEmpty() && m_converter.match(text).kind != MatchKind::Exact) {
        // Compared as sets, because the order within a category is not fixed for these. An unknown
        // name goes through here too, with both sets empty.
        QCOMPARE(QSet<QString>(actual.cbegin(), actual.cend()),
                 QSet<QString>(expected.cbegin(), expected.cend()));
        return;
    }
    QCOMPARE(actual, expected);
}

void tst_Query::suggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    // Names that must not be among the suggestions.
    QTest::addColumn<QStringList>("never");

    const QStringList none;
    // One letter is missing, so the distance is one. "kilometers" is another form of the same unit
    // and must not take up a second place.
    QTest::newRow("a letter missing") << QStringLiteral("kilometr") << QStringLiteral("kilometer")
                                      << QStringList {QStringLiteral("kilometers")};
    QTest::newRow("a letter doubled")
        << QStringLiteral("kilogramm") << QStringLiteral("kilogram") << none;
    // Two neighbours exchanged are close enough to be suggested, though two letters stand in the
    // wrong place.
    QTest::newRow("two letters swapped")
        << QStringLiteral("kcla") << QStringLiteral("kcal") << none;
    QTest::newRow("a letter wrong") << QStringLiteral("meterz") << QStringLiteral("meter") << none;
    QTest::newRow("a letter left out, two words")
        << QStringLiteral("standard gravty") << QStringLiteral("standard gravity") << none;
    // Of the names of one unit, the spelling closest to the text, case and all.
    QTest::newRow("a name the category spells differently")
        << QStringLiteral("farenheit") << QStringLiteral("fahrenheit")
        << QStringList {QStringLiteral("Fahrenheit")};
    QTest::newRow("a name the category spells differently, capitalised")
        << QStringLiteral("Farenheit") << QStringLiteral("Fahrenheit")
        << QStringList {QStringLiteral("fahrenheit")};
    QTest::newRow("one spelling of a unit")
        << QStringLiteral("kilometr") << QStringLiteral("kilometer")
        << QStringList {QStringLiteral("kilometre")};
    QTest::newRow("one form of a unit") << QStringLiteral("hourr") << QStringLiteral("hour")
                                        << QStringList {QStringLiteral("hours")};
    QTest::newRow("the case as typed") << QStringLiteral("mll") << QStringLiteral("ml")
                                       << QStringList {QStringLiteral("mL"), QStringLiteral("ML")};
    QTest::newRow("the other case as typed")
        << QStringLiteral("mLL") << QStringLiteral("mL")
        << QStringList {QStringLiteral("ml"), QStringLiteral("Ml")};
    // A difference in case costs nothing, so "Gg" is one letter away from "ggg" while "g" is two
    // away.
    QTest::newRow("case is no edit")
        << QStringLiteral("ggg") << QStringLiteral("Gg") << QStringList {QStringLiteral("g")};
    // A name that is already right comes back as the first suggestion, ahead of others of the same
    // length.
    QTest::newRow("the pound, not the millibar")
        << QStringLiteral("lb") << QStringLiteral("lb") << QStringList {QStringLiteral("mb")};
    QTest::newRow("the pound of a typo")
        << QStringLiteral("lbz") << QStringLiteral("lb") << QStringList {QStringLiteral("mb")};
    // With a single letter nearly any short symbol would be one edit away, so just the same letter
    // in another case is offered.
    QTest::newRow("one letter: only its variants")
        << QStringLiteral("G") << QStringLiteral("g")
        << QStringList {QStringLiteral("m"), QStringLiteral("Gg"), QStringLiteral("s")};
    // The typed Greek mu is normalised before the comparison, and the suggestion has the unit's
    // own micro sign.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcJJ") << QStringLiteral("\u00b5J") << none;
}

void tst_Query::suggestions()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QStringList, never);

    const QStringList suggestions = m_converter.suggestions(text, 5);
    QVERIFY2(!suggestions.isEmpty(), qPrintable(text));
    QCOMPARE(suggestions.first(), first);
    QVERIFY(suggestions.size() <= 5);
    for (const QString &name : never)
        QVERIFY2(!suggestions.contains(name), qPrintable(suggestions.join(QLatin1String(", "))));
    // Each unit is named once.
    QSet<Unit> named;
    // A suggestion has to be a name that can be typed as it is. All the units it may mean are
    // collected, and one that turns up under two suggestions fails the test, even if the names
    // belong to different categories.
    for (const QString &suggestion : suggestions) {
        QCOMPARE(m_converter.match(suggestion).kind, MatchKind::Exact);
        for (const Unit &unit : m_converter.candidates(suggestion)) {
            QVERIFY2(!named.contains(unit), qPrintable(suggestions.join(QLatin1String(", "))));
            named.insert(unit);
        }
    }
    // For a single letter the suggestions may differ from it in case alone.
    if (text.size() == 1) {
        for (const QString &suggestion : suggestions)
            QCOMPARE(suggestion.toCaseFolded(), text.toCaseFolded());
    }
    // A smaller count cuts the same list and does not rank anew. With a count of zero, or a text
    // far from any name, the list is empty.
    QCOMPARE(m_converter.suggestions(text, 1), suggestions.mid(0, 1));
    QVERIFY(m_converter.suggestions(text, 0).isEmpty());
    QVERIFY(m_converter.suggestions(QStringLiteral("zzzzzzzz"), 5).isEmpty());
}

void tst_Query::completionsFindEveryNameOfThePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("one letter") << QStringLiteral("q");
    QTest::newRow("two letters") << QStringLiteral("ki");
    QTest::newRow("two letters, other case") << QStringLiteral("KI");
    QTest::newRow("three letters") << QStringLiteral("m/s");
    QTest::newRow("with a blank") << QStringLiteral("nautical m");
    QTest::newRow("nothing") << QStringLiteral("zzq");
}

void tst_Query::completionsFindEveryNameOfThePrefix()
{
    QFETCH(QString, prefix);

    // The expected names are gathered the slow way, by trying the prefix on each listed name, and
    // compared with what the converter finds through its own tables.
    QSet<QString> expected;
    for (const UnitCategory &category : m_converter.categories()) {
        for (const QString &name : category.allUnits()) {
            if (name.startsWith(prefix, Qt::CaseInsensitive))
                expected.insert(name);
        }
    }
    // Aliases are in no category's list and have to be added from their table, or the completions
    // would seem to have names too many.
    for (int i = 0; i < Aliases::count; ++i) {
        const QString name = QStringView(Aliases::table[i].name).toString();
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            expected.insert(name);
    }
    const QStringList all = m_converter.completions(prefix, -1);
    // The set comparison ignores order and repeats; the size after it shows that no name came
    // twice. The negative count above means no limit.
    QCOMPARE(QSet<QString>(all.cbegin(), all.cend()), expected);
    QCOMPARE(all.size(), expected.size());
    QCOMPARE(m_converter.completions(prefix, 3), all.mid(0, 3));
}

void tst_Query::completionsPutCommonUnitsFirst()
{
    const QStringList completions = m_converter.completions(QStringLiteral("k"), -1);
    // Makes sure that the loop has enough neighbours to compare for the order to mean something.
    QVERIFY(completions.size() > 20);
    // It is enough to compare neighbours: the tier may not get better along the list, and within a
    // tier the names may not get shorter. The order of names of equal length is left open.
    for (int i = 1; i < completions.size(); ++i) {
        const int previous = tierOf(m_converter, completions.at(i - 1));
        const int tier = tierOf(m_converter, completions.at(i));
        QVERIFY2(
            previous < tier
                || (previous == tier && completions.at(i - 1).size() <= completions.at(i).size()),
            qPrintable(completions.at(i - 1) + QLatin1String(" before ") + completions.at(i)));
    }
    QCOMPARE(m_converter.completions(QStringLiteral("kc"), 1),
             QStringList {QStringLiteral("kcal")});
    QVERIFY(m_converter.completions(QStringLiteral("k"), 0).isEmpty());
}

void tst_Query::defaultCounts_data()
{
    QTest::addColumn<bool>("isCompletion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultCount");

    // Texts with more names than the default count.
    QTest::newRow("suggestions") << false << QStringLiteral("mll") << 3;
    QTest::newRow("completions") << true << QStringLiteral("k") << 10;
}

void tst_Query::defaultCounts()
{
    QFETCH(bool, isCompletion);
    QFETCH(QString, text);
    QFETCH(int, defaultCount);

    // The full list is fetched first, with -1 as no limit for completions and 100 as a count well
    // above the default for suggestions.
    const QStringList all
        = isCompletion ? m_converter.completions(text, -1) : m_converter.suggestions(text, 100);
    // If there were no more names than the default count, a missing limit could not be told from a
    // working one.
    QVERIFY2(all.size() > defaultCount, qPrintable(all.join(QLatin1String(", "))));
    const QStringList byDefault
        = isCompletion ? m_converter.completions(text) : m_converter.suggestions(text);
    QCOMPARE(byDefault, all.mid(0, defaultCount));
}

void tst_Query::everySymbolTypesBack()
{
    for (const UnitCategory &category : m_converter.categories()) {
        for (const Unit &unit : category.units()) {
            const UnitMatch found = m_converter.match(unit.symbol());
            QCOMPARE(found.kind, MatchKind::Exact);
            // match() may settle on another unit with the same symbol: "nm" is a length and an
            // energy. The unit the symbol was taken from has to be among the candidates, not
            // necessarily first.
            QVERIFY2(m_converter.candidates(unit.symbol()).contains(unit),
                     qPrintable(unit.symbol()));
        }
    }
}

// One converter, its index built by whichever thread comes first.
void tst_Query::manyThreadsOneConverter()
{
    // A new converter, so that nothing is built yet when the threads start.
    const Converter converter;
    // The QTest macros return from the function they stand in, which would be the lambda here. The
    // threads count what went wrong and the test compares the sum after they have ended.
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The lambda holds references to local variables. They stay good because all threads are
        // joined before the function returns.
        threads.emplace_back([&converter, &failures] {
            for (int i = 0; i < 50; ++i) {
                // First, so that the threads race to read the question words.
                const qreal feet
                    = converter.parse(QStringLiteral("how many feet in a mile")).result().number();
                // Written as "not within the limit", so that NaN, which is what a failed query may
                // give, counts as a failure too.
                if (!(qAbs(feet - 5280) <= 1e-9))
                    ++failures;
                const Query query = converter.parse(QStringLiteral("5 ft 3 in in cm, m"));
                if (!query.isValid() || query.results().size() != 2)
                    ++failures;
                if (converter.match(QStringLiteral("KJ")).kind != MatchKind::CaseFolded)
                    ++failures;
                if (converter.suggestions(QStringLiteral("kilometr"), 1).value(0)
                    != QLatin1String("kilometer"))
                    ++failures;
                if (converter.completions(QStringLiteral("kc"), 1).value(0)
                    != QLatin1String("kcal"))
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

namespace {

// The entry points of a converter whose demands on its lazy parts are compared; a row holds one of
// them and the test switches on it.
enum class Call { Parse, Match, Suggest, Complete };

// The names of every category's factory, in CategoryId order.
QString allCategoryNames()
{
    // Goes through the entries in the same order as the test does when it lists what was built, so
    // the two strings can be compared as they are.
    QStringList names;
    for (const Catalogue::Entry &entry : Catalogue::entries)
        names.append(QString::fromLatin1(entry.name));
    return names.join(QLatin1Char(' '));
}

} // namespace

// Makes the enumeration usable as a column type. It has to come after the enumeration and before
// the function that adds the column.
Q_DECLARE_METATYPE(Call)

void tst_Query::indexPartsBuiltOnUse_data()
{
    // For a query the answer is the symbol of the first result's unit, for the other calls the
    // first name or symbol they give. An empty answer is expected for the unknown name alone.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("text");
    // What the call must give, so a part left unbuilt cannot pass by answering nothing.
    QTest::addColumn<QString>("answer");
    // The categories built by the call, by their factories' names; "all" with the index.
    QTest::addColumn<QString>("built");
    // Without an index the next two flags are not compared. The last one is false in all rows,
    // because suggestions and completions take their names from the generated tables.
    QTest::addColumn<bool>("hasNameIndex");
    QTest::addColumn<bool>("hasFoldedKeys");
    QTest::addColumn<bool>("hasSortedNames");

    // Exact and normalised names come from the generated tables: no index, and only the
    // categories of the units the names find ("ms" is a time and a speed).
    QTest::newRow("exact query") << Call::Parse << "5 kJ kcal"
                                 << "kcal"
                                 << "Energy" << false << false << false;
    QTest::newRow("exact query with a separator") << Call::Parse << "1 mi in km"
                                                  << "km"
                                                  << "Length" << false << false << false;
    // Both owners of the shared name have to be built to decide between them, though the answer is
    // a time. The names stand in the order of the catalogue's entries, not in that of the
    // decision.
    QTest::newRow("name of two categories") << Call::Parse << "1 ms ms"
                                            << "ms"
                                            << "Velocity Time" << false << false << false;
    QTest::newRow("exact name of two words") << Call::Parse << "8 l/100 km mpg"
                                             << "mpg"
                                             << "FuelEfficiency" << false << false << false;
    QTest::newRow("non-ASCII first word") << Call::Parse << "1 °F in °C"
                                          << "°C"
                                          << "Temperature" << false << false << false;
    // A full-width 2 and a superscript 2 both become a plain 2 in the compatibility form, so "m２"
    // meets "m²". That step too works from the generated tables.
    QTest::newRow("normal form") << Call::Parse << "1 m２ ft²"
                                 << "ft²"
                                 << "Area" << false << false << false;
    QTest::newRow("exact match") << Call::Match << "km"
                                 << "km"
                                 << "Length" << false << false << false;
    QTest::newRow("normalised match") << Call::Match << "\u03bcm"
                                      << "µm"
                                      << "Length" << false << false << false;
    // Anything looser builds the index, and with it every category.
    QTest::newRow("unknown name") << Call::Parse << "5 kJ kcalx"
                                  << ""
                                  << "all" << true << true << false;
    // One name in the wrong case is enough for the whole index, although "kcal" is exact.
    QTest::newRow("case-folded query") << Call::Parse << "5 KJ kcal"
                                       << "kcal"
                                       << "all" << true << true << false;
    QTest::newRow("spaces removed") << Call::Parse << "8 l/100km mpg"
                                    << "mpg"
                                    << "all" << true << true << false;
    // Exact names that do not fit are read again ignoring case.
    QTest::newRow("exact names that do not fit") << Call::Parse << "180 c in F"
                                                 << "\u00b0F"
                                                 << "all" << true << true << false;
    QTest::newRow("case-folded match") << Call::Match << "KM"
                                       << "km"
                                       << "all" << true << true << false;
    // Suggestions and completion read the generated sorted names: no index, no category.
    QTest::newRow("suggestion") << Call::Suggest << "kilometr"
                                << "kilometer"
                                << "" << false << false << false;
    QTest::newRow("suggestion of another case") << Call::Suggest << "KILOMETR"
                                                << "kilometer"
                                                << "" << false << false << false;
    QTest::newRow("non-ASCII suggestion") << Call::Suggest << "°Fx"
                                          << "°F"
                                          << "" << false << false << false;
    QTest::newRow("completion") << Call::Complete << "kc"
                                << "kcal"
                                << "" << false << false << false;
    // The case is ignored: "k" leads to the kelvin's symbol, the same length as the typed text.
    QTest::newRow("completion of one character") << Call::Complete << "k"
                                                 << "K"
                                                 << "" << false << false << false;
    QTest::newRow("non-ASCII completion") << Call::Complete << "°f"
                                          << "°F"
                                          << "" << false << false << false;
}

void tst_Query::indexPartsBuiltOnUse()
{
    QFETCH(Call, call);
    QFETCH(const QString, text);
    QFETCH(QString, answer);
    QFETCH(QString, built);
    QFETCH(bool, hasNameIndex);
    QFETCH(bool, hasFoldedKeys);
    QFETCH(bool, hasSortedNames);

    // A converter of its own: the one the test class shares has built every part long ago.
    const Converter converter;
    // Looks behind the public interface, since whether a part has been built cannot be seen from
    // the answers.
    const ConverterPrivate *const data = ConverterPrivate::get(converter);
    QVERIFY2(data->hasGeneratedNames(), "the tests run in a language without a catalogue");
    // These checks before the call fix the starting point: no index and no category. What is found
    // afterwards is then the work of the one call below.
    QVERIFY(!data->hasNameIndex());
    for (const Catalogue::Entry &entry : Catalogue::entries)
        QVERIFY2(!data->isCategoryBuilt(entry.id), entry.name);
    switch (call) {
    case Call::Parse: {
        const Query query = converter.parse(text, QLocale::c());
        if (answer.isEmpty()) {
            QCOMPARE(query.error(), Query::UnknownUnit);
        } else {
            QVERIFY2(query.isValid(), qPrintable(query.errorText()));
            QCOMPARE(query.result().unit().symbol(), answer);
        }
        break;
    }
    case Call::Match:
        QCOMPARE(converter.match(text).unit.symbol(), answer);
        break;
    case Call::Suggest:
        QCOMPARE(converter.suggestions(text, 1).value(0), answer);
        break;
    case Call::Complete:
        QCOMPARE(converter.completions(text, 1).value(0), answer);
        break;
    }
    QStringList builtNames;
    // Asking about a category has to leave it unbuilt, otherwise this loop would itself produce
    // the result that it reports.
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        if (data->isCategoryBuilt(entry.id))
            builtNames.append(QString::fromLatin1(entry.name));
    }
    QCOMPARE(builtNames.join(QLatin1Char(' ')),
             built == QLatin1String("all") ? allCategoryNames() : built);
    QCOMPARE(data->hasNameIndex(), hasNameIndex);
    // The index is looked into only in rows where the comparison above has confirmed that it
    // exists.
    if (hasNameIndex) {
        QCOMPARE(data->nameIndex().hasFoldedKeys(), hasFoldedKeys);
        QCOMPARE(data->nameIndex().hasSortedNames(), hasSortedNames);
    }
}

void tst_Query::indexPartsBuiltOnceUnderRace()
{
    // Each thread's first call needs another part of a fresh index.
    const Converter converter;
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&converter, &failures, t] {
            for (int i = 0; i < 4; ++i) {
                // Thread t begins with case t and then goes round, so the four first calls are one
                // of each kind, and after four steps each thread has made all of them.
                switch ((t + i) % 4) {
                case 0:
                    if (converter.parse(QStringLiteral("5 kJ kcal")).result().unit().symbol()
                        != QLatin1String("kcal"))
                        ++failures;
                    break;
                case 1:
                    // "KJ" needs the folded keys, so this case builds the index while other
                    // threads are reading names without it.
                    if (converter.match(QStringLiteral("KJ")).kind != MatchKind::CaseFolded)
                        ++failures;
                    break;
                case 2:
                    if (converter.suggestions(QStringLiteral("kilometr"), 1).value(0)
                        != QLatin1String("kilometer"))
                        ++failures;
                    break;
                default:
                    if (converter.completions(QStringLiteral("kc"), 1).value(0)
                        != QLatin1String("kcal"))
                        ++failures;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

void tst_Query::sourceValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qreal>>("amounts");
    QTest::addColumn<QStringList>("units");
    // The sum in the first unit, and the first result, by the units' definitions.
    QTest::addColumn<qreal>("sum");
    QTest::addColumn<qreal>("result");

    // 1 ft = 12 in = 0.3048 m; 1 lb = 16 oz = 0.45359237 kg.
    QTest::newRow("one amount") << QStringLiteral("5 kJ in kcal") << QList<qreal> {5}
                                << QStringList {"kJ"} << qreal(5) << 5 * 1000.0 / 4186.8;
    // 3 in is a quarter of a foot, so the sum is 5.25 ft and the result 5.25 * 30.48 = 160.02 cm.
    QTest::newRow("a sum") << QStringLiteral("5 ft 3 in in cm") << QList<qreal> {5, 3}
                           << QStringList {"ft", "in"} << 5.25 << 5.25 * 30.48;
    QTest::newRow("a sum without a target") << QStringLiteral("2 lb 4 oz") << QList<qreal> {2, 4}
                                            << QStringList {"lb", "oz"} << 2.25 << qreal(qQNaN());
    // A unit that comes twice is not merged: three amounts stay three entries. The sum is 1 + 0.5
    // + 1 = 2.5 h, or 150 min.
    QTest::newRow("a sum of one unit twice, glued")
        << QStringLiteral("1h 30min 1h in min") << QList<qreal> {1, 30, 1}
        << QStringList {"h", "min", "h"} << 2.5 << qreal(150);
    // In metres this is 1852 + 2 = 1854. In the first unit it is 1 + 2/1852 nmi, which shows that
    // the sum is kept in that unit and not in the target's.
    QTest::newRow("names of several words")
        << QStringLiteral("1 nautical mile 2 m in m") << QList<qreal> {1, 2}
        << QStringList {"nmi", "m"} << 1 + 2 / 1852.0 << qreal(1854);
}

// Each amount in its unit, as typed; the sum and the results worked out once, the same on
// every call.
void tst_Query::sourceValues()
{
    QFETCH(QString, text);
    QFETCH(QList<qreal>, amounts);
    QFETCH(QStringList, units);
    QFETCH(qreal, sum);
    QFETCH(qreal, result);

    const Query query = m_converter.parse(text, QLocale::c());
    QCOMPARE(query.error(), Query::NoError);
    const QList<Value> values = query.sourceValues();
    QCOMPARE(values.size(), amounts.size());
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(values.at(i).number(), amounts.at(i));
        QCOMPARE(values.at(i).unit().symbol(), units.at(i));
        // The row gives symbols, so the unit itself is compared with the one the query lists at
        // the same place.
        QCOMPARE(values.at(i).unit(), query.sourceUnits().at(i));
    }
    QCOMPARE(query.value().unit(), values.first().unit());
    // The limit has no absolute value because the sums in this table are all positive.
    QVERIFY2(qAbs(query.value().number() - sum) <= 1e-12 * sum,
             qPrintable(QString::number(query.value().number(), 'g', 17)));
    // NaN in the row means that no target was typed, and then there must be no result.
    QCOMPARE(query.results().isEmpty(), std::isnan(result));
    if (!std::isnan(result)) {
        QVERIFY2(qAbs(query.result().number() - result) <= 1e-12 * result,
                 qPrintable(QString::number(query.result().number(), 'g', 17)));
    }
    // Read again, the same values.
    QCOMPARE(query.sourceValues(), values);
    QCOMPARE(query.results(), query.results());
    // A query that was read and converted has no message, so an empty string can be taken as "no
    // error".
    QVERIFY(query.errorString().isEmpty());
}

void tst_Query::errorStrings_data()
{
    QTest::addColumn<QByteArray>("language"); // empty for English
    QTest::addColumn<bool>("hasTable"); // the bank's table of 18 December 2026 is stored
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query::Error>("error");
    QTest::addColumn<QString>("message");

    // The tag has language, kind of error and text. The first two alone would not do, since
    // "different quantities" and others come in both languages.
    const auto row = [](const char *what, const char *language, bool hasTable, const char *text,
                        Query::Error error, const QString &message) {
        QTest::addRow("%s, %s: %s", *language ? language : "en", what, text)
            << QByteArray(language) << hasTable << QString::fromUtf8(text) << error << message;
    };
    // English, then the German of the catalogue.
    row("missing number", "", false, "kJ 5", Query::MissingNumber,
        QStringLiteral("missing number"));
    row("missing number", "de", false, "kJ 5", Query::MissingNumber, QStringLiteral("Zahl fehlt"));
    row("bad number", "", false, "1.2.3 kJ", Query::BadNumber,
        QStringLiteral("bad number '1.2.3'"));
    row("bad number", "de", false, "1.2.3 kJ", Query::BadNumber,
        QStringLiteral("ung\u00fcltige Zahl \u201e1.2.3\u201c"));
    row("missing unit", "", false, "5", Query::MissingUnit, QStringLiteral("missing unit"));
    row("missing unit", "de", false, "5", Query::MissingUnit, QStringLiteral("Einheit fehlt"));
    row("separator last", "", false, "1 kJ to", Query::MissingUnit,
        QStringLiteral("missing unit after 'to'"));
    row("separator last", "de", false, "1 kJ to", Query::MissingUnit,
        QStringLiteral("nach \u201eto\u201c fehlt eine Einheit"));
    row("unknown unit", "", false, "5 zzq", Query::UnknownUnit,
        QStringLiteral("unknown unit 'zzq'"));
    row("unknown unit", "de", false, "5 zzq", Query::UnknownUnit,
        QStringLiteral("unbekannte Einheit \u201ezzq\u201c"));
    // When a close name exists it is added to the message. "zzq" above is near to no name, so its
    // message ends after the quotation.
    row("unknown unit with a suggestion", "", false, "5 kcla", Query::UnknownUnit,
        QStringLiteral("unknown unit 'kcla'; did you mean: kcal"));
    row("unknown unit with a suggestion", "de", false, "5 kcla", Query::UnknownUnit,
        QStringLiteral("unbekannte Einheit \u201ekcla\u201c; meinten Sie: kcal"));
    // An escape sequence typed does not reach the terminal.
    row("unknown unit with an escape", "", false, "5 zz\x1b[2Jx", Query::UnknownUnit,
        QStringLiteral("unknown unit 'zz\ufffd[2Jx'"));
    // All meanings are listed with symbol, name and category, in a fixed order. In the German row
    // the names come from the converter and are translated with it.
    row("ambiguous unit", "", false, "1 MS", Query::AmbiguousUnit,
        QStringLiteral("ambiguous unit 'MS': m/s (meters per second, Speed), Ms (megaseconds, "
                       "Time), ms (milliseconds, Time)"));
    row("ambiguous unit", "de", false, "1 MS", Query::AmbiguousUnit,
        QStringLiteral("mehrdeutige Einheit \u201eMS\u201c: m/s (Meter pro Sekunde, "
                       "Geschwindigkeit), Ms (Megasekunden, Zeit), ms (Millisekunden, Zeit)"));
    // A name that fits several quantities read ignoring case names what it may be in each.
    row("ambiguous ignoring case", "", false, "1 c in C", Query::AmbiguousUnit,
        QStringLiteral("ambiguous unit 'c': \u00b0C (degrees Celsius, Temperature), c (speed of "
                       "light, Speed)"));
    // A name that fits no quantity however read: the exact names' misfit.
    row("no reading fits", "", false, "5 kg in c", Query::IncompatibleUnits,
        QStringLiteral("'kg' (Mass) and 'c' (Speed) measure different quantities"));
    // Fractions and marks that mean no number say why.
    row("zero denominator", "", false, "1/0 cup", Query::BadNumber,
        QStringLiteral("bad fraction '1/0': the denominator is zero"));
    // The denominator is judged by its value, so "00" is zero as well. The whole number before the
    // fraction is not quoted.
    row("zero denominator of a mixed number", "", false, "1 1/00 cup", Query::BadNumber,
        QStringLiteral("bad fraction '1/00': the denominator is zero"));
    row("zero denominator after a sum's first amount", "", false, "1 cup 1/0 tbsp",
        Query::BadNumber, QStringLiteral("bad fraction '1/0': the denominator is zero"));
    row("missing denominator", "", false, "1//2 cup", Query::BadNumber,
        QStringLiteral("bad fraction '1//2': a fraction is a whole number over a whole number, "
                       "as in 3/8 or 1 1/2"));
    // Same explanation as for the missing denominator: both texts are not a whole number over a
    // whole number.
    row("two slashes", "", false, "1/2/3 cup", Query::BadNumber,
        QStringLiteral("bad fraction '1/2/3': a fraction is a whole number over a whole number, "
                       "as in 3/8 or 1 1/2"));
    row("two vulgar fractions", "", false, "\u00bd\u00bd cup", Query::BadNumber,
        QStringLiteral("bad fraction '\u00bd\u00bd': a fraction is a whole number over a whole "
                       "number, as in 3/8 or 1 1/2"));
    row("long denominator", "", false, "1/12345678901234567 cup", Query::BadNumber,
        QStringLiteral("bad fraction '1/12345678901234567': the denominator has too many "
                       "digits"));
    row("two foot marks", "", false, "5'' in cm", Query::BadNumber,
        QStringLiteral("bad feet and inches '5''': feet take one ' and inches one \", as in "
                       "5'10\""));
    // The message tells what is missing and not just that the text is wrong. That is possible
    // because the foot mark has already shown what was meant.
    row("inches without their mark", "", false, "5'10 in cm", Query::BadNumber,
        QStringLiteral("bad feet and inches '5'10': the inches lack their mark, as in 5'10\""));
    row("marks of two kinds", "", false, "5'10\u2033 in cm", Query::BadNumber,
        QStringLiteral("bad feet and inches '5'10\u2033': the two marks are of different "
                       "kinds"));
    row("a name glued to the marks", "", false, "5'10\"cm", Query::BadNumber,
        QStringLiteral("bad feet and inches '5'10\"cm'"));
    row("different quantities", "", false, "5 kJ mph", Query::IncompatibleUnits,
        QStringLiteral("'kJ' (Energy) and 'mph' (Speed) measure different quantities"));
    row("different quantities", "de", false, "5 kJ mph", Query::IncompatibleUnits,
        QStringLiteral("\u201ekJ\u201c (Energie) und \u201emph\u201c (Geschwindigkeit) messen "
                       "verschiedene Gr\u00f6\u00dfen"));
    // The message pairs the misfit with the first unit of the query. The inches between them fit
    // the feet and are not mentioned.
    row("the first name that does not fit", "", false, "5 ft 3 in 2 kg in m",
        Query::IncompatibleUnits,
        QStringLiteral("'ft' (Length) and 'kg' (Mass) measure different quantities"));
    row("no table", "", false, "100 EUR USD", Query::NoRate,
        QStringLiteral("no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 forbids "
                       "downloading one"));
    row("no table", "de", false, "100 EUR USD", Query::NoRate,
        QStringLiteral("es ist keine Kurstabelle gespeichert, und TALVEN_NO_DOWNLOAD=1 verbietet "
                       "das Herunterladen"));
    row("a sum without a table", "", false, "5 USD 3 EUR", Query::NoRate,
        QStringLiteral("no currency rate table is stored, and TALVEN_NO_DOWNLOAD=1 forbids "
                       "downloading one"));
    // The table lacks RUB: the bank has stopped quoting it.
    row("not in the table", "", true, "1 RUB EUR", Query::NoRate,
        QStringLiteral("the currency rate table of 2026-12-18 has no rate between 'RUB' and "
                       "'EUR'"));
    row("not in the table", "de", true, "1 RUB EUR", Query::NoRate,
        QStringLiteral("die Kurstabelle vom 2026-12-18 enth\u00e4lt keinen Kurs zwischen "
                       "\u201eRUB\u201c und \u201eEUR\u201c"));
    // The dollar is in the table, so the first result could be given. The error is found at the
    // second target and names the pair that has no rate.
    row("the second target not in the table", "", true, "1 EUR in USD, RUB", Query::NoRate,
        QStringLiteral("the currency rate table of 2026-12-18 has no rate between 'EUR' and "
                       "'RUB'"));
    // The sum is made in its first currency, so the pair named is the dollar and the rouble, not
    // the rouble and the target.
    row("a sum with a currency not in the table", "", true, "5 USD 5 USD 1 RUB in EUR",
        Query::NoRate,
        QStringLiteral("the currency rate table of 2026-12-18 has no rate between 'USD' and "
                       "'RUB'"));
    // 1e308 km is 1e314 mm, more than the largest double of about 1.8e308, so the result is
    // infinite although the typed number is fine.
    row("out of range", "", false, "1e308 km in mm", Query::OutOfRange,
        QStringLiteral("1e+308 km in 'mm' is out of range"));
    row("out of range", "de", false, "1e308 km in mm", Query::OutOfRange,
        QStringLiteral("1e+308 km in \u201emm\u201c liegt au\u00dferhalb des Zahlenbereichs"));
    // Each amount fits, but 2e308 does not, so the sum is infinite before it is converted. The
    // message names the first target.
    row("a sum out of range", "", false, "1e308 m 1e308 m in km, m", Query::OutOfRange,
        QStringLiteral("1e+308 m 1e+308 m in 'km' is out of range"));
    // In kilometres the value is 1e303 and fits. In millimetres it would be 1e309, so the message
    // names the second target.
    row("the second target out of range", "", false, "1e306 m in km, mm", Query::OutOfRange,
        QStringLiteral("1e+306 m in 'mm' is out of range"));
    // -500 °C would be -226.85 K. The message shows the temperature as it was typed, with the
    // proper symbol.
    row("below absolute zero", "", false, "-500 C in K", Query::BelowAbsoluteZero,
        QStringLiteral("-500 \u00b0C is below absolute zero"));
    row("below absolute zero", "de", false, "-500 C in K", Query::BelowAbsoluteZero,
        QStringLiteral("-500 \u00b0C liegt unter dem absoluten Nullpunkt"));
    // -460 degF is a third of a degree below absolute zero, -459.67 degF.
    row("below absolute zero without a target", "", false, "-4.6e2 F", Query::BelowAbsoluteZero,
        QStringLiteral("-460 \u00b0F is below absolute zero"));
    // -500 degF is about 33 K below absolute zero: no scale converts it to be added.
    row("a sum with a part below absolute zero", "", false, "1 C -500 F in K",
        Query::BelowAbsoluteZero, QStringLiteral("1 \u00b0C -500 \u00b0F is below absolute zero"));
}

// Every error in words, in the language the program runs in, from the library that found it.
void tst_Query::errorStrings()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, hasTable);
    QFETCH(QString, text);
    QFETCH(Query::Error, error);
    QFETCH(QString, message);

    // The rows about missing rates are the ones that need currencies, so just these are skipped in
    // a build without them.
    const bool isCurrency = error == Query::NoRate;
    if (isCurrency && m_converter.category(CurrencyCategory).isNull())
        QSKIP("no currency category in this build");
    // Sets up the file for this row, whatever the row before left: the table is stored, or a
    // stored one is removed.
    if (hasTable)
        QVERIFY(CurrencyTest::store(CurrencyTest::fixture()));
    else
        QFile::remove(CurrencyTest::storedPath());
    useLanguage(language.isEmpty() ? nullptr : language.constData());
    // Built in that language, for the names of its categories and units.
    const Converter converter;
    const Query query = converter.parse(text, QLocale::c());
    // The message is made on the first call, in the language of that moment, so it has to be
    // fetched before English is put back.
    const QString said = query.errorString();
    useLanguage(nullptr);
    // The language and the stored table are cleared before the first comparison, because a failing
    // one leaves the function.
    QFile::remove(CurrencyTest::storedPath());

    QCOMPARE(query.error(), error);
    QCOMPARE(said, message);
    // The errors of a query that was read leave it valid, with what was read.
    const bool isRead = error >= Query::NoRate;
    QCOMPARE(query.isValid(), isRead);
    if (isRead) {
        QVERIFY(query.errorText().isEmpty());
        QCOMPARE(query.sourceValues().size(), query.amounts().size());
        // There are no results if no target was typed, or if the amounts could not be added up:
        // without a sum there is nothing to convert.
        QCOMPARE(query.results().isEmpty(),
                 query.targetUnits().isEmpty() || !query.value().isValid());
    }
    // The overflow shows either in the last target, as for "1e306 m in km, mm", or already in the
    // sum, as for 1e308 m twice.
    if (error == Query::OutOfRange)
        QVERIFY(!std::isfinite(query.results().constLast().number())
                || std::isinf(query.value().number()));
}

// The message is made on the first call and kept; an empty query's follows the language.
void tst_Query::errorStringKeepsItsLanguage()
{
    const Query unknown = m_converter.parse(QStringLiteral("5 zzq"), QLocale::c());
    QCOMPARE(unknown.errorString(), QStringLiteral("unknown unit 'zzq'"));
    // The copy is made after the message exists and is to share it, so it has to answer in English
    // even while German is on.
    const Query copy = unknown;
    useLanguage("de");
    // A query that was never parsed has no stored message, so it is put into words anew on each
    // call and follows the language.
    const QString german = Query().errorString();
    const QString kept = copy.errorString();
    // The converter is the same and was used in English before. The language of the message is
    // that of the first errorString() call, not that of the converter.
    const QString fresh = m_converter.parse(QStringLiteral("5 zzq"), QLocale::c()).errorString();
    useLanguage(nullptr);
    QCOMPARE(german, QStringLiteral("Zahl fehlt"));
    QCOMPARE(kept, QStringLiteral("unknown unit 'zzq'"));
    QCOMPARE(fresh, QStringLiteral("unbekannte Einheit \u201ezzq\u201c"));
    QCOMPARE(Query().errorString(), QStringLiteral("missing number"));
}

// Threads that ask one query for its message at once all get the one message.
void tst_Query::errorStringFromManyThreads()
{
    const Query query = m_converter.parse(QStringLiteral("1 MS"), QLocale::c());
    // The expected text comes from a second query of the same text. Asking the first one here
    // would make its message before the threads start, and there would be no race left to test.
    const QString expected = m_converter.parse(QStringLiteral("1 MS"), QLocale::c()).errorString();
    QVERIFY(!expected.isEmpty());
    // Counted in the threads and compared after the join, since the test macros belong in the test
    // function.
    std::atomic<int> mismatches {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&query, &expected, &mismatches] {
            if (query.errorString() != expected)
                ++mismatches;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches.load(), 0);
    QCOMPARE(query.errorString(), expected);
}

void tst_Query::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printable");
    const QString replaced(QChar::ReplacementCharacter);
    // The longest text that passes whole is 80 characters. The rows on cutting are built around
    // this one.
    const QString eighty = QString(80, QLatin1Char('m'));
    QTest::newRow("plain") << QStringLiteral("km/h") << QStringLiteral("km/h");
    // Just the escape character itself is replaced. The rest of the sequence stays readable, since
    // without its first character it does nothing.
    QTest::newRow("an escape sequence")
        << QStringLiteral("\x1b[31mkm") << replaced + QStringLiteral("[31mkm");
    QTest::newRow("a newline and a tab")
        << QStringLiteral("k\nm\t") << QStringLiteral("k") + replaced + QLatin1Char('m') + replaced;
    // The override would turn the order of the characters after it on screen. It is invisible
    // itself, so the replacement also shows that something was there.
    QTest::newRow("a right-to-left override")
        << QStringLiteral("m\u202es") << QStringLiteral("m") + replaced + QLatin1Char('s');
    // U+E0041, a tag, is a format character beyond the BMP: one character for the pair.
    QTest::newRow("a format character in a surrogate pair")
        << QStringLiteral("m\U000e0041s") << QStringLiteral("m") + replaced + QLatin1Char('s');
    // A surrogate pair is judged as one character: this one is a letter and stays, while the tag
    // above is a format character and becomes a single replacement.
    QTest::newRow("a letter in a surrogate pair")
        << QStringLiteral("\U0001d400") << QStringLiteral("\U0001d400");
    QTest::newRow("80 characters, whole") << eighty << eighty;
    // One character too many: 77 are kept and three points added, which makes 80 again.
    QTest::newRow("81 characters, cut")
        << eighty + QLatin1Char('x') << eighty.left(77) + QStringLiteral("...");
    // Cut before a pair that would be split.
    QTest::newRow("cut at a surrogate pair")
        << QString(76, QLatin1Char('m')) + QStringLiteral("\U0001d400") + eighty
        << QString(76, QLatin1Char('m')) + QStringLiteral("...");
}

void tst_Query::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, printable);
    QCOMPARE(Query::printable(text), printable);
}

// Makes a main() with a QCoreApplication and no GUI, and runs the slots of the class. The class is
// declared in a source file, so the output of moc has to be included after it for the meta object
// to be compiled.
QTEST_GUILESS_MAIN(tst_Query)
#include "tst_query.moc"
