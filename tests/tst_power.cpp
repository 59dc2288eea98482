/*
 * Checks the power category, which holds two kinds of unit: those proportional to the watt and
 * decibel levels. A plain unit converts by its multiplier, while a level stands for reference *
 * 10^(level / 10) watts and is found again as 10 * log10(watts / reference). Most of the work is
 * therefore in the conversion rows, which cover zero, negative, infinite and NaN amounts and the
 * ends of the range of double. A separate round trip takes levels to watts and back within a
 * derived error bound. Expected values that need a power or a logarithm are computed at run time,
 * so that they come from the C library.
 */
#include "power_p.h"
#include "unittable.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace Quantaro;

namespace {

// 550 ft lbf/s, as the catalogue stores it.
constexpr double horsepower = 745.6998715822702;
// 75 kgf m/s = 735.49875 W exactly (NIST SP 811, B.8), a double of few digits.
constexpr double metricHorsepower = 735.49875;

// log10 as the library calls it, at run time, like UnitTable::runtimePow: the compiler folds
// calls on constants with its own correctly rounded arithmetic, which may differ from the C
// library's.
double runtimeLog10(double x)
{
    // Reading through a volatile hides the value from the optimizer. Without it an inlined call
    // such as runtimeLog10(2.0) could still be folded at compile time.
    volatile double v = x;
    return std::log10(v);
}

} // namespace

class tst_Power : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void decibelRoundTrip_data();
    void decibelRoundTrip();
    void independentCalls();
};

void tst_Power::table()
{
    using namespace UnitTable;
    // The run covers the watt and its twenty prefixed units, from yotta down to yocto, so only the
    // rows that depart from the common pattern are changed below.
    QVector<Row> rows = prefixedRun(Yottawatt, QStringLiteral("watt"), QStringLiteral("watts"),
                                    QStringLiteral("W"));
    // The microwatt has a fourth synonym, with an ASCII u for keyboards without the micro sign.
    // The assignment replaces the whole string, so the three regular names have to be repeated.
    rowOf(rows, Microwatt).synonyms = QStringLiteral("microwatt;microwatts;\u00b5W;uW");
    // rowOf gives access to the row inside rows, so the assignment changes the table in place. The
    // other units of the run keep the tier that prefixedRun gave them.
    for (UnitId id : {Gigawatt, Megawatt, Kilowatt, Milliwatt})
        rowOf(rows, id).tier = Common;
    // The decibel units' multipliers are their reference powers in watts.
    rows += {
        {Horsepower, horsepower, Common, QStringLiteral("hp"), QStringLiteral("horsepower"),
         QStringLiteral("horsepower;hp"), QStringLiteral("%1 horsepower"),
         QStringLiteral("%1 horsepower"), QStringLiteral("%1 horsepower")},
        {MetricHorsepower, metricHorsepower, Common, QStringLiteral("PS"),
         QStringLiteral("metric horsepower"),
         QStringLiteral("metric horsepower;PS;CV;cv;ch;hp (metric)"),
         QStringLiteral("%1 metric horsepower"), QStringLiteral("%1 metric horsepower"),
         QStringLiteral("%1 metric horsepower")},
        {DecibelKilowatt, 1000.0, Listed, QStringLiteral("dBk"),
         QStringLiteral("decibel kilowatts"),
         QStringLiteral("decibel kilowatt;decibel kilowatts;dBk;dBkW"),
         QStringLiteral("%1 decibel kilowatts"), QStringLiteral("%1 decibel kilowatt"),
         QStringLiteral("%1 decibel kilowatts")},
        {DecibelWatt, 1.0, Common, QStringLiteral("dBW"), QStringLiteral("decibel watts"),
         QStringLiteral("decibel watt;decibel watts;dBW"), QStringLiteral("%1 decibel watts"),
         QStringLiteral("%1 decibel watt"), QStringLiteral("%1 decibel watts")},
        {DecibelMilliwatt, 0.001, Common, QStringLiteral("dBm"),
         QStringLiteral("decibel milliwatts"),
         QStringLiteral("decibel milliwatt;decibel milliwatts;dBm;dBmW"),
         QStringLiteral("%1 decibel milliwatts"), QStringLiteral("%1 decibel milliwatt"),
         QStringLiteral("%1 decibel milliwatts")},
        {DecibelMicrowatt, 1e-06, Listed, QStringLiteral("dB\u00b5W"),
         QStringLiteral("decibel microwatts"),
         QStringLiteral("decibel microwatt;decibel microwatts;dB\u00b5W;dBuW"),
         QStringLiteral("%1 decibel microwatts"), QStringLiteral("%1 decibel microwatt"),
         QStringLiteral("%1 decibel microwatts")},
    };
    QVERIFY(compare(Power::makeCategory(), rows, "%1 value, %2 unit symbol (power)"));
}

