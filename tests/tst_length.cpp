/*
 * Checks the length category built by Length::makeCategory() from several independent sides. One
 * test compares the whole category with a hand-written table of rows, while others probe single
 * features: text to unit, amount to text, amount from one unit to another. Expected multipliers
 * come in two forms, as decimals taken from the units' definitions and as ratios between units, so
 * a wrong digit copied into both the factory and the table still shows. The tests share no state,
 * as none keeps a category for another. The checks go through helpers in UnitTable, except the
 * name count and the ratios, which use the category directly.
 */
#include "length_p.h"
#include "unittable.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace Quantaro;

// Qt Test runs the private slots as test functions. A slot named like another plus "_data" is not
// a test of its own: it runs before its partner and fills the rows for it, so the two names must
// stay in step. Without the pairing, QFETCH in the partner finds no data.
class tst_Length : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void rendering_data();
    void rendering();
    void allUnits();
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

// Builds the expected rows in steps: the 21 prefixed metre units from the common rule, then the
// exceptions to that rule, then 14 units written out in full, which makes 35 rows. The exceptions
// are patched in place, so they must come after the step they correct.
void tst_Length::table()
{
    using namespace UnitTable;
    // The rule supplies the regular names for the "meter" spelling only. The loop below pairs
    // rows[p] with prefixes[p], so it relies on the run coming back in the order of the prefix
    // table.
    QVector<Row> rows = prefixedRun(Yottameter, QStringLiteral("meter"), QStringLiteral("meters"),
                                    QStringLiteral("m"));
    // Every metric row also takes the "-re" spelling, after the rule's three names.
    for (int p = 0; p < 21; ++p) {
        const QString word = QString::fromUtf8(UnitTable::prefixes[p].word);
        // The leading semicolon continues the list that the rule has already written. For the kilo
        // row this adds ";kilometre;kilometres", which brings the row to five names.
        rows[p].synonyms
            += QLatin1Char(';') + word + QLatin1String("metre;") + word + QLatin1String("metres");
    }
    // Replaces the whole list instead of appending to it, because "um" stands in the middle,
    // before the "-re" spellings. It has to follow the loop: set earlier, the row would get
    // "micrometre" and "micrometres" a second time.
    rowOf(rows, Micrometer).synonyms
        = QStringLiteral("micrometer;micrometers;\u00b5m;um;micrometre;micrometres;micron;microns");
    // Three prefixed units leave the tier that the rule gives them. The rows are found by id, not
    // by index, so this does not depend on their position in the run.
    rowOf(rows, Kilometer).tier = Common;
    rowOf(rows, Centimeter).tier = Common;
    rowOf(rows, Millimeter).tier = Common;
    // Each row holds the id, the metres in one unit, the tier, the symbol, the plural name, the
    // accepted names separated by semicolons, and three text patterns. The middle pattern is the
    // singular: "%1 foot" between two of "%1 feet". Thou has the same text in all three.
    rows += {
        {Inch, 0.0254, Common, QStringLiteral("in"), QStringLiteral("inches"),
         QStringLiteral("inch;inches;in"), QStringLiteral("%1 inches"), QStringLiteral("%1 inch"),
         QStringLiteral("%1 inches")},
        {Foot, 0.3048, Common, QStringLiteral("ft"), QStringLiteral("feet"),
         QStringLiteral("foot;feet;ft"), QStringLiteral("%1 feet"), QStringLiteral("%1 foot"),
         QStringLiteral("%1 feet")},
        {Yard, 0.9144, Common, QStringLiteral("yd"), QStringLiteral("yards"),
         QStringLiteral("yard;yards;yd"), QStringLiteral("%1 yards"), QStringLiteral("%1 yard"),
         QStringLiteral("%1 yards")},
        {Mile, 1609.344, Common, QStringLiteral("mi"), QStringLiteral("miles"),
         QStringLiteral("mile;miles;mi"), QStringLiteral("%1 miles"), QStringLiteral("%1 mile"),
         QStringLiteral("%1 miles")},
        {Furlong, 201.168, Listed, QStringLiteral("fur"), QStringLiteral("furlongs"),
         QStringLiteral("furlong;furlongs;fur"), QStringLiteral("%1 furlongs"),
         QStringLiteral("%1 furlong"), QStringLiteral("%1 furlongs")},
        {NauticalMile, 1852.0, Common, QStringLiteral("nmi"), QStringLiteral("nautical miles"),
         QStringLiteral("nautical mile;nautical miles;nmi;NM"), QStringLiteral("%1 nautical miles"),
         QStringLiteral("%1 nautical mile"), QStringLiteral("%1 nautical miles")},
        {Fathom, 1.8288, Listed, QStringLiteral("ftm"), QStringLiteral("fathoms"),
         QStringLiteral("fathom;fathoms;ftm"), QStringLiteral("%1 fathoms"),
         QStringLiteral("%1 fathom"), QStringLiteral("%1 fathoms")},
        {ScandinavianMile, 10000.0, Listed, QStringLiteral("smi"),
         QStringLiteral("Scandinavian miles"),
         QStringLiteral("Scandinavian mile;Scandinavian miles;Swedish mile;Swedish miles;Norwegian "
                        "mile;Norwegian miles;smi"),
         QStringLiteral("%1 Scandinavian miles"), QStringLiteral("%1 Scandinavian mile"),
         QStringLiteral("%1 Scandinavian miles")},
        {LightYear, 9460730472580800.0, Listed, QStringLiteral("ly"), QStringLiteral("light-years"),
         QStringLiteral("light year;light years;light-year;light-years;ly"),
         QStringLiteral("%1 light-years"), QStringLiteral("%1 light-year"),
         QStringLiteral("%1 light-years")},
        {Parsec, 3.085677581491367e+16, Listed, QStringLiteral("pc"), QStringLiteral("parsecs"),
         QStringLiteral("parsec;parsecs;pc"), QStringLiteral("%1 parsecs"),
         QStringLiteral("%1 parsec"), QStringLiteral("%1 parsecs")},
        {AstronomicalUnit, 149597870700.0, Listed, QStringLiteral("au"),
         QStringLiteral("astronomical units"),
         QStringLiteral("astronomical unit;astronomical units;au;AU"),
         QStringLiteral("%1 astronomical units"), QStringLiteral("%1 astronomical unit"),
         QStringLiteral("%1 astronomical units")},
        {Thou, 2.54e-05, Listed, QStringLiteral("thou"), QStringLiteral("thou"),
         QStringLiteral("thou;mil;mils"), QStringLiteral("%1 thou"), QStringLiteral("%1 thou"),
         QStringLiteral("%1 thou")},
        {TypographicPoint, 0.00035277777777777776, Listed, QStringLiteral("pt (typographic)"),
         QStringLiteral("typographic points"),
         QStringLiteral("point;points;typographic point;typographic points;pt (typographic)"),
         QStringLiteral("%1 typographic points"), QStringLiteral("%1 typographic point"),
         QStringLiteral("%1 typographic points")},
        {Angstrom, 1e-10, Listed, QStringLiteral("\u00c5"), QStringLiteral("angstroms"),
         QStringLiteral("angstrom;angstroms;\u00e5ngstr\u00f6m;\u00e5ngstr\u00f6ms;\u00c5;\u212b"),
         QStringLiteral("%1 angstroms"), QStringLiteral("%1 angstrom"),
         QStringLiteral("%1 angstroms")},
    };
    QVERIFY(compare(Length::makeCategory(), rows, "%1 value, %2 unit symbol (length)"));
}

