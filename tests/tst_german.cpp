/*
 * Checks the German translation at two levels. In process, initTestCase() builds every catalogue
 * entry twice, first with no language and then under "de", and the tests compare lookups, wording
 * and list entries of the two sets. Out of process, the installed tool is started with a chosen
 * LANG, and its output and exit code are compared with the expected text. The in-process tests
 * need initTestCase() to have run, since it fills both sets and leaves "de" in force. The language
 * and the default QLocale are process-wide, so the tests that change the number format set it
 * back.
 */
#include "catalogue_p.h"
#include "converter.h"
#include "language.h"
#include "query.h"
#include "translatabletext_p.h"
#include "unit_p.h"
#include "unitcategory.h"

#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTest>

#include <clocale>
#include <libintl.h>

using namespace Quantaro;

// The shipped German catalogue (po/de.po): every category built under it, in process against
// the build's compiled catalogue, and the installed tool run as a German user runs it.
class tst_German : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void categoryNames_data();
    void categoryNames();
    void everyEnglishSynonymStillMatches();
    void everyGermanSynonymFindsItsUnit();
    void lookups_data();
    void lookups();
    void suggestions_data();
    void suggestions();
    void formats_data();
    void formats();
    void descriptions_data();
    void descriptions();
    void everyDescriptionStartsUpperCase();
    void imperialUnitsAreBritish();
    void tool_data();
    void tool();
    void toolMessages_data();
    void toolMessages();
    void helpQuotesTheGermanWay_data();
    void helpQuotesTheGermanWay();

private:
    UnitCategory german(CategoryId id) const;

    // Built with no language in force. Entry c here and entry c of m_german come from the same
    // catalogue entry, and the sweeps over all units rely on that pairing.
    QVector<UnitCategory> m_english;
    QVector<UnitCategory> m_german;
};

namespace {

// The result depends on the language in force at the call, which is why initTestCase() calls this
// once after each useLanguage().
QVector<UnitCategory> makeCategories()
{
    QVector<UnitCategory> categories;
    for (const Catalogue::Entry &entry : Catalogue::entries)
        categories.append(entry.makeCategory());
    return categories;
}

// The names of a unit are kept as one string separated by semicolons. The split keeps empty parts,
// so a stray semicolon gives an empty name; lookups() expects an empty text to find InvalidUnit,
// and the sweeps would therefore report it.
QStringList synonymsOf(const Unit &unit)
{
    return UnitPrivate::get(unit)->m_matchString.split(QLatin1Char(';'));
}

} // namespace

void tst_German::initTestCase()
{
    // Under the plain "C" locale gettext ignores LANGUAGE; the tests run under C.UTF-8.
    const char *locale = setlocale(LC_ALL, "");
    // setlocale() returns null when the environment names a locale that is not installed, and the
    // process then stays in its old locale. Stopping here gives a clear reason in place of a long
    // list of untranslated names.
    QVERIFY2(locale && qstrcmp(locale, "C") != 0, "needs LC_ALL=C.UTF-8 (or another UTF-8 locale)");
    QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));
    // English is built first and German last, because the language stays in force afterwards:
    // suggestions() creates its Converter later and needs "de" to be active still.
    useLanguage(nullptr);
    m_english = makeCategories();
    useLanguage("de");
    m_german = makeCategories();
    // The sweeps walk both lists with one index, so a difference in size would pair unrelated
    // categories or read past the end. A failure in this function keeps Qt Test from running the
    // test functions.
    QCOMPARE(m_german.size(), m_english.size());
}

void tst_German::cleanupTestCase()
{
    // A failed comparison in formats() leaves that function before it resets the number format, so
    // both process-wide settings are put back here whatever happened before.
    useLanguage(nullptr);
    QLocale::setDefault(QLocale::c());
}

// The data tables carry category ids, not positions, so the category is searched for by id in the
// German set.
UnitCategory tst_German::german(CategoryId id) const
{
    for (const UnitCategory &category : m_german) {
        if (category.id() == id)
            return category;
    }
    // An id that is not in the catalogue gives a default-constructed category; the search itself
    // does not stop the test.
    return UnitCategory();
}

