/*
 * Checks the category that Temperature::makeCategory builds: its table of units and names, the
 * lookup of a unit by text, and conversions between the eight scales. Conversions are tried at
 * known points on each pair of scales, at extreme and non-finite amounts, within one scale, below
 * absolute zero, and to kelvins and back. The _data slots supply rows whose columns the slot of
 * the same name fetches by name, with units passed as int. Tests build their own category, so they
 * share no mutable state; what several data slots do share is the constant list allScales, whose
 * order their arrays of readings follow.
 */
#include "temperature_p.h"
#include "unittable.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Quantaro;

class tst_Temperature : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void fixedPoints_data();
    void fixedPoints();
    void sameScale_data();
    void sameScale();
    void belowAbsoluteZero_data();
    void belowAbsoluteZero();
    void roundTrip_data();
    void roundTrip();
    void independentCalls();
};

void tst_Temperature::table()
{
    using namespace UnitTable;
    // The multipliers of the scales are the sizes of their degrees in kelvins.
    const QVector<Row> rows = {
        {Kelvin, 1.0, Default, QStringLiteral("K"), QStringLiteral("kelvins"),
         QStringLiteral("kelvin;kelvins;K"), QStringLiteral("%1 kelvins"),
         QStringLiteral("%1 kelvin"), QStringLiteral("%1 kelvins")},
        {Celsius, 1.0, Common, QStringLiteral("\u00b0C"), QStringLiteral("degrees Celsius"),
         QStringLiteral("degree Celsius;degrees Celsius;\u00b0C;C;Celsius;celsius;degC;centigrade"),
         QStringLiteral("%1 degrees Celsius"), QStringLiteral("%1 degree Celsius"),
         QStringLiteral("%1 degrees Celsius")},
        {Fahrenheit, 5.0 / 9, Common, QStringLiteral("\u00b0F"),
         QStringLiteral("degrees Fahrenheit"),
         QStringLiteral(
             "degree Fahrenheit;degrees Fahrenheit;\u00b0F;F;Fahrenheit;fahrenheit;degF"),
         QStringLiteral("%1 degrees Fahrenheit"), QStringLiteral("%1 degree Fahrenheit"),
         QStringLiteral("%1 degrees Fahrenheit")},
        {Rankine, 5.0 / 9, Listed, QStringLiteral("\u00b0R"), QStringLiteral("degrees Rankine"),
         QStringLiteral("degree Rankine;degrees Rankine;\u00b0R;Rankine;rankine;degR"),
         QStringLiteral("%1 degrees Rankine"), QStringLiteral("%1 degree Rankine"),
         QStringLiteral("%1 degrees Rankine")},
        {Delisle, 2.0 / 3, Listed, QStringLiteral("\u00b0De"), QStringLiteral("degrees Delisle"),
         QStringLiteral("degree Delisle;degrees Delisle;\u00b0De;Delisle;delisle"),
         QStringLiteral("%1 degrees Delisle"), QStringLiteral("%1 degree Delisle"),
         QStringLiteral("%1 degrees Delisle")},
        {TemperatureNewton, 100.0 / 33, Listed, QStringLiteral("\u00b0N"),
         QStringLiteral("degrees Newton"), QStringLiteral("degree Newton;degrees Newton;\u00b0N"),
         QStringLiteral("%1 degrees Newton"), QStringLiteral("%1 degree Newton"),
         QStringLiteral("%1 degrees Newton")},
        {Reaumur, 5.0 / 4, Listed, QStringLiteral("\u00b0R\u00e9"),
         QStringLiteral("degrees R\u00e9aumur"),
         QStringLiteral("degree R\u00e9aumur;degrees R\u00e9aumur;\u00b0R\u00e9;\u00b0Re;"
                        "R\u00e9aumur;Reaumur;reaumur"),
         QStringLiteral("%1 degrees R\u00e9aumur"), QStringLiteral("%1 degree R\u00e9aumur"),
         QStringLiteral("%1 degrees R\u00e9aumur")},
        {Romer, 40.0 / 21, Listed, QStringLiteral("\u00b0R\u00f8"),
         QStringLiteral("degrees R\u00f8mer"),
         QStringLiteral("degree R\u00f8mer;degrees R\u00f8mer;\u00b0R\u00f8;\u00b0Ro;R\u00f8mer;"
                        "Romer;romer"),
         QStringLiteral("%1 degrees R\u00f8mer"), QStringLiteral("%1 degree R\u00f8mer"),
         QStringLiteral("%1 degrees R\u00f8mer")},
    };
    QVERIFY(compare(Temperature::makeCategory(), rows, "%1 value, %2 unit symbol (temperature)"));
}