// Each row gives an amount, its unit and the two texts expected for it, one with the unit's name
// and one with its symbol. Both amounts have decimals and so take the plural name.
void tst_Length::rendering_data()
{
    QTest::addColumn<double>("amount");
    // Unit ids travel as int, a type that Qt's metatype system already knows, so the columns need
    // no registration for the enum.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    QTest::newRow("9.1415 km") << 9.1415 << int(Kilometer) << QStringLiteral("9.1415 kilometers")
                               << QStringLiteral("9.1415 km");
    QTest::newRow("6.1415 m") << 6.1415 << int(Meter) << QStringLiteral("6.1415 meters")
                              << QStringLiteral("6.1415 m");
}

void tst_Length::rendering()
{
    // QFETCH finds a column by the variable's name and checks its type, so both must match the
    // addColumn calls above exactly.
    QFETCH(double, amount);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    UnitTable::checkRendering(Length::makeCategory(), amount, unit, text, symbolText);
}

// Counts the accepted names, not the units. The ten others are inch, foot, yard, mile, nautical
// mile, light-year, parsec, astronomical unit, thou and angstrom. The last four terms are furlong,
// fathom, Scandinavian mile and typographic point, for a total of 163. A name added to a row in
// table() changes this sum too.
void tst_Length::allUnits()
{
    // 21 x 5 for the prefixed run, "um", "micron" and "microns", and 37 for the ten others.
    QCOMPARE(Length::makeCategory().allUnits().size(), 145 + 3 + 3 + 7 + 5);
}

