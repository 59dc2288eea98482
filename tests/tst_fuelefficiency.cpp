/*
 * Checks the fuel efficiency category, whose units are of two opposite kinds: liters per 100
 * kilometers falls as economy improves, while the three distance-per-volume units rise.
 * Conversions therefore go through l/100 km, and a distance-per-volume unit is a reciprocal there,
 * multiplier / amount, in both directions. The table test pins the multipliers, convert_data
 * writes out the resulting divisions including zeros, infinities and NaN, and reference_data
 * compares with published figures. The `_data` slots supply rows to the slots of the same name,
 * and no state passes between tests.
 */
#include "fuelefficiency_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// The slots without a `_data` partner, table(), allUnits() and independentCalls(), run once; the
// others run once per row.
class tst_FuelEfficiency : public QObject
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

// No prefixed run here: the four rows are written out in full. For the last three, the multiplier
// is the consumption in l/100 km at an amount of 1, so 1 mpg is 235.215 l/100 km and 1 km/l is
// 100. It is divided by the amount, not multiplied with it.
void tst_FuelEfficiency::table()
{
    using namespace UnitTable;
    const QVector<Row> rows = {
        {LitersPer100Kilometers, 1.0, Default, QStringLiteral("l/100 km"),
         QStringLiteral("liters per 100 kilometers"),
         QStringLiteral("liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km"),
         QStringLiteral("%1 liters per 100 kilometers"),
         QStringLiteral("%1 liters per 100 kilometers"),
         QStringLiteral("%1 liters per 100 kilometers")},
        {MilePerUsGallon, 235.215, Common, QStringLiteral("mpg"),
         QStringLiteral("miles per US gallon"),
         QStringLiteral("mile per US gallon;miles per US gallon;mpg"),
         QStringLiteral("%1 miles per US gallon"), QStringLiteral("%1 mile per US gallon"),
         QStringLiteral("%1 miles per US gallon")},
        {MilePerImperialGallon, 282.481, Common, QStringLiteral("mpg (imperial)"),
         QStringLiteral("miles per imperial gallon"),
         QStringLiteral("mile per imperial gallon;miles per imperial gallon;mpg (imperial);"
                        "imp mpg;mpg (imp)"),
         QStringLiteral("%1 miles per imperial gallon"),
         QStringLiteral("%1 mile per imperial gallon"),
         QStringLiteral("%1 miles per imperial gallon")},
        {KilometrePerLitre, 100.0, Common, QStringLiteral("kmpl"),
         QStringLiteral("kilometers per liter"),
         QStringLiteral("kilometer per liter;kilometers per liter;kmpl;km/l"),
         QStringLiteral("%1 kilometers per liter"), QStringLiteral("%1 kilometer per liter"),
         QStringLiteral("%1 kilometers per liter")},
    };
    // The result of compare() has to pass through QVERIFY in this slot, because its bool alone
    // would fail nothing.
    QVERIFY(compare(FuelEfficiency::makeCategory(), rows,
                    "%1 value, %2 unit symbol (fuel efficiency)"));
}

void tst_FuelEfficiency::allUnits()
{
    // Distinct names: 3 for l/100 km, whose plural is listed twice, 3 for US mpg, 5 for imperial
    // mpg and 4 for km/l.
    QCOMPARE(FuelEfficiency::makeCategory().allUnits().size(), 15);
}

// A text must equal a listed synonym to the letter. Plain "mpg" means the US gallon; the imperial
// unit needs one of its marked forms.
void tst_FuelEfficiency::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("l/100 km") << QStringLiteral("l/100 km") << int(LitersPer100Kilometers);
    QTest::newRow("L/100 km") << QStringLiteral("L/100 km") << int(LitersPer100Kilometers);
    QTest::newRow("liters per 100 kilometers")
        << QStringLiteral("liters per 100 kilometers") << int(LitersPer100Kilometers);
    // The singular is missing from the synonyms, as the list gives the plural twice, so it finds
    // nothing.
    QTest::newRow("liter per 100 kilometers")
        << QStringLiteral("liter per 100 kilometers") << int(InvalidUnit);
    // The blank before "km" is part of the name and is not optional.
    QTest::newRow("l/100km") << QStringLiteral("l/100km") << int(InvalidUnit);
    QTest::newRow("mpg") << QStringLiteral("mpg") << int(MilePerUsGallon);
    QTest::newRow("mile per US gallon")
        << QStringLiteral("mile per US gallon") << int(MilePerUsGallon);
    QTest::newRow("MPG") << QStringLiteral("MPG") << int(InvalidUnit);
    QTest::newRow("mpg (imperial)")
        << QStringLiteral("mpg (imperial)") << int(MilePerImperialGallon);
    QTest::newRow("imp mpg") << QStringLiteral("imp mpg") << int(MilePerImperialGallon);
    QTest::newRow("mpg (imp)") << QStringLiteral("mpg (imp)") << int(MilePerImperialGallon);
    QTest::newRow("km/l") << QStringLiteral("km/l") << int(KilometrePerLitre);
    QTest::newRow("kmpl") << QStringLiteral("kmpl") << int(KilometrePerLitre);
    // The id uses the British spelling, but the synonyms are American, so this text does not
    // match.
    QTest::newRow("kilometre per litre")
        << QStringLiteral("kilometre per litre") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_FuelEfficiency::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(FuelEfficiency::makeCategory(), text, expected);
}