void tst_Temperature::allUnits()
{
    // 3 + 8 + 7 + 6 + 5 + 3 + 7 + 7, none given twice.
    QCOMPARE(Temperature::makeCategory().allUnits().size(), 46);
}

void tst_Temperature::lookup_data()
{
    QTest::addColumn<QString>("text");
    // An int column needs no meta-type registration for UnitId.
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("K") << QStringLiteral("K") << int(Kelvin);
    QTest::newRow("kelvin") << QStringLiteral("kelvin") << int(Kelvin);
    QTest::newRow("kelvins") << QStringLiteral("kelvins") << int(Kelvin);
    // Lookup is case-sensitive: "K" is the kelvin, "k" is no unit. The rows for "c" and "f" pin
    // the same rule.
    QTest::newRow("k") << QStringLiteral("k") << int(InvalidUnit);
    QTest::newRow("\u00b0K, no longer a symbol") << QStringLiteral("\u00b0K") << int(InvalidUnit);
    QTest::newRow("C") << QStringLiteral("C") << int(Celsius);
    QTest::newRow("\u00b0C") << QStringLiteral("\u00b0C") << int(Celsius);
    QTest::newRow("celsius") << QStringLiteral("celsius") << int(Celsius);
    QTest::newRow("Celsius") << QStringLiteral("Celsius") << int(Celsius);
    QTest::newRow("degC") << QStringLiteral("degC") << int(Celsius);
    QTest::newRow("degree Celsius") << QStringLiteral("degree Celsius") << int(Celsius);
    QTest::newRow("degrees Celsius") << QStringLiteral("degrees Celsius") << int(Celsius);
    QTest::newRow("centigrade") << QStringLiteral("centigrade") << int(Celsius);
    QTest::newRow("c is not Celsius") << QStringLiteral("c") << int(InvalidUnit);
    // U+2103 DEGREE CELSIUS is a compatibility character; only the two-character form counts.
    QTest::newRow("U+2103") << QStringLiteral("\u2103") << int(InvalidUnit);
    QTest::newRow("F") << QStringLiteral("F") << int(Fahrenheit);
    QTest::newRow("\u00b0F") << QStringLiteral("\u00b0F") << int(Fahrenheit);
    QTest::newRow("fahrenheit") << QStringLiteral("fahrenheit") << int(Fahrenheit);
    QTest::newRow("degF") << QStringLiteral("degF") << int(Fahrenheit);
    QTest::newRow("degrees Fahrenheit") << QStringLiteral("degrees Fahrenheit") << int(Fahrenheit);
    QTest::newRow("f") << QStringLiteral("f") << int(InvalidUnit);
    QTest::newRow("rankine") << QStringLiteral("rankine") << int(Rankine);
    QTest::newRow("\u00b0R") << QStringLiteral("\u00b0R") << int(Rankine);
    // Unlike C and F, the bare letter is not among the names of its scale; Rankine needs the
    // degree sign, "degR" or a full name.
    QTest::newRow("R") << QStringLiteral("R") << int(InvalidUnit);
    QTest::newRow("\u00b0De") << QStringLiteral("\u00b0De") << int(Delisle);
    QTest::newRow("delisle") << QStringLiteral("delisle") << int(Delisle);
    QTest::newRow("\u00b0N") << QStringLiteral("\u00b0N") << int(TemperatureNewton);
    QTest::newRow("degrees Newton") << QStringLiteral("degrees Newton") << int(TemperatureNewton);
    // The Newton scale is found by "°N" or by a name with "degree" or "degrees" in it, so that the
    // bare name and letter do not turn into a temperature.
    QTest::newRow("newton is force") << QStringLiteral("newton") << int(InvalidUnit);
    QTest::newRow("N is force") << QStringLiteral("N") << int(InvalidUnit);
    QTest::newRow("\u00b0R\u00e9") << QStringLiteral("\u00b0R\u00e9") << int(Reaumur);
    // The spelling without the accent counts as a name of its own, as does "°Ro" for Rømer.
    // Neither comes from folding accents, since lookup compares the text as given.
    QTest::newRow("\u00b0Re") << QStringLiteral("\u00b0Re") << int(Reaumur);
    QTest::newRow("reaumur") << QStringLiteral("reaumur") << int(Reaumur);
    QTest::newRow("R\u00e9aumur") << QStringLiteral("R\u00e9aumur") << int(Reaumur);
    // A decomposed é (e and U+0301 COMBINING ACUTE ACCENT): names are not normalised.
    QTest::newRow("decomposed R\u00e9aumur") << QStringLiteral("Re\u0301aumur") << int(InvalidUnit);
    QTest::newRow("\u00b0R\u00f8") << QStringLiteral("\u00b0R\u00f8") << int(Romer);
    QTest::newRow("\u00b0Ro") << QStringLiteral("\u00b0Ro") << int(Romer);
    QTest::newRow("romer") << QStringLiteral("romer") << int(Romer);
    QTest::newRow("degree alone") << QStringLiteral("\u00b0") << int(InvalidUnit);
    // Text is not trimmed before the comparison, so a single blank is enough to miss.
    QTest::newRow("trailing blank") << QStringLiteral("C ") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Temperature::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Temperature::makeCategory(), text, expected);
}

