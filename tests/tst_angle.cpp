/*
 * Tests the angle category that Angle::makeCategory() returns against values written out by hand,
 * with the degree as the base of multiplier 1.0. The constants at the top feed both the table of
 * unit definitions and the conversion rows, so changing one moves both expectations together. Qt
 * Test runs a data slot before the test slot it belongs to; the test fetches one row at a time and
 * hands it, with the result of a new makeCategory() call, to the shared UnitTable helpers. The
 * test object has no fields, so nothing carries over from one test to the next.
 */
#include "angle_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

namespace {

// Definitions in degrees, each the double nearest the exact value.
constexpr double radian = 57.29577951308232; // 180/pi
constexpr double gradian = 0.9; // a right angle is 100 gon (ISO 80000-3)
// 1/60 has no finite binary form, so this double is rounded. Rows that divide by it therefore
// expect 1 / arcminute rather than a literal 60.
constexpr double arcminute = 0.016666666666666666; // 1/60
constexpr double arcsecond = 0.0002777777777777778; // 1/3600
// pi as the nearest double, for the rows in radians.
constexpr double pi = 3.141592653589793;

} // namespace

// Qt Test finds the tests through the private slots and pairs lookup() with lookup_data() by name
// alone. Renaming one of a pair without the other leaves the test without its rows.
class tst_Angle : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void rendering_data();
    void rendering();
    void independentCalls();
};

void tst_Angle::table()
{
    using namespace UnitTable;
    // The values go by position: id, multiplier in degrees, tier, symbol, description, synonyms
    // separated by semicolons, then the real, singular and plural formats. Degree is the one row
    // with tier Default and has multiplier 1.0; the others say how many degrees one unit holds,
    // such as 360.0 for a revolution.
    const QVector<Row> rows = {
        {Degree, 1.0, Default, QStringLiteral("\u00b0"), QStringLiteral("degrees"),
         QStringLiteral("degree;degrees;deg;\u00b0"), QStringLiteral("%1 degrees"),
         QStringLiteral("%1 degree"), QStringLiteral("%1 degrees")},
        {Radian, radian, Common, QStringLiteral("rad"), QStringLiteral("radians"),
         QStringLiteral("radian;radians;rad"), QStringLiteral("%1 radians"),
         QStringLiteral("%1 radian"), QStringLiteral("%1 radians")},
        {Gradian, gradian, Common, QStringLiteral("gon"), QStringLiteral("gradians"),
         QStringLiteral("gradian;gradians;grad;gon"), QStringLiteral("%1 gradians"),
         QStringLiteral("%1 gradian"), QStringLiteral("%1 gradians")},
        {ArcMinute, arcminute, Common, QStringLiteral("\u2032"), QStringLiteral("arcminutes"),
         QStringLiteral("arcminute;arcminutes;arcmin;\u2032"), QStringLiteral("%1 arcminutes"),
         QStringLiteral("%1 arcminute"), QStringLiteral("%1 arcminutes")},
        {ArcSecond, arcsecond, Common, QStringLiteral("\u2033"), QStringLiteral("arcseconds"),
         QStringLiteral("arcsecond;arcseconds;arcsec;\u2033"), QStringLiteral("%1 arcseconds"),
         QStringLiteral("%1 arcsecond"), QStringLiteral("%1 arcseconds")},
        {Revolution, 360.0, Common, QStringLiteral("rev"), QStringLiteral("revolutions"),
         QStringLiteral("revolution;revolutions;rev;turn;turns"), QStringLiteral("%1 revolutions"),
         QStringLiteral("%1 revolution"), QStringLiteral("%1 revolutions")},
    };
    QVERIFY(compare(Angle::makeCategory(), rows, "%1 value, %2 unit symbol (angle)"));
}

// The terms are the lengths of the synonym lists in table(), in row order: 4 for the degree, 3 for
// the radian and so on to 5 for the revolution, 24 together. A synonym added to a row there needs
// its term raised here.
void tst_Angle::allUnits()
{
    QCOMPARE(Angle::makeCategory().allUnits().size(), 4 + 3 + 4 + 4 + 4 + 5);
}

void tst_Angle::lookup_data()
{
    // The column types must match the types named in QFETCH, and values are streamed in column
    // order. Ids are cast to int because the column is declared as int.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("degree sign") << QStringLiteral("\u00b0") << int(Degree);
    QTest::newRow("deg") << QStringLiteral("deg") << int(Degree);
    QTest::newRow("degree") << QStringLiteral("degree") << int(Degree);
    QTest::newRow("degrees") << QStringLiteral("degrees") << int(Degree);
    // Look-alikes of the degree sign: the masculine ordinal and the ring above.
    QTest::newRow("masculine ordinal") << QStringLiteral("\u00ba") << int(InvalidUnit);
    QTest::newRow("ring above") << QStringLiteral("\u02da") << int(InvalidUnit);
    QTest::newRow("rad") << QStringLiteral("rad") << int(Radian);
    QTest::newRow("radian") << QStringLiteral("radian") << int(Radian);
    QTest::newRow("radians") << QStringLiteral("radians") << int(Radian);
    // "grad" belongs to the gradian, although it starts like "gradian" and ends like "rad"; a
    // lookup by partial match could pick wrongly.
    QTest::newRow("grad") << QStringLiteral("grad") << int(Gradian);
    QTest::newRow("gon") << QStringLiteral("gon") << int(Gradian);
    QTest::newRow("gradian") << QStringLiteral("gradian") << int(Gradian);
    QTest::newRow("gradians") << QStringLiteral("gradians") << int(Gradian);
    QTest::newRow("arcmin") << QStringLiteral("arcmin") << int(ArcMinute);
    QTest::newRow("prime") << QStringLiteral("\u2032") << int(ArcMinute);
    QTest::newRow("arcsec") << QStringLiteral("arcsec") << int(ArcSecond);
    QTest::newRow("double prime") << QStringLiteral("\u2033") << int(ArcSecond);
    QTest::newRow("rev") << QStringLiteral("rev") << int(Revolution);
    QTest::newRow("revolutions") << QStringLiteral("revolutions") << int(Revolution);
    QTest::newRow("turn") << QStringLiteral("turn") << int(Revolution);
    // The ASCII quotes stay free: they are the foot and the inch to many.
    QTest::newRow("apostrophe") << QStringLiteral("'") << int(InvalidUnit);
    QTest::newRow("quotation mark") << QStringLiteral("\"") << int(InvalidUnit);
    // The minute of arc has to be spelled "arcmin" or in full; a bare "min" must not match.
    QTest::newRow("min is time") << QStringLiteral("min") << int(InvalidUnit);
    // A default-constructed QString is null, a state of its own in Qt beside the merely empty
    // string, so it gets its own row.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Angle::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Angle::makeCategory(), text, expected);
}

