/*
 * Checks the category that Density::makeCategory() builds: its unit table, the texts that find a
 * unit, conversions between units, and the answer for ids that name no unit. Expected values come
 * from two sides: table() and convert_data() repeat the catalogue's own multipliers, while
 * reference_data() brings independent ones. The data slots fill rows, and their partner slots
 * fetch them and test a newly made category, largely through the shared UnitTable helpers. The
 * class holds no state, so a slot can run alone.
 */
#include "density_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// Qt Test runs private slots in declaration order, but calls one ending in _data just before the
// slot it is named after, which then runs once per row. Renaming only one of a pair leaves the
// test with nothing to fetch.
class tst_Density : public QObject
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
    void poundIsNotSixteenOunces();
    void undeclaredUnits_data();
    void undeclaredUnits();
    void independentCalls_data();
    void independentCalls();
};

// Holds a second, hand-written copy of the catalogue, so a multiplier or text changed there has to
// be changed here too.
void tst_Density::table()
{
    using namespace UnitTable;
    // The second field is the factor to kg/m³, the Default unit, whose own factor is therefore 1.
    // Grams per liter also has 1.0, because mass and volume both shrink a thousandfold: 0.001 kg /
    // 0.001 m³. The sixth field joins the spellings with semicolons, the symbol last.
    const QVector<Row> rows = {
        {KilogramsPerCubicMeter, 1.0, Default, QStringLiteral("kg/m\u00b3"),
         QStringLiteral("kilograms per cubic meter"),
         QStringLiteral("kilogram per cubic meter;kilograms per cubic meter;kg/m\u00b3"),
         QStringLiteral("%1 kilograms per cubic meter"),
         QStringLiteral("%1 kilogram per cubic meter"),
         QStringLiteral("%1 kilograms per cubic meter")},
        {KilogramPerLiter, 1000.0, Common, QStringLiteral("kg/l"),
         QStringLiteral("kilograms per liter"),
         QStringLiteral("kilogram per liter;kilograms per liter;kg/l"),
         QStringLiteral("%1 kilograms per liter"), QStringLiteral("%1 kilogram per liter"),
         QStringLiteral("%1 kilograms per liter")},
        {GramPerLiter, 1.0, Listed, QStringLiteral("g/l"), QStringLiteral("grams per liter"),
         QStringLiteral("gram per liter;grams per liter;g/l"), QStringLiteral("%1 grams per liter"),
         QStringLiteral("%1 gram per liter"), QStringLiteral("%1 grams per liter")},
        {GramPerMilliliter, 1000.0, Listed, QStringLiteral("g/ml"),
         QStringLiteral("grams per milliliter"),
         QStringLiteral("gram per milliliter;grams per milliliter;g/ml"),
         QStringLiteral("%1 grams per milliliter"), QStringLiteral("%1 gram per milliliter"),
         QStringLiteral("%1 grams per milliliter")},
        {OuncePerCubicInch, 1729.99404, Listed, QStringLiteral("oz/in\u00b3"),
         QStringLiteral("ounces per cubic inch"),
         QStringLiteral("ounce per cubic inch;ounces per cubic inch;oz/in\u00b3"),
         QStringLiteral("%1 ounces per cubic inch"), QStringLiteral("%1 ounce per cubic inch"),
         QStringLiteral("%1 ounces per cubic inch")},
        {OuncePerCubicFoot, 1.00115396, Common, QStringLiteral("oz/ft\u00b3"),
         QStringLiteral("ounces per cubic foot"),
         QStringLiteral("ounce per cubic foot;ounces per cubic foot;oz/ft\u00b3"),
         QStringLiteral("%1 ounces per cubic foot"), QStringLiteral("%1 ounce per cubic foot"),
         QStringLiteral("%1 ounces per cubic foot")},
        {PoundPerCubicInch, 27679.9047, Listed, QStringLiteral("lb/in\u00b3"),
         QStringLiteral("pounds per cubic inch"),
         QStringLiteral("pound per cubic inch;pounds per cubic inch;lb/in\u00b3"),
         QStringLiteral("%1 pounds per cubic inch"), QStringLiteral("%1 pound per cubic inch"),
         QStringLiteral("%1 pounds per cubic inch")},
        {PoundPerCubicFoot, 16.0184634, Listed, QStringLiteral("lb/ft\u00b3"),
         QStringLiteral("pounds per cubic foot"),
         QStringLiteral("pound per cubic foot;pounds per cubic foot;lb/ft\u00b3"),
         QStringLiteral("%1 pounds per cubic foot"), QStringLiteral("%1 pound per cubic foot"),
         QStringLiteral("%1 pounds per cubic foot")},
        {PoundPerCubicYard, 0.593276421, Listed, QStringLiteral("lb/yd\u00b3"),
         QStringLiteral("pounds per cubic yard"),
         QStringLiteral("pound per cubic yard;pounds per cubic yard;lb/yd\u00b3"),
         QStringLiteral("%1 pounds per cubic yard"), QStringLiteral("%1 pound per cubic yard"),
         QStringLiteral("%1 pounds per cubic yard")},
    };
    QVERIFY(compare(Density::makeCategory(), rows, "%1 value, %2 unit symbol (density)"));
}

