/*
 * Checks the mass category built by Mass::makeCategory() against rows, names, conversions and
 * rendered texts. The base unit is the kilogram, which already has a prefix, so the gram units
 * cannot take their multipliers from the prefixes directly and get them from an array here. That
 * array feeds the expected table, while the named constants feed both the table and the expected
 * conversions, so changing one constant moves both. The tests keep no state between them. Much of
 * the lookup data guards names that are ambiguous or belong to another quantity, such as "ton" and
 * "N".
 */
#include "mass_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

namespace {

// The gram run's multipliers: 10^(21 - 3p) kg and so on, yotta to yocto, each the double
// nearest its power of ten in kilograms. Written out, not derived from the prefix factors:
// a factor times 0.001 is not always the nearest double.
constexpr double kilograms[21] = {
    1e+21, 1e+18, 1e+15, 1e+12, 1e+09, 1e+06, 1e+03, 1.0,   1e-01, 1e-02, 1e-03,
    1e-04, 1e-05, 1e-06, 1e-09, 1e-12, 1e-15, 1e-18, 1e-21, 1e-24, 1e-27,
};

// Definitions in kilograms, apart from the factory's literals.
constexpr double pound = 0.45359237; // the international pound of 1959 (NIST SP 811, B.8)
// An ounce, a stone and both tons are exact multiples or fractions of the pound, yet each is a
// literal. That gives the double nearest the true value, without a rounding step from a product.
constexpr double ounce = 0.028349523125; // avoirdupois, 1/16 lb
constexpr double troyOunce = 0.0311034768; // 480 grains of 64.79891 mg
constexpr double stone = 6.35029318; // 14 lb
constexpr double carat = 0.0002; // the metric carat, 200 mg
constexpr double grain = 0.00006479891; // 64.79891 mg, 1/7000 lb
constexpr double shortTon = 907.18474; // 2000 lb
constexpr double longTon = 1016.0469088; // 2240 lb
// 1/9.80665 kg and 1000/9.80665 kg: the mass that weighs one newton (one kilonewton) under
// standard gravity (CGPM 1901). Both are the doubles nearest the exact quotients; dividing
// 1000.0 by 9.80665 gives the double one place above the second.
constexpr double massNewton = 0.10197162129779283;
// Kept as a separate literal and not computed from massNewton, since multiplying that rounded
// value by 1000 need not give the double nearest the exact quotient.
constexpr double massKilonewton = 101.97162129779282;

} // namespace

// Qt Test calls the private slots and runs each "_data" slot ahead of the test with the same stem.
// The class has no fields, so a slot can be run alone from the command line with the same result.
class tst_Mass : public QObject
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
    void rendering_data();
    void rendering();
    void independentCalls();
};

