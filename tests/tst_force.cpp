/*
 * Checks the force category: its unit table, its ids, the texts a lookup accepts and its
 * conversions. The four units outside the newton run have their multipliers as constants at the
 * top, and these feed both the expected table and the expected conversion results. Conversions
 * here are linear, amount times source multiplier over target multiplier. The data slots fill rows
 * for lookup() and convert(), which QtTest calls once per row, and the slots share nothing but the
 * constants.
 */
#include "force_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

namespace {

// Definitions in newtons (NIST SP 811, B.8), apart from the factory's literals.
constexpr double poundForce = 4.4482216152605; // 0.45359237 kg x 9.80665 m/s^2
constexpr double kilopond = 9.80665; // 1 kg x 9.80665 m/s^2
constexpr double dyne = 1e-05; // 1 g cm/s^2
constexpr double poundal = 0.138254954376; // 0.45359237 kg x 0.3048 m/s^2

} // namespace

// The slots run in the order declared here. Those without a `_data` partner run once.
class tst_Force : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void everyIdNamesAUnit();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void independentCalls();
};

// Starts from the prefixed newton run, adjusts two of its rows and appends the four other units.
// Their multipliers come from the constants above, so a change to one of those moves this table
// and convert_data together.
void tst_Force::table()
{
    using namespace UnitTable;
    QVector<Row> rows = prefixedRun(15000, QStringLiteral("newton"), QStringLiteral("newtons"),
                                    QStringLiteral("N"));
    rowOf(rows, Micronewton).synonyms = QStringLiteral("micronewton;micronewtons;\u00b5N;uN");
    // Despite its name this id belongs to the newton run: it is the plain kilonewton, found as
    // "kN" and worth 1000 N in convert_data.
    rowOf(rows, KilonewtonForce).tier = Common;
    rows += {
        {PoundForce, poundForce, Common, QStringLiteral("lbf"), QStringLiteral("pounds-force"),
         QStringLiteral("pound-force;pounds-force;lbf"), QStringLiteral("%1 pounds-force"),
         QStringLiteral("%1 pound-force"), QStringLiteral("%1 pounds-force")},
        {Kilopond, kilopond, Common, QStringLiteral("kp"), QStringLiteral("kiloponds"),
         QStringLiteral("kilopond;kiloponds;kp;kilogram-force;kilograms-force;kgf"),
         QStringLiteral("%1 kiloponds"), QStringLiteral("%1 kilopond"),
         QStringLiteral("%1 kiloponds")},
        {Dyne, dyne, Common, QStringLiteral("dyn"), QStringLiteral("dynes"),
         QStringLiteral("dyne;dynes;dyn"), QStringLiteral("%1 dynes"), QStringLiteral("%1 dyne"),
         QStringLiteral("%1 dynes")},
        {Poundal, poundal, Listed, QStringLiteral("pdl"), QStringLiteral("poundals"),
         QStringLiteral("poundal;poundals;pdl"), QStringLiteral("%1 poundals"),
         QStringLiteral("%1 poundal"), QStringLiteral("%1 poundals")},
    };
    QVERIFY(compare(Force::makeCategory(), rows, "%1 value, %2 unit symbol (force)"));
}

// Takes the first unit of the run and the last appended row as bounds. A unit whose id comes after
// Poundal is not covered until the upper bound is moved.
void tst_Force::everyIdNamesAUnit()
{
    UnitTable::checkEveryIdNamesAUnit(Force::makeCategory(), Yottanewton, Poundal);
}

// The total is 79. A new synonym for a unit changes it, while a name repeated within one list
// would not.
void tst_Force::allUnits()
{
    // 21 x 3 for the newton run and "uN"; 6 for the kilopond, 3 each for the three others.
    QCOMPARE(Force::makeCategory().allUnits().size(), 64 + 6 + 3 * 3);
}