// Besides plain hits, the rows pin down that matching is exact: case, blanks and similar-looking
// characters all count. Rows expecting InvalidUnit matter as much as the hits, since they fail if
// the lookup becomes more lenient.
void tst_Length::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("m") << QStringLiteral("m") << int(Meter);
    QTest::newRow("meter") << QStringLiteral("meter") << int(Meter);
    QTest::newRow("metre") << QStringLiteral("metre") << int(Meter);
    QTest::newRow("metres") << QStringLiteral("metres") << int(Meter);
    QTest::newRow("km") << QStringLiteral("km") << int(Kilometer);
    QTest::newRow("kilometre") << QStringLiteral("kilometre") << int(Kilometer);
    QTest::newRow("kilometres") << QStringLiteral("kilometres") << int(Kilometer);
    // Case cannot be ignored, because it tells prefixes apart: "mm" and "Mm" below differ by a
    // factor of 1e9, "pm" and "Pm" by 1e27.
    QTest::newRow("Km") << QStringLiteral("Km") << int(InvalidUnit);
    QTest::newRow("mm") << QStringLiteral("mm") << int(Millimeter);
    QTest::newRow("Mm") << QStringLiteral("Mm") << int(Megameter);
    QTest::newRow("pm") << QStringLiteral("pm") << int(Picometer);
    QTest::newRow("Pm") << QStringLiteral("Pm") << int(Petameter);
    QTest::newRow("dam") << QStringLiteral("dam") << int(Decameter);
    QTest::newRow("dm") << QStringLiteral("dm") << int(Decimeter);
    QTest::newRow("nm") << QStringLiteral("nm") << int(Nanometer);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5m") << int(Micrometer);
    QTest::newRow("um") << QStringLiteral("um") << int(Micrometer);
    // U+03BC looks the same as the micro sign U+00B5 in the row above but is another code point.
    // Only the micro sign is in the list of names, and no normalization is expected to join the
    // two.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcm") << int(InvalidUnit);
    QTest::newRow("micron") << QStringLiteral("micron") << int(Micrometer);
    QTest::newRow("in") << QStringLiteral("in") << int(Inch);
    QTest::newRow("inches") << QStringLiteral("inches") << int(Inch);
    QTest::newRow("ft") << QStringLiteral("ft") << int(Foot);
    QTest::newRow("feet") << QStringLiteral("feet") << int(Foot);
    QTest::newRow("foot") << QStringLiteral("foot") << int(Foot);
    QTest::newRow("yd") << QStringLiteral("yd") << int(Yard);
    QTest::newRow("mi") << QStringLiteral("mi") << int(Mile);
    QTest::newRow("miles") << QStringLiteral("miles") << int(Mile);
    QTest::newRow("nmi") << QStringLiteral("nmi") << int(NauticalMile);
    // Differs from "nm", the nanometre, only in case, so this row and the "nm" row guard each
    // other.
    QTest::newRow("NM") << QStringLiteral("NM") << int(NauticalMile);
    QTest::newRow("ly") << QStringLiteral("ly") << int(LightYear);
    QTest::newRow("light year") << QStringLiteral("light year") << int(LightYear);
    QTest::newRow("light-years") << QStringLiteral("light-years") << int(LightYear);
    QTest::newRow("pc") << QStringLiteral("pc") << int(Parsec);
    QTest::newRow("au") << QStringLiteral("au") << int(AstronomicalUnit);
    QTest::newRow("AU") << QStringLiteral("AU") << int(AstronomicalUnit);
    QTest::newRow("thou") << QStringLiteral("thou") << int(Thou);
    QTest::newRow("mil") << QStringLiteral("mil") << int(Thou);
    QTest::newRow("furlong") << QStringLiteral("furlong") << int(Furlong);
    QTest::newRow("fur") << QStringLiteral("fur") << int(Furlong);
    QTest::newRow("fathoms") << QStringLiteral("fathoms") << int(Fathom);
    QTest::newRow("ftm") << QStringLiteral("ftm") << int(Fathom);
    QTest::newRow("Scandinavian mile")
        << QStringLiteral("Scandinavian mile") << int(ScandinavianMile);
    QTest::newRow("Swedish miles") << QStringLiteral("Swedish miles") << int(ScandinavianMile);
    QTest::newRow("smi") << QStringLiteral("smi") << int(ScandinavianMile);
    QTest::newRow("point") << QStringLiteral("point") << int(TypographicPoint);
    QTest::newRow("pt (typographic)")
        << QStringLiteral("pt (typographic)") << int(TypographicPoint);
    // "pt" is the pint's.
    QTest::newRow("pt") << QStringLiteral("pt") << int(InvalidUnit);
    QTest::newRow("A with ring") << QStringLiteral("\u00c5") << int(Angstrom);
    // U+212B and U+00C5 look the same and are canonically equivalent in Unicode. Both are found
    // because the angstrom's row lists both, not because the text is normalized first.
    QTest::newRow("angstrom sign") << QStringLiteral("\u212b") << int(Angstrom);
    QTest::newRow("angstrom") << QStringLiteral("angstrom") << int(Angstrom);
    QTest::newRow("\u00e5ngstr\u00f6m") << QStringLiteral("\u00e5ngstr\u00f6m") << int(Angstrom);
    // The ampere's symbol is not the angstrom's.
    QTest::newRow("A") << QStringLiteral("A") << int(InvalidUnit);
    QTest::newRow("two words") << QStringLiteral("nautical miles") << int(NauticalMile);
    QTest::newRow("trailing blank") << QStringLiteral("m ") << int(InvalidUnit);
    // A null QString and an empty one are distinct states in Qt, so each gets its own row. Neither
    // may match a unit.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Length::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Length::makeCategory(), text, expected);
}

