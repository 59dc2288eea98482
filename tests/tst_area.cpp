/*
 * Tests the area category that Area::makeCategory() returns, with the square metre as the base of
 * multiplier 1.0. The expected table starts from a generated run of squared metric units, is then
 * patched where a unit departs from the pattern, and finally gains the acre and the squared foot,
 * inch, yard and mile. Conversions are checked from three sides: single units against decimal
 * strings, amounts against the written-out arithmetic, and ratios between units that need no
 * square metre figure. Data slots supply the rows, and the test slots pass them on with the result
 * of a new makeCategory() call.
 */
#include "area_p.h"
#include "unittable.h"

#include <QTest>

#include <cstdlib>

using namespace Quantaro;

namespace {

// The squares of the prefixes, yotta to yocto, written out here rather than taken from the
// prefix table: (1e24)^2 is 1e48, and multiplying two doubles would not always give the
// double nearest to it.
constexpr double squaredFactors[21] = {
    1e48, 1e42, 1e36, 1e30,  1e24,  1e18,  1e12,  1e6,   1e4,   1e2,   1.0,
    1e-2, 1e-4, 1e-6, 1e-12, 1e-18, 1e-24, 1e-30, 1e-36, 1e-42, 1e-48,
};

QVector<UnitTable::Row> squaredRun()
{
    return UnitTable::poweredMetreRun(SquareYottameter, squaredFactors, "square", QChar(0x00b2),
                                      QLatin1Char('2'));
}

} // namespace

// The slots come in pairs such as convert_data() and convert(), which Qt Test matches by name;
// table() and independentCalls() take no rows.
class tst_Area : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void rendering_data();
    void rendering();
    void lookup_data();
    void lookup();
    void definitions_data();
    void definitions();
    void convert_data();
    void convert();
    void relations_data();
    void relations();
    void independentCalls();
};

// Works in three steps: generate the metric run, overwrite fields of individual rows, append the
// other units. The patches look rows up by id, so they do not depend on positions in the vector.
void tst_Area::table()
{
    using namespace UnitTable;
    QVector<Row> rows = squaredRun();
    // Replaces the whole list instead of appending, because the spellings with a plain "u" for the
    // micro sign, such as "um2", stand in the middle of it.
    rowOf(rows, SquareMicrometer).synonyms = QStringLiteral(
        "square micrometer;square micrometers;\u00b5m\u00b2;\u00b5m2;\u00b5m^2;um\u00b2;um2;um^2;"
        "square micrometre;square micrometres");
    // The hectare shows under its own name; the square hectometre's names still find it.
    Row &hectare = rowOf(rows, SquareHectometer);
    // The multiplier stays as generated: a hectare is 100 m by 100 m, which is the 1e4 of the
    // square hectometre. The reference points into rows, so it must not be used after the append
    // below, which may reallocate the vector.
    hectare.symbol = QStringLiteral("ha");
    hectare.description = QStringLiteral("hectares");
    // The leading semicolon is needed; without it the last generated name and "hectare" would run
    // together into one synonym.
    hectare.synonyms += QStringLiteral(";hectare;hectares;ha");
    hectare.realFormat = QStringLiteral("%1 hectares");
    hectare.singularFormat = QStringLiteral("%1 hectare");
    hectare.pluralFormat = QStringLiteral("%1 hectares");
    hectare.tier = Common;
    // With the hectare above, these are the metric rows raised to Common here; the rest keep the
    // tier that the generated run gave them.
    rowOf(rows, SquareKilometer).tier = Common;
    rowOf(rows, SquareCentimeter).tier = Common;
    // Multipliers are exact decimals in square metres. The foot is 0.3048 m, and 0.3048 * 0.3048
    // gives 0.09290304; the inch, yard and mile are squared the same way from 0.0254, 0.9144 and
    // 1609.344 m.
    rows += {
        {Acre, 4046.8564224, Common, QStringLiteral("ac"), QStringLiteral("acres"),
         QStringLiteral("acre;acres;ac"), QStringLiteral("%1 acres"), QStringLiteral("%1 acre"),
         QStringLiteral("%1 acres")},
        {SquareFoot, 0.09290304, Common, QStringLiteral("ft\u00b2"), QStringLiteral("square feet"),
         QStringLiteral("square foot;square feet;ft\u00b2;ft2;ft^2;sq ft"),
         QStringLiteral("%1 square feet"), QStringLiteral("%1 square foot"),
         QStringLiteral("%1 square feet")},
        {SquareInch, 0.00064516, Common, QStringLiteral("in\u00b2"),
         QStringLiteral("square inches"),
         QStringLiteral("square inch;square inches;in\u00b2;in2;in^2;sq in"),
         QStringLiteral("%1 square inches"), QStringLiteral("%1 square inch"),
         QStringLiteral("%1 square inches")},
        {SquareYard, 0.83612736, Common, QStringLiteral("yd\u00b2"), QStringLiteral("square yards"),
         QStringLiteral("square yard;square yards;yd\u00b2;yd2;yd^2;sq yd"),
         QStringLiteral("%1 square yards"), QStringLiteral("%1 square yard"),
         QStringLiteral("%1 square yards")},
        {SquareMile, 2589988.110336, Common, QStringLiteral("mi\u00b2"),
         QStringLiteral("square miles"),
         QStringLiteral("square mile;square miles;mi\u00b2;mi2;mi^2;sq mi"),
         QStringLiteral("%1 square miles"), QStringLiteral("%1 square mile"),
         QStringLiteral("%1 square miles")},
    };
    QVERIFY(compare(Area::makeCategory(), rows, "%1 value, %2 unit symbol (area)"));
}