void tst_Angle::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    // The definitions: one unit is its multiplier in degrees, bit for bit.
    QTest::newRow("rad in deg") << 1.0 << int(Radian) << int(Degree) << radian;
    QTest::newRow("gon in deg") << 1.0 << int(Gradian) << int(Degree) << gradian;
    QTest::newRow("arcmin in deg") << 1.0 << int(ArcMinute) << int(Degree) << arcminute;
    QTest::newRow("arcsec in deg") << 1.0 << int(ArcSecond) << int(Degree) << arcsecond;
    // A full turn is 360 degrees, 2 pi radians, 400 gon.
    QTest::newRow("rev in deg") << 1.0 << int(Revolution) << int(Degree) << 360.0;
    // 360 / 0.9: the double for 0.9 is slightly off, but the error in the quotient is smaller than
    // the spacing of doubles near 400, so it rounds to exactly 400.0.
    QTest::newRow("rev in gon") << 1.0 << int(Revolution) << int(Gradian) << 400.0;
    // About 6.2832. The quotient is written out instead of 2 * pi, since the two can round to
    // different last bits.
    QTest::newRow("rev in rad") << 1.0 << int(Revolution) << int(Radian) << 360.0 / radian;
    QTest::newRow("0.25 rev in deg") << 0.25 << int(Revolution) << int(Degree) << 90.0;

    QTest::newRow("90 deg in rad") << 90.0 << int(Degree) << int(Radian) << 90 / radian;
    // Both factors are rounded, so the expected value is their product and not a literal 180.
    QTest::newRow("pi rad in deg") << pi << int(Radian) << int(Degree) << pi * radian;
    QTest::newRow("100 gon in deg") << 100.0 << int(Gradian) << int(Degree) << 100 * gradian;
    // Amount times source multiplier, then divided by the target multiplier: 400 * 0.9 / 57.2958
    // is about 6.2832. Another grouping may round differently, so new rows should keep this order.
    QTest::newRow("400 gon in rad")
        << 400.0 << int(Gradian) << int(Radian) << 400 * gradian / radian;
    QTest::newRow("deg in arcmin") << 1.0 << int(Degree) << int(ArcMinute) << 1 / arcminute;
    QTest::newRow("deg in arcsec") << 1.0 << int(Degree) << int(ArcSecond) << 1 / arcsecond;
    QTest::newRow("arcmin in arcsec")
        << 1.0 << int(ArcMinute) << int(ArcSecond) << arcminute / arcsecond;
    QTest::newRow("negative") << -45.0 << int(Degree) << int(Radian) << -45 / radian;
    // Infinity times a positive finite multiplier, divided by another, stays infinite.
    QTest::newRow("inf") << qInf() << int(ArcSecond) << int(Radian) << qInf();
    // NaN is unequal to itself under ==, so this row needs a comparison that treats NaN specially.
    QTest::newRow("NaN") << qQNaN() << int(Radian) << int(Degree) << qQNaN();
}

void tst_Angle::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Angle::makeCategory(), amount, from, to, expected);
}

void tst_Angle::rendering_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    // The symbol keeps the blank of "%1 %2", like every other unit.
    QTest::newRow("90 deg") << 90.0 << int(Degree) << QStringLiteral("90 degrees")
                            << QStringLiteral("90 \u00b0");
    // An amount of 1 takes the singular format, while 90 and 1.5 take the plural one. Whole
    // amounts show no decimals: 90.0 becomes "90".
    QTest::newRow("1 deg") << 1.0 << int(Degree) << QStringLiteral("1 degree")
                           << QStringLiteral("1 \u00b0");
    QTest::newRow("1.5 rad") << 1.5 << int(Radian) << QStringLiteral("1.5 radians")
                             << QStringLiteral("1.5 rad");
    QTest::newRow("30 arcmin") << 30.0 << int(ArcMinute) << QStringLiteral("30 arcminutes")
                               << QStringLiteral("30 \u2032");
}

void tst_Angle::rendering()
{
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(Angle::makeCategory(), amount, unit, text, symbolText);
}

void tst_Angle::independentCalls()
{
    // The function itself is passed, not a category, so the helper can make the calls.
    UnitTable::checkIndependentCalls(Angle::makeCategory, ArcSecond);
}

QTEST_APPLESS_MAIN(tst_Angle)
#include "tst_angle.moc"