// One unit of each in metres, the double nearest the exact value as strtod reads the decimal
// from the definition's source.
void tst_Length::definitions_data()
{
    QTest::addColumn<int>("unit");
    // Held as text so that the decimal can have more digits than a double keeps and is rounded
    // once, by strtod at run time.
    QTest::addColumn<QByteArray>("metres");
    // The international yard and pound agreement of 1959; NIST SP 811, B.6.
    QTest::newRow("inch") << int(Inch) << QByteArray("0.0254");
    QTest::newRow("foot") << int(Foot) << QByteArray("0.3048");
    QTest::newRow("yard") << int(Yard) << QByteArray("0.9144");
    QTest::newRow("mile") << int(Mile) << QByteArray("1609.344");
    QTest::newRow("thou") << int(Thou) << QByteArray("0.0000254");
    // SI brochure (9th edition), table 8.
    QTest::newRow("nautical mile") << int(NauticalMile) << QByteArray("1852");
    // NIST SP 811, B.8: the furlong, 660 ft, and the fathom, 6 ft.
    QTest::newRow("furlong") << int(Furlong) << QByteArray("201.168");
    QTest::newRow("fathom") << int(Fathom) << QByteArray("1.8288");
    // CLDR units.xml: the Scandinavian mile is 10000 m.
    QTest::newRow("Scandinavian mile") << int(ScandinavianMile) << QByteArray("10000");
    // CLDR units.xml: the typographic point is 1/72 in, 0.000352777... m.
    QTest::newRow("typographic point")
        << int(TypographicPoint) << QByteArray("0.000352777777777777777777777777777777778");
    QTest::newRow("angstrom") << int(Angstrom) << QByteArray("0.0000000001");
    // IAU 2012 Resolution B2.
    QTest::newRow("astronomical unit") << int(AstronomicalUnit) << QByteArray("149597870700");
    // IAU: c x 365.25 d = 299792458 m/s x 31557600 s.
    QTest::newRow("light-year") << int(LightYear) << QByteArray("9460730472580800");
    // IAU 2015 Resolution B2: 648000/pi au, here to 32 digits.
    QTest::newRow("parsec") << int(Parsec) << QByteArray("30856775814913672.789139379577965");
    QTest::newRow("kilometre") << int(Kilometer) << QByteArray("1000");
    QTest::newRow("yoctometre") << int(Yoctometer) << QByteArray("1e-24");
}

// Converts one unit to metres. The metre's multiplier is 1, so the result is the unit's own
// multiplier, with no rounding added by the arithmetic.
void tst_Length::definitions()
{
    QFETCH(int, unit);
    QFETCH(QByteArray, metres);
    // strtod follows the C locale setting and needs "." as the decimal point. A program starts in
    // the "C" locale, and no application object is created here that could change it. Under a
    // locale with a decimal comma, "0.0254" would be read as 0.
    UnitTable::checkConversion(Length::makeCategory(), 1.0, unit, Meter,
                               std::strtod(metres.constData(), nullptr));
}

