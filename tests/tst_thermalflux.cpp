/*
 * Holds the expected contents and behaviour of the heat flux category from
 * ThermalFlux::makeCategory(), which has two units, W/m² and Btu/(h·ft²). The fixed tests compare
 * the unit rows and the sorted synonyms; the data-driven ones feed rows of strings or amounts to
 * the UnitTable checks. The multiplier is typed in again for table() and convert_data(), while
 * reference_data() brings in values from outside the catalogue. Each check asks the factory for
 * its category, so no state is shared.
 */
#include "thermalflux_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// The order of the slots is the order in which Qt Test runs them. Each _data slot must keep the
// name of its partner, or the partner finds no columns to fetch.
class tst_ThermalFlux : public QObject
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

void tst_ThermalFlux::table()
{
    using namespace UnitTable;
    // A multiplier gives the W/m² in one of the unit. The synonyms spell the square as 2 or ^2 and
    // leave out the symbol with the superscript, and for btu they allow hour and area in either
    // order.
    const QVector<Row> rows = {
        {WattPerSquareMeter, 1.0, Default, QStringLiteral("W/m\u00b2"),
         QStringLiteral("watt per square meter"),
         QStringLiteral("watt per square meter;W/m2;W/m^2"),
         QStringLiteral("%1 watts per square meter"), QStringLiteral("%1 watt per square meter"),
         QStringLiteral("%1 watts per square meter")},
        {BtuPerHourPerSquareFoot, 3.154590745063049, Common, QStringLiteral("Btu/hr/ft\u00b2"),
         QStringLiteral("btu per hour per square foot"),
         QStringLiteral("btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;"
                        "Btu/ft2/hr"),
         QStringLiteral("%1 btu per hour per square foot"),
         QStringLiteral("%1 btu per hour per square foot"),
         QStringLiteral("%1 btu per hour per square foot")},
    };
    // The symbol-string context names the quantity in full, "thermal flux density".
    QVERIFY(compare(ThermalFlux::makeCategory(), rows,
                    "%1 value, %2 unit symbol (thermal flux density)"));
}

void tst_ThermalFlux::allUnits()
{
    // The three watt and five btu synonyms of table(), sorted by code point: the digit 2 comes
    // before ^, and capitals before small letters. The list therefore does not follow the order in
    // which table() names them.
    const QStringList expected = {
        QStringLiteral("Btu/ft2/hr"),
        QStringLiteral("Btu/ft^2/hr"),
        QStringLiteral("Btu/hr/ft2"),
        QStringLiteral("Btu/hr/ft^2"),
        QStringLiteral("W/m2"),
        QStringLiteral("W/m^2"),
        QStringLiteral("btu per hour per square foot"),
        QStringLiteral("watt per square meter"),
    };
    QCOMPARE(ThermalFlux::makeCategory().allUnits(), expected);
}

void tst_ThermalFlux::lookup_data()
{
    // The column names and types form a contract with the QFETCH lines in lookup(), which fail at
    // run time, not at compile time, if they disagree.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("W/m2") << QStringLiteral("W/m2") << int(WattPerSquareMeter);
    QTest::newRow("W/m^2") << QStringLiteral("W/m^2") << int(WattPerSquareMeter);
    QTest::newRow("watt per square meter")
        << QStringLiteral("watt per square meter") << int(WattPerSquareMeter);
    QTest::newRow("Btu/ft2/hr") << QStringLiteral("Btu/ft2/hr") << int(BtuPerHourPerSquareFoot);
    QTest::newRow("Btu/hr/ft^2") << QStringLiteral("Btu/hr/ft^2") << int(BtuPerHourPerSquareFoot);
    // The superscript two is a different character from the digit 2, and lookup is expected not to
    // fold one into the other.
    QTest::newRow("symbol W/m\u00b2") << QStringLiteral("W/m\u00b2") << int(InvalidUnit);
    QTest::newRow("symbol Btu/hr/ft\u00b2")
        << QStringLiteral("Btu/hr/ft\u00b2") << int(InvalidUnit);
    // QString() is a null string, which must lead to no match just as unknown text does.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_ThermalFlux::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(ThermalFlux::makeCategory(), text, expected);
}

void tst_ThermalFlux::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("Btu/hr/ft2 in W/m2")
        << 1.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter) << 3.154590745063049;
    // Going from the default unit to btu divides by the multiplier: 5 / 3.154591 is about 1.585.
    // The row above covers the other direction, where it multiplies.
    QTest::newRow("W/m2 in Btu/hr/ft2") << 5.0 << int(WattPerSquareMeter)
                                        << int(BtuPerHourPerSquareFoot) << 5.0 / 3.154590745063049;
}

void tst_ThermalFlux::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ThermalFlux::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_ThermalFlux::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Relative to the expected value, this is only a few rounding steps of a double; the
    // seven-digit row needs the wider 1e-6, since 3.154591 is itself rounded by about 8e-8.
    const double exact = 1e-15;
    // NIST SP 811, B.8: Btu_IT/(h·ft²) = 3.154591 W/m², to seven digits.
    QTest::newRow("Btu/hr/ft2 in W/m2")
        << 1.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter) << 3.154591 << 1e-6;
    // The same from the exact definitions, 1055.05585262 J / (3600 s · (0.3048 m)²).
    QTest::newRow("Btu/hr/ft2 in W/m2, exact")
        << 1.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter) << 3.1545907450630488
        << exact;
    // Starts from the factor itself so that the answer must be 1, which tests the division by the
    // stored multiplier against the same outside value.
    QTest::newRow("W/m2 in Btu/hr/ft2, exact") << 3.1545907450630488 << int(WattPerSquareMeter)
                                               << int(BtuPerHourPerSquareFoot) << 1.0 << exact;
}

void tst_ThermalFlux::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(ThermalFlux::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_ThermalFlux::independentCalls()
{
    // Takes the function itself, not a category, together with the default unit's id as the unit
    // to work on.
    UnitTable::checkIndependentCalls(ThermalFlux::makeCategory, WattPerSquareMeter);
}

// Supplies this test's own main(), so the file builds into a separate program and cannot be linked
// together with another test that has one.
QTEST_APPLESS_MAIN(tst_ThermalFlux)
#include "tst_thermalflux.moc"