void tst_Area::rendering_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    // Covers a patched row, where the name and symbol are not those of the squared metre pattern;
    // the next row covers an unpatched one.
    QTest::newRow("2.5 ha") << 2.5 << int(SquareHectometer) << QStringLiteral("2.5 hectares")
                            << QStringLiteral("2.5 ha");
    QTest::newRow("100 m\u00b2") << 100.0 << int(SquareMeter) << QStringLiteral("100 square meters")
                                 << QStringLiteral("100 m\u00b2");
}

void tst_Area::rendering()
{
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(Area::makeCategory(), amount, unit, text, symbolText);
}

void tst_Area::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("m\u00b2") << QStringLiteral("m\u00b2") << int(SquareMeter);
    QTest::newRow("m2") << QStringLiteral("m2") << int(SquareMeter);
    QTest::newRow("m^2") << QStringLiteral("m^2") << int(SquareMeter);
    QTest::newRow("square meter") << QStringLiteral("square meter") << int(SquareMeter);
    QTest::newRow("square metres") << QStringLiteral("square metres") << int(SquareMeter);
    QTest::newRow("km\u00b2") << QStringLiteral("km\u00b2") << int(SquareKilometer);
    QTest::newRow("km2") << QStringLiteral("km2") << int(SquareKilometer);
    QTest::newRow("km^2") << QStringLiteral("km^2") << int(SquareKilometer);
    QTest::newRow("square kilometre") << QStringLiteral("square kilometre") << int(SquareKilometer);
    // The prefix belongs to the metre and not to the square, so "square kilometre" is found but a
    // prefix before "square" is not.
    QTest::newRow("kilosquare meter") << QStringLiteral("kilosquare meter") << int(InvalidUnit);
    QTest::newRow("cm2") << QStringLiteral("cm2") << int(SquareCentimeter);
    QTest::newRow("mm2") << QStringLiteral("mm2") << int(SquareMillimeter);
    // Case decides here: "Mm2" is 1e12 square metres and "mm2" is 1e-6, so a lookup that ignored
    // case would be wrong by a factor of 1e18.
    QTest::newRow("Mm2") << QStringLiteral("Mm2") << int(SquareMegameter);
    QTest::newRow("\u00b5m\u00b2") << QStringLiteral("\u00b5m\u00b2") << int(SquareMicrometer);
    QTest::newRow("um2") << QStringLiteral("um2") << int(SquareMicrometer);
    QTest::newRow("ha") << QStringLiteral("ha") << int(SquareHectometer);
    QTest::newRow("hectare") << QStringLiteral("hectare") << int(SquareHectometer);
    QTest::newRow("hectares") << QStringLiteral("hectares") << int(SquareHectometer);
    // Replacing the displayed symbol with "ha" must not lose this spelling, which comes from the
    // generated synonyms.
    QTest::newRow("hm\u00b2") << QStringLiteral("hm\u00b2") << int(SquareHectometer);
    QTest::newRow("acre") << QStringLiteral("acre") << int(Acre);
    QTest::newRow("ac") << QStringLiteral("ac") << int(Acre);
    QTest::newRow("ft\u00b2") << QStringLiteral("ft\u00b2") << int(SquareFoot);
    QTest::newRow("ft2") << QStringLiteral("ft2") << int(SquareFoot);
    QTest::newRow("sq ft") << QStringLiteral("sq ft") << int(SquareFoot);
    QTest::newRow("square feet") << QStringLiteral("square feet") << int(SquareFoot);
    QTest::newRow("in^2") << QStringLiteral("in^2") << int(SquareInch);
    QTest::newRow("sq in") << QStringLiteral("sq in") << int(SquareInch);
    QTest::newRow("sq mi") << QStringLiteral("sq mi") << int(SquareMile);
    QTest::newRow("mi2") << QStringLiteral("mi2") << int(SquareMile);
    QTest::newRow("yd\u00b2") << QStringLiteral("yd\u00b2") << int(SquareYard);
    QTest::newRow("yd2") << QStringLiteral("yd2") << int(SquareYard);
    QTest::newRow("sq yd") << QStringLiteral("sq yd") << int(SquareYard);
    QTest::newRow("square yards") << QStringLiteral("square yards") << int(SquareYard);
    // Lengths are not areas.
    QTest::newRow("m") << QStringLiteral("m") << int(InvalidUnit);
    QTest::newRow("ft") << QStringLiteral("ft") << int(InvalidUnit);
    // Only the superscript differs from a valid area symbol, so the match has to cover the whole
    // text and not just the "m".
    QTest::newRow("superscript three") << QStringLiteral("m\u00b3") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Area::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Area::makeCategory(), text, expected);
}