// Assembles the expected rows as the tonne, the 21 gram units and ten further units, 32 in all.
// The gram run is built and corrected in its own vector first, so that index p still means prefix
// p while the multipliers are filled in.
void tst_Mass::table()
{
    using namespace UnitTable;
    QVector<Row> run
        = prefixedRun(4000, QStringLiteral("gram"), QStringLiteral("grams"), QStringLiteral("g"));
    // Overwrites the multipliers that the rule produced. Entry 7 is the kilogram with 1.0 and
    // entry 10 the gram with 1e-03, so the array must keep the run's order, from yotta down to
    // yocto with the bare gram in the middle.
    for (int p = 0; p < 21; ++p)
        run[p].multiplier = kilograms[p];
    rowOf(run, Gram).tier = Common;
    // The default unit is the kilogram and not the bare gram. Gram's own tier is therefore set
    // explicitly in the line above instead of being left to the rule.
    rowOf(run, Kilogram).tier = Default;
    rowOf(run, Milligram).tier = Common;
    // The regular three names plus "ug", for keyboards without the micro sign. This fourth name is
    // the extra 1 in the 64 that allUnits() counts for the run.
    rowOf(run, Microgram).synonyms = QStringLiteral("microgram;micrograms;\u00b5g;ug");

    QVector<Row> rows = {
        {Ton, 1000.0, Common, QStringLiteral("t"), QStringLiteral("tonnes"),
         QStringLiteral("tonne;tonnes;metric ton;metric tons;t"), QStringLiteral("%1 tonnes"),
         QStringLiteral("%1 tonne"), QStringLiteral("%1 tonnes")},
    };
    // Appended only now, with all corrections made: += copies the rows, so a later change to run
    // would not reach the expected table.
    rows += run;
    rows += {
        {Pound, pound, Common, QStringLiteral("lb"), QStringLiteral("pounds"),
         QStringLiteral("pound;pounds;lb;lbs"), QStringLiteral("%1 pounds"),
         QStringLiteral("%1 pound"), QStringLiteral("%1 pounds")},
        {Ounce, ounce, Common, QStringLiteral("oz"), QStringLiteral("ounces"),
         QStringLiteral("ounce;ounces;oz"), QStringLiteral("%1 ounces"), QStringLiteral("%1 ounce"),
         QStringLiteral("%1 ounces")},
        {Stone, stone, Common, QStringLiteral("st"), QStringLiteral("stone"),
         QStringLiteral("stone;stones;st"), QStringLiteral("%1 stone"), QStringLiteral("%1 stone"),
         QStringLiteral("%1 stone")},
        {Carat, carat, Common, QStringLiteral("ct"), QStringLiteral("carats"),
         QStringLiteral("carat;carats;ct"), QStringLiteral("%1 carats"), QStringLiteral("%1 carat"),
         QStringLiteral("%1 carats")},
        {TroyOunce, troyOunce, Common, QStringLiteral("ozt"), QStringLiteral("troy ounces"),
         QStringLiteral("troy ounce;troy ounces;ozt"), QStringLiteral("%1 troy ounces"),
         QStringLiteral("%1 troy ounce"), QStringLiteral("%1 troy ounces")},
        {Grain, grain, Listed, QStringLiteral("gr"), QStringLiteral("grains"),
         QStringLiteral("grain;grains;gr"), QStringLiteral("%1 grains"), QStringLiteral("%1 grain"),
         QStringLiteral("%1 grains")},
        {ShortTon, shortTon, Listed, QStringLiteral("ton (US)"), QStringLiteral("short tons"),
         QStringLiteral("short ton;short tons;US ton;US tons;ton (US)"),
         QStringLiteral("%1 short tons"), QStringLiteral("%1 short ton"),
         QStringLiteral("%1 short tons")},
        {LongTon, longTon, Listed, QStringLiteral("ton (imperial)"), QStringLiteral("long tons"),
         QStringLiteral(
             "long ton;long tons;imperial ton;imperial tons;ton (imperial);UK ton;UK tons"),
         QStringLiteral("%1 long tons"), QStringLiteral("%1 long ton"),
         QStringLiteral("%1 long tons")},
        {MassNewton, massNewton, Listed, QStringLiteral("N (mass)"),
         QStringLiteral("newtons (mass)"), QStringLiteral("newton (mass);newtons (mass);N (mass)"),
         QStringLiteral("%1 newtons (mass)"), QStringLiteral("%1 newton (mass)"),
         QStringLiteral("%1 newtons (mass)")},
        {Kilonewton, massKilonewton, Listed, QStringLiteral("kN (mass)"),
         QStringLiteral("kilonewtons (mass)"),
         QStringLiteral("kilonewton (mass);kilonewtons (mass);kN (mass)"),
         QStringLiteral("%1 kilonewtons (mass)"), QStringLiteral("%1 kilonewton (mass)"),
         QStringLiteral("%1 kilonewtons (mass)")},
    };
    QVERIFY(compare(Mass::makeCategory(), rows, "%1 value, %2 unit symbol (mass)"));
}

void tst_Mass::everyIdNamesAUnit()
{
    // Unlike table(), which lists its units, this check gets only the category and two ids,
    // Yottagram and LongTon. When units are added to the enum, check that this pair still fits.
    UnitTable::checkEveryIdNamesAUnit(Mass::makeCategory(), Yottagram, LongTon);
}