void tst_Temperature::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // 0 for exact; 1 where the decimal point is one rounding step away from what comes out.
    QTest::addColumn<int>("maxDistance");
    const double inf = qInf();
    const double nan = qQNaN();
    // The casts turn the ids into the int columns, and a row that names no distance asks for the
    // exact result.
    const auto row = [](const char *tag, double amount, UnitId from, UnitId to, double expected,
                        int maxDistance = 0) {
        QTest::newRow(tag) << amount << int(from) << int(to) << expected << maxDistance;
    };

    // The fixed points of the scales, each both ways, through kelvins.
    row("0 C in K", 0.0, Celsius, Kelvin, 273.15);
    // The ice point has to cancel to exactly zero here; a rounding error left over from the
    // subtraction would fail the row.
    row("273.15 K in C", 273.15, Kelvin, Celsius, 0.0);
    // By way of kelvins: 100 + 273.15 = 373.15, times 1.8 is 671.67, less 459.67 is 212.
    row("100 C in F", 100.0, Celsius, Fahrenheit, 212.0);
    row("212 F in C", 212.0, Fahrenheit, Celsius, 100.0);
    // The reading where both scales agree: -40 × 1.8 + 32 = -40.
    row("-40 C in F", -40.0, Celsius, Fahrenheit, -40.0);
    row("-40 F in C", -40.0, Fahrenheit, Celsius, -40.0);
    row("32 F in C", 32.0, Fahrenheit, Celsius, 0.0);
    row("0 C in F", 0.0, Celsius, Fahrenheit, 32.0);
    row("0 K in F", 0.0, Kelvin, Fahrenheit, -459.67);
    row("-459.67 F in K", -459.67, Fahrenheit, Kelvin, 0.0);
    row("100 C in De", 100.0, Celsius, Delisle, 0.0);
    row("0 De in C", 0.0, Delisle, Celsius, 100.0);
    row("100 C in N", 100.0, Celsius, TemperatureNewton, 33.0);
    row("33 N in C", 33.0, TemperatureNewton, Celsius, 100.0);
    row("100 C in Re", 100.0, Celsius, Reaumur, 80.0);
    row("80 Re in C", 80.0, Reaumur, Celsius, 100.0);
    row("100 C in Ro", 100.0, Celsius, Romer, 60.0);
    row("60 Ro in C", 60.0, Romer, Celsius, 100.0);
    // The boiling point from Fahrenheit, and the ice point, on the historical scales.
    row("212 F in De", 212.0, Fahrenheit, Delisle, 0.0);
    row("212 F in N", 212.0, Fahrenheit, TemperatureNewton, 33.0);
    row("212 F in Re", 212.0, Fahrenheit, Reaumur, 80.0);
    row("212 F in Ro", 212.0, Fahrenheit, Romer, 60.0);
    row("212 F in K", 212.0, Fahrenheit, Kelvin, 373.15);
    row("373.15 K in De", 373.15, Kelvin, Delisle, 0.0);
    // Delisle has its zero at the boiling point and counts down, so the ice point reads (100 - 0)
    // × 1.5 = 150.
    row("0 C in De", 0.0, Celsius, Delisle, 150.0);
    row("150 De in K", 150.0, Delisle, Kelvin, 273.15);
    row("0 C in N", 0.0, Celsius, TemperatureNewton, 0.0);
    row("0 C in Re", 0.0, Celsius, Reaumur, 0.0);
    // Rømer puts the ice point at 7.5, so this scale has an offset even against Celsius, which
    // Newton and Réaumur do not.
    row("0 C in Ro", 0.0, Celsius, Romer, 7.5);
    row("7.5 Ro in K", 7.5, Romer, Kelvin, 273.15);
    row("37 C in F", 37.0, Celsius, Fahrenheit, 98.6);
    row("98.6 F in C", 98.6, Fahrenheit, Celsius, 37.0);
    // Absolute zero.
    row("0 K in C", 0.0, Kelvin, Celsius, -273.15);
    row("-273.15 C in K", -273.15, Celsius, Kelvin, 0.0);
    row("0 K in R", 0.0, Kelvin, Rankine, 0.0);
    row("0 R in K", 0.0, Rankine, Kelvin, 0.0);
    row("0 R in F", 0.0, Rankine, Fahrenheit, -459.67);
    // (100 + 273.15) × 1.5 = 559.725 is the highest reading Delisle can have; larger ones are
    // colder than absolute zero.
    row("0 K in De", 0.0, Kelvin, Delisle, 559.725);
    row("491.67 R in F", 491.67, Rankine, Fahrenheit, 32.0);
    row("32 F in R", 32.0, Fahrenheit, Rankine, 491.67);
    row("9 R in K", 9.0, Rankine, Kelvin, 5.0);
    row("-0 C in K", -0.0, Celsius, Kelvin, 273.15);
    // The hot infinity of one scale is that of another; Delisle's is -inf, as it counts down.
    row("inf C in K", inf, Celsius, Kelvin, inf);
    row("inf K in De", inf, Kelvin, Delisle, -inf);
    row("-inf De in C", -inf, Delisle, Celsius, inf);
    row("inf Ro in Re", inf, Romer, Reaumur, inf);
    // 1e308 × 5 overflows; 1e308 / 9 × 5 does not, and 32 and 273.15 vanish beside it.
    row("1e308 F in K", 1e308, Fahrenheit, Kelvin, 1e308 / 9 * 5);
    // The order of the operations matters here as well: 1e308 × 33 would be infinite, while 1e308
    // / 100 × 33 is about 3.3e307.
    row("1e308 K in N", 1e308, Kelvin, TemperatureNewton, 1e308 / 100 * 33);
    // °De = (212 - °F) × 5/6: the double nearest -5/6 of the largest double.
    row("max F in De", std::numeric_limits<double>::max(), Fahrenheit, Delisle,
        -1.4980776123852631e+308);
    // NaN is expected to come out as NaN. As NaN differs from itself, a plain == could not confirm
    // these rows.
    row("NaN C in K", nan, Celsius, Kelvin, nan);
    row("NaN K in F", nan, Kelvin, Fahrenheit, nan);
    row("NaN De in N", nan, Delisle, TemperatureNewton, nan);
}

