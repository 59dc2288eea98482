/*
 * Checks the voltage category from Voltage::makeCategory(): its unit rows, accepted spellings,
 * lookups and conversions. expectedRows() is the shared base of the first two, generating the
 * prefixed volts by rule and then patching the exceptions, so table() and allUnits() cannot
 * disagree on what is expected. Lookup and conversion use literal rows instead and do not depend
 * on that generator.
 */
#include "unittable.h"
#include "voltage_p.h"

#include <QTest>

using namespace Quantaro;

class tst_Voltage : public QObject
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

static QVector<UnitTable::Row> expectedRows()
{
    using namespace UnitTable;
    // The run starts at yottavolts and follows the regular pattern. The lines after it override
    // what the pattern cannot know, so they have to come after this call.
    QVector<Row> rows = prefixedRun(Yottavolts, QStringLiteral("volt"), QStringLiteral("volts"),
                                    QStringLiteral("V"));
    // rowOf() gives access to the row inside the vector, so the assignment changes the expected
    // table itself.
    rowOf(rows, Gigavolts).tier = Common;
    rowOf(rows, Megavolts).tier = Common;
    rowOf(rows, Kilovolts).tier = Common;
    // Replaces the whole list rather than adding to it. The micro sign is hard to type, so "uV" is
    // accepted beside it, which gives this unit four spellings.
    rowOf(rows, Microvolts).synonyms = QStringLiteral("microvolt;microvolts;\u00b5V;uV");
    rows.append({Statvolts, 299.792458, Listed, QStringLiteral("stV"), QStringLiteral("statvolts"),
                 QStringLiteral("statvolt;statvolts;stV"), QStringLiteral("%1 statvolts"),
                 QStringLiteral("%1 statvolt"), QStringLiteral("%1 statvolts")});
    return rows;
}

void tst_Voltage::table()
{
    QVERIFY(UnitTable::compare(Voltage::makeCategory(), expectedRows(),
                               "%1 value, %2 unit symbol (voltage"));
}

void tst_Voltage::allUnits()
{
    const QStringList actual = Voltage::makeCategory().allUnits();
    // A literal count catches a spelling lost from both the catalogue and expectedRows(), which
    // the list comparison below would miss. The microvolt brings 4 and the statvolt 3, leaving 60
    // for the rest of the prefixed run.
    QCOMPARE(actual.size(), 67);
    // QStringList equality depends on order, so this also fixes the sorting of allUnits().
    QCOMPARE(actual, UnitTable::sortedSynonyms(expectedRows()));
}

void tst_Voltage::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("uV") << QStringLiteral("uV") << int(Microvolts);
    QTest::newRow("\u00b5V") << QStringLiteral("\u00b5V") << int(Microvolts);
    QTest::newRow("microvolt") << QStringLiteral("microvolt") << int(Microvolts);
    QTest::newRow("microvolts") << QStringLiteral("microvolts") << int(Microvolts);
    QTest::newRow("V") << QStringLiteral("V") << int(Volts);
    QTest::newRow("volt") << QStringLiteral("volt") << int(Volts);
    // Case carries the meaning here: MV is 1e6 V and mV is 0.001 V, nine orders of magnitude
    // apart. Folding case in lookup would merge them.
    QTest::newRow("MV") << QStringLiteral("MV") << int(Megavolts);
    QTest::newRow("mV") << QStringLiteral("mV") << int(Millivolts);
    QTest::newRow("daV") << QStringLiteral("daV") << int(Decavolts);
    QTest::newRow("decavolts") << QStringLiteral("decavolts") << int(Decavolts);
    QTest::newRow("stV") << QStringLiteral("stV") << int(Statvolts);
    QTest::newRow("statvolt") << QStringLiteral("statvolt") << int(Statvolts);
    QTest::newRow("kv") << QStringLiteral("kv") << int(InvalidUnit);
    // U+03BC, the Greek letter, looks like the micro sign U+00B5 but is another code point. Lookup
    // is expected not to normalise one into the other, nor to trim the blank of the next row.
    QTest::newRow("Greek mu") << QStringLiteral("\u03bcV") << int(InvalidUnit);
    QTest::newRow("trailing blank") << QStringLiteral("V ") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Voltage::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Voltage::makeCategory(), text, expected);
}

void tst_Voltage::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("statvolt in V") << 1.0 << int(Statvolts) << int(Volts) << 299.792458;
    QTest::newRow("kV in V") << 5.0 << int(Kilovolts) << int(Volts) << 5000.0;
    QTest::newRow("V in statvolts")
        << 1000.0 << int(Volts) << int(Statvolts) << 1000.0 / 299.792458;
    // The expected value keeps the order amount x source / target, 250 x 0.001 / 1e-06 or about
    // 250000. Regrouping the factors could round to a neighbouring double.
    QTest::newRow("mV in \u00b5V")
        << 250.0 << int(Millivolts) << int(Microvolts) << 250.0 * 0.001 / 1e-06;
}

void tst_Voltage::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Voltage::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Voltage::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("YV in V") << 1.0 << int(Yottavolts) << int(Volts) << 1e24 << exact;
    QTest::newRow("kV in V") << 1.0 << int(Kilovolts) << int(Volts) << 1000.0 << exact;
    QTest::newRow("mV in V") << 1.0 << int(Millivolts) << int(Volts) << 0.001 << exact;
    QTest::newRow("\u00b5V in V") << 1.0 << int(Microvolts) << int(Volts) << 1e-6 << exact;
    QTest::newRow("yV in V") << 1.0 << int(Yoctovolts) << int(Volts) << 1e-24 << exact;
    // Neither side is the volt, so both multipliers take part: 1000 / 0.001 = 1e6.
    QTest::newRow("kV in mV") << 1.0 << int(Kilovolts) << int(Millivolts) << 1e6 << exact;
    QTest::newRow("GV in MV") << 1.0 << int(Gigavolts) << int(Megavolts) << 1000.0 << exact;
    // The electrostatic CGS volt, c/1e6 V with c = 299792458 m/s exactly (NIST SP 811, B.8:
    // statvolt = 2.997925 E+02 V).
    QTest::newRow("statV in V") << 1.0 << int(Statvolts) << int(Volts) << 299.792458 << exact;
    // The amount cancels the statvolt's multiplier: 299.792458 x 1000 / 299.792458 = 1000. This
    // covers division by that multiplier, where the row above covers multiplication.
    QTest::newRow("kV in statV") << 299.792458 << int(Kilovolts) << int(Statvolts) << 1000.0
                                 << exact;
}

void tst_Voltage::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Voltage::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Voltage::independentCalls()
{
    // Passes the function, not a category, so that the helper can obtain more than one.
    UnitTable::checkIndependentCalls(Voltage::makeCategory, Volts);
}

QTEST_APPLESS_MAIN(tst_Voltage)
#include "tst_voltage.moc"