void tst_Density::allUnits()
{
    // Nine units with three spellings each (singular, plural and symbol) make 27. A new unit or
    // synonym changes the number.
    QCOMPARE(Density::makeCategory().allUnits().size(), 27);
}

void tst_Density::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("kg/m\u00b3") << QStringLiteral("kg/m\u00b3") << int(KilogramsPerCubicMeter);
    // Only the superscript three (U+00B3) is among the spellings, so a plain digit 3 finds
    // nothing. The kg/m3 in row names further down is just a label and is not looked up.
    QTest::newRow("kg/m3") << QStringLiteral("kg/m3") << int(InvalidUnit);
    QTest::newRow("kilograms per cubic meter")
        << QStringLiteral("kilograms per cubic meter") << int(KilogramsPerCubicMeter);
    QTest::newRow("kg/l") << QStringLiteral("kg/l") << int(KilogramPerLiter);
    // Matching respects case: the table has kg/l with a small l, and a capital L is not folded
    // onto it.
    QTest::newRow("kg/L") << QStringLiteral("kg/L") << int(InvalidUnit);
    QTest::newRow("g/l") << QStringLiteral("g/l") << int(GramPerLiter);
    QTest::newRow("g/ml") << QStringLiteral("g/ml") << int(GramPerMilliliter);
    QTest::newRow("ounce per cubic foot")
        << QStringLiteral("ounce per cubic foot") << int(OuncePerCubicFoot);
    QTest::newRow("lb/yd\u00b3") << QStringLiteral("lb/yd\u00b3") << int(PoundPerCubicYard);
    // The id OuncePerCubicYard exists, but the category has no such unit, so neither its symbol
    // nor its name may match. undeclaredUnits() tests the same gap by id.
    QTest::newRow("oz/yd\u00b3") << QStringLiteral("oz/yd\u00b3") << int(InvalidUnit);
    QTest::newRow("ounce per cubic yard")
        << QStringLiteral("ounce per cubic yard") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Density::lookup()
{
    // QFETCH finds a column by name and type, so both must agree with the addColumn() calls in
    // lookup_data(). That is also why the ids are cast to int there.
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Density::makeCategory(), text, expected);
}

// Expected results are written as amount * source factor / target factor, using the multipliers
// from table() and leaving out an amount of 1. A changed multiplier therefore has to be changed
// here as well.
void tst_Density::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("kg/l in kg/m3")
        << 1.0 << int(KilogramPerLiter) << int(KilogramsPerCubicMeter) << 1000.0 / 1.0;
    // Same multipliers, separate units: the result is in the target's own id.
    QTest::newRow("g/ml in kg/l") << 1.0 << int(GramPerMilliliter) << int(KilogramPerLiter)
                                  << 1000.0 / 1000.0;
    QTest::newRow("g/l in kg/m3") << 1.0 << int(GramPerLiter) << int(KilogramsPerCubicMeter)
                                  << 1.0 / 1.0;
    QTest::newRow("kg/m3 in g/l") << 1.0 << int(KilogramsPerCubicMeter) << int(GramPerLiter)
                                  << 1.0 / 1.0;
    QTest::newRow("lb/ft3 in kg/m3")
        << 1.0 << int(PoundPerCubicFoot) << int(KilogramsPerCubicMeter) << 16.0184634 / 1.0;
    QTest::newRow("kg/l in lb/ft3")
        << 1.0 << int(KilogramPerLiter) << int(PoundPerCubicFoot) << 1000.0 / 16.0184634;
    // Not simplified to 16: the two stored factors are rounded separately, and their quotient is
    // about 16.000000035.
    QTest::newRow("lb/in3 in oz/in3")
        << 1.0 << int(PoundPerCubicInch) << int(OuncePerCubicInch) << 27679.9047 / 1729.99404;
    // Neither unit is the default, so both factors count. The result is about 5.0625, which agrees
    // with 3 oz/ft³ * 27 ft³ per yd³ / 16 oz per lb.
    QTest::newRow("oz/ft3 in lb/yd3")
        << 3.0 << int(OuncePerCubicFoot) << int(PoundPerCubicYard) << 3 * 1.00115396 / 0.593276421;
}