void tst_German::categoryNames_data()
{
    // Ids go through the data tables as int and are cast back in the test. The type streamed into
    // a row must be exactly that of the column, hence the int(...) around each enumerator.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::newRow("energy") << int(EnergyCategory) << QStringLiteral("Energie");
    QTest::newRow("speed") << int(VelocityCategory) << QStringLiteral("Geschwindigkeit");
    QTest::newRow("thermal flux") << int(ThermalFluxCategory)
                                  << QStringLiteral("W\u00e4rmestromdichte");
    // The odd English name "ElectricalCurrent" is translated as a name all the same.
    QTest::newRow("electrical current")
        << int(ElectricalCurrentCategory) << QStringLiteral("Elektrische Stromst\u00e4rke");
}

void tst_German::categoryNames()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    const UnitCategory found = german(CategoryId(category));
    QCOMPARE(found.name(), name);
    // A category is listed under its plain name, so both calls must give the same text. Units
    // differ: their list entry is a capitalised plural, see descriptions().
    QCOMPARE(found.description(), name);
}

// Under German every spelling that English input uses still names the same unit: the
// translated lists keep the English ones, and no German name takes one of them over.
void tst_German::everyEnglishSynonymStillMatches()
{
    // Failures are collected instead of compared one by one, so a single run names every spelling
    // that went wrong and not just the first.
    QStringList failures;
    int checked = 0;
    for (int c = 0; c < m_english.size(); ++c) {
        for (const Unit &unit : m_english.at(c).units()) {
            for (const QString &synonym : synonymsOf(unit)) {
                ++checked;
                // The name comes from the English unit but is looked up in the German category at
                // the same index. If a German name had taken the spelling over, another id would
                // come back.
                const Unit found = m_german.at(c).unit(synonym);
                if (found.id() != unit.id())
                    failures.append(QStringLiteral("%1 finds %2, not %3")
                                        .arg(synonym)
                                        .arg(int(found.id()))
                                        .arg(int(unit.id())));
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // A loop that visited nothing would leave the failure list empty and pass, so a minimum number
    // of names is required.
    QVERIFY(checked > 300);
}

// A German name shared by two units of a category would find only the later one.
void tst_German::everyGermanSynonymFindsItsUnit()
{
    QStringList failures;
    int added = 0;
    for (int c = 0; c < m_german.size(); ++c) {
        const QList<Unit> units = m_german.at(c).units();
        for (const Unit &unit : units) {
            const QStringList synonyms = synonymsOf(unit);
            // Counts how many names German adds to each unit: three English names and five German
            // ones would add 2. If the German set had been built without its catalogue, the lists
            // would be equal and the sum would stay 0.
            added += synonyms.size() - synonymsOf(m_english.at(c).unit(unit.id())).size();
            for (const QString &synonym : synonyms) {
                if (m_german.at(c).unit(synonym).id() != unit.id())
                    failures.append(synonym);
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // The catalogue was in force: German names were added.
    QVERIFY(added > 200);
}

void tst_German::lookups_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("German, same letters as the English but capitalised")
        << int(EnergyCategory) << QStringLiteral("Kilojoule") << int(Kilojoule);
    // Lookup is case-sensitive, so this spelling and the capitalised one in the row above are two
    // separate names of one unit, and both must be present.
    QTest::newRow("English, lower case")
        << int(EnergyCategory) << QStringLiteral("kilojoules") << int(Kilojoule);
    QTest::newRow("German plural")
        << int(TimeCategory) << QStringLiteral("Sekunden") << int(Second);
    QTest::newRow("German singular") << int(TimeCategory) << QStringLiteral("Stunde") << int(Hour);
    QTest::newRow("German compound")
        << int(VelocityCategory) << QStringLiteral("Stundenkilometer") << int(KilometerPerHour);
    QTest::newRow("German symbol") << int(FrequencyCategory) << QStringLiteral("U/min") << int(RPM);
    QTest::newRow("English symbol beside the German one")
        << int(FrequencyCategory) << QStringLiteral("RPM") << int(RPM);
    QTest::newRow("another German name")
        << int(AccelerationCategory) << QStringLiteral("Erdbeschleunigung") << int(StandardGravity);
    QTest::newRow("German name with a sharp s")
        << int(VelocityCategory) << QStringLiteral("Fu\u00df pro Sekunde") << int(FootPerSecond);
    // The words of everyday German: shop, advertisement, recipe and timetable.
    QTest::newRow("Kilo") << int(MassCategory) << QStringLiteral("Kilo") << int(Kilogram);
    QTest::newRow("qm") << int(AreaCategory) << QStringLiteral("qm") << int(SquareMeter);
    QTest::newRow("cbm") << int(VolumeCategory) << QStringLiteral("cbm") << int(CubicMeter);
    QTest::newRow("Std.") << int(TimeCategory) << QStringLiteral("Std.") << int(Hour);
    QTest::newRow("Min") << int(TimeCategory) << QStringLiteral("Min") << int(Minute);
    // Everyday German says "Kalorien" for the calories on a food label, which are kilocalories, so
    // the plain word must not find the unit a thousand times smaller.
    QTest::newRow("Kalorien, the food calorie")
        << int(EnergyCategory) << QStringLiteral("Kalorien") << int(Kilocalorie);
    QTest::newRow("UpM") << int(FrequencyCategory) << QStringLiteral("UpM") << int(RPM);
    // What a list shows is typed back: its entries start upper-case.
    QTest::newRow("list entry of a unit with an adjective")
        << int(PressureCategory) << QStringLiteral("Technische Atmosph\u00e4ren")
        << int(TechnicalAtmosphere);
    // This is the symbol formats() expects on output, so a printed result can be typed back in.
    QTest::newRow("translated imperial symbol")
        << int(VolumeCategory) << QStringLiteral("gal (brit.)") << int(GallonImperial);
    // German writes the Beaufort force "Bft"; the English symbol still finds it.
    QTest::newRow("English symbol of a translated one")
        << int(VelocityCategory) << QStringLiteral("bft") << int(Beaufort);
    // Output uses the plural "Belgische Francs"; the form without the final s must be accepted as
    // input all the same.
    QTest::newRow("Belgische Franc, as written before")
        << int(CurrencyCategory) << QStringLiteral("Belgische Franc") << int(Bef);
    // Qt tells a null string from an empty one, so both have a row; neither may match a unit.
    QTest::newRow("null") << int(EnergyCategory) << QString() << int(InvalidUnit);
    QTest::newRow("empty") << int(EnergyCategory) << QStringLiteral("") << int(InvalidUnit);
    QTest::newRow("lookups stay case-sensitive")
        << int(EnergyCategory) << QStringLiteral("KILOJOULE") << int(InvalidUnit);
}

void tst_German::lookups()
{
    QFETCH(int, category);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(german(CategoryId(category)).unit(text).id()), expected);
}

void tst_German::suggestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    // Other names of the units suggested, which must not be suggested as well.
    QTest::addColumn<QStringList>("never");
    // The German and the English name of a unit differ in case alone, or not at all in
    // distance: the spelling closest to the text names the unit.
    QTest::newRow("German capitalised")
        << QStringLiteral("Minut") << QStringLiteral("Minute") << QStringList {"minute"};
    // The mirror of the row above: "minut" needs one added letter to become "minute", but also a
    // change of case to become "Minute". For "Minut" it is the other way round.
    QTest::newRow("English in lower case")
        << QStringLiteral("minut") << QStringLiteral("minute") << QStringList {"Minute"};
    QTest::newRow("German spelling")
        << QStringLiteral("Fut") << QStringLiteral("Fu\u00df") << QStringList {"ft", "foot"};
    QTest::newRow("English symbol")
        << QStringLiteral("fut") << QStringLiteral("ft") << QStringList {"Fu\u00df", "foot"};
}

// Under German, a unit has German and English names; a suggestion names it once.
void tst_German::suggestions()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QStringList, never);
    const Converter converter;
    const QStringList suggestions = converter.suggestions(text, 5);
    // first() must not be called on an empty list, so this check has to come before the
    // comparison.
    QVERIFY2(!suggestions.isEmpty(), qPrintable(text));
    QCOMPARE(suggestions.first(), first);
    // Collects the units named so far within one row.
    QSet<Unit> named;
    for (const QString &suggestion : suggestions) {
        QVERIFY2(!never.contains(suggestion), qPrintable(suggestions.join(QLatin1String(", "))));
        // A spelling can stand for more than one unit, so all its candidates are recorded. If
        // "Minute" has entered the minute into the set, a later suggestion that also leads to the
        // minute fails, even when its spelling is not listed in the "never" column.
        for (const Unit &unit : converter.candidates(suggestion)) {
            QVERIFY2(!named.contains(unit), qPrintable(suggestions.join(QLatin1String(", "))));
            named.insert(unit);
        }
    }
}

void tst_German::formats_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("real amount, decimal comma")
        << int(EnergyCategory) << int(Kilojoule) << 2.5 << QStringLiteral("2,5 Kilojoule")
        << QStringLiteral("2,5 kJ");
    QTest::newRow("singular") << int(TimeCategory) << int(Second) << 1.0
                              << QStringLiteral("1 Sekunde") << QStringLiteral("1 s");
    QTest::newRow("plural") << int(TimeCategory) << int(Second) << 2.0
                            << QStringLiteral("2 Sekunden") << QStringLiteral("2 s");
    // In German only one takes the singular; zero and fractions such as 2.5 are worded like two.
    QTest::newRow("zero takes the plural") << int(TimeCategory) << int(Hour) << 0.0
                                           << QStringLiteral("0 Stunden") << QStringLiteral("0 h");
    QTest::newRow("translated symbol") << int(VelocityCategory) << int(Knot) << 3.0
                                       << QStringLiteral("3 Knoten") << QStringLiteral("3 kn");
    // The translation decides where the amount stands: the word form puts it after the unit and
    // the symbol form before it, so one fixed "amount, space, unit" pattern would not do.
    QTest::newRow("amount after the word")
        << int(VelocityCategory) << int(Mach) << 1.5 << QStringLiteral("Mach 1,5")
        << QStringLiteral("1,5 Ma");
    QTest::newRow("multiple of a quantity")
        << int(AccelerationCategory) << int(StandardGravity) << 3.0
        << QStringLiteral("3-fache Normfallbeschleunigung") << QStringLiteral("3 g");
    QTest::newRow("Beaufort") << int(VelocityCategory) << int(Beaufort) << 3.0
                              << QStringLiteral("Windst\u00e4rke 3 (Beaufort)")
                              << QStringLiteral("3 Bft");
    // The franc: singular "Franc", plural "Francs", in every currency that has it.
    QTest::newRow("Belgian franc, singular")
        << int(CurrencyCategory) << int(Bef) << 1.0 << QStringLiteral("1 Belgischer Franc")
        << QStringLiteral("1 BEF");
    QTest::newRow("Belgian francs, plural")
        << int(CurrencyCategory) << int(Bef) << 2.0 << QStringLiteral("2 Belgische Francs")
        << QStringLiteral("2 BEF");
    QTest::newRow("French francs, real amount")
        << int(CurrencyCategory) << int(Frf) << 2.5
        << QStringLiteral("2,5 Franz\u00f6sische Francs") << QStringLiteral("2,5 FRF");
    QTest::newRow("Luxembourg francs")
        << int(CurrencyCategory) << int(Luf) << 100.0 << QStringLiteral("100 Luxemburgische Francs")
        << QStringLiteral("100 LUF");
    QTest::newRow("Swiss francs stay Franken")
        << int(CurrencyCategory) << int(Chf) << 2.0 << QStringLiteral("2 Schweizer Franken")
        << QStringLiteral("2 CHF");
    QTest::newRow("imperial pint, singular")
        << int(VolumeCategory) << int(PintImperial) << 1.0 << QStringLiteral("1 britisches Pint")
        << QStringLiteral("1 pt (brit.)");
    QTest::newRow("imperial gallons, plural")
        << int(VolumeCategory) << int(GallonImperial) << 2.0
        << QStringLiteral("2 britische Gallonen") << QStringLiteral("2 gal (brit.)");
    // A term of its own, upper-case in running text too.
    QTest::newRow("astronomical unit")
        << int(LengthCategory) << int(AstronomicalUnit) << 1.0
        << QStringLiteral("1 Astronomische Einheit") << QStringLiteral("1 au");
}