void tst_Temperature::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(int, maxDistance);
    UnitCategory category = Temperature::makeCategory();
    // Exact rows go through the shared check; a row with a distance is measured below in
    // representable doubles, as qFloatDistance counts them.
    if (maxDistance == 0) {
        UnitTable::checkConversion(category, amount, from, to, expected);
        return;
    }
    const Value result = category.convert(Value(amount, category.unit(UnitId(from))), UnitId(to));
    QVERIFY(result.isValid());
    QCOMPARE(int(result.unit().id()), to);
    QVERIFY2(qFloatDistance(result.number(), expected) <= quint64(maxDistance),
             QByteArray::number(result.number(), 'g', 17));
}

namespace {

// The eight scales in the order of the category, with the short names of the test rows.
const struct
{
    const char *name;
    // The order is part of the contract: fixedPoints_data and belowAbsoluteZero_data pair their
    // readings with these entries by index and loop up to 8. A scale added or moved here needs the
    // same change in those arrays.
    UnitId id;
} allScales[] = {{"K", Kelvin},   {"C", Celsius},           {"F", Fahrenheit}, {"R", Rankine},
                 {"De", Delisle}, {"N", TemperatureNewton}, {"Re", Reaumur},   {"Ro", Romer}};

} // namespace

void tst_Temperature::fixedPoints_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // One temperature a row, read on every scale, in the order of allScales, each reading
    // from the scale's definition: t/°F = 1.8 t/°C + 32, T/°R = 1.8 T/K, t/°De = (100 -
    // t/°C) × 1.5, t/°N = 0.33 t/°C, t/°Ré = 0.8 t/°C, t/°Rø = 0.525 t/°C + 7.5.
    const struct
    {
        const char *name;
        // Indexed like allScales. For the body row at 37 °C: 310.15 K, 98.6 °F, 558.27 °R, (100 -
        // 37) × 1.5 = 94.5 °De, 12.21 °N, 29.6 °Ré and 0.525 × 37 + 7.5 = 26.925 °Rø.
        double readings[8];
    } points[] = {
        {"absolute zero", {0, -273.15, -459.67, 0, 559.725, -90.1395, -218.52, -135.90375}},
        {"ice point", {273.15, 0, 32, 491.67, 150, 0, 0, 7.5}},
        {"boiling point", {373.15, 100, 212, 671.67, 0, 33, 80, 60}},
        {"-40", {233.15, -40, -40, 419.67, 210, -13.2, -32, -13.5}},
        {"body", {310.15, 37, 98.6, 558.27, 94.5, 12.21, 29.6, 26.925}},
    };
    // Five points by 64 ordered pairs make 320 rows, a scale paired with itself included. The
    // first point also pins that absolute zero itself still converts, while belowAbsoluteZero_data
    // starts one step colder.
    for (const auto &point : points) {
        for (int from = 0; from < 8; ++from) {
            for (int to = 0; to < 8; ++to) {
                QTest::addRow("%s, %s in %s", point.name, allScales[from].name, allScales[to].name)
                    << point.readings[from] << int(allScales[from].id) << int(allScales[to].id)
                    << point.readings[to];
            }
        }
    }
}

