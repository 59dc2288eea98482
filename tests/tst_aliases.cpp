// The converter-wide aliases: names that no category lists, which the converter's lookups, its
// forgiving steps, suggestions, completion and queries find, in every language, while each
// category's own lookup stays as the category defines it.
#include "aliases_p.h"
#include "converter.h"
#include "converter_p.h"
#include "nameindex_p.h"
#include "query.h"
#include "unitcategory.h"
#include "value.h"

#include "currencytest.h"
#include "language.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Quantaro;

namespace {

QString aliasName(int i)
{
    return QStringView(Aliases::table[i].name).toString();
}

bool isAsciiWithoutSpaces(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return !text.isEmpty();
}

// Whether the unit's own category lists the name, or has it as the unit's symbol.
bool isListed(const Unit &unit, const QString &name)
{
    return !unit.category().unit(name).isNull() || unit.symbol() == name;
}

} // namespace

class tst_Aliases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookups_data();
    void lookups();
    void everyAliasAddsAName_data();
    void everyAliasAddsAName();
    void queries_data();
    void queries();
    void convertToAnAlias();
    void forgivingSteps_data();
    void forgivingSteps();
    void suggestionsAndCompletions();

private:
    QTemporaryDir m_data;
};

void tst_Aliases::initTestCase()
{
    QVERIFY(CurrencyTest::isolate(m_data));
    const char *locale = setlocale(LC_ALL, "");
    QVERIFY2(locale && qstrcmp(locale, "C") != 0, "needs LC_ALL=C.UTF-8 (or another UTF-8 locale)");
    QVERIFY(bindCatalogues(QUANTARO_BUILD_LOCALE_DIR));
    useLanguage(nullptr);
}

void tst_Aliases::cleanupTestCase()
{
    useLanguage(nullptr);
}

void tst_Aliases::lookups_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alias");
    // What Converter::unit() gives: the alias's unit, unless a category lists the name.
    QTest::addColumn<int>("resolved");

    const auto row = [](const char *language, const char *name, UnitId alias, UnitId resolved) {
        QTest::addRow("%s, %s", language ? language : "source texts", name)
            << QByteArray(language) << QString::fromUtf8(name) << int(alias) << int(resolved);
    };
    for (const char *language : {static_cast<const char *>(nullptr), "de"}) {
        row(language, "kohm", Kiloohms, Kiloohms);
        row(language, "kOhm", Kiloohms, Kiloohms);
        row(language, "Mohm", Megaohms, Megaohms);
        row(language, "MOhm", Megaohms, Megaohms);
        row(language, "mohm", Milliohms, Milliohms);
        row(language, "mOhm", Milliohms, Milliohms);
        row(language, "kilometer-per-hour", KilometerPerHour, KilometerPerHour);
        row(language, "speed-kilometer-per-hour", KilometerPerHour, KilometerPerHour);
        row(language, "cubic-meter", CubicMeter, CubicMeter);
        row(language, "length-meter", Meter, Meter);
        row(language, "mile-per-gallon-imperial", MilePerImperialGallon, MilePerImperialGallon);
        row(language, "pressure-inch-hg", InchesOfMercury, InchesOfMercury);
    }
    // "kn" is the kuna's symbol among its synonyms: the alias comes after it. German lists
    // "kn" for the knot itself, which is the knot's symbol there.
    row(nullptr, "kn", Knot, Hrk);
    row("de", "kn", Knot, Knot);
}

void tst_Aliases::lookups()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, name);
    QFETCH(int, alias);
    QFETCH(int, resolved);

    useLanguage(language.isEmpty() ? nullptr : language.constData());
    const Converter converter;
    QCOMPARE(int(converter.unit(name).id()), resolved);
    QCOMPARE(int(converter.categoryForUnit(name).id()), int(converter.unit(name).categoryId()));
    QCOMPARE(int(converter.match(name).unit.id()), resolved);
    QCOMPARE(converter.match(name).kind, MatchKind::Exact);
    const QList<Unit> candidates = converter.candidates(name);
    QVERIFY(!candidates.isEmpty());
    QCOMPARE(int(candidates.first().id()), resolved);
    const Unit unit = converter.unit(UnitId(alias));
    QVERIFY(candidates.contains(unit));
    // The category's own lookup stays as the category defines it, but where it lists the name.
    const UnitCategory category = converter.category(unit.categoryId());
    QCOMPARE(category.hasUnit(name), alias == resolved && isListed(unit, name));
    if (!category.hasUnit(name))
        QVERIFY(category.unit(name).isNull());
    // A converter that built every category at once resolves the name alike.
    const ConverterPrivate eager(ConverterPrivate::Names::Eager);
    const Unit *const eagerUnit = eager.unitByName(name);
    QVERIFY(eagerUnit);
    QCOMPARE(int(eagerUnit->id()), resolved);
    useLanguage(nullptr);
}