// The sum is 106 names. The seven with three names are ounce, stone, carat, troy ounce, grain and
// the two newton units. Adding or dropping a synonym in table() means changing the matching term
// here.
void tst_Mass::allUnits()
{
    // 21 x 3 for the gram run and "ug"; 5 for the tonne, 4 for the pound, 3 each for the seven
    // others but the two tons, which have 5 and 7.
    QCOMPARE(Mass::makeCategory().allUnits().size(), 64 + 5 + 4 + 7 * 3 + 5 + 7);
}

// The names are matched exactly, with case. The rows without a match are deliberate: they keep
// ambiguous or foreign names from being added to a mass unit.
void tst_Mass::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("kg") << QStringLiteral("kg") << int(Kilogram);
    QTest::newRow("kilogram") << QStringLiteral("kilogram") << int(Kilogram);
    QTest::newRow("g") << QStringLiteral("g") << int(Gram);
    QTest::newRow("grams") << QStringLiteral("grams") << int(Gram);
    QTest::newRow("mg") << QStringLiteral("mg") << int(Milligram);
    // One megagram weighs the same as one tonne, but the two stay separate units: "Mg" gives
    // Megagram and "t" gives Ton. In "mg" above, only the case of the prefix differs, for a factor
    // of 1e9.
    QTest::newRow("Mg") << QStringLiteral("Mg") << int(Megagram);
    QTest::newRow("dag") << QStringLiteral("dag") << int(Decagram);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5g") << int(Microgram);
    QTest::newRow("ug") << QStringLiteral("ug") << int(Microgram);
    // The Greek letter U+03BC is not the micro sign U+00B5, although they look alike. The name
    // list has only the micro sign and "ug".
    QTest::newRow("greek mu") << QStringLiteral("\u03bcg") << int(InvalidUnit);
    QTest::newRow("t") << QStringLiteral("t") << int(Ton);
    QTest::newRow("tonne") << QStringLiteral("tonne") << int(Ton);
    QTest::newRow("tonnes") << QStringLiteral("tonnes") << int(Ton);
    QTest::newRow("metric ton") << QStringLiteral("metric ton") << int(Ton);
    QTest::newRow("ton: short or long?") << QStringLiteral("ton") << int(InvalidUnit);
    QTest::newRow("lb") << QStringLiteral("lb") << int(Pound);
    QTest::newRow("lbs") << QStringLiteral("lbs") << int(Pound);
    QTest::newRow("pound") << QStringLiteral("pound") << int(Pound);
    QTest::newRow("pounds") << QStringLiteral("pounds") << int(Pound);
    QTest::newRow("oz") << QStringLiteral("oz") << int(Ounce);
    QTest::newRow("ounce") << QStringLiteral("ounce") << int(Ounce);
    QTest::newRow("ounces") << QStringLiteral("ounces") << int(Ounce);
    QTest::newRow("ozt") << QStringLiteral("ozt") << int(TroyOunce);
    QTest::newRow("troy ounce") << QStringLiteral("troy ounce") << int(TroyOunce);
    QTest::newRow("gr") << QStringLiteral("gr") << int(Grain);
    QTest::newRow("grains") << QStringLiteral("grains") << int(Grain);
    QTest::newRow("short ton") << QStringLiteral("short ton") << int(ShortTon);
    QTest::newRow("US tons") << QStringLiteral("US tons") << int(ShortTon);
    QTest::newRow("long ton") << QStringLiteral("long ton") << int(LongTon);
    QTest::newRow("UK ton") << QStringLiteral("UK ton") << int(LongTon);
    // "ton" alone is the short ton, the long ton or the tonne, depending on who writes it.
    QTest::newRow("ton") << QStringLiteral("ton") << int(InvalidUnit);
    QTest::newRow("tons") << QStringLiteral("tons") << int(InvalidUnit);
    QTest::newRow("ct") << QStringLiteral("ct") << int(Carat);
    QTest::newRow("carat") << QStringLiteral("carat") << int(Carat);
    QTest::newRow("carats") << QStringLiteral("carats") << int(Carat);
    QTest::newRow("st") << QStringLiteral("st") << int(Stone);
    QTest::newRow("stone") << QStringLiteral("stone") << int(Stone);
    // The suffix "(mass)" is part of the name and must be present for a match. It keeps these
    // units apart from the force units, whose bare names are tested below.
    QTest::newRow("N (mass)") << QStringLiteral("N (mass)") << int(MassNewton);
    QTest::newRow("kN (mass)") << QStringLiteral("kN (mass)") << int(Kilonewton);
    // The force unit's names stay the force unit's.
    QTest::newRow("N") << QStringLiteral("N") << int(InvalidUnit);
    QTest::newRow("kN") << QStringLiteral("kN") << int(InvalidUnit);
    QTest::newRow("newton") << QStringLiteral("newton") << int(InvalidUnit);
    QTest::newRow("KG") << QStringLiteral("KG") << int(InvalidUnit);
    QTest::newRow("trailing blank") << QStringLiteral("kg ") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Mass::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Mass::makeCategory(), text, expected);
}

