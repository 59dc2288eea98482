/*
 * Holds the pressure category to a written-out unit table and tries its name lookup and
 * conversions on it. The pascal is the base, with a multiplier of 1, and the bar, atmosphere,
 * mercury and pound-force units are given in pascals. One set of conversion rows repeats the
 * stored multipliers and so checks the arithmetic; the reference rows use published figures and so
 * check the multipliers themselves, with a tolerance that depends on how far each one was rounded.
 * Test bodies take one row at a time and leave the checking to the UnitTable helpers.
 */
#include "pressure_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// The slots with a _data partner run once per row; table() and allUnits() have none and run once.
class tst_Pressure : public QObject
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
    void independentCalls_data();
    void independentCalls();
};

void tst_Pressure::table()
{
    using namespace UnitTable;
    // Builds the rows of the pascal and its prefixed units from one name, plural and symbol. The
    // exceptions are then set row by row, and the units outside the pattern are appended.
    QVector<Row> rows = prefixedRun(Yottapascal, QStringLiteral("pascal"),
                                    QStringLiteral("pascals"), QStringLiteral("Pa"));
    // Sets all synonyms anew, the regular three included, to add the ASCII spelling "uPa".
    rowOf(rows, Micropascal).synonyms = QStringLiteral("micropascal;micropascals;\u00b5Pa;uPa");
    rowOf(rows, Megapascal).tier = Common;
    rowOf(rows, Hectopascal).tier = Common;
    // The second column is the size in pascals. The torr and the millimetre of mercury share
    // 133.322 but are separate units with their own names, so neither row can stand for the other.
    rows += {
        {Bar, 100000.0, Common, QStringLiteral("bar"), QStringLiteral("bars"),
         QStringLiteral("bar;bars;bar"), QStringLiteral("%1 bars"), QStringLiteral("%1 bar"),
         QStringLiteral("%1 bars")},
        {Millibar, 100.0, Listed, QStringLiteral("mbar"), QStringLiteral("millibars"),
         QStringLiteral("millibar;millibars;mbar;mb"), QStringLiteral("%1 millibars"),
         QStringLiteral("%1 millibar"), QStringLiteral("%1 millibars")},
        {Decibar, 10000.0, Listed, QStringLiteral("dbar"), QStringLiteral("decibars"),
         QStringLiteral("decibar;decibars;dbar"), QStringLiteral("%1 decibars"),
         QStringLiteral("%1 decibar"), QStringLiteral("%1 decibars")},
        {Torr, 133.322, Listed, QStringLiteral("Torr"), QStringLiteral("Torr"),
         QStringLiteral("Torr"), QStringLiteral("%1 torr"), QStringLiteral("%1 torr"),
         QStringLiteral("%1 torr")},
        {TechnicalAtmosphere, 98066.5, Listed, QStringLiteral("at"),
         QStringLiteral("technical atmospheres"),
         QStringLiteral("technical atmosphere;technical atmospheres;at"),
         QStringLiteral("%1 technical atmospheres"), QStringLiteral("%1 technical atmosphere"),
         QStringLiteral("%1 technical atmospheres")},
        {Atmosphere, 101325.0, Common, QStringLiteral("atm"), QStringLiteral("atmospheres"),
         QStringLiteral("atmosphere;atmospheres;atm"), QStringLiteral("%1 atmospheres"),
         QStringLiteral("%1 atmosphere"), QStringLiteral("%1 atmospheres")},
        {PoundForcePerSquareInch, 6894.76, Common, QStringLiteral("psi"),
         QStringLiteral("pound-force per square inch"),
         QStringLiteral("pound-force per square inch;pound-force per square inches;psi"),
         QStringLiteral("%1 pound-force per square inches"),
         QStringLiteral("%1 pound-force per square inch"),
         QStringLiteral("%1 pound-force per square inch")},
        {InchesOfMercury, 3386.39, Common, QStringLiteral("inHg"),
         QStringLiteral("inches of mercury"),
         QStringLiteral("inch of mercury;inches of mercury;inHg;in\""),
         QStringLiteral("%1 inches of mercury"), QStringLiteral("%1 inches of mercury"),
         QStringLiteral("%1 inches of mercury")},
        {MillimetersOfMercury, 133.322, Listed, QStringLiteral("mmHg"),
         QStringLiteral("millimeters of mercury"),
         QStringLiteral("millimeter of mercury;millimeters of mercury;mmHg"),
         QStringLiteral("%1 millimeters of mercury"), QStringLiteral("%1 millimeters of mercury"),
         QStringLiteral("%1 millimeters of mercury")},
    };
    // The placeholders %1 and %2 in the last argument belong to the text being compared and are
    // not filled in here.
    QVERIFY(compare(Pressure::makeCategory(), rows, "%1 value, %2 unit symbol (pressure)"));
}