void tst_German::formats()
{
    QFETCH(int, category);
    QFETCH(int, unit);
    QFETCH(double, amount);
    QFETCH(QString, words);
    QFETCH(QString, symbol);
    // Words and number format are set separately: the words come from the categories built under
    // "de", while the decimal comma in "2,5" needs the default QLocale to be German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The cast is needed to look the unit up by id, because a plain int does not convert to the
    // enumeration.
    const Unit found = german(CategoryId(category)).unit(UnitId(unit));
    QCOMPARE(found.toString(amount), words);
    QCOMPARE(found.toSymbolString(amount), symbol);
    QLocale::setDefault(QLocale::c());
}

void tst_German::descriptions_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("description");
    QTest::newRow("adjective first") << int(LengthCategory) << int(AstronomicalUnit)
                                     << QStringLiteral("Astronomische Einheiten");
    QTest::newRow("imperial gallon")
        << int(VolumeCategory) << int(GallonImperial) << QStringLiteral("Britische Gallonen");
    // The plural of "Pint" has no ending here, so the adjective alone shows the number: "1
    // britisches Pint" in an amount, "Britische Pint" in the list. The capital belongs to the list
    // entry only.
    QTest::newRow("imperial pint")
        << int(VolumeCategory) << int(PintImperial) << QStringLiteral("Britische Pint");
    QTest::newRow("franc") << int(CurrencyCategory) << int(Bef)
                           << QStringLiteral("Belgische Francs");
    QTest::newRow("a plural, as every other entry")
        << int(TimeCategory) << int(Year) << QStringLiteral("Jahre");
}