// Expected values follow the conversion's own divisions. From l/100 km to mpg is one division,
// 235.215 / 8 = 29.401875, and between two distance-per-volume units there are two. Simplifying an
// expression, for example to 33 * 282.481 / 235.215, changes how it rounds.
void tst_FuelEfficiency::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    const double inf = qInf();
    const double nan = qQNaN();

    // The base unit is the linear case: multiplied and divided by its multiplier of 1.
    QTest::newRow("8 l/100 km in l/100 km")
        << 8.0 << int(LitersPer100Kilometers) << int(LitersPer100Kilometers) << 8.0 * 1.0 / 1.0;
    QTest::newRow("8 l/100 km in mpg")
        << 8.0 << int(LitersPer100Kilometers) << int(MilePerUsGallon) << 235.215 / 8;
    QTest::newRow("8 l/100 km in imp mpg")
        << 8.0 << int(LitersPer100Kilometers) << int(MilePerImperialGallon) << 282.481 / 8;
    QTest::newRow("8 l/100 km in kmpl")
        << 8.0 << int(LitersPer100Kilometers) << int(KilometrePerLitre) << 100.0 / 8;
    // The same formula undoes itself: 235.215 / 29.401875 leads back to 8 l/100 km, apart from
    // rounding. The next two rows do this for the other units.
    QTest::newRow("mpg back to l/100 km") << 235.215 / 8 << int(MilePerUsGallon)
                                          << int(LitersPer100Kilometers) << 235.215 / (235.215 / 8);
    QTest::newRow("imp mpg back to l/100 km")
        << 282.481 / 8 << int(MilePerImperialGallon) << int(LitersPer100Kilometers)
        << 282.481 / (282.481 / 8);
    QTest::newRow("kmpl back to l/100 km") << 100.0 / 8 << int(KilometrePerLitre)
                                           << int(LitersPer100Kilometers) << 100.0 / (100.0 / 8);

    // Goes by way of l/100 km: 235.215 / 33 is about 7.128, and 282.481 / 7.128 is about 39.63
    // imperial mpg.
    QTest::newRow("33 mpg in imp mpg")
        << 33.0 << int(MilePerUsGallon) << int(MilePerImperialGallon) << 282.481 / (235.215 / 33);
    QTest::newRow("33 mpg in kmpl")
        << 33.0 << int(MilePerUsGallon) << int(KilometrePerLitre) << 100.0 / (235.215 / 33);
    QTest::newRow("33 mpg in l/100 km")
        << 33.0 << int(MilePerUsGallon) << int(LitersPer100Kilometers) << 235.215 / 33;
    // Even with equal units the amount is expected to go to l/100 km and back, so the value
    // written here is the double division, not a plain 33.
    QTest::newRow("33 mpg in mpg")
        << 33.0 << int(MilePerUsGallon) << int(MilePerUsGallon) << 235.215 / (235.215 / 33);
    // Starts from the result of the first 33 mpg row and returns to US mpg, four divisions in all.
    // The nesting shows their order, innermost first.
    QTest::newRow("imp mpg of 33 mpg back")
        << 282.481 / (235.215 / 33) << int(MilePerImperialGallon) << int(MilePerUsGallon)
        << 235.215 / (282.481 / (282.481 / (235.215 / 33)));
    // 10 is the fixed point of 100 / x, so this row and the next expect the same number in
    // opposite directions.
    QTest::newRow("10 kmpl in l/100 km")
        << 10.0 << int(KilometrePerLitre) << int(LitersPer100Kilometers) << 100.0 / 10;
    QTest::newRow("10 l/100 km in kmpl")
        << 10.0 << int(LitersPer100Kilometers) << int(KilometrePerLitre) << 100.0 / 10;

    // Using no fuel means unlimited distance: dividing by zero is expected to give infinity rather
    // than an invalid value.
    QTest::newRow("0 l/100 km in mpg")
        << 0.0 << int(LitersPer100Kilometers) << int(MilePerUsGallon) << inf;
    QTest::newRow("0 mpg in l/100 km")
        << 0.0 << int(MilePerUsGallon) << int(LitersPer100Kilometers) << inf;
    // Two steps bring zero back: 235.215 / 0 is infinity, and 100 / infinity is 0.
    QTest::newRow("0 mpg in kmpl")
        << 0.0 << int(MilePerUsGallon) << int(KilometrePerLitre) << 100.0 / (235.215 / 0.0);
    // Negative zero keeps its sign, so the result is minus infinity. The literal must be -0.0,
    // since an integer -0 is plain 0.
    QTest::newRow("-0 mpg in l/100 km")
        << -0.0 << int(MilePerUsGallon) << int(LitersPer100Kilometers) << -inf;
    QTest::newRow("-0 mpg in kmpl")
        << -0.0 << int(MilePerUsGallon) << int(KilometrePerLitre) << 100.0 / (235.215 / -0.0);
    // The reverse of the zero rows: dividing by infinity gives 0, and by minus infinity, in the
    // next row, -0.
    QTest::newRow("inf mpg in l/100 km")
        << inf << int(MilePerUsGallon) << int(LitersPer100Kilometers) << 235.215 / inf;
    QTest::newRow("-inf mpg in l/100 km")
        << -inf << int(MilePerUsGallon) << int(LitersPer100Kilometers) << 235.215 / -inf;
    // On the linear path infinity stays infinity; it is not inverted to 0 as in the rows above.
    QTest::newRow("inf l/100 km in l/100 km")
        << inf << int(LitersPer100Kilometers) << int(LitersPer100Kilometers) << inf;
    QTest::newRow("-5 l/100 km in mpg")
        << -5.0 << int(LitersPer100Kilometers) << int(MilePerUsGallon) << 235.215 / -5;
    // The sign survives both divisions: 235.215 / -5 is -47.043, and 100 / -47.043 is about
    // -2.126.
    QTest::newRow("-5 mpg in kmpl")
        << -5.0 << int(MilePerUsGallon) << int(KilometrePerLitre) << 100.0 / (235.215 / -5);
    // NaN passes through a reciprocal whichever side it starts from, and must not end up as zero
    // or infinity.
    QTest::newRow("NaN mpg in l/100 km")
        << nan << int(MilePerUsGallon) << int(LitersPer100Kilometers) << nan;
    QTest::newRow("NaN l/100 km in kmpl")
        << nan << int(LitersPer100Kilometers) << int(KilometrePerLitre) << nan;
}