// One unit of each in square metres, the double nearest the exact value as strtod reads the
// decimal from the definition's source.
void tst_Area::definitions_data()
{
    // The figures are kept as text so that strtod, and not the compiler, turns them into doubles.
    // That gives a reading separate from the literals in table().
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("squareMetres");
    // The international acre and the squares of the 1959 foot, inch and mile; NIST SP 811, B.6.
    QTest::newRow("acre") << int(Acre) << QByteArray("4046.8564224");
    QTest::newRow("square foot") << int(SquareFoot) << QByteArray("0.09290304");
    QTest::newRow("square inch") << int(SquareInch) << QByteArray("0.00064516");
    QTest::newRow("square mile") << int(SquareMile) << QByteArray("2589988.110336");
    QTest::newRow("square yard") << int(SquareYard) << QByteArray("0.83612736");
    // SI brochure (9th edition), table 8.
    QTest::newRow("hectare") << int(SquareHectometer) << QByteArray("10000");
    QTest::newRow("square kilometre") << int(SquareKilometer) << QByteArray("1000000");
    // 1e-6 squared, written in full; as the same decimal value as 1e-12 it reads as the same
    // double.
    QTest::newRow("square micrometre") << int(SquareMicrometer) << QByteArray("0.000000000001");
    QTest::newRow("square yottametre") << int(SquareYottameter) << QByteArray("1e48");
    QTest::newRow("square yoctometre") << int(SquareYoctometer) << QByteArray("1e-48");
}

// Converts 1.0 of the unit to square metres, so the result should be the bare multiplier: the
// target's own multiplier is 1.0 and dividing by it loses nothing. strtod follows the C locale;
// under one with a decimal comma it would stop at the dot and read 4046.8564224 as 4046.
void tst_Area::definitions()
{
    QFETCH(int, unit);
    QFETCH(QByteArray, squareMetres);
    UnitTable::checkConversion(Area::makeCategory(), 1.0, unit, SquareMeter,
                               std::strtod(squareMetres.constData(), nullptr));
}