void tst_Density::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Density::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Density::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // For an expected 1000 this allows a difference of 1e-12, about nine steps between
    // neighbouring doubles of that size. It covers the rounding of a few operations, but not a
    // factor stored to nine digits.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 8: L = 1e-3 m³.
    QTest::newRow("kg/l in kg/m3")
        << 1.0 << int(KilogramPerLiter) << int(KilogramsPerCubicMeter) << 1000.0 << exact;
    QTest::newRow("g/l in kg/m3") << 1.0 << int(GramPerLiter) << int(KilogramsPerCubicMeter) << 1.0
                                  << exact;
    QTest::newRow("g/ml in kg/m3")
        << 1.0 << int(GramPerMilliliter) << int(KilogramsPerCubicMeter) << 1000.0 << exact;
    QTest::newRow("g/ml in kg/l") << 1.0 << int(GramPerMilliliter) << int(KilogramPerLiter) << 1.0
                                  << exact;
    // From the exact pound (0.45359237 kg, the ounce 1/16 of it), inch (0.0254 m), foot and
    // yard; NIST SP 811, B.8 gives the same to seven digits (1.729994 E+03, 1.001154 E+00,
    // 2.767990 E+04, 1.601846 E+01, 5.932764 E-01 kg/m³). Stored to nine digits.
    QTest::newRow("oz/in3 in kg/m3")
        << 1.0 << int(OuncePerCubicInch) << int(KilogramsPerCubicMeter) << 1729.9940443877 << 1e-8;
    // One sixteenth of the pound figure: 16.018463373960 / 16. The stored 1.00115396 is off by
    // about 9e-10 of it.
    QTest::newRow("oz/ft3 in kg/m3")
        << 1.0 << int(OuncePerCubicFoot) << int(KilogramsPerCubicMeter) << 1.0011539608725 << 1e-8;
    QTest::newRow("lb/in3 in kg/m3")
        << 1.0 << int(PoundPerCubicInch) << int(KilogramsPerCubicMeter) << 27679.904710203 << 1e-8;
    // 0.45359237 kg divided by 0.3048³ m³ (0.028316846592). The stored 16.0184634 differs by about
    // 1.6e-9 of the value, inside the 1e-8 allowed.
    QTest::newRow("lb/ft3 in kg/m3")
        << 1.0 << int(PoundPerCubicFoot) << int(KilogramsPerCubicMeter) << 16.018463373960 << 1e-8;
    // A cubic yard is 27 cubic feet, so this is 16.018463373960 / 27.
    QTest::newRow("lb/yd3 in kg/m3")
        << 1.0 << int(PoundPerCubicYard) << int(KilogramsPerCubicMeter) << 0.59327642125778 << 1e-8;
    // A cubic foot is 1728 cubic inches and 16 ounces are a pound.
    QTest::newRow("lb/in3 in lb/ft3")
        << 1.0 << int(PoundPerCubicInch) << int(PoundPerCubicFoot) << 1728.0 << 1e-8;
    // Starts from 16 ounces so that 1 is expected. The stored factors give 16 * 1729.99404 /
    // 27679.9047, about 2.2e-9 short of 1, which the tolerance named exact would reject.
    QTest::newRow("oz/in3 in lb/in3")
        << 16.0 << int(OuncePerCubicInch) << int(PoundPerCubicInch) << 1.0 << 1e-8;
}

void tst_Density::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Density::makeCategory(), amount, from, to, expected, tolerance);
}

// The ounce and pound multipliers are rounded independently, so the ratio misses 16.
void tst_Density::poundIsNotSixteenOunces()
{
    UnitCategory category = Density::makeCategory();
    const Value result
        = category.convert(Value(1.0, category.unit(PoundPerCubicInch)), OuncePerCubicInch);
    // Comes first because QVERIFY leaves the function on failure, so the number is only read from
    // a valid result.
    QVERIFY(result.isValid());
    // 27679.9047 / 1729.99404 exceeds 16 by about 3.5e-8. This line fails once the two factors are
    // made consistent, the next one if either moves further away; its limit of 1e-7 is roughly
    // three times the present gap.
    QVERIFY(result.number() != 16.0);
    QVERIFY(qAbs(result.number() - 16.0) < 1e-7);
}

void tst_Density::undeclaredUnits_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("OuncePerCubicYard") << int(OuncePerCubicYard);
    QTest::newRow("KilokilogramPerCubicMeter") << int(KilokilogramPerCubicMeter);
    QTest::newRow("YottakilogramsPerCubicMeter") << int(YottakilogramsPerCubicMeter);
    QTest::newRow("YoctokilogramsPerCubicMeter") << int(YoctokilogramsPerCubicMeter);
}

// Ids of the density block that name no unit of the category.
void tst_Density::undeclaredUnits()
{
    QFETCH(int, id);
    UnitCategory category = Density::makeCategory();
    QVERIFY(category.unit(UnitId(id)).isNull());
    const Value value(1.0, category.unit(KilogramsPerCubicMeter));
    // Proves the source value good, so the invalid result below can only come from the target id.
    QVERIFY(value.isValid());
    QVERIFY(!category.convert(value, UnitId(id)).isValid());
}

void tst_Density::independentCalls_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("kg/m\u00b3") << int(KilogramsPerCubicMeter);
}

void tst_Density::independentCalls()
{
    QFETCH(int, unit);
    // The factory is passed as a function, without parentheses, so the helper can make categories
    // itself instead of receiving one finished object.
    UnitTable::checkIndependentCalls(Density::makeCategory, UnitId(unit));
}

// Supplies a main() without an application object, as nothing here needs an event loop. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_APPLESS_MAIN(tst_Density)
#include "tst_density.moc"