void tst_German::descriptions()
{
    QFETCH(int, category);
    QFETCH(int, unit);
    QFETCH(QString, description);
    QCOMPARE(german(CategoryId(category)).unit(UnitId(unit)).description(), description);
}

// A list entry is a heading of its own and starts upper-case, as German nouns do and as an
// adjective at the start does ("Technische Atmosph\u00e4ren").
void tst_German::everyDescriptionStartsUpperCase()
{
    QStringList failures;
    int checked = 0;
    // Iterating over the member through a const reference keeps the implicitly shared vector from
    // detaching and copying its contents.
    for (const UnitCategory &category : qAsConst(m_german)) {
        QStringList descriptions {category.description()};
        for (const Unit &unit : category.units())
            descriptions.append(unit.description());
        for (const QString &description : qAsConst(descriptions)) {
            ++checked;
            // The empty case is tested first because at(0) needs at least one character. Testing
            // for lower case, not for the absence of upper case, lets an entry begin with a digit
            // or a sign.
            if (description.isEmpty() || description.at(0).isLower())
                failures.append(description);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QVERIFY(checked > 500);
}

// German names the imperial units "britisch", as in "Meilen pro britische Gallone": every one
// of them, in its list entry, its symbol and its amounts.
void tst_German::imperialUnitsAreBritish()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList failures;
    int checked = 0;
    for (int c = 0; c < m_english.size(); ++c) {
        for (const Unit &english : m_english.at(c).units()) {
            // The units are chosen by their English text, so an imperial unit added to the
            // catalogue is covered without a change here, provided its English description or
            // symbol says "imperial".
            if (!english.description().contains(QLatin1String("imperial"))
                && !english.symbol().contains(QLatin1String("imperial")))
                continue;
            ++checked;
            const Unit unit = m_german.at(c).unit(english.id());
            // The amounts 1, 2 and 2.5 bring out the singular, the plural and the wording for a
            // fraction, each of which could be translated on its own.
            for (const QString &text : {unit.description(), unit.symbol(), unit.toString(1.0),
                                        unit.toString(2.0), unit.toString(2.5)}) {
                // A text fails if the English word is left in it or if the German one is absent.
                // The stem "brit" in any case covers "Britische Gallonen", "1 britisches Pint" and
                // "2 gal (brit.)" alike.
                if (text.contains(QLatin1String("imperial"), Qt::CaseInsensitive)
                    || !text.contains(QLatin1String("brit"), Qt::CaseInsensitive))
                    failures.append(text);
            }
        }
    }
    QLocale::setDefault(QLocale::c());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // the gallon, the pint and miles per gallon
    QVERIFY(checked >= 3);
}

void tst_German::tool_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    const QString de = QStringLiteral("de_DE.UTF-8");
    // A kilocalorie is 4.1868 kJ here: 5 / 4.1868 = 1.194229..., printed with six significant
    // digits. A calorie of 4.184 J would give 1.19503.
    QTest::newRow("symbols, decimal comma")
        << de << QStringList {QStringLiteral("5"), QStringLiteral("kJ"), QStringLiteral("kcal")}
        << QStringLiteral("5 kJ = 1,19423 kcal\n");
    QTest::newRow("German words") << de
                                  << QStringList {QStringLiteral("--long"), QStringLiteral("5"),
                                                  QStringLiteral("kJ"), QStringLiteral("kcal")}
                                  << QStringLiteral("5 Kilojoule = 1,19423 Kilokalorien\n");
    // English input does not switch the output language: the decimal comma stays.
    QTest::newRow("English names under German")
        << de
        << QStringList {QStringLiteral("5"), QStringLiteral("kilojoules"), QStringLiteral("kcal")}
        << QStringLiteral("5 kJ = 1,19423 kcal\n");
    // The comma is accepted on input as well as printed: 2.5 hours times 60 is 150 minutes.
    QTest::newRow("German names") << de
                                  << QStringList {QStringLiteral("--long"), QStringLiteral("2,5"),
                                                  QStringLiteral("Stunden"),
                                                  QStringLiteral("Minuten")}
                                  << QStringLiteral("2,5 Stunden = 150 Minuten\n");
    // Revolutions per minute divided by 60 give hertz: 3000 / 60 = 50.
    QTest::newRow("German symbol")
        << de << QStringList {QStringLiteral("3000"), QStringLiteral("U/min"), QStringLiteral("Hz")}
        << QStringLiteral("3000 U/min = 50 Hz\n");
    // "Std." and "Min." are input names only; the output uses the symbols "h" and "min".
    QTest::newRow("German abbreviations")
        << de << QStringList {QStringLiteral("3"), QStringLiteral("Std."), QStringLiteral("Min.")}
        << QStringLiteral("3 h = 180 min\n");
    // v = 0.836 B^(3/2) m/s: 10 m/s is force 5.23033.
    QTest::newRow("Beaufort symbol")
        << de << QStringList {QStringLiteral("10"), QStringLiteral("m/s"), QStringLiteral("Bft")}
        << QStringLiteral("10 m/s = 5,23033 Bft\n");
    // The imperial gallon is 4.54609 litres by definition.
    QTest::newRow("imperial gallon in words")
        << de
        << QStringList {QStringLiteral("--long"), QStringLiteral("1"),
                        QStringLiteral("britische Gallone"), QStringLiteral("Liter")}
        << QStringLiteral("1 britische Gallone = 4,54609 Liter\n");
    // The separator and question words of the catalogue: 1 ft is 0.3048 m, 1 mi 1.609344 km
    // and 1 lb 453.59237 g (NIST SP 811).
    QTest::newRow("German separator word")
        << de
        << QStringList {QStringLiteral("5"), QStringLiteral("km"), QStringLiteral("nach"),
                        QStringLiteral("mi")}
        << QStringLiteral("5 km = 3,10686 mi\n");
    // A question names the target before the amount and the source unit, the reverse of the plain
    // form, yet the answer starts with the source: 3 times 0.3048 is 0.9144.
    QTest::newRow("German question")
        << de
        << QStringList {QStringLiteral("wie"),  QStringLiteral("viele"), QStringLiteral("Meter"),
                        QStringLiteral("sind"), QStringLiteral("3"),     QStringLiteral("Fu\u00df")}
        << QStringLiteral("3 ft = 0,9144 m\n");
    // The article "ein" has to count as the amount 1, and the question mark attached to the last
    // word must not become part of the unit name. "Pfund" is the pound of 453.59237 g, cut to six
    // digits.
    QTest::newRow("German question with an article and a question mark")
        << de
        << QStringList {QStringLiteral("Wie"), QStringLiteral("viel"), QStringLiteral("Gramm"),
                        QStringLiteral("hat"), QStringLiteral("ein"),  QStringLiteral("Pfund?")}
        << QStringLiteral("1 lb = 453,592 g\n");
    // The same installed tree speaks English where no catalogue applies.
    QTest::newRow("C.UTF-8 stays English")
        << QStringLiteral("C.UTF-8")
        << QStringList {QStringLiteral("--long"), QStringLiteral("5"), QStringLiteral("kJ"),
                        QStringLiteral("kcal")}
        << QStringLiteral("5 kilojoules = 1.19423 kilocalories\n");
}