// Conversions between two units: amount times one multiplier, divided by the other.
void tst_Length::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    const double inf = qInf();
    const double nan = qQNaN();
    // The expected values are written as expressions in the order amount, times source, divided by
    // target, so that they round at the same steps. Here 5 * 0.3048 / 1.0 gives 1.524. A
    // rearranged formula can differ in the last bit.
    QTest::newRow("5 ft in m") << 5.0 << int(Foot) << int(Meter) << 5 * 0.3048 / 1.0;
    QTest::newRow("5 in in cm") << 5.0 << int(Inch) << int(Centimeter) << 5 * 0.0254 / 0.01;
    QTest::newRow("10 km in mi") << 10.0 << int(Kilometer) << int(Mile) << 10 * 1000.0 / 1609.344;
    QTest::newRow("1 nmi in km") << 1.0 << int(NauticalMile) << int(Kilometer) << 1852.0 / 1000.0;
    QTest::newRow("1 pc in ly") << 1.0 << int(Parsec) << int(LightYear)
                                << 3.085677581491367e+16 / 9460730472580800.0;
    QTest::newRow("3 um in nm") << 3.0 << int(Micrometer) << int(Nanometer) << 3 * 1e-06 / 1e-09;
    QTest::newRow("0 ft") << 0.0 << int(Foot) << int(Meter) << 0.0;
    // Zero keeps its sign through a multiplication and a division by positive numbers. Since -0.0
    // == 0.0 holds, a plain comparison could not tell this row from the one above.
    QTest::newRow("-0 ft") << -0.0 << int(Foot) << int(Meter) << -0.0;
    QTest::newRow("negative") << -2.0 << int(Yard) << int(Foot) << -2 * 0.9144 / 0.3048;
    // The product comes first: 1e300 * 3.09e16 is about 3e316, beyond the largest double of about
    // 1.8e308, so it becomes infinity, and dividing by 1e-24 leaves it there.
    QTest::newRow("overflow") << 1e300 << int(Parsec) << int(Yoctometer) << inf;
    QTest::newRow("inf") << -inf << int(Mile) << int(Inch) << -inf;
    QTest::newRow("NaN") << nan << int(Mile) << int(Inch) << nan;
}

void tst_Length::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Length::makeCategory(), amount, from, to, expected);
}

// How the customary units relate to each other, independently of their decimals in metres: a
// digit wrong in one multiplier breaks a relation. Compared to about twelve digits.
void tst_Length::relations_data()
{
    // The expected values are plain ratios that do not use the metre decimals. For instance, a
    // mile to feet is 1609.344 / 0.3048 = 5280.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("foot: 12 inches") << int(Foot) << int(Inch) << 12.0;
    QTest::newRow("yard: 3 feet") << int(Yard) << int(Foot) << 3.0;
    QTest::newRow("mile: 5280 feet") << int(Mile) << int(Foot) << 5280.0;
    QTest::newRow("mile: 1760 yards") << int(Mile) << int(Yard) << 1760.0;
    QTest::newRow("mile: 8 furlongs") << int(Mile) << int(Furlong) << 8.0;
    QTest::newRow("furlong: 220 yards") << int(Furlong) << int(Yard) << 220.0;
    QTest::newRow("fathom: 6 feet") << int(Fathom) << int(Foot) << 6.0;
    QTest::newRow("inch: 72 points") << int(Inch) << int(TypographicPoint) << 72.0;
    QTest::newRow("Scandinavian mile: 10 km") << int(ScandinavianMile) << int(Kilometer) << 10.0;
    QTest::newRow("inch: 1000 thou") << int(Inch) << int(Thou) << 1000.0;
    QTest::newRow("parsec: 648000/pi au")
        << int(Parsec) << int(AstronomicalUnit) << 648000.0 / M_PI;
    // The product is 9460730472580800. That is above 2^53, where only even integers are doubles,
    // but it is even and therefore exact.
    QTest::newRow("light-year: c x Julian year")
        << int(LightYear) << int(Meter) << 299792458.0 * 31557600.0;
    QTest::newRow("nanometre: 10 angstroms") << int(Nanometer) << int(Angstrom) << 10.0;
    QTest::newRow("kilometre: 1e27 yoctometres") << int(Kilometer) << int(Yoctometer) << 1e27;
}

// Does the conversion itself instead of calling checkConversion(), because the quotient of two
// rounded multipliers may miss a round ratio by a few last bits. QCOMPARE on doubles allows for
// that with a relative tolerance of about 1e-12.
void tst_Length::relations()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitCategory category = Length::makeCategory();
    const Value result = category.convert(Value(1.0, category.unit(UnitId(from))), UnitId(to));
    // Must precede the comparison: QVERIFY returns from the test on failure, so number() is not
    // read from an invalid result.
    QVERIFY(result.isValid());
    QCOMPARE(result.number(), expected);
}

void tst_Length::independentCalls()
{
    // Passes the factory function itself, not a category it has made, so that the helper can call
    // it as often as it needs. Angstrom is the unit it works with.
    UnitTable::checkIndependentCalls(Length::makeCategory, Angstrom);
}

// Generates a main() without an application object, as these tests need no event loop. The moc
// file has to be included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(tst_Length)
#include "tst_length.moc"
