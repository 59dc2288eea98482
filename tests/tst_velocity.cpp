/*
 * Checks the velocity category built by Velocity::makeCategory(), from its stored unit data
 * through name lookup to conversion. The tests take their category straight from the factory and
 * keep no members, so none relies on what an earlier one did. A function ending in _data fills the
 * Qt Test table that its namesake then fetches row by row. Linear units are expected to convert by
 * a ratio of multipliers; Beaufort follows a power curve instead, which is why it has its own rows
 * for zero, fractional, negative, infinite and overflowing amounts.
 */
#include "unittable.h"
#include "velocity_p.h"

#include <QTest>

#include <cmath>

using namespace Quantaro;

class tst_Velocity : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these private slots through the meta-object and runs them in order of
    // declaration. A slot named like another plus _data is not a test itself: it runs first and
    // supplies the rows for its partner, so the two must be renamed together.
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void reference_data();
    void reference();
    void beaufortFourIsEightTimesFactor();
    void independentCalls();
};

void tst_Velocity::table()
{
    using namespace UnitTable;
    // Each row holds the id, the multiplier to m/s, the tier, the symbol, the plural name, the
    // accepted spellings split by semicolons, and three amount templates, the middle one singular.
    // Mach puts its number last, so its three templates are alike. Beaufort's 1.0 is no usable
    // ratio to m/s, because force 4 is 6.688 m/s and not 4; convert_data() holds the real curve.
    const QVector<Row> rows = {
        {MeterPerSecond, 1.0, Default, QStringLiteral("m/s"), QStringLiteral("meters per second"),
         QStringLiteral("meter per second;meters per second;m/s;ms"),
         QStringLiteral("%1 meters per second"), QStringLiteral("%1 meter per second"),
         QStringLiteral("%1 meters per second")},
        {KilometerPerHour, 0.277778, Common, QStringLiteral("km/h"),
         QStringLiteral("kilometers per hour"),
         QStringLiteral("kilometer per hour;kilometers per hour;km/h;kmh;kph"),
         QStringLiteral("%1 kilometers per hour"), QStringLiteral("%1 kilometer per hour"),
         QStringLiteral("%1 kilometers per hour")},
        {MilePerHour, 0.44704, Common, QStringLiteral("mph"), QStringLiteral("miles per hour"),
         QStringLiteral("mile per hour;miles per hour;mph"), QStringLiteral("%1 miles per hour"),
         QStringLiteral("%1 mile per hour"), QStringLiteral("%1 miles per hour")},
        {FootPerSecond, 0.3048, Listed, QStringLiteral("ft/s"), QStringLiteral("feet per second"),
         QStringLiteral("foot per second;feet per second;ft/s;ft/sec;fps"),
         QStringLiteral("%1 feet per second"), QStringLiteral("%1 foot per second"),
         QStringLiteral("%1 feet per second")},
        {InchPerSecond, 0.0254, Listed, QStringLiteral("in/s"), QStringLiteral("inches per second"),
         QStringLiteral("inch per second;inches per second;in/s;in/sec;ips"),
         QStringLiteral("%1 inches per second"), QStringLiteral("%1 inch per second"),
         QStringLiteral("%1 inches per second")},
        {Knot, 0.514444, Common, QStringLiteral("kt"), QStringLiteral("knots"),
         QStringLiteral("knot;knots;kt;nautical miles per hour"), QStringLiteral("%1 knots"),
         QStringLiteral("%1 knot"), QStringLiteral("%1 knots")},
        {Mach, 343.0, Common, QStringLiteral("Ma"), QStringLiteral("Mach"),
         QStringLiteral("mach;machs;Ma;speed of sound"), QStringLiteral("Mach %1"),
         QStringLiteral("Mach %1"), QStringLiteral("Mach %1")},
        {SpeedOfLight, 299792458.0, Listed, QStringLiteral("c"), QStringLiteral("speed of light"),
         QStringLiteral("speed of light;c"), QStringLiteral("%1 speed of light"),
         QStringLiteral("%1 speed of light"), QStringLiteral("%1 speed of light")},
        {Beaufort, 1.0, Listed, QStringLiteral("bft"), QStringLiteral("Beaufort"),
         QStringLiteral("Beaufort;Bft"), QStringLiteral("%1 on the Beaufort scale"),
         QStringLiteral("%1 on the Beaufort scale"), QStringLiteral("%1 on the Beaufort scale")},
    };
    QVERIFY(compare(Velocity::makeCategory(), rows, "%1 value, %2 unit symbol (velocity)"));
}