// 64 strings come from the pascals, 21 x 3 and "uPa". The other nine units add 2 + 4 + 3 + 1 + 3 +
// 3 + 3 + 4 + 3 = 26, in the order of table(), which makes 90.
void tst_Pressure::allUnits()
{
    // The bar names "bar" twice; the list holds each synonym once.
    QCOMPARE(Pressure::makeCategory().allUnits().size(), 90);
}

void tst_Pressure::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    // With the next row this shows why case must count: the two symbols differ only in the M, yet
    // the units differ by a factor of 1e9.
    QTest::newRow("MPa") << QStringLiteral("MPa") << int(Megapascal);
    QTest::newRow("mPa") << QStringLiteral("mPa") << int(Millipascal);
    // The same for P and p, peta and pico, which are 27 powers of ten apart.
    QTest::newRow("PPa") << QStringLiteral("PPa") << int(Petapascal);
    QTest::newRow("pPa") << QStringLiteral("pPa") << int(Picopascal);
    // A small p is not taken for the P of the pascal, nor is the text read as a prefix without a
    // unit.
    QTest::newRow("pa") << QStringLiteral("pa") << int(InvalidUnit);
    QTest::newRow("PA") << QStringLiteral("PA") << int(InvalidUnit);
    QTest::newRow("Pa") << QStringLiteral("Pa") << int(Pascal);
    QTest::newRow("pascals") << QStringLiteral("pascals") << int(Pascal);
    // Leading blanks are not skipped either, so the text has to arrive trimmed.
    QTest::newRow("leading blank") << QStringLiteral(" Pa") << int(InvalidUnit);
    // The two-letter prefix must not be read as deci, whose symbol is the d alone.
    QTest::newRow("daPa") << QStringLiteral("daPa") << int(Decapascal);
    QTest::newRow("decapascals") << QStringLiteral("decapascals") << int(Decapascal);
    QTest::newRow("hectopascal") << QStringLiteral("hectopascal") << int(Hectopascal);
    QTest::newRow("uPa") << QStringLiteral("uPa") << int(Micropascal);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5Pa") << int(Micropascal);
    // U+03BC looks like the micro sign U+00B5, but only the latter is listed.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcPa") << int(InvalidUnit);
    QTest::newRow("bar") << QStringLiteral("bar") << int(Bar);
    // A second short form beside the symbol "mbar"; the decibar has no such form.
    QTest::newRow("mb") << QStringLiteral("mb") << int(Millibar);
    QTest::newRow("mbar") << QStringLiteral("mbar") << int(Millibar);
    QTest::newRow("dbar") << QStringLiteral("dbar") << int(Decibar);
    // "at" is also the beginning of "atm", so this row and the next show that the whole text has
    // to match.
    QTest::newRow("at") << QStringLiteral("at") << int(TechnicalAtmosphere);
    QTest::newRow("atm") << QStringLiteral("atm") << int(Atmosphere);
    QTest::newRow("Torr") << QStringLiteral("Torr") << int(Torr);
    // The display texts write "torr" with a small t, but the only synonym is "Torr", so a
    // formatted value does not supply a name that lookup accepts.
    QTest::newRow("torr") << QStringLiteral("torr") << int(InvalidUnit);
    QTest::newRow("mmHg") << QStringLiteral("mmHg") << int(MillimetersOfMercury);
    // The inch mark is part of the synonym. Without it, as in the next row, the text would mean a
    // length and finds nothing.
    QTest::newRow("in with inch mark") << QStringLiteral("in\"") << int(InchesOfMercury);
    QTest::newRow("in") << QStringLiteral("in") << int(InvalidUnit);
    QTest::newRow("inHg") << QStringLiteral("inHg") << int(InchesOfMercury);
    QTest::newRow("inch of mercury") << QStringLiteral("inch of mercury") << int(InchesOfMercury);
    // The plural is accepted in lookup although the unit's name in the table is the singular form.
    QTest::newRow("pound-force per square inches")
        << QStringLiteral("pound-force per square inches") << int(PoundForcePerSquareInch);
    QTest::newRow("psi") << QStringLiteral("psi") << int(PoundForcePerSquareInch);
    QTest::newRow("POUND-FORCE PER SQUARE INCHES")
        << QStringLiteral("POUND-FORCE PER SQUARE INCHES") << int(InvalidUnit);
    QTest::newRow("PSI") << QStringLiteral("PSI") << int(InvalidUnit);
    // Neither a null nor an empty string may match a unit.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Pressure::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Pressure::makeCategory(), text, expected);
}

