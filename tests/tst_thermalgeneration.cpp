/*
 * Tests heat generation per volume, in W/m³ and Btu/(h·ft³), as built by
 * ThermalGeneration::makeCategory(). Unit rows and synonyms are compared whole, while lookups and
 * conversions run row by row from the _data functions through the UnitTable checks. The conversion
 * rows depend on the multiplier also written in table(); the reference rows do not, so together
 * they tell a wrong formula from a wrong factor. No test leaves anything behind for the next.
 */
#include "thermalgeneration_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// A new data-driven test needs two slots here, the test and its _data partner; a function declared
// outside the private slots would compile but not be run.
class tst_ThermalGeneration : public QObject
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

void tst_ThermalGeneration::table()
{
    using namespace UnitTable;
    // One Btu/(h·ft³) is 10.3497 W/m³, and the default unit has 1.0 because the multipliers are
    // relative to it. Changing a multiplier here also means changing convert_data(), which repeats
    // the number.
    const QVector<Row> rows = {
        {WattPerCubicMeter, 1.0, Default, QStringLiteral("W/m\u00b3"),
         QStringLiteral("watt per cubic meter"), QStringLiteral("watt per cubic meter;W/m3;W/m^3"),
         QStringLiteral("%1 watts per cubic meter"), QStringLiteral("%1 watt per cubic meter"),
         QStringLiteral("%1 watts per cubic meter")},
        {BtuPerHourPerCubicFoot, 10.349707168842022, Common, QStringLiteral("Btu/hr/ft\u00b3"),
         QStringLiteral("btu per hour per cubic foot"),
         QStringLiteral("btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;"
                        "Btu/ft3/hr"),
         QStringLiteral("%1 btu per hour per cubic foot"),
         QStringLiteral("%1 btu per hour per cubic foot"),
         QStringLiteral("%1 btu per hour per cubic foot")},
    };
    QVERIFY(compare(ThermalGeneration::makeCategory(), rows,
                    "%1 value, %2 unit symbol (thermal generation)"));
}

void tst_ThermalGeneration::allUnits()
{
    // Eight strings, three for the watt unit and five for the btu unit, in code point order.
    // Symbols with the superscript three are missing because only synonyms are listed.
    const QStringList expected = {
        QStringLiteral("Btu/ft3/hr"),
        QStringLiteral("Btu/ft^3/hr"),
        QStringLiteral("Btu/hr/ft3"),
        QStringLiteral("Btu/hr/ft^3"),
        QStringLiteral("W/m3"),
        QStringLiteral("W/m^3"),
        QStringLiteral("btu per hour per cubic foot"),
        QStringLiteral("watt per cubic meter"),
    };
    QCOMPARE(ThermalGeneration::makeCategory().allUnits(), expected);
}

void tst_ThermalGeneration::lookup_data()
{
    QTest::addColumn<QString>("text");
    // Plain int serves both real ids and InvalidUnit, so one column covers hits and misses.
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("W/m3") << QStringLiteral("W/m3") << int(WattPerCubicMeter);
    QTest::newRow("W/m^3") << QStringLiteral("W/m^3") << int(WattPerCubicMeter);
    QTest::newRow("watt per cubic meter")
        << QStringLiteral("watt per cubic meter") << int(WattPerCubicMeter);
    QTest::newRow("Btu/ft3/hr") << QStringLiteral("Btu/ft3/hr") << int(BtuPerHourPerCubicFoot);
    QTest::newRow("Btu/hr/ft^3") << QStringLiteral("Btu/hr/ft^3") << int(BtuPerHourPerCubicFoot);
    // The symbol shown to users is not an accepted input in this category; W/m3 and W/m^3 are the
    // forms to type.
    QTest::newRow("symbol W/m\u00b3") << QStringLiteral("W/m\u00b3") << int(InvalidUnit);
    QTest::newRow("symbol Btu/hr/ft\u00b3")
        << QStringLiteral("Btu/hr/ft\u00b3") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_ThermalGeneration::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(ThermalGeneration::makeCategory(), text, expected);
}

void tst_ThermalGeneration::convert_data()
{
    // The four columns are amount, source, target and result. A row must stream them in this
    // order, and from and to are both int, so swapping them would not be caught by the type check.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("Btu/hr/ft3 in W/m3")
        << 1.0 << int(BtuPerHourPerCubicFoot) << int(WattPerCubicMeter) << 10.349707168842022;
    // The reciprocal direction: 5 / 10.349707 is about 0.4831.
    QTest::newRow("W/m3 in Btu/hr/ft3")
        << 5.0 << int(WattPerCubicMeter) << int(BtuPerHourPerCubicFoot) << 5.0 / 10.349707168842022;
}

void tst_ThermalGeneration::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ThermalGeneration::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_ThermalGeneration::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Applies to the rows built from exact definitions. The published row uses 1e-6 instead: 3600
    // · 10.349707168842022 is 37258.9458, about 1.1e-7 away from 37258.95 in relative terms.
    const double exact = 1e-15;
    // NIST SP 811, B.8: Btu_IT/ft³ = 3.725895 E+04 J/m³; 3600 Btu per hour are one per second.
    QTest::newRow("Btu/hr/ft3 in W/m3")
        << 3600.0 << int(BtuPerHourPerCubicFoot) << int(WattPerCubicMeter) << 37258.95 << 1e-6;
    // The same from the exact definitions, 1055.05585262 J / (3600 s · (0.3048 m)³).
    QTest::newRow("Btu/hr/ft3 in W/m3, exact")
        << 1.0 << int(BtuPerHourPerCubicFoot) << int(WattPerCubicMeter) << 10.349707168842024
        << exact;
    // The stored multiplier ends in 022 and this amount in 024, so the quotient is off from 1 by
    // about 2e-16, which the tolerance allows.
    QTest::newRow("W/m3 in Btu/hr/ft3, exact") << 10.349707168842024 << int(WattPerCubicMeter)
                                               << int(BtuPerHourPerCubicFoot) << 1.0 << exact;
}

void tst_ThermalGeneration::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(ThermalGeneration::makeCategory(), amount, from, to, expected,
                              tolerance);
}

void tst_ThermalGeneration::independentCalls()
{
    // Hands over the factory uncalled, which leaves it to the helper when and how often a category
    // is made.
    UnitTable::checkIndependentCalls(ThermalGeneration::makeCategory, WattPerCubicMeter);
}

// No application object exists while these tests run, so they must keep to code that does without
// one.
QTEST_APPLESS_MAIN(tst_ThermalGeneration)
#include "tst_thermalgeneration.moc"