void tst_Velocity::allUnits()
{
    // The sum of the spellings in table(): 4 for m/s, 5 for km/h, 3 for mph, 5 each for ft/s and
    // in/s, 4 each for knot and Mach, 2 each for the speed of light and Beaufort. A spelling added
    // to the catalogue changes this number as well as its row.
    QCOMPARE(Velocity::makeCategory().allUnits().size(), 34);
}

void tst_Velocity::lookup_data()
{
    // QFETCH must name the same type as addColumn, or the test aborts. The ids therefore travel as
    // int, both here and in lookup().
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("ms") << QStringLiteral("ms") << int(MeterPerSecond);
    QTest::newRow("m/s") << QStringLiteral("m/s") << int(MeterPerSecond);
    QTest::newRow("meters per second")
        << QStringLiteral("meters per second") << int(MeterPerSecond);
    QTest::newRow("kmh") << QStringLiteral("kmh") << int(KilometerPerHour);
    QTest::newRow("kph") << QStringLiteral("kph") << int(KilometerPerHour);
    QTest::newRow("km/h") << QStringLiteral("km/h") << int(KilometerPerHour);
    // Lookup is case-sensitive: "kph" finds the unit, "KPH" does not. Folding case would make
    // "mph" and "MPH" equal too, and the row for the latter would fail.
    QTest::newRow("KPH") << QStringLiteral("KPH") << int(InvalidUnit);
    QTest::newRow("mph") << QStringLiteral("mph") << int(MilePerHour);
    QTest::newRow("MPH") << QStringLiteral("MPH") << int(InvalidUnit);
    QTest::newRow("fps") << QStringLiteral("fps") << int(FootPerSecond);
    QTest::newRow("ft/sec") << QStringLiteral("ft/sec") << int(FootPerSecond);
    QTest::newRow("ips") << QStringLiteral("ips") << int(InchPerSecond);
    QTest::newRow("nautical miles per hour")
        << QStringLiteral("nautical miles per hour") << int(Knot);
    QTest::newRow("kt") << QStringLiteral("kt") << int(Knot);
    QTest::newRow("speed of sound") << QStringLiteral("speed of sound") << int(Mach);
    QTest::newRow("mach") << QStringLiteral("mach") << int(Mach);
    QTest::newRow("machs") << QStringLiteral("machs") << int(Mach);
    QTest::newRow("Ma") << QStringLiteral("Ma") << int(Mach);
    // A unit's display name is not a spelling by itself. "Mach" is the name shown to users, but
    // the accepted list has "mach", "machs", "Ma" and "speed of sound".
    QTest::newRow("Mach") << QStringLiteral("Mach") << int(InvalidUnit);
    QTest::newRow("c") << QStringLiteral("c") << int(SpeedOfLight);
    QTest::newRow("Bft") << QStringLiteral("Bft") << int(Beaufort);
    QTest::newRow("Beaufort") << QStringLiteral("Beaufort") << int(Beaufort);
    // The same holds for a symbol: Beaufort is displayed as "bft", yet the list accepts just
    // "Beaufort" and "Bft", so this row and the lower-case name find nothing.
    QTest::newRow("bft") << QStringLiteral("bft") << int(InvalidUnit);
    QTest::newRow("beaufort") << QStringLiteral("beaufort") << int(InvalidUnit);
    // A null QString and an empty one are distinct states in Qt, though they compare equal; both
    // must come back as no match.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Velocity::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Velocity::makeCategory(), text, expected);
}