void tst_Pressure::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // The divisor 1.0 is the pascal's own multiplier, written out so that each row has the same
    // form: amount * from / to.
    QTest::newRow("atm in Pa") << 1.0 << int(Atmosphere) << int(Pascal) << 101325.0 / 1.0;
    QTest::newRow("atm in bar") << 1.0 << int(Atmosphere) << int(Bar) << 101325.0 / 100000.0;
    // The torr is 133.322 Pa, not 101325/760 Pa: a little more than 760.
    QTest::newRow("atm in Torr") << 1.0 << int(Atmosphere) << int(Torr) << 101325.0 / 133.322;
    // About 14.696, using the rounded multiplier of the table and not the published one, since
    // this test is about the arithmetic.
    QTest::newRow("atm in psi") << 1.0 << int(Atmosphere) << int(PoundForcePerSquareInch)
                                << 101325.0 / 6894.76;
    // About 29.921 inches of mercury.
    QTest::newRow("atm in inHg") << 1.0 << int(Atmosphere) << int(InchesOfMercury)
                                 << 101325.0 / 3386.39;
    QTest::newRow("bar in mbar") << 1.0 << int(Bar) << int(Millibar) << 100000.0 / 100.0;
    QTest::newRow("bar in kPa") << 1.0 << int(Bar) << int(Kilopascal) << 100000.0 / 1000.0;
    // A result below one: 10000 / 100000 = 0.1 bar.
    QTest::newRow("dbar in bar") << 1.0 << int(Decibar) << int(Bar) << 10000.0 / 100000.0;
    // Same multipliers, separate units: the result is in the target's own id.
    QTest::newRow("hPa in mbar") << 1.0 << int(Hectopascal) << int(Millibar) << 100.0 / 100.0;
    // Equal multipliers give exactly 1.0, so the number looks untouched and only the unit shows
    // that a conversion took place.
    QTest::newRow("Torr in mmHg") << 1.0 << int(Torr) << int(MillimetersOfMercury)
                                  << 133.322 / 133.322;
    QTest::newRow("mmHg in Torr") << 1.0 << int(MillimetersOfMercury) << int(Torr)
                                  << 133.322 / 133.322;
    // About 25.4001 and not 25.4, because both multipliers are rounded to six digits.
    QTest::newRow("inHg in mmHg") << 1.0 << int(InchesOfMercury) << int(MillimetersOfMercury)
                                  << 3386.39 / 133.322;
    // An amount other than 1 shows that it is scaled as well: 2.5 * 1000000 / 98066.5 is about
    // 25.49.
    QTest::newRow("MPa in at") << 2.5 << int(Megapascal) << int(TechnicalAtmosphere)
                               << 2.5 * 1000000.0 / 98066.5;
}