// The first block converts single units to kilograms, the second goes between two units, and the
// last holds signs and special values. All expected values follow the same formula: amount, times
// the source's multiplier, divided by the target's.
void tst_Mass::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // The definitions: one unit is its multiplier in kilograms, bit for bit.
    QTest::newRow("lb in kg") << 1.0 << int(Pound) << int(Kilogram) << pound;
    QTest::newRow("oz in kg") << 1.0 << int(Ounce) << int(Kilogram) << ounce;
    QTest::newRow("ozt in kg") << 1.0 << int(TroyOunce) << int(Kilogram) << troyOunce;
    QTest::newRow("st in kg") << 1.0 << int(Stone) << int(Kilogram) << stone;
    QTest::newRow("ct in kg") << 1.0 << int(Carat) << int(Kilogram) << carat;
    QTest::newRow("gr in kg") << 1.0 << int(Grain) << int(Kilogram) << grain;
    QTest::newRow("short ton in kg") << 1.0 << int(ShortTon) << int(Kilogram) << shortTon;
    QTest::newRow("long ton in kg") << 1.0 << int(LongTon) << int(Kilogram) << longTon;
    QTest::newRow("t in kg") << 1.0 << int(Ton) << int(Kilogram) << 1000.0;
    QTest::newRow("N (mass) in kg") << 1.0 << int(MassNewton) << int(Kilogram) << massNewton;
    QTest::newRow("kN (mass) in kg") << 1.0 << int(Kilonewton) << int(Kilogram) << massKilonewton;
    QTest::newRow("g in kg") << 1.0 << int(Gram) << int(Kilogram) << 0.001;
    QTest::newRow("ug in kg") << 1.0 << int(Microgram) << int(Kilogram) << 1e-09;
    QTest::newRow("pg in kg") << 1.0 << int(Picogram) << int(Kilogram) << 1e-15;
    QTest::newRow("yg in kg") << 1.0 << int(Yoctogram) << int(Kilogram) << 1e-27;
    QTest::newRow("Yg in kg") << 1.0 << int(Yottagram) << int(Kilogram) << 1e+21;

    // Between two units, through the kilogram.
    QTest::newRow("150 lb in kg") << 150.0 << int(Pound) << int(Kilogram) << 150 * pound;
    QTest::newRow("kg in lb") << 1.0 << int(Kilogram) << int(Pound) << 1 / pound;
    // Written as the full expression and not as 1.0, so that the expected value rounds at the same
    // steps as the conversion: 16 * 0.028349523125 is 0.45359237, then divided by the pound.
    QTest::newRow("16 oz in lb") << 16.0 << int(Ounce) << int(Pound) << 16 * ounce / pound;
    QTest::newRow("st in lb") << 1.0 << int(Stone) << int(Pound) << stone / pound;
    QTest::newRow("ozt in g") << 1.0 << int(TroyOunce) << int(Gram) << troyOunce / 0.001;
    // 0.0002 / 1e-06 is about 200. Neither operand is exact in binary, so the quotient is left to
    // the compiler and not replaced by the round number.
    QTest::newRow("ct in mg") << 1.0 << int(Carat) << int(Milligram) << carat / 1e-06;
    QTest::newRow("7000 gr in lb") << 7000.0 << int(Grain) << int(Pound) << 7000 * grain / pound;
    QTest::newRow("ozt in gr") << 1.0 << int(TroyOunce) << int(Grain) << troyOunce / grain;
    QTest::newRow("short ton in lb") << 1.0 << int(ShortTon) << int(Pound) << shortTon / pound;
    QTest::newRow("long ton in lb") << 1.0 << int(LongTon) << int(Pound) << longTon / pound;
    QTest::newRow("Mg in t") << 1.0 << int(Megagram) << int(Ton) << 1000.0 / 1000.0;
    QTest::newRow("g in ug") << 1.0 << int(Gram) << int(Microgram) << 0.001 / 1e-09;
    // Near 1000, but both multipliers are already rounded to doubles, so their quotient is the
    // expected value and not the literal 1000.0.
    QTest::newRow("kN (mass) in N (mass)")
        << 1.0 << int(Kilonewton) << int(MassNewton) << massKilonewton / massNewton;
    // The reciprocal of massNewton, about 9.80665: the newtons that one kilogram weighs under
    // standard gravity.
    QTest::newRow("kg in N (mass)") << 1.0 << int(Kilogram) << int(MassNewton) << 1 / massNewton;

    // The literal has to be -0.0, as an integer -0 is plain 0 and has no sign. The positive
    // factors pass the sign on, so the expected value is negative zero as well.
    QTest::newRow("negative zero") << -0.0 << int(Pound) << int(Gram) << -0.0 * pound / 0.001;
    QTest::newRow("negative") << -2.0 << int(Ounce) << int(Gram) << -2 * ounce / 0.001;
    QTest::newRow("inf") << qInf() << int(Ton) << int(Pound) << qInf();
    // NaN is unequal to itself, so comparing this row with == would reject even the right result.
    QTest::newRow("NaN") << qQNaN() << int(Ton) << int(Pound) << qQNaN();
}

