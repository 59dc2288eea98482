#include "electricalcurrent_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

class tst_ElectricalCurrent : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void category();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void independentCalls();
};

static QVector<UnitTable::Row> expectedRows()
{
    using namespace UnitTable;
    QVector<Row> rows = prefixedRun(Yottaampere, QStringLiteral("ampere"),
                                    QStringLiteral("amperes"), QStringLiteral("A"));
    rowOf(rows, Gigaampere).tier = Common;
    rowOf(rows, Megaampere).tier = Common;
    rowOf(rows, Kiloampere).tier = Common;
    rowOf(rows, Ampere).synonyms = QStringLiteral("amp;amps;ampere;amperes;A");
    rowOf(rows, Milliampere).synonyms =
        QStringLiteral("milliamp;milliamps;milliampere;milliamperes;mA");
    rowOf(rows, Microampere).synonyms =
        QStringLiteral("microamp;microamps;microampere;microamperes;\u00b5A;uA");
    rowOf(rows, Nanoampere).synonyms =
        QStringLiteral("nanoamp;nanoamps;nanoampere;nanoamperes;nA");
    rowOf(rows, Picoampere).synonyms =
        QStringLiteral("picoamp;picoamps;picoampere;picoamperes;pA");
    return rows;
}

void tst_ElectricalCurrent::table()
{
    QVERIFY(UnitTable::compare(ElectricalCurrent::makeCategory(), expectedRows(),
                               "%1 value, %2 unit symbol (electrical current"));
}

void tst_ElectricalCurrent::category()
{
    const UnitCategory category = ElectricalCurrent::makeCategory();
    QCOMPARE(category.id(), ElectricalCurrentCategory);
    QCOMPARE(category.name(), QStringLiteral("ElectricalCurrent"));
    QCOMPARE(category.description(), QStringLiteral("ElectricalCurrent"));
    const QStringList units = UnitTable::symbols(category.units());
    QCOMPARE(units.size(), 21);
    QCOMPARE(units.first(), QStringLiteral("YA"));
    QCOMPARE(units.last(), QStringLiteral("yA"));
    QCOMPARE(UnitTable::symbols(category.mostCommonUnits()),
             QStringList({QStringLiteral("GA"), QStringLiteral("MA"), QStringLiteral("kA"),
                          QStringLiteral("A")}));
    QCOMPARE(category.defaultUnit().id(), Ampere);
    QVERIFY(!category.hasOnlineConversionTable());
}

void tst_ElectricalCurrent::allUnits()
{
    const QStringList actual = ElectricalCurrent::makeCategory().allUnits();
    QCOMPARE(actual.size(), 74);
    QCOMPARE(actual, UnitTable::sortedSynonyms(expectedRows()));
}

void tst_ElectricalCurrent::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("amp") << QStringLiteral("amp") << int(Ampere);
    QTest::newRow("amps") << QStringLiteral("amps") << int(Ampere);
    QTest::newRow("ampere") << QStringLiteral("ampere") << int(Ampere);
    QTest::newRow("amperes") << QStringLiteral("amperes") << int(Ampere);
    QTest::newRow("A") << QStringLiteral("A") << int(Ampere);
    QTest::newRow("milliamp") << QStringLiteral("milliamp") << int(Milliampere);
    QTest::newRow("microamps") << QStringLiteral("microamps") << int(Microampere);
    QTest::newRow("nanoamp") << QStringLiteral("nanoamp") << int(Nanoampere);
    QTest::newRow("picoamps") << QStringLiteral("picoamps") << int(Picoampere);
    QTest::newRow("uA") << QStringLiteral("uA") << int(Microampere);
    QTest::newRow("\u00b5A") << QStringLiteral("\u00b5A") << int(Microampere);
    QTest::newRow("PA") << QStringLiteral("PA") << int(Petaampere);
    QTest::newRow("pA") << QStringLiteral("pA") << int(Picoampere);
    QTest::newRow("exaamperes") << QStringLiteral("exaamperes") << int(Exaampere);
    QTest::newRow("kiloampere") << QStringLiteral("kiloampere") << int(Kiloampere);
    QTest::newRow("kiloamp") << QStringLiteral("kiloamp") << int(InvalidUnit);
    QTest::newRow("femtoamp") << QStringLiteral("femtoamp") << int(InvalidUnit);
    QTest::newRow("megaamp") << QStringLiteral("megaamp") << int(InvalidUnit);
    QTest::newRow("centiamps") << QStringLiteral("centiamps") << int(InvalidUnit);
    QTest::newRow("Greek mu") << QStringLiteral("\u03bcA") << int(InvalidUnit);
    QTest::newRow("lower case a") << QStringLiteral("a") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_ElectricalCurrent::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(ElectricalCurrent::makeCategory(), text, expected);
}

void tst_ElectricalCurrent::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("mA in A") << 20.0 << int(Milliampere) << int(Ampere) << 20.0 * 0.001;
    QTest::newRow("A in \u00b5A") << 3.0 << int(Ampere) << int(Microampere) << 3.0 / 1e-06;
    QTest::newRow("kA in mA") << 1.5 << int(Kiloampere) << int(Milliampere)
                              << 1.5 * 1000.0 / 0.001;
}

void tst_ElectricalCurrent::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ElectricalCurrent::makeCategory(), amount, from, to, expected);
}

void tst_ElectricalCurrent::independentCalls()
{
    UnitTable::checkIndependentCalls(ElectricalCurrent::makeCategory, Ampere);
}

QTEST_APPLESS_MAIN(tst_ElectricalCurrent)
#include "tst_electricalcurrent.moc"