void tst_Pressure::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Pressure::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Pressure::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Relative, and between four and five times DBL_EPSILON, so it holds as well at 1e24 as at
    // 1e-24.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("YPa in Pa") << 1.0 << int(Yottapascal) << int(Pascal) << 1e24 << exact;
    QTest::newRow("kPa in Pa") << 1.0 << int(Kilopascal) << int(Pascal) << 1000.0 << exact;
    QTest::newRow("mPa in Pa") << 1.0 << int(Millipascal) << int(Pascal) << 0.001 << exact;
    QTest::newRow("\u00b5Pa in Pa") << 1.0 << int(Micropascal) << int(Pascal) << 1e-6 << exact;
    QTest::newRow("yPa in Pa") << 1.0 << int(Yoctopascal) << int(Pascal) << 1e-24 << exact;
    // Between two prefixed units, neither of them the base: 1000 / 0.001 = 1e6.
    QTest::newRow("kPa in mPa") << 1.0 << int(Kilopascal) << int(Millipascal) << 1e6 << exact;
    QTest::newRow("hPa in Pa") << 1.0 << int(Hectopascal) << int(Pascal) << 100.0 << exact;
    QTest::newRow("MPa in Pa") << 1.0 << int(Megapascal) << int(Pascal) << 1e6 << exact;
    // NIST SP 811, B.8, all exact: bar = 1.0 E+05 Pa, millibar = 1.0 E+02 Pa, decibar =
    // 1.0 E+04 Pa, technical atmosphere = 9.80665 E+04 Pa, standard atmosphere = 1.01325 E+05 Pa.
    QTest::newRow("bar in Pa") << 1.0 << int(Bar) << int(Pascal) << 1e5 << exact;
    QTest::newRow("mbar in Pa") << 1.0 << int(Millibar) << int(Pascal) << 100.0 << exact;
    // Two names for the same pressure, so the factor between them is 1.
    QTest::newRow("mbar in hPa") << 1.0 << int(Millibar) << int(Hectopascal) << 1.0 << exact;
    QTest::newRow("dbar in Pa") << 1.0 << int(Decibar) << int(Pascal) << 1e4 << exact;
    QTest::newRow("at in Pa") << 1.0 << int(TechnicalAtmosphere) << int(Pascal) << 98066.5 << exact;
    QTest::newRow("atm in Pa") << 1.0 << int(Atmosphere) << int(Pascal) << 101325.0 << exact;
    // 101325 / 100000 = 1.01325, a ratio of two exact factors, so the tight tolerance still
    // applies.
    QTest::newRow("atm in bar") << 1.0 << int(Atmosphere) << int(Bar) << 1.01325 << exact;
    // NIST SP 811, B.8: pound-force per square inch = 6.894757 E+03 Pa, inch of mercury
    // (conventional) = 3.386389 E+03 Pa; both stored to six digits, within 1e-6.
    QTest::newRow("psi in Pa") << 1.0 << int(PoundForcePerSquareInch) << int(Pascal) << 6894.757
                               << 1e-6;
    // The stored 3386.39 is 0.001 Pa above this figure, a relative 3e-7. For the psi the gap is
    // 0.003 Pa, or 4.4e-7. Both fit within 1e-6 but would fail the exact tolerance.
    QTest::newRow("inHg in Pa") << 1.0 << int(InchesOfMercury) << int(Pascal) << 3386.389 << 1e-6;
    // The torr is 101325/760 Pa exactly, the conventional millimetre of mercury
    // 133.322387415 Pa (NIST SP 811, B.8: 1.333224 E+02 Pa for both). Both are stored as
    // 133.322: 2.8e-6 and 2.9e-6 below.
    QTest::newRow("Torr in Pa") << 1.0 << int(Torr) << int(Pascal) << 133.32236842105263 << 5e-6;
    // 760 * 133.322 = 101324.72 Pa, which is 0.28 Pa short of the atmosphere: a relative 2.8e-6,
    // inside the 5e-6 allowed.
    QTest::newRow("760 Torr in atm") << 760.0 << int(Torr) << int(Atmosphere) << 1.0 << 5e-6;
    QTest::newRow("mmHg in Pa") << 1.0 << int(MillimetersOfMercury) << int(Pascal) << 133.322387415
                                << 5e-6;
}

void tst_Pressure::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // The tolerance travels with its row, so loosening it for one rounded unit does not weaken the
    // check of the exact ones.
    UnitTable::checkReference(Pressure::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Pressure::independentCalls_data()
{
    // The unit comes from a data row here, so testing a further unit takes one more row and no
    // change to the test body.
    QTest::addColumn<int>("unit");
    QTest::newRow("Pa") << int(Pascal);
}

void tst_Pressure::independentCalls()
{
    QFETCH(int, unit);
    // The column holds a plain int, hence the cast back to UnitId. The factory is passed uncalled,
    // which leaves it to the helper to make the categories.
    UnitTable::checkIndependentCalls(Pressure::makeCategory, UnitId(unit));
}

// Supplies main() without an application object. The moc output has to follow in this same source
// file, since the class with Q_OBJECT is declared in it.
QTEST_APPLESS_MAIN(tst_Pressure)
#include "tst_pressure.moc"