// Only the number of strings is checked: 63 + 1 + 23 = 87. The plain sum holds because no synonym
// occurs twice among the power units, and a new one has to be added to it.
void tst_Power::allUnits()
{
    // 21 x 3 for the prefixed run, "uW", and 2 + 6 + 4 + 3 + 4 + 4 for the six others.
    QCOMPARE(Power::makeCategory().allUnits().size(), 87);
}

void tst_Power::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("W") << QStringLiteral("W") << int(Watt);
    QTest::newRow("watt") << QStringLiteral("watt") << int(Watt);
    QTest::newRow("watts") << QStringLiteral("watts") << int(Watt);
    // Case is significant, as it must be where "MW" and "mW" are different units.
    QTest::newRow("w") << QStringLiteral("w") << int(InvalidUnit);
    QTest::newRow("kW") << QStringLiteral("kW") << int(Kilowatt);
    // The prefix is matched with its case too: only a small k means kilo.
    QTest::newRow("KW") << QStringLiteral("KW") << int(InvalidUnit);
    QTest::newRow("GW") << QStringLiteral("GW") << int(Gigawatt);
    QTest::newRow("daW") << QStringLiteral("daW") << int(Decawatt);
    QTest::newRow("\u00b5W") << QStringLiteral("\u00b5W") << int(Microwatt);
    QTest::newRow("uW") << QStringLiteral("uW") << int(Microwatt);
    // U+03BC GREEK SMALL LETTER MU looks the same as the micro sign but is another letter.
    QTest::newRow("Greek mu W") << QStringLiteral("\u03bcW") << int(InvalidUnit);
    QTest::newRow("hp") << QStringLiteral("hp") << int(Horsepower);
    QTest::newRow("horsepower") << QStringLiteral("horsepower") << int(Horsepower);
    // Only the small "hp" is listed, while the metric unit below lists both "CV" and "cv".
    QTest::newRow("HP") << QStringLiteral("HP") << int(InvalidUnit);
    // The metric horsepower by its names in German, Italian, Spanish and French.
    QTest::newRow("PS") << QStringLiteral("PS") << int(MetricHorsepower);
    QTest::newRow("CV") << QStringLiteral("CV") << int(MetricHorsepower);
    QTest::newRow("cv") << QStringLiteral("cv") << int(MetricHorsepower);
    QTest::newRow("ch") << QStringLiteral("ch") << int(MetricHorsepower);
    QTest::newRow("metric horsepower")
        << QStringLiteral("metric horsepower") << int(MetricHorsepower);
    // The whole string is one synonym, so the bracketed word is not split off and "hp" alone stays
    // the other horsepower.
    QTest::newRow("hp (metric)") << QStringLiteral("hp (metric)") << int(MetricHorsepower);
    QTest::newRow("ps") << QStringLiteral("ps") << int(InvalidUnit);
    QTest::newRow("Ps") << QStringLiteral("Ps") << int(InvalidUnit);
    QTest::newRow("dBk") << QStringLiteral("dBk") << int(DecibelKilowatt);
    // The level's symbol is "dBk"; this longer spelling is only a synonym.
    QTest::newRow("dBkW") << QStringLiteral("dBkW") << int(DecibelKilowatt);
    QTest::newRow("dBW") << QStringLiteral("dBW") << int(DecibelWatt);
    QTest::newRow("decibel watts") << QStringLiteral("decibel watts") << int(DecibelWatt);
    QTest::newRow("dBm") << QStringLiteral("dBm") << int(DecibelMilliwatt);
    QTest::newRow("dBmW") << QStringLiteral("dBmW") << int(DecibelMilliwatt);
    QTest::newRow("dbm") << QStringLiteral("dbm") << int(InvalidUnit);
    QTest::newRow("DBM") << QStringLiteral("DBM") << int(InvalidUnit);
    QTest::newRow("dB\u00b5W") << QStringLiteral("dB\u00b5W") << int(DecibelMicrowatt);
    QTest::newRow("dBuW") << QStringLiteral("dBuW") << int(DecibelMicrowatt);
    // A bare "dB" names no reference power, so it cannot stand for a unit of power.
    QTest::newRow("dB alone") << QStringLiteral("dB") << int(InvalidUnit);
    // The text is compared as it stands, without trimming, so a caller has to strip blanks first.
    QTest::newRow("trailing blank") << QStringLiteral("W ") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Power::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Power::makeCategory(), text, expected);
}