void tst_Aliases::everyAliasAddsAName_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("source texts") << QByteArray();
    QTest::newRow("German") << QByteArray("de");
}

void tst_Aliases::everyAliasAddsAName()
{
    QFETCH(QByteArray, language);

    useLanguage(language.isEmpty() ? nullptr : language.constData());
    const Converter converter;
    QSet<QString> names;
    for (int i = 0; i < Aliases::count; ++i) {
        const QString name = aliasName(i);
        QVERIFY2(isAsciiWithoutSpaces(name), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("%1 twice").arg(name)));
        names.insert(name);
        const Unit unit = converter.unit(Aliases::table[i].unit);
        QVERIFY2(unit.isValid(), qPrintable(name));
        // Found, once, beside the units of other categories that list the name.
        const QList<Unit> candidates = converter.candidates(name);
        QVERIFY2(candidates.count(unit) == 1, qPrintable(name));
        for (const Unit &other : candidates) {
            if (other != unit)
                QVERIFY2(other.categoryId() != unit.categoryId() && isListed(other, name),
                         qPrintable(name));
        }
        // It never takes a name from a unit that has it: a name some category lists resolves
        // to a unit of such a category.
        const Unit resolved = converter.unit(name);
        QVERIFY2(resolved == unit || isListed(resolved, name), qPrintable(name));
        if (language.isEmpty()) {
            // In the source texts no alias repeats a name of its own unit's category.
            QVERIFY2(!isListed(unit, name), qPrintable(name));
            QCOMPARE(resolved == unit, candidates.size() == 1);
        }
    }
    if (language.isEmpty()) {
        // What the generator refuses to write out.
        QCOMPARE(ConverterPrivate::sourceTextTables().refusedAliases, QStringList());
    }
    useLanguage(nullptr);
}

void tst_Aliases::queries_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("source");
    QTest::addColumn<qreal>("expected");
    // The largest relative difference allowed: where quantaro's factor is rounded, as its
    // category defines it, the published value is still the reference.
    QTest::addColumn<qreal>("tolerance");

    const auto row = [](const char *language, const char *query, UnitId source, qreal expected,
                        qreal tolerance) {
        QTest::addRow("%s, %s", language ? language : "source texts", query)
            << QByteArray(language) << QString::fromUtf8(query) << int(source) << expected
            << tolerance;
    };
    for (const char *language : {static_cast<const char *>(nullptr), "de"}) {
        // 1 kn = 1852/3600 m/s, 1 mph = 0.44704 m/s (NIST SP 811); quantaro's knot is
        // 0.514444 m/s.
        row(language, "1 kn in mph", Knot, 1852.0 / 3600.0 / 0.44704, 1e-6);
        row(language, "10 kohm in ohm", Kiloohms, 10000.0, 1e-15);
        row(language, "2.2 MOhm in kohm", Megaohms, 2200.0, 1e-15);
        row(language, "470 mohm in ohm", Milliohms, 0.47, 1e-15);
        // quantaro's kilometre per hour is 0.277778 m/s.
        row(language, "5 kilometer-per-hour in m/s", KilometerPerHour, 5000.0 / 3600.0, 1e-6);
        row(language, "3 cubic-meter in l", CubicMeter, 3000.0, 1e-15);
        // 1 ft = 0.3048 m; 1 US fl oz = 231/128 in³ = 29.5735295625 ml.
        row(language, "100 square-foot in m\u00b2", SquareFoot, 9.290304, 1e-15);
        row(language, "2 fluid-ounce in ml", FluidOunce, 59.147059125, 1e-15);
        row(language, "1 nautical-mile in m", NauticalMile, 1852.0, 1e-15);
        // 4.54609 l per 1.609344 km; quantaro's factor is 282.481.
        row(language, "1 mile-per-gallon-imperial in l/100km", MilePerImperialGallon,
            100 * 4.54609 / 1.609344, 1e-6);
        row(language, "2 length-meter in cm", Meter, 200.0, 1e-15);
    }
    // A name that another category lists reads as the alias where only the alias fits.
    row(nullptr, "1 kn in ft/s", Knot, 1852.0 / 3600.0 / 0.3048, 1e-6);
}

