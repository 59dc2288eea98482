#include "acceleration_p.h"
#include "language.h"
#include "translatabletext_p.h"
#include "unitcategory.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <libintl.h>

using namespace Quantaro;

// The acceleration category built under the German test catalogue (tests/testdata/de.po).
class tst_Translation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void categoryTexts();
    void unitTexts();
    void lookupBySynonym_data();
    void lookupBySynonym();
    void formats();
    void wrongContextIsIgnored();
    void formatsFollowTheLanguageAtRenderTime();
};

void tst_Translation::initTestCase()
{
    // Under the plain "C" locale gettext ignores LANGUAGE; the tests run under C.UTF-8.
    const char *locale = setlocale(LC_ALL, "");
    QVERIFY2(locale && qstrcmp(locale, "C") != 0, "needs LC_ALL=C.UTF-8 (or another UTF-8 locale)");
    QVERIFY(bindCatalogues(QUANTARO_TEST_LOCALE_DIR));
    useLanguage("de");
    // Numbers in the C locale's form, whatever the machine's settings.
    QLocale::setDefault(QLocale::c());
}

void tst_Translation::cleanupTestCase()
{
    useLanguage(nullptr);
}

void tst_Translation::categoryTexts()
{
    const UnitCategory category = Acceleration::makeCategory();
    QCOMPARE(category.name(), QStringLiteral("Beschleunigung"));
    QCOMPARE(category.description(), QStringLiteral("Beschleunigung"));
}

void tst_Translation::unitTexts()
{
    const UnitCategory category = Acceleration::makeCategory();
    QCOMPARE(category.unit(FeetPerSecondSquared).symbol(), QStringLiteral("Fu\u00df/s\u00b2"));
    QCOMPARE(category.unit(StandardGravity).description(),
             QStringLiteral("Normfallbeschleunigung"));
    // No entry for these: the source texts, without their context.
    QCOMPARE(category.unit(MetresPerSecondSquared).symbol(), QStringLiteral("m/s\u00b2"));
    QCOMPARE(category.unit(FeetPerSecondSquared).description(),
             QStringLiteral("feet per second squared"));
}

void tst_Translation::lookupBySynonym_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("German synonym")
        << QStringLiteral("Normfallbeschleunigung") << int(StandardGravity);
    QTest::newRow("second German synonym")
        << QStringLiteral("Erdbeschleunigung") << int(StandardGravity);
    QTest::newRow("kept synonym g") << QStringLiteral("g") << int(StandardGravity);
    QTest::newRow("English synonym gone") << QStringLiteral("standard gravity") << int(InvalidUnit);
    QTest::newRow("untranslated list") << QStringLiteral("ft/s2") << int(FeetPerSecondSquared);
    // A translated symbol is found only where the translated synonyms list it.
    QTest::newRow("translated symbol") << QStringLiteral("Fu\u00df/s\u00b2") << int(InvalidUnit);
}

void tst_Translation::lookupBySynonym()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const UnitCategory category = Acceleration::makeCategory();
    const Unit found = category.unit(text);
    QCOMPARE(found.isNull(), expected == InvalidUnit);
    QCOMPARE(int(found.id()), expected);
}

void tst_Translation::formats()
{
    const Unit gravity = Acceleration::makeCategory().unit(StandardGravity);
    QCOMPARE(gravity.toString(2.5), QStringLiteral("2.5-fache Normfallbeschleunigung"));
    QCOMPARE(gravity.toString(1), QStringLiteral("1 Normfallbeschleunigung"));
    QCOMPARE(gravity.toString(3), QStringLiteral("3-fache Normfallbeschleunigung"));
    // German uses the plural for zero as English does.
    QCOMPARE(gravity.toString(0), QStringLiteral("0-fache Normfallbeschleunigung"));
    // The symbol-string format has no entry; the symbol in it is the translated one.
    QCOMPARE(Acceleration::makeCategory().unit(FeetPerSecondSquared).toSymbolString(2.5),
             QStringLiteral("2.5 Fu\u00df/s\u00b2"));
}

void tst_Translation::wrongContextIsIgnored()
{
    // The catalogue translates "g" only as a volume unit symbol: the entry is there and
    // answers under its own context, and the acceleration symbol keeps its source text.
    QCOMPARE(translate(domain, "volume unit symbol", "g").toString(),
             QStringLiteral("FALSCHER KONTEXT"));
    QCOMPARE(Acceleration::makeCategory().unit(StandardGravity).symbol(), QStringLiteral("g"));
}

void tst_Translation::formatsFollowTheLanguageAtRenderTime()
{
    const UnitCategory category = Acceleration::makeCategory();
    const Unit gravity = category.unit(StandardGravity);
    useLanguage(nullptr);
    const UnitCategory english = Acceleration::makeCategory();
    const QString real = gravity.toString(2.5);
    const QString plural = gravity.toString(3);
    useLanguage("de");
    // Name, symbol, description and synonyms were fixed when the category was built; the
    // formats are rendered in the language in force when the amount is.
    QCOMPARE(category.name(), QStringLiteral("Beschleunigung"));
    QVERIFY(category.hasUnit(QStringLiteral("Normfallbeschleunigung")));
    QCOMPARE(real, QStringLiteral("2.5 times standard gravity"));
    QCOMPARE(plural, QStringLiteral("3 times standard gravity"));
    QCOMPARE(english.name(), QStringLiteral("Acceleration"));
    QVERIFY(english.hasUnit(QStringLiteral("standard gravity")));
}

QTEST_APPLESS_MAIN(tst_Translation)
#include "tst_translation.moc"