void tst_Velocity::convert_data()
{
    // The linear rows expect amount times the source multiplier over the target multiplier, built
    // from the catalogue's own rounded figures. These rows test the arithmetic; reference_data()
    // tests whether the figures are right.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    const double inf = qInf();
    const double nan = qQNaN();

    // 1 / 0.277778 is about 3.59999712, not 3.6, because the multiplier is stored to six places.
    QTest::newRow("m/s in km/h") << 1.0 << int(MeterPerSecond) << int(KilometerPerHour)
                                 << 1 / 0.277778;
    QTest::newRow("kt in m/s") << 1.0 << int(Knot) << int(MeterPerSecond) << 0.514444;
    QTest::newRow("Mach in m/s") << 1.0 << int(Mach) << int(MeterPerSecond) << 343.0;
    QTest::newRow("c in m/s") << 1.0 << int(SpeedOfLight) << int(MeterPerSecond) << 299792458.0;
    QTest::newRow("mph in km/h") << 60.0 << int(MilePerHour) << int(KilometerPerHour)
                                 << 60 * 0.44704 / 0.277778;

    // From Beaufort the amount is raised to 1.5 and then scaled by 0.836: force 4 gives 8 x 0.836
    // = 6.688 m/s. Force 1 gives the bare factor and force 0 gives zero.
    QTest::newRow("Bft 4 in m/s") << 4.0 << int(Beaufort) << int(MeterPerSecond)
                                  << UnitTable::runtimePow(4.0, 1.5) * 0.836;
    QTest::newRow("Bft 1 in m/s") << 1.0 << int(Beaufort) << int(MeterPerSecond)
                                  << UnitTable::runtimePow(1.0, 1.5) * 0.836;
    QTest::newRow("Bft 0 in m/s") << 0.0 << int(Beaufort) << int(MeterPerSecond)
                                  << UnitTable::runtimePow(0.0, 1.5) * 0.836;
    QTest::newRow("Bft 12 in m/s")
        << 12.0 << int(Beaufort) << int(MeterPerSecond) << UnitTable::runtimePow(12.0, 1.5) * 0.836;
    QTest::newRow("Bft 17 in m/s")
        << 17.0 << int(Beaufort) << int(MeterPerSecond) << UnitTable::runtimePow(17.0, 1.5) * 0.836;
    // The scale is treated as continuous, so a fractional force is not rounded to a whole one: 5.5
    // gives about 10.78 m/s.
    QTest::newRow("Bft 5.5 in m/s")
        << 5.5 << int(Beaufort) << int(MeterPerSecond) << UnitTable::runtimePow(5.5, 1.5) * 0.836;
    // Between Beaufort and a unit other than m/s the curve comes first and the linear step second:
    // 6.688 / 0.277778 is about 24.08 km/h.
    QTest::newRow("Bft 4 in km/h") << 4.0 << int(Beaufort) << int(KilometerPerHour)
                                   << UnitTable::runtimePow(4.0, 1.5) * 0.836 / 0.277778;
    // The way back divides by 0.836 before taking the power 2/3, written as the double nearest to
    // it. 0.836 m/s gives force 1, and eight times that speed gives about 4.
    QTest::newRow("0.836 m/s in Bft") << 0.836 << int(MeterPerSecond) << int(Beaufort)
                                      << UnitTable::runtimePow(0.836 / 0.836, 0.6666666666666666);
    QTest::newRow("8 x 0.836 m/s in Bft")
        << 8 * 0.836 << int(MeterPerSecond) << int(Beaufort)
        << UnitTable::runtimePow(8 * 0.836 / 0.836, 0.6666666666666666);
    // The source unit is brought to m/s before the curve is applied: 27.7778 / 0.836 is about
    // 33.23, and that to the power 2/3 is about force 10.3.
    QTest::newRow("100 km/h in Bft")
        << 100.0 << int(KilometerPerHour) << int(Beaufort)
        << UnitTable::runtimePow(100 * 0.277778 / 0.836, 0.6666666666666666);
    QTest::newRow("0 m/s in Bft") << 0.0 << int(MeterPerSecond) << int(Beaufort)
                                  << UnitTable::runtimePow(0.0 / 0.836, 0.6666666666666666);
    // A negative base with a fractional exponent has no real power, so pow yields NaN. The result
    // is expected to stay NaN rather than be clamped to zero or mirrored, in both directions.
    QTest::newRow("Bft -1 in m/s") << -1.0 << int(Beaufort) << int(MeterPerSecond) << nan;
    QTest::newRow("-5 m/s in Bft") << -5.0 << int(MeterPerSecond) << int(Beaufort) << nan;
    QTest::newRow("Bft inf in m/s") << inf << int(Beaufort) << int(MeterPerSecond) << inf;
    QTest::newRow("inf m/s in Bft") << inf << int(MeterPerSecond) << int(Beaufort) << inf;
    QTest::newRow("Bft NaN in m/s") << nan << int(Beaufort) << int(MeterPerSecond) << nan;
    QTest::newRow("NaN m/s in Bft") << nan << int(MeterPerSecond) << int(Beaufort) << nan;
    // A finite amount can still overflow: 1e300 to the power 1.5 would be 1e450, beyond the
    // largest double of about 1.8e308, so infinity is expected.
    QTest::newRow("Bft 1e300 in m/s") << 1e300 << int(Beaufort) << int(MeterPerSecond) << inf;
}