// The scales' common points come out as the doubles nearest their readings, on every pair.
void tst_Temperature::fixedPoints()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Temperature::makeCategory(), amount, from, to, expected);
}

void tst_Temperature::sameScale_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("amount");
    const double max = std::numeric_limits<double>::max();
    // Amounts that a detour through kelvins would damage: 5e-324 vanishes beside 273.15, and 0.1
    // °C would come back as 0.10000000000002274. None of them is negative except -0.0, so no scale
    // but Delisle reads them as too cold.
    const double amounts[]
        = {0.0, -0.0,   0.1, 0.30000000000000004, 1.0 / 3, 1e-300, 5e-324, 1234.5, 1e300,
           max, qInf(), 98.6};
    for (const auto &scale : allScales) {
        for (double amount : amounts) {
            // Delisle's readings count down, so its hot end is negative.
            const double reading = scale.id == Delisle ? -amount : amount;
            // 17 significant digits let the tag identify the double that failed.
            QTest::addRow("%s %.17g", scale.name, reading) << int(scale.id) << reading;
        }
    }
}

// A scale to itself gives back the amount bit for bit, also by name and by id.
void tst_Temperature::sameScale()
{
    QFETCH(int, unit);
    QFETCH(double, amount);
    UnitCategory category = Temperature::makeCategory();
    const Unit scale = category.unit(UnitId(unit));
    const Value value(amount, scale);
    // The three overloads of convert take the target as a unit, an id or a name. The symbol works
    // as a name because table() lists it among the names of its scale.
    const Value results[] = {category.convert(value, scale), category.convert(value, UnitId(unit)),
                             category.convert(value, scale.symbol())};
    for (const Value &result : results) {
        QVERIFY(result.isValid());
        QCOMPARE(result.unit(), scale);
        // The distance between 0.0 and -0.0 is zero, so the sign bit is compared on its own;
        // otherwise a lost minus sign would go unnoticed.
        QVERIFY2(qFloatDistance(result.number(), amount) == 0
                     && std::signbit(result.number()) == std::signbit(amount),
                 QByteArray::number(result.number(), 'g', 17));
    }
}

