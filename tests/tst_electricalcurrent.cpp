/*
 * Checks the electrical current category against a table that is generated from the SI prefixes
 * and then adjusted by hand. expectedRows() builds it for two tests: table() compares the units,
 * allUnits() the complete list of spellings. The lookup, conversion and reference tests use
 * literal values instead, so a mistake in the generated table does not carry over to them.
 */
#include "electricalcurrent_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

class tst_ElectricalCurrent : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void reference_data();
    void reference();
    void independentCalls();
};

// Starts from regular rows and patches the exceptions. rowOf() gives access to the row inside
// rows, so each assignment changes the table that is returned.
static QVector<UnitTable::Row> expectedRows()
{
    using namespace UnitTable;
    QVector<Row> rows = prefixedRun(Yottaampere, QStringLiteral("ampere"),
                                    QStringLiteral("amperes"), QStringLiteral("A"));
    // These three are moved to Common; the other rows keep the tier prefixedRun() gave them.
    rowOf(rows, Gigaampere).tier = Common;
    rowOf(rows, Megaampere).tier = Common;
    rowOf(rows, Kiloampere).tier = Common;
    // Assigning synonyms replaces the generated list, so ampere, amperes and A must be repeated
    // beside the added amp and amps.
    rowOf(rows, Ampere).synonyms = QStringLiteral("amp;amps;ampere;amperes;A");
    rowOf(rows, Milliampere).synonyms
        = QStringLiteral("milliamp;milliamps;milliampere;milliamperes;mA");
    // One spelling more than the neighbouring rows: the symbol is accepted with the micro sign
    // (U+00B5) and with a plain u.
    rowOf(rows, Microampere).synonyms
        = QStringLiteral("microamp;microamps;microampere;microamperes;\u00b5A;uA");
    rowOf(rows, Nanoampere).synonyms = QStringLiteral("nanoamp;nanoamps;nanoampere;nanoamperes;nA");
    rowOf(rows, Picoampere).synonyms = QStringLiteral("picoamp;picoamps;picoampere;picoamperes;pA");
    return rows;
}

void tst_ElectricalCurrent::table()
{
    QVERIFY(UnitTable::compare(ElectricalCurrent::makeCategory(), expectedRows(),
                               "%1 value, %2 unit symbol (electrical current"));
}

void tst_ElectricalCurrent::allUnits()
{
    const QStringList actual = ElectricalCurrent::makeCategory().allUnits();
    // The five lists written out in expectedRows() hold 5 + 5 + 6 + 5 + 5 = 26 spellings, which
    // leaves 48 for the generated rows. The literal also catches a change made alike in the
    // catalogue and the table.
    QCOMPARE(actual.size(), 74);
    // Only the expected side is sorted here, so allUnits() has to return its list in that order
    // already.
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
    // Case alone separates peta from pico, a factor of 1e27, so lookup must not ignore it.
    QTest::newRow("PA") << QStringLiteral("PA") << int(Petaampere);
    QTest::newRow("pA") << QStringLiteral("pA") << int(Picoampere);
    QTest::newRow("exaamperes") << QStringLiteral("exaamperes") << int(Exaampere);
    QTest::newRow("kiloampere") << QStringLiteral("kiloampere") << int(Kiloampere);
    // The short amp form belongs to the base unit, milli, micro, nano and pico. Kilo, femto, mega
    // and centi stand for the prefixes that need the full ampere.
    QTest::newRow("kiloamp") << QStringLiteral("kiloamp") << int(InvalidUnit);
    QTest::newRow("femtoamp") << QStringLiteral("femtoamp") << int(InvalidUnit);
    QTest::newRow("megaamp") << QStringLiteral("megaamp") << int(InvalidUnit);
    QTest::newRow("centiamps") << QStringLiteral("centiamps") << int(InvalidUnit);
    // The Greek letter U+03BC looks like the micro sign U+00B5 but is another character, and
    // lookup does not equate them.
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
    // Neither unit is the base, so both factors appear: 1.5 * 1000.0 is 1500, and dividing by
    // 0.001 gives 1.5e6. Regrouping the terms could change the last bit.
    QTest::newRow("kA in mA") << 1.5 << int(Kiloampere) << int(Milliampere) << 1.5 * 1000.0 / 0.001;
}

void tst_ElectricalCurrent::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ElectricalCurrent::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_ElectricalCurrent::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("YA in A") << 1.0 << int(Yottaampere) << int(Ampere) << 1e24 << exact;
    QTest::newRow("kA in A") << 1.0 << int(Kiloampere) << int(Ampere) << 1000.0 << exact;
    QTest::newRow("mA in A") << 1.0 << int(Milliampere) << int(Ampere) << 0.001 << exact;
    QTest::newRow("\u00b5A in A") << 1.0 << int(Microampere) << int(Ampere) << 1e-6 << exact;
    // Shows why the tolerance is relative: here it allows a difference of 1e-39, whereas an
    // absolute 1e-15 would accept even a result of zero.
    QTest::newRow("yA in A") << 1.0 << int(Yoctoampere) << int(Ampere) << 1e-24 << exact;
    QTest::newRow("kA in mA") << 1.0 << int(Kiloampere) << int(Milliampere) << 1e6 << exact;
    QTest::newRow("GA in A") << 1.0 << int(Gigaampere) << int(Ampere) << 1e9 << exact;
    QTest::newRow("pA in A") << 1.0 << int(Picoampere) << int(Ampere) << 1e-12 << exact;
}

void tst_ElectricalCurrent::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(ElectricalCurrent::makeCategory(), amount, from, to, expected,
                              tolerance);
}

void tst_ElectricalCurrent::independentCalls()
{
    // The constant is already a UnitId and needs no cast, unlike an id fetched from an int column.
    UnitTable::checkIndependentCalls(ElectricalCurrent::makeCategory, Ampere);
}

QTEST_APPLESS_MAIN(tst_ElectricalCurrent)
#include "tst_electricalcurrent.moc"