void tst_Power::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    const double inf = qInf();
    const double nan = qQNaN();
    // Casts the ids to int, which is the type of the columns, and keeps the order of the four
    // values in one place. Streaming a UnitId directly would not match the column type.
    const auto row = [](const char *tag, double amount, UnitId from, UnitId to, double expected) {
        QTest::newRow(tag) << amount << int(from) << int(to) << expected;
    };

    row("hp in W", 1.0, Horsepower, Watt, horsepower);
    // 100 * 745.69987 / 1000 is about 74.57 kW. The expected value multiplies first and divides
    // afterwards, since another order may round differently.
    row("100 hp in kW", 100.0, Horsepower, Kilowatt, 100 * horsepower / 1000.0);
    row("kW in hp", 1.0, Kilowatt, Horsepower, 1000.0 / horsepower);
    row("PS in W", 1.0, MetricHorsepower, Watt, 735.49875);
    // 2 PS = 1470.9975 W and 1000 PS = 735.49875 kW, both exact in doubles.
    row("2 PS in W", 2.0, MetricHorsepower, Watt, 1470.9975);
    row("1000 PS in kW", 1000.0, MetricHorsepower, Kilowatt, 735.49875);
    // Slightly less than one, about 0.9863: the metric horsepower is the smaller of the two.
    row("PS in hp", 1.0, MetricHorsepower, Horsepower, 735.49875 / horsepower);
    row("GW in MW", 2.0, Gigawatt, Megawatt, 2 * 1e9 / 1e6);
    row("uW in W", 3.0, Microwatt, Watt, 3 * 1e-06);

    // Whole multiples of 10 dB are powers of ten, and come out exact both ways.
    row("30 dBm in W", 30.0, DecibelMilliwatt, Watt, 1.0);
    // The way back: 10 * log10(1 / 0.001) = 10 * 3 = 30.
    row("1 W in dBm", 1.0, Watt, DecibelMilliwatt, 30.0);
    row("0 dBm in mW", 0.0, DecibelMilliwatt, Milliwatt, 1.0);
    row("1 mW in dBm", 1.0, Milliwatt, DecibelMilliwatt, 0.0);
    row("0 dBW in W", 0.0, DecibelWatt, Watt, 1.0);
    row("10 dBW in W", 10.0, DecibelWatt, Watt, 10.0);
    row("-30 dBW in mW", -30.0, DecibelWatt, Milliwatt, 1.0);
    row("0 dBk in kW", 0.0, DecibelKilowatt, Kilowatt, 1.0);
    // The reference is 1000 W, so one watt lies three powers of ten below it: 10 * log10(1 / 1000)
    // = -30.
    row("1 W in dBk", 1.0, Watt, DecibelKilowatt, -30.0);
    row("60 dBuW in W", 60.0, DecibelMicrowatt, Watt, 1.0);
    row("1 W in dBuW", 1.0, Watt, DecibelMicrowatt, 60.0);
    // The reference times the power: 0.001 * 10^(-10 / 10) = 0.0001.
    row("-10 dBm in W", -10.0, DecibelMilliwatt, Watt, 0.0001);
    // From level to level the number shifts by the ratio of the references: 0.001 W against 1 W is
    // -30 dB, so 30 dBm becomes 0 dBW. Scaling the number, as for plain units, would be wrong.
    row("30 dBm in dBW", 30.0, DecibelMilliwatt, DecibelWatt, 0.0);
    row("0 dBW in dBm", 0.0, DecibelWatt, DecibelMilliwatt, 30.0);
    row("20 dBm in dBW", 20.0, DecibelMilliwatt, DecibelWatt, -10.0);
    // A plain unit other than the watt has to go through its multiplier before the logarithm: 10 *
    // log10(745.7) is about 28.73.
    row("1 hp in dBW", 1.0, Horsepower, DecibelWatt, 10 * runtimeLog10(horsepower / 1.0));
    // 3 dB is about double, not exactly: 10^0.3 = 1.9953.
    row("3 dBm in W", 3.0, DecibelMilliwatt, Watt, 0.001 * UnitTable::runtimePow(10.0, 3 / 10.0));
    row("2 W in dBW", 2.0, Watt, DecibelWatt, 10 * runtimeLog10(2.0));
    // A fractional negative level: 1000 * 10^-0.35 is about 446.7 W.
    row("-3.5 dBk in W", -3.5, DecibelKilowatt, Watt,
        1000.0 * UnitTable::runtimePow(10.0, -3.5 / 10));
    // No power is -inf dB; a negative power has no level at all.
    row("0 W in dBm", 0.0, Watt, DecibelMilliwatt, -inf);
    // Negative zero equals zero, so it gives -inf as well and not NaN.
    row("-0 W in dBm", -0.0, Watt, DecibelMilliwatt, -inf);
    // The inverse of the two rows above: 10^-inf is 0, so no power survives the way back.
    row("-inf dBm in W", -inf, DecibelMilliwatt, Watt, 0.0);
    row("-1 W in dBm", -1.0, Watt, DecibelMilliwatt, nan);
    // However small, a negative power is not treated as zero.
    row("-1e-300 W in dBW", -1e-300, Watt, DecibelWatt, nan);
    row("-inf W in dBW", -inf, Watt, DecibelWatt, nan);
    row("-30 dBW in W", -30.0, DecibelWatt, Watt, 0.001);
    // 10^-100 is far below everyday powers but still a normal double, so it must not be flushed to
    // zero.
    row("-1000 dBW in W", -1000.0, DecibelWatt, Watt, UnitTable::runtimePow(10.0, -100.0));
    // 10^400 is beyond DBL_MAX, about 1.8e308, so the result is infinite.
    row("4000 dBW in W, overflow", 4000.0, DecibelWatt, Watt, inf);
    // 10^-400 is below the smallest denormal, about 4.9e-324, so the result is zero.
    row("-4000 dBW in W, underflow", -4000.0, DecibelWatt, Watt, 0.0);
    row("inf dBm in W", inf, DecibelMilliwatt, Watt, inf);
    row("inf W in dBm", inf, Watt, DecibelMilliwatt, inf);
    // Near the ends of the doubles, where the plain quotient or power would overflow or
    // underflow though the answer does not.
    row("max W in dBuW", DBL_MAX, Watt, DecibelMicrowatt,
        10 * (runtimeLog10(DBL_MAX) - runtimeLog10(1e-06)));
    // The literal rounds to the smallest positive double, 2^-1074, whose level is about -3233 dBW.
    row("denormal W in dBW", 5e-324, Watt, DecibelWatt, 10 * runtimeLog10(5e-324));
    // Dividing this amount by 1000 first would round to zero and give -inf. Subtracting the
    // logarithms keeps the answer: 10 * (-323.3 - 3) is about -3263.
    row("denormal W in dBk", 5e-324, Watt, DecibelKilowatt,
        10 * (runtimeLog10(5e-324) - runtimeLog10(1000.0)));
    // Dividing first would leave -0 here, which reads as no power, so the sign has to be judged on
    // the amount before it is scaled.
    row("negative denormal W in dBk", -5e-324, Watt, DecibelKilowatt, nan);
    // 10^310 alone overflows, although the answer of 1e304 W fits. The reference therefore goes
    // into the exponent: 310 - 6 = 304.
    row("3100 dBuW in W", 3100.0, DecibelMicrowatt, Watt,
        UnitTable::runtimePow(10.0, 3100 / 10.0 + runtimeLog10(1e-06)));
    row("NaN dBm in W", nan, DecibelMilliwatt, Watt, nan);
    row("NaN W in dBm", nan, Watt, DecibelMilliwatt, nan);
    // NaN also has to pass through the multiplier of a plain unit before it reaches the logarithm.
    row("NaN hp in dBW", nan, Horsepower, DecibelWatt, nan);
}