void tst_Area::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // The expected values repeat the arithmetic as amount * source multiplier / target multiplier,
    // here about 1076.39. The 1.0 is the multiplier of the square metre, kept to show the pattern.
    QTest::newRow("100 m\u00b2 in ft\u00b2")
        << 100.0 << int(SquareMeter) << int(SquareFoot) << 100 * 1.0 / 0.09290304;
    QTest::newRow("2 ha in acres")
        << 2.0 << int(SquareHectometer) << int(Acre) << 2 * 10000.0 / 4046.8564224;
    QTest::newRow("3 km\u00b2 in ha")
        << 3.0 << int(SquareKilometer) << int(SquareHectometer) << 3 * 1e6 / 1e4;
    // About 1e6, but neither factor is exact in binary, so the quotient is written out instead of
    // a round literal.
    QTest::newRow("1 mm\u00b2 in \u00b5m\u00b2")
        << 1.0 << int(SquareMillimeter) << int(SquareMicrometer) << 1e-6 / 1e-12;
    // Zero keeps its sign through the scaling. Since -0.0 == 0.0 holds, a plain == would not
    // notice a lost sign.
    QTest::newRow("-0") << -0.0 << int(Acre) << int(SquareMeter) << -0.0;
    // 1e300 * 1e48 would be 1e348, beyond the largest double of about 1.8e308, so the expected
    // result is infinity and not a failed conversion.
    QTest::newRow("overflow") << 1e300 << int(SquareYottameter) << int(SquareMeter) << qInf();
    // 1e-300 * 1e-48 would be 1e-348, below the smallest subnormal double of about 4.9e-324, so it
    // becomes zero.
    QTest::newRow("underflow") << 1e-300 << int(SquareYoctometer) << int(SquareMeter) << 0.0;
    QTest::newRow("NaN") << qQNaN() << int(SquareMile) << int(Acre) << qQNaN();
}

void tst_Area::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Area::makeCategory(), amount, from, to, expected);
}

// Relations that do not depend on the decimals in square metres; compared to about twelve
// digits.
void tst_Area::relations_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // The ratios tie together: a mile is 5280 ft, and 5280 * 5280 / 43560 gives the 640 acres of
    // the next row; 43560 / 9 gives the 4840 square yards further down. One wrong multiplier
    // therefore tends to break several rows.
    QTest::newRow("acre: 43560 ft\u00b2") << int(Acre) << int(SquareFoot) << 43560.0;
    QTest::newRow("square mile: 640 acres") << int(SquareMile) << int(Acre) << 640.0;
    QTest::newRow("square yard: 9 ft\u00b2") << int(SquareYard) << int(SquareFoot) << 9.0;
    QTest::newRow("acre: 4840 yd\u00b2") << int(Acre) << int(SquareYard) << 4840.0;
    QTest::newRow("square foot: 144 in\u00b2") << int(SquareFoot) << int(SquareInch) << 144.0;
    QTest::newRow("square kilometre: 100 ha")
        << int(SquareKilometer) << int(SquareHectometer) << 100.0;
    QTest::newRow("hectare: 100 dam\u00b2")
        << int(SquareHectometer) << int(SquareDecameter) << 100.0;
    QTest::newRow("square metre: 1e4 cm\u00b2") << int(SquareMeter) << int(SquareCentimeter) << 1e4;
}

void tst_Area::relations()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    // Kept in a local so that the unit inside the value and the conversion come from the same
    // category object.
    UnitCategory category = Area::makeCategory();
    const Value result = category.convert(Value(1.0, category.unit(UnitId(from))), UnitId(to));
    // QVERIFY returns from the test on failure, so the number of an invalid result is never
    // compared.
    QVERIFY(result.isValid());
    QCOMPARE(result.number(), expected);
}

void tst_Area::independentCalls()
{
    // The square hectometre is the unit whose names, symbol and formats differ from the generated
    // pattern.
    UnitTable::checkIndependentCalls(Area::makeCategory, SquareHectometer);
}

// Makes a main() without an application object. On Unix, creating a QCoreApplication adopts the
// locale of the environment, which would reach the strtod call in definitions(). The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(tst_Area)
#include "tst_area.moc"