namespace {

struct ToolRun
{
    // Stays -1 when the tool did not start, ran out of time or crashed. The rows expect 0, 1 or 2,
    // so such a run cannot pass.
    int exitCode = -1;
    QString out;
    QString err;
};

// The tool as installed into a scratch prefix (german_install), run with LANG alone as a
// user's shell sets it.
ToolRun runInstalledTool(const QString &lang, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        // LC_ALL and the other LC_ variables take precedence over LANG, and gettext prefers
        // LANGUAGE to both. The tests themselves run under LC_ALL=C.UTF-8, so an inherited value
        // would hide the language asked for.
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    // The arguments go to the tool as a list without a shell, so "britische Gallone" arrives as
    // one argument with its space.
    process.start(QStringLiteral(QUANTARO_GERMAN_PREFIX "/bin/quantaro"), arguments);
    ToolRun run;
    // The checks stop at the first failure and the default result is returned. After a timeout,
    // the destructor of the QProcess ends a tool that is still running.
    if (!process.waitForStarted() || !process.waitForFinished(60000)
        || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

void tst_German::tool()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    if (QStringLiteral(QUANTARO_GERMAN_PREFIX).isEmpty())
        QSKIP("the tool is not built");
    // Probes whether the system has the locale at all. Without it the tool would fall back to "C"
    // and answer in English, which would look like a broken translation.
    QVERIFY2(setlocale(LC_ALL, "de_DE.UTF-8"),
             "the de_DE.UTF-8 locale is missing: run scripts/setup.sh");
    // The probe switched this process to de_DE; this returns it to the locale of the environment,
    // as initTestCase() set it.
    setlocale(LC_ALL, "");
    const ToolRun run = runInstalledTool(lang, arguments);
    // Standard error is compared first, so when the tool refuses a request the report shows its
    // message and not just an empty output.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, output);
    QCOMPARE(run.exitCode, 0);
}

void tst_German::toolMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The rows expect 0 for help, 1 for a wrong call of the tool (no arguments, unknown option)
    // and 2 for a request it understood as such but could not answer.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("fragment"); // of standard error, or of the help on standard output
    QTest::newRow("different quantities")
        << QStringList {QStringLiteral("5"), QStringLiteral("kJ"), QStringLiteral("mph")} << 2
        << QStringLiteral(
               "quantaro: \u201ekJ\u201c (Energie) und \u201emph\u201c (Geschwindigkeit) messen "
               "verschiedene Gr\u00f6\u00dfen\n");
    QTest::newRow("unknown unit") << QStringList {QStringLiteral("5"), QStringLiteral("zzq")} << 2
                                  << QStringLiteral("quantaro: unbekannte Einheit \u201ezzq\u201c");
    // This is the hexadecimal floating-point notation of C, where it would mean 8. The tool must
    // refuse it and not convert 8 kJ.
    QTest::newRow("bad number") << QStringList {QStringLiteral("0x1p3"), QStringLiteral("kJ")} << 2
                                << QStringLiteral(
                                       "quantaro: ung\u00fcltige Zahl \u201e0x1p3\u201c\n");
    QTest::newRow("help") << QStringList {QStringLiteral("--help")} << 0
                          << QStringLiteral("R\u00fcckgabewert:\n"
                                            "  0  jede Anfrage wurde beantwortet\n");
    QTest::newRow("usage") << QStringList() << 1 << QStringLiteral("Aufruf: quantaro [Optionen]");
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("--zzq")} << 1
        << QStringLiteral("Die Optionen zeigt \u201equantaro --help\u201c.\n");
    QTest::newRow("unknown category")
        << QStringList {QStringLiteral("--list"), QStringLiteral("zzq")} << 2
        << QStringLiteral(
               "unbekannte Kategorie \u201ezzq\u201c; \u201equantaro --list\u201c nennt alle\n");
    // 1e308 km would be 1e314 mm, while the largest double is about 1.8e308. The input is a valid
    // number; only the result does not fit.
    QTest::newRow("out of range")
        << QStringList {QStringLiteral("1e308"), QStringLiteral("km"), QStringLiteral("mm")} << 2
        << QStringLiteral("in \u201emm\u201c liegt au\u00dferhalb des Zahlenbereichs\n");
    // The leading minus must be read as part of a number: taken for an option, it would end with
    // exit code 1. Absolute zero is -273.15 degrees Celsius, so -500 is refused.
    QTest::newRow("below absolute zero")
        << QStringList {QStringLiteral("-500"), QStringLiteral("C"), QStringLiteral("K")} << 2
        << QStringLiteral(" liegt unter dem absoluten Nullpunkt\n");
}