void tst_Power::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Power::makeCategory(), amount, from, to, expected);
}

void tst_Power::decibelRoundTrip_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("amount");
    // The short name serves only for the row's tag; the id is what the test uses.
    const struct
    {
        const char *name;
        UnitId id;
    } units[] = {{"dBk", DecibelKilowatt},
                 {"dBW", DecibelWatt},
                 {"dBm", DecibelMilliwatt},
                 {"dBuW", DecibelMicrowatt}};
    // The levels must stay within what watts can hold as a positive finite number. The extremes
    // do: -200 dB on the microwatt is 1e-26 W, and 2000 dB on the kilowatt is 1e203 W. The value
    // 1e-10 tries the bound close to 0 dB.
    const double amounts[]
        = {-200.0, -30.0, -3.0, -0.1, 0.0, 1e-10, 0.1, 0.5, 1.0, 3.0, 33.3, 100.0, 300.0, 2000.0};
    // Four units by fourteen levels give 56 rows, with tags such as "dBm 33.3".
    for (const auto &unit : units) {
        for (double amount : amounts)
            QTest::addRow("%s %g", unit.name, amount) << int(unit.id) << amount;
    }
}

/*
    The watts in between carry a rounding step or two, and a relative step of 2^-52 in watts is
    10 log10(1 + 2^-52) = 9.6e-16 dB: an absolute amount, which is many steps of a level near
    0 dB. So a level comes back within two such steps plus two of its own last place.
*/
void tst_Power::decibelRoundTrip()
{
    QFETCH(int, unit);
    QFETCH(double, amount);
    UnitCategory category = Power::makeCategory();
    // A Value carries its unit, which is taken from the same category that then converts it.
    const Value watts = category.convert(Value(amount, category.unit(UnitId(unit))), Watt);
    // QVERIFY leaves the function when it fails, so number() below is read only from a valid
    // value.
    QVERIFY(watts.isValid());
    // Zero or infinite watts would have lost the level, and the way back could not be judged.
    // Seventeen significant digits are enough to tell two different doubles apart in the message.
    QVERIFY2(qIsFinite(watts.number()) && watts.number() > 0,
             QByteArray::number(watts.number(), 'g', 17));
    const Value back = category.convert(watts, UnitId(unit));
    QVERIFY(back.isValid());
    // The number alone would not show in which unit the result is given.
    QCOMPARE(int(back.unit().id()), unit);
    const double wattStep = 10 * std::log10(1 + DBL_EPSILON);
    const double error = std::fabs(back.number() - amount);
    // At 100 dB the last place is 1.4e-14, which dominates and gives a bound of about 3e-14. At
    // 1e-10 dB it is only 1.3e-26, and the step in watts alone sets the bound, about 1.9e-15. A
    // purely relative tolerance would fail there.
    QVERIFY2(error <= 2 * (wattStep + UnitTable::ulp(amount)),
             QByteArray::number(back.number(), 'g', 17) + " back");
}

void tst_Power::independentCalls()
{
    // A decibel unit is used here, so the helper works on one that has a reference power.
    UnitTable::checkIndependentCalls(Power::makeCategory, DecibelMilliwatt);
}

QTEST_APPLESS_MAIN(tst_Power)
#include "tst_power.moc"
