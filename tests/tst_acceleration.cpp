/*
 * Checks the acceleration category built by Acceleration::makeCategory() and its three units: its
 * table, its names, its lookups and its conversions. Every test calls the factory itself or hands
 * it on, and the class has no data members, so the tests share nothing through it. The lookup,
 * convert and reference tests are data driven: the slot ending in _data fills rows, and the slot
 * of the same name passes one row at a time to a UnitTable helper, which does the checking.
 */
#include "acceleration_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// Qt Test finds the tests through the private slots and pairs each with its _data slot by name
// alone, so the two must be renamed together.
class tst_Acceleration : public QObject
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

void tst_Acceleration::table()
{
    using namespace UnitTable;
    // The second field is the unit's size in metres per second squared, which makes that unit the
    // base with 1.0: 10 ft/s² are 10 * 0.3048 = 3.048 m/s². The semicolons separate the names a
    // unit is found by, so a new spelling belongs here and in allUnits().
    const QVector<Row> rows = {
        {MetresPerSecondSquared, 1.0, Default, QStringLiteral("m/s\u00b2"),
         QStringLiteral("meters per second squared"),
         QStringLiteral("meter per second squared;meters per second squared;m/s\u00b2;m/s2;m/s^2"),
         QStringLiteral("%1 meters per second squared"),
         QStringLiteral("%1 meter per second squared"),
         QStringLiteral("%1 meters per second squared")},
        {FeetPerSecondSquared, 0.3048, Common, QStringLiteral("ft/s\u00b2"),
         QStringLiteral("feet per second squared"),
         QStringLiteral("foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2"),
         QStringLiteral("%1 feet per second squared"), QStringLiteral("%1 foot per second squared"),
         QStringLiteral("%1 feet per second squared")},
        {StandardGravity, 9.80665, Listed, QStringLiteral("g"), QStringLiteral("standard gravity"),
         QStringLiteral("standard gravity;g"), QStringLiteral("%1 times standard gravity"),
         QStringLiteral("%1 standard gravity"), QStringLiteral("%1 times standard gravity")},
    };
    QVERIFY(compare(Acceleration::makeCategory(), rows, "%1 value, %2 unit symbol (acceleration)"));
}

void tst_Acceleration::allUnits()
{
    const QStringList expected = {
        QStringLiteral("feet per second squared"),
        QStringLiteral("foot per second squared"),
        QStringLiteral("ft/s2"),
        QStringLiteral("ft/s^2"),
        QStringLiteral("ft/s\u00b2"),
        QStringLiteral("g"),
        QStringLiteral("m/s2"),
        QStringLiteral("m/s^2"),
        QStringLiteral("m/s\u00b2"),
        QStringLiteral("meter per second squared"),
        QStringLiteral("meters per second squared"),
        QStringLiteral("standard gravity"),
    };
    QCOMPARE(Acceleration::makeCategory().allUnits(), expected);
}

void tst_Acceleration::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("g") << QStringLiteral("g") << int(StandardGravity);
    QTest::newRow("standard gravity") << QStringLiteral("standard gravity") << int(StandardGravity);
    QTest::newRow("m/s\u00b2") << QStringLiteral("m/s\u00b2") << int(MetresPerSecondSquared);
    QTest::newRow("m/s2") << QStringLiteral("m/s2") << int(MetresPerSecondSquared);
    QTest::newRow("m/s^2") << QStringLiteral("m/s^2") << int(MetresPerSecondSquared);
    QTest::newRow("ft/s2") << QStringLiteral("ft/s2") << int(FeetPerSecondSquared);
    // Lookup is exact: neither a change of case nor a surrounding blank is forgiven, and a null
    // text finds as little as an empty one.
    QTest::newRow("upper case G") << QStringLiteral("G") << int(InvalidUnit);
    QTest::newRow("leading blank") << QStringLiteral(" g") << int(InvalidUnit);
    QTest::newRow("m/s") << QStringLiteral("m/s") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Acceleration::lookup()
{
    // QFETCH finds a column by the variable's name and checks its type, so both must agree with
    // addColumn in the _data slot.
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Acceleration::makeCategory(), text, expected);
}

void tst_Acceleration::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("g in m/s2") << 1.0 << int(StandardGravity) << int(MetresPerSecondSquared)
                               << 9.80665;
    // Neither unit is the base, so both factors take part: 9.80665 / 0.3048 is about 32.174.
    QTest::newRow("g in ft/s2") << 1.0 << int(StandardGravity) << int(FeetPerSecondSquared)
                                << 9.80665 / 0.3048;
    QTest::newRow("ft/s2 in m/s2")
        << 10.0 << int(FeetPerSecondSquared) << int(MetresPerSecondSquared) << 10 * 0.3048;
}

void tst_Acceleration::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Acceleration::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Acceleration::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // About four and a half times the double epsilon of 2.2e-16, which leaves room for a few
    // roundings but not for a wrong digit in a factor.
    const double exact = 1e-15;
    // NIST SP 811, B.8: foot per second squared = 3.048 E-01 m/s² exactly.
    QTest::newRow("ft/s2 in m/s2")
        << 1.0 << int(FeetPerSecondSquared) << int(MetresPerSecondSquared) << 0.3048 << exact;
    QTest::newRow("m/s2 in ft/s2")
        << 0.3048 << int(MetresPerSecondSquared) << int(FeetPerSecondSquared) << 1.0 << exact;
    // NIST SP 811, B.8: standard acceleration of gravity, g_n = 9.80665 m/s² exactly (3rd CGPM).
    QTest::newRow("g in m/s2") << 1.0 << int(StandardGravity) << int(MetresPerSecondSquared)
                               << 9.80665 << exact;
    QTest::newRow("m/s2 in g") << 9.80665 << int(MetresPerSecondSquared) << int(StandardGravity)
                               << 1.0 << exact;
    // The amount cancels the foot's factor, 0.3048 * 9.80665 / 0.3048, so the published 9.80665 is
    // itself the expected number and needs no division here.
    QTest::newRow("g in ft/s2") << 0.3048 << int(StandardGravity) << int(FeetPerSecondSquared)
                                << 9.80665 << exact;
}

void tst_Acceleration::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Acceleration::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Acceleration::independentCalls()
{
    // Takes the factory, not a finished category, so that the helper can make its own.
    UnitTable::checkIndependentCalls(Acceleration::makeCategory, StandardGravity);
}

// Supplies a main() that creates no application object, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(tst_Acceleration)
#include "tst_acceleration.moc"