// The match is exact and case-sensitive, so "mN" and "MN" must find different units. The kilopond
// also answers to its kilogram-force names.
void tst_Force::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("N") << QStringLiteral("N") << int(Newton);
    QTest::newRow("newton") << QStringLiteral("newton") << int(Newton);
    QTest::newRow("newtons") << QStringLiteral("newtons") << int(Newton);
    QTest::newRow("kN") << QStringLiteral("kN") << int(KilonewtonForce);
    QTest::newRow("MN") << QStringLiteral("MN") << int(Meganewton);
    QTest::newRow("mN") << QStringLiteral("mN") << int(Millinewton);
    QTest::newRow("daN") << QStringLiteral("daN") << int(Decanewton);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5N") << int(Micronewton);
    QTest::newRow("uN") << QStringLiteral("uN") << int(Micronewton);
    QTest::newRow("dyn") << QStringLiteral("dyn") << int(Dyne);
    QTest::newRow("dyne") << QStringLiteral("dyne") << int(Dyne);
    QTest::newRow("dynes") << QStringLiteral("dynes") << int(Dyne);
    QTest::newRow("kp") << QStringLiteral("kp") << int(Kilopond);
    QTest::newRow("kgf") << QStringLiteral("kgf") << int(Kilopond);
    QTest::newRow("kilogram-force") << QStringLiteral("kilogram-force") << int(Kilopond);
    QTest::newRow("lbf") << QStringLiteral("lbf") << int(PoundForce);
    QTest::newRow("pound-force") << QStringLiteral("pound-force") << int(PoundForce);
    QTest::newRow("pdl") << QStringLiteral("pdl") << int(Poundal);
    QTest::newRow("poundal") << QStringLiteral("poundal") << int(Poundal);
    QTest::newRow("kn") << QStringLiteral("kn") << int(InvalidUnit);
    // Symbols of mass must not be taken for the forces named after them: the lists hold "lbf" and
    // "kgf".
    QTest::newRow("lb is mass") << QStringLiteral("lb") << int(InvalidUnit);
    QTest::newRow("kg is mass") << QStringLiteral("kg") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Force::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Force::makeCategory(), text, expected);
}

void tst_Force::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // The definitions: one unit is its multiplier in newtons, bit for bit.
    QTest::newRow("lbf in N") << 1.0 << int(PoundForce) << int(Newton) << poundForce;
    QTest::newRow("kp in N") << 1.0 << int(Kilopond) << int(Newton) << kilopond;
    QTest::newRow("dyn in N") << 1.0 << int(Dyne) << int(Newton) << dyne;
    QTest::newRow("pdl in N") << 1.0 << int(Poundal) << int(Newton) << poundal;
    QTest::newRow("kN in N") << 1.0 << int(KilonewtonForce) << int(Newton) << 1000.0;
    QTest::newRow("uN in N") << 1.0 << int(Micronewton) << int(Newton) << 1e-06;

    // The amount is multiplied first and divided last: 10 * 1000 / 4.4482216 is about 2248.09 lbf.
    // Grouping it as 10 * (1000.0 / poundForce) could round differently.
    QTest::newRow("10 kN in lbf") << 10.0 << int(KilonewtonForce) << int(PoundForce)
                                  << 10 * 1000.0 / poundForce;
    // Written as a quotient on purpose: 1e-05 has no exact double, and 1 / 1e-05 rounds to the
    // double just below 100000. A literal 1e5 would be another value.
    QTest::newRow("N in dyn") << 1.0 << int(Newton) << int(Dyne) << 1 / dyne;
    QTest::newRow("kp in lbf") << 1.0 << int(Kilopond) << int(PoundForce) << kilopond / poundForce;
    QTest::newRow("lbf in pdl") << 1.0 << int(PoundForce) << int(Poundal) << poundForce / poundal;
    // The sign carries through: -3 * 9.80665 is -29.41995 N, or -0.02941995 kN.
    QTest::newRow("negative") << -3.0 << int(Kilopond) << int(KilonewtonForce)
                              << -3 * kilopond / 1000.0;
    // Infinity keeps its sign and NaN stays NaN; neither is turned into an error or a finite
    // number.
    QTest::newRow("inf") << -qInf() << int(Dyne) << int(Newton) << -qInf();
    QTest::newRow("NaN") << qQNaN() << int(Dyne) << int(Newton) << qQNaN();
}

void tst_Force::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Force::makeCategory(), amount, from, to, expected);
}

// Hands over the factory function uncalled, since the helper needs to make categories of its own.
void tst_Force::independentCalls()
{
    UnitTable::checkIndependentCalls(Force::makeCategory, Poundal);
}

// Runs without a QCoreApplication. The moc include below must stay after the class it describes.
QTEST_APPLESS_MAIN(tst_Force)
#include "tst_force.moc"