void tst_Mass::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Mass::makeCategory(), amount, from, to, expected);
}

// The rows cover the choice of wording: 1 takes the singular "kilogram", 1.5 takes the plural
// "tonnes", and stone reads the same for both. The last row shows that the "(mass)" suffix
// survives in the name and in the symbol.
void tst_Mass::rendering_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    QTest::newRow("1 kg") << 1.0 << int(Kilogram) << QStringLiteral("1 kilogram")
                          << QStringLiteral("1 kg");
    QTest::newRow("12 stone") << 12.0 << int(Stone) << QStringLiteral("12 stone")
                              << QStringLiteral("12 st");
    QTest::newRow("1.5 t") << 1.5 << int(Ton) << QStringLiteral("1.5 tonnes")
                           << QStringLiteral("1.5 t");
    QTest::newRow("2 N (mass)") << 2.0 << int(MassNewton) << QStringLiteral("2 newtons (mass)")
                                << QStringLiteral("2 N (mass)");
}

void tst_Mass::rendering()
{
    // The names and types must be those of the four columns above, since QFETCH looks them up by
    // name at run time.
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(Mass::makeCategory(), amount, unit, text, symbolText);
}

void tst_Mass::independentCalls()
{
    // The function is passed without parentheses, so the helper makes the categories itself and
    // can compare or alter more than one. Stone is the unit it is given.
    UnitTable::checkIndependentCalls(Mass::makeCategory, Stone);
}

// Provides main() without creating an application object. The moc include after it is needed
// because the Q_OBJECT class lives in this source file; without it, linking fails for lack of the
// meta-object code.
QTEST_APPLESS_MAIN(tst_Mass)
#include "tst_mass.moc"