void tst_Temperature::belowAbsoluteZero_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const double inf = qInf();
    // There is no column for an expected number, since these rows share one outcome, the invalid
    // value.
    const auto row = [](const char *tag, double amount, UnitId from, UnitId to) {
        QTest::newRow(tag) << amount << int(from) << int(to);
    };
    row("-500 C in K", -500.0, Celsius, Kelvin);
    row("-500 C in F", -500.0, Celsius, Fahrenheit);
    // The target is the source scale. Giving the amount back unchanged, as sameScale demands, must
    // not skip the test for absolute zero.
    row("-500 C in C", -500.0, Celsius, Celsius);
    row("-10 K in C", -10.0, Kelvin, Celsius);
    row("-1 K in R", -1.0, Kelvin, Rankine);
    row("-1 K in K", -1.0, Kelvin, Kelvin);
    // The smallest step below zero kelvins. Once 273.15 is subtracted it is rounded away and the
    // result looks like absolute zero, so the limit has to be tested before the offset is applied.
    row("-5e-324 K in C", -5e-324, Kelvin, Celsius);
    row("-0.1 R in K", -0.1, Rankine, Kelvin);
    row("-500 F in C", -500.0, Fahrenheit, Celsius);
    // Too cold because it is above 559.725, as Delisle counts down; the rows after it lie below
    // the limits -90.1395, -218.52 and -135.90375 of their scales.
    row("1000 De in C", 1000.0, Delisle, Celsius);
    row("-100 N in K", -100.0, TemperatureNewton, Kelvin);
    row("-220 Re in F", -220.0, Reaumur, Fahrenheit);
    row("-136 Ro in De", -136.0, Romer, Delisle);
    row("-1e308 K in N", -1e308, Kelvin, TemperatureNewton);
    row("-max F in De", -std::numeric_limits<double>::max(), Fahrenheit, Delisle);
    // The cold infinities: Delisle's is +inf.
    row("-inf F in K", -inf, Fahrenheit, Kelvin);
    row("-inf K in K", -inf, Kelvin, Kelvin);
    row("inf De in C", inf, Delisle, Celsius);
    row("-inf Ro in Re", -inf, Romer, Reaumur);
    // One step colder than absolute zero on each scale, whose reading there is a row of
    // fixedPoints.
    const double zeros[] = {0, -273.15, -459.67, 0, 559.725, -90.1395, -218.52, -135.90375};
    for (int i = 0; i < 8; ++i) {
        const UnitId id = allScales[i].id;
        // The neighbouring double on the cold side: upwards for Delisle, downwards for the others.
        // Next to 0 it is -5e-324. With the fixedPoints rows this pins the limit to a single step.
        const double colder = std::nextafter(zeros[i], id == Delisle ? inf : -inf);
        QTest::addRow("%s one step below absolute zero", allScales[i].name)
            << colder << int(id) << int(id == Kelvin ? Celsius : Kelvin);
    }
}

// A temperature below absolute zero is none: it converts to the invalid value, whichever the
// target, by unit, by id and by name.
void tst_Temperature::belowAbsoluteZero()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    UnitCategory category = Temperature::makeCategory();
    const Value value(amount, category.unit(UnitId(from)));
    const Unit target = category.unit(UnitId(to));
    // A reading below absolute zero can still be held in a Value; it is the conversion that
    // refuses it. Without this check an invalid source could explain the invalid results.
    QVERIFY(value.isValid());
    const Value results[] = {category.convert(value, target), category.convert(value, UnitId(to)),
                             category.convert(value, target.symbol())};
    for (const Value &result : results) {
        QVERIFY2(!result.isValid(), qPrintable(result.toSymbolString(0, 'g', 17)));
        // An invalid result carries no unit either, so it cannot be taken for a reading on the
        // target scale.
        QVERIFY(result.unit().isNull());
    }
}