// The tool's own messages and help speak the user's language too.
void tst_German::toolMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, fragment);
    if (QStringLiteral(QUANTARO_GERMAN_PREFIX).isEmpty())
        QSKIP("the tool is not built");
    const ToolRun run = runInstalledTool(QStringLiteral("de_DE.UTF-8"), arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Help that was asked for goes to standard output; every failure reports on standard error.
    // The exit code has just been checked, so the expected value picks the right stream.
    const QString &text = exitCode == 0 ? run.out : run.err;
    QVERIFY2(text.contains(fragment), qPrintable(text));
}

void tst_German::helpQuotesTheGermanWay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList {QStringLiteral("--help")} << 0;
    QTest::newRow("usage") << QStringList() << 1;
}

// German quotes „like this“; the help quotes commands and words, never with ASCII marks.
void tst_German::helpQuotesTheGermanWay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    if (QStringLiteral(QUANTARO_GERMAN_PREFIX).isEmpty())
        QSKIP("the tool is not built");
    const ToolRun run = runInstalledTool(QStringLiteral("de_DE.UTF-8"), arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QString &text = exitCode == 0 ? run.out : run.err;
    // Shows that the text is German before its quotation marks are judged.
    QVERIFY2(text.contains(QStringLiteral("Aufruf:")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\'')),
             qPrintable(text));
    // German opens with the low mark U+201E and closes with the high mark U+201C, so equal counts
    // mean that no quotation lacks its partner.
    const int opening = text.count(QChar(0x201e));
    // Without this, a text with no quotation marks at all would pass, since zero equals zero.
    QVERIFY2(opening > 0, qPrintable(text));
    QCOMPARE(text.count(QChar(0x201c)), opening);
    // Either quoted command is enough, as the full help and the short usage text share this check.
    QVERIFY2(text.contains(QStringLiteral("\u201equantaro --help\u201c"))
                 || text.contains(QStringLiteral("\u201equantaro 20 C F\u201c")),
             qPrintable(text));
}

// No QCoreApplication is created. On Unix its constructor would set the C locale from the
// environment, so initTestCase() does that itself; the blocking waits of QProcess work without an
// event loop.
QTEST_APPLESS_MAIN(tst_German)
#include "tst_german.moc"