void tst_Velocity::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Velocity::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Velocity::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // About four and a half times the double epsilon of 2.2e-16, which leaves room for the
    // rounding of a multiplication and a division but not for a wrong digit.
    const double exact = 1e-15;
    // NIST SP 811, B.8, exact: mile per hour = 4.4704 E-01 m/s, foot per second = 3.048 E-01
    // m/s, inch per second = 2.54 E-02 m/s.
    QTest::newRow("mph in m/s") << 1.0 << int(MilePerHour) << int(MeterPerSecond) << 0.44704
                                << exact;
    QTest::newRow("ft/s in m/s") << 1.0 << int(FootPerSecond) << int(MeterPerSecond) << 0.3048
                                 << exact;
    QTest::newRow("in/s in m/s") << 1.0 << int(InchPerSecond) << int(MeterPerSecond) << 0.0254
                                 << exact;
    // Fifteen miles per hour is a whole 22 ft/s, since 15 x 0.44704 = 6.7056 and 6.7056 / 0.3048 =
    // 22. It checks two exact multipliers against each other without a rounded decimal.
    QTest::newRow("mph in ft/s") << 15.0 << int(MilePerHour) << int(FootPerSecond) << 22.0 << exact;
    // NIST SP 811, B.8: kilometer per hour = 2.777778 E-01 m/s, knot = 5.144444 E-01 m/s;
    // 1000/3600 and 1852/3600 stored to six places, 8.0e-7 above and 8.6e-7 below, so
    // their ratio is 1.7e-6 off.
    QTest::newRow("km/h in m/s") << 1.0 << int(KilometerPerHour) << int(MeterPerSecond) << 0.2777778
                                 << 1e-6;
    // 3.6 x 0.277778 = 1.0000008, which is 8e-7 off and just inside the tolerance.
    QTest::newRow("3.6 km/h in m/s")
        << 3.6 << int(KilometerPerHour) << int(MeterPerSecond) << 1.0 << 1e-6;
    QTest::newRow("knot in m/s") << 1.0 << int(Knot) << int(MeterPerSecond) << 0.5144444 << 1e-6;
    // Here the two stored errors add up, one multiplier being high and the other low. 0.514444 /
    // 0.277778 is about 1.851997, so the 1e-6 of the single-unit rows would be too tight.
    QTest::newRow("knot in km/h") << 1.0 << int(Knot) << int(KilometerPerHour) << 1.852 << 2e-6;
    // SI Brochure, 9th edition: c = 299792458 m/s exactly.
    QTest::newRow("c in m/s") << 1.0 << int(SpeedOfLight) << int(MeterPerSecond) << 299792458.0
                              << exact;
    // Speed of sound in dry air at 20 °C, (gamma R T / M)^(1/2) with gamma = 1.4, R = 8.31432
    // J/(mol K), M = 28.9644 g/mol (U.S. Standard Atmosphere, 1976): 343.2338 m/s. Mach 1 is
    // stored as the whole 343, 6.8e-4 below.
    QTest::newRow("Mach in m/s") << 1.0 << int(Mach) << int(MeterPerSecond) << 343.2338 << 1.5e-3;
    // The empirical Beaufort relation v = 0.836 B^(3/2) m/s (WMO): force 4 is 0.836 × 8 m/s,
    // force 9 is 0.836 × 27 m/s.
    QTest::newRow("Beaufort 4 in m/s")
        << 4.0 << int(Beaufort) << int(MeterPerSecond) << 6.688 << 1e-12;
    QTest::newRow("Beaufort 9 in m/s")
        << 9.0 << int(Beaufort) << int(MeterPerSecond) << 22.572 << 1e-12;
    QTest::newRow("m/s in Beaufort 4")
        << 6.688 << int(MeterPerSecond) << int(Beaufort) << 4.0 << 1e-12;
}

void tst_Velocity::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Velocity::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Velocity::beaufortFourIsEightTimesFactor()
{
    // 4 to the power 1.5 is 8 exactly, and pow hits it.
    UnitCategory category = Velocity::makeCategory();
    const Value result = category.convert(Value(4.0, category.unit(Beaufort)), MeterPerSecond);
    // Checked first so that an invalid result is reported as such, not as a wrong number.
    QVERIFY(result.isValid());
    // QCOMPARE on two doubles accepts a relative difference of about 1e-12. qFloatDistance counts
    // the steps between representable doubles, so a distance of 0 demands the very same value.
    QCOMPARE(qFloatDistance(result.number(), 8 * 0.836), quint64(0));
}

void tst_Velocity::independentCalls()
{
    // The factory is passed uncalled, since the helper needs to make the calls itself.
    UnitTable::checkIndependentCalls(Velocity::makeCategory, Beaufort);
}

// Supplies a main() that creates no application object. The moc include after it is needed because
// a Q_OBJECT class is defined in a source file here, and its meta-object code must see the class
// first.
QTEST_APPLESS_MAIN(tst_Velocity)
#include "tst_velocity.moc"