void tst_Temperature::roundTrip_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("degreesPerKelvin");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("colderThanAbsoluteZero");
    const struct
    {
        const char *name;
        UnitId id;
        // The reciprocal of the multiplier in table(), used by roundTrip to express kelvins in
        // degrees of the scale. Kelvin has no row, being the middle station of the trip.
        double degreesPerKelvin;
        double absoluteZero;
    } scales[] = {
        {"C", Celsius, 1.0, -273.15},
        {"F", Fahrenheit, 9.0 / 5, -459.67},
        {"R", Rankine, 9.0 / 5, 0.0},
        {"De", Delisle, 3.0 / 2, 559.725},
        {"N", TemperatureNewton, 0.33, -90.1395},
        {"Re", Reaumur, 4.0 / 5, -218.52},
        {"Ro", Romer, 21.0 / 40, -135.90375},
    };
    // -459.67 and 559.725 are absolute zero on Fahrenheit and Delisle. The comparisons below are
    // strict, so on those scales they count as valid and make the trip, while 559.725 is merely
    // warm elsewhere.
    const double amounts[] = {0.0,     0.1,     -0.1,   1.0,  20.5,  -40.0, 98.6,   212.0,
                              -459.67, 559.725, 1234.5, -1e6, 3.7e9, 1e300, -1e300, 5e-324};
    for (const auto &scale : scales) {
        for (double amount : amounts) {
            // Delisle counts down: its high readings are the cold ones.
            const bool colder
                = scale.id == Delisle ? amount > scale.absoluteZero : amount < scale.absoluteZero;
            // Seven scales by sixteen amounts make 112 rows, some of which expect the first
            // conversion to fail.
            QTest::addRow("%s %g", scale.name, amount)
                << int(scale.id) << scale.degreesPerKelvin << amount << colder;
        }
    }
}

/*
    Each direction rounds four times, each time by at most half a step of the largest number in
    play, measured in the scale's degrees: the reading, or the kelvins plus the ice point. So a
    round trip comes back within four such steps, which can be many steps of a small reading:
    0.1 °C comes back as 0.10000000000002274, as kelvins near 273.15 keep only about 13 decimals
    after the point.
*/
void tst_Temperature::roundTrip()
{
    QFETCH(int, unit);
    QFETCH(double, degreesPerKelvin);
    QFETCH(double, amount);
    QFETCH(bool, colderThanAbsoluteZero);
    UnitCategory category = Temperature::makeCategory();
    const Value kelvins = category.convert(Value(amount, category.unit(UnitId(unit))), Kelvin);
    // For these rows the invalid result is the whole expectation, as there is nothing to convert
    // back.
    if (colderThanAbsoluteZero) {
        QVERIFY2(!kelvins.isValid(), QByteArray::number(kelvins.number(), 'g', 17));
        return;
    }
    QVERIFY(kelvins.isValid());
    // An infinite intermediate would make the error bound below infinite or NaN, so the trip has
    // to stay finite even from 1e300.
    QVERIFY2(qIsFinite(kelvins.number()), QByteArray::number(kelvins.number(), 'g', 17));
    const Value back = category.convert(kelvins, UnitId(unit));
    QVERIFY(back.isValid());
    QCOMPARE(int(back.unit().id()), unit);
    // For 0.1 °C this is 273.25 + 273.15 = 546.4, where doubles lie about 1.1e-13 apart. The limit
    // is then about 4.5e-13, and the error of 2.3e-14 is a fifth of one step.
    const double largest
        = qMax(std::fabs(amount), (std::fabs(kelvins.number()) + 273.15) * degreesPerKelvin);
    const double error = std::fabs(back.number() - amount);
    QVERIFY2(error <= 4 * UnitTable::ulp(largest),
             QByteArray::number(back.number(), 'g', 17) + " back, "
                 + QByteArray::number(error / UnitTable::ulp(largest), 'g', 3) + " steps away");
}

void tst_Temperature::independentCalls()
{
    // The function itself is passed instead of a finished category, so the helper can call it as
    // it needs.
    UnitTable::checkIndependentCalls(Temperature::makeCategory, Fahrenheit);
}

// Runs the tests without creating an application object. The moc output is included below because
// the class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_Temperature)
#include "tst_temperature.moc"