void tst_Aliases::queries()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, query);
    QFETCH(int, source);
    QFETCH(qreal, expected);
    QFETCH(qreal, tolerance);

    useLanguage(language.isEmpty() ? nullptr : language.constData());
    const Converter converter;
    const Query parsed = converter.parse(query, QLocale::c());
    QVERIFY2(parsed.isValid(), qPrintable(parsed.errorString()));
    QCOMPARE(parsed.sourceUnits().size(), 1);
    QCOMPARE(int(parsed.sourceUnits().at(0).id()), source);
    const qreal number = parsed.result().number();
    QVERIFY2(std::abs(number - expected) <= tolerance * std::abs(expected),
             qPrintable(QStringLiteral("%1, expected %2").arg(number, 0, 'g', 17).arg(expected)));
    useLanguage(nullptr);
}

void tst_Aliases::convertToAnAlias()
{
    const Converter converter;
    // An alias of a unit of the value's category serves as the target's name.
    const Value knots = converter.convert(Value(1, converter.unit(Knot)), QStringLiteral("kn"));
    QCOMPARE(int(knots.unit().id()), int(Knot));
    QCOMPARE(knots.number(), 1.0);
    const Value kiloohms
        = converter.convert(Value(2200, converter.unit(Ohms)), QStringLiteral("kohm"));
    QCOMPARE(int(kiloohms.unit().id()), int(Kiloohms));
    QCOMPARE(qFloatDistance(kiloohms.number(), 2.2), quint64(0));
    // Of another category, it converts to nothing.
    QVERIFY(!converter.convert(Value(1, converter.unit(Knot)), QStringLiteral("kohm")).isValid());
    QVERIFY(!converter.convert(Value(1, converter.unit(Ohms)), QStringLiteral("kn")).isValid());
    // The category itself knows no alias.
    UnitCategory resistance = converter.category(ElectricalResistanceCategory);
    QVERIFY(
        !resistance.convert(Value(2200, converter.unit(Ohms)), QStringLiteral("kohm")).isValid());
}

void tst_Aliases::forgivingSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit"); // InvalidUnit for no match
    QTest::newRow("capitals of a resistance")
        << QStringLiteral("KOHM") << int(MatchKind::CaseFolded) << int(Kiloohms);
    // A kilo prefix written K means nothing else.
    QTest::newRow("a capital K") << QStringLiteral("KOhm") << int(MatchKind::CaseFolded)
                                 << int(Kiloohms);
    // The megaohm and the milliohm both fold to it.
    QTest::newRow("capitals of two units")
        << QStringLiteral("MOHM") << int(MatchKind::NoMatch) << int(InvalidUnit);
    QTest::newRow("capitals of a CLDR id") << QStringLiteral("KILOMETER-PER-HOUR")
                                           << int(MatchKind::CaseFolded) << int(KilometerPerHour);
}

void tst_Aliases::forgivingSteps()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, unit);

    const Converter converter;
    const UnitMatch match = converter.match(text);
    QCOMPARE(int(match.kind), kind);
    QCOMPARE(int(match.unit.id()), unit);
}

void tst_Aliases::suggestionsAndCompletions()
{
    const Converter converter;
    QCOMPARE(converter.suggestions(QStringLiteral("kilometer-per-hou"), 1),
             QStringList {QStringLiteral("kilometer-per-hour")});
    QVERIFY(converter.completions(QStringLiteral("kilometer-p"), -1)
                .contains(QStringLiteral("kilometer-per-hour")));
    // After every name the categories list.
    const auto isAliasOnly = [&converter](const QString &name) {
        bool isAlias = false;
        for (int i = 0; i < Aliases::count && !isAlias; ++i)
            isAlias = name == aliasName(i);
        const QList<Unit> candidates = converter.candidates(name);
        return isAlias
            && std::none_of(candidates.cbegin(), candidates.cend(),
                            [&name](const Unit &unit) { return isListed(unit, name); });
    };
    const QStringList all = converter.completions(QStringLiteral("k"), -1);
    const auto first = std::find_if(all.cbegin(), all.cend(), isAliasOnly);
    QVERIFY(first != all.cbegin() && first != all.cend());
    QVERIFY(all.contains(QStringLiteral("kohm")));
    for (auto name = first; name != all.cend(); ++name)
        QVERIFY2(isAliasOnly(*name), qPrintable(*name));
}

QTEST_APPLESS_MAIN(tst_Aliases)

#include "tst_aliases.moc"