// The column names here must match those of convert_data, as QFETCH finds a value by name and
// type.
void tst_FuelEfficiency::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(FuelEfficiency::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_FuelEfficiency::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    const double exact = 1e-15;
    // NIST SP 811, B.8: mile per gallon (U.S.) = 4.251437 E-01 km/L; from the exact
    // gallon (3.785411784 L) and mile (1.609344 km), 1 mpg is 235.2145833 L/100 km. Stored as
    // 235.215 L/100 km, 1.8e-6 above.
    QTest::newRow("mpg US in km/l")
        << 1.0 << int(MilePerUsGallon) << int(KilometrePerLitre) << 0.4251437 << 5e-6;
    // The stored 235.215 is the result itself here, so its error shows directly. In the row above
    // it is the divisor, and the same error makes the km/l figure slightly too small.
    QTest::newRow("mpg US in l/100 km")
        << 1.0 << int(MilePerUsGallon) << int(LitersPer100Kilometers) << 235.2145833 << 5e-6;
    // The imperial gallon, 4.54609 L exactly (NIST SP 811, B.8): 1 mpg is 100 × 4.54609 /
    // 1.609344 = 282.4809363 L/100 km, or 0.3540061899 km/L.
    QTest::newRow("mpg imp in l/100 km")
        << 1.0 << int(MilePerImperialGallon) << int(LitersPer100Kilometers) << 282.4809363 << 1e-6;
    // 100 / 282.481 against the published figure: the stored factor is about 2.3e-7 too high, well
    // within the 1e-6 allowed.
    QTest::newRow("mpg imp in km/l")
        << 1.0 << int(MilePerImperialGallon) << int(KilometrePerLitre) << 0.3540061899 << 1e-6;
    // x km/L use 100/x L per 100 km.
    QTest::newRow("km/l in l/100 km")
        << 20.0 << int(KilometrePerLitre) << int(LitersPer100Kilometers) << 5.0 << exact;
    // 100 / 4 = 25. With the row above it covers both directions of the reciprocal using numbers
    // that a linear conversion would not give.
    QTest::newRow("l/100 km in km/l")
        << 4.0 << int(LitersPer100Kilometers) << int(KilometrePerLitre) << 25.0 << exact;
}

// The tolerance comes from the row because the factors differ in precision: the 100 of km/l is
// exact, the gallon factors are rounded to six digits.
void tst_FuelEfficiency::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(FuelEfficiency::makeCategory(), amount, from, to, expected,
                              tolerance);
}

// The factory goes in as a function, so the categories compared are made inside the helper. The
// unit chosen is one of the reciprocal ones.
void tst_FuelEfficiency::independentCalls()
{
    UnitTable::checkIndependentCalls(FuelEfficiency::makeCategory, MilePerUsGallon);
}

// Provides a main without an application object; the moc output for the class must follow its
// definition.
QTEST_APPLESS_MAIN(tst_FuelEfficiency)
#include "tst_fuelefficiency.moc"
