/*
 * Checks the category that ThermalConductivity::makeCategory() builds: its unit rows, its accepted
 * strings, string lookup and conversion. The test functions mainly hold expected data and hand it,
 * with a category obtained from the factory, to the UnitTable helpers. Functions ending in _data
 * fill a table, and Qt Test runs the partner function once per row. The class has no fields, so
 * nothing carries over from one test to the next. Conversions are checked twice, against the
 * catalogue's own multipliers and against published values.
 */
#include "thermalconductivity_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// Qt Test finds the tests through the meta-object, so a test has to be a private slot here. A slot
// ending in _data is not run as a test itself; it is called before the slot of the same name
// without the suffix. Renaming only one of a pair leaves the test without rows, and its QFETCH
// then fails.
class tst_ThermalConductivity : public QObject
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

void tst_ThermalConductivity::table()
{
    using namespace UnitTable;
    // The number in a row is the multiplier that turns one of the unit into W/(m·K), so the
    // default unit has 1.0. The accepted strings are joined by semicolons and leave out the
    // symbols written with middle dots, which is why lookup_data() expects those to match nothing.
    // The btu rows use one wording for singular and plural, hence three equal format strings.
    const QVector<Row> rows = {
        {WattPerMeterKelvin, 1.0, Default, QStringLiteral("W/m\u00b7K"),
         QStringLiteral("watt per meter kelvin"),
         QStringLiteral("watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K"),
         QStringLiteral("%1 watts per meter kelvin"), QStringLiteral("%1 watt per meter kelvin"),
         QStringLiteral("%1 watts per meter kelvin")},
        {BtuPerFootHourFahrenheit, 1.730734666371391, Common,
         QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F"),
         QStringLiteral("btu per foot hour degree Fahrenheit"),
         QStringLiteral("btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;"
                        "btu per foot-hour-Fahrenheit;Btu/ft-hr-F"),
         QStringLiteral("%1 btu per foot hour degree Fahrenheit"),
         QStringLiteral("%1 btu per foot hour degree Fahrenheit"),
         QStringLiteral("%1 btu per foot hour degree Fahrenheit")},
        {BtuPerSquareFootHourFahrenheitPerInch, 0.14422788886428256, Common,
         QStringLiteral("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"),
         QStringLiteral("btu per square foot hour degree Fahrenheit per inch"),
         QStringLiteral("btu per square foot hour degree Fahrenheit per inch;"
                        "btu per foot squared hour Fahrenheit per inch;"
                        "btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in"),
         QStringLiteral("%1 btu per square foot hour degree Fahrenheit per inch"),
         QStringLiteral("%1 btu per square foot hour degree Fahrenheit per inch"),
         QStringLiteral("%1 btu per square foot hour degree Fahrenheit per inch")},
    };
    // The third argument is the expected context of the symbol string, so a change of that text in
    // the factory needs the same change here.
    QVERIFY(compare(ThermalConductivity::makeCategory(), rows,
                    "%1 value, %2 unit symbol (thermal conductivity)"));
}

void tst_ThermalConductivity::allUnits()
{
    // These are the twelve synonyms of table(), four per unit, in code point order rather than
    // unit order: capitals come before small letters, and a space before a hyphen. A new synonym
    // must be put in its sorted place.
    const QStringList expected = {
        QStringLiteral("Btu/ft-hr-F"),
        QStringLiteral("Btu/ft^2-hr-F/in"),
        QStringLiteral("W/m.K"),
        QStringLiteral("W/mK"),
        QStringLiteral("btu per foot hour Fahrenheit"),
        QStringLiteral("btu per foot hour degree Fahrenheit"),
        QStringLiteral("btu per foot squared hour Fahrenheit per inch"),
        QStringLiteral("btu per foot-hour-Fahrenheit"),
        QStringLiteral("btu per sq foot-hour-Fahrenheit per inch"),
        QStringLiteral("btu per square foot hour degree Fahrenheit per inch"),
        QStringLiteral("watt per meter kelvin"),
        QStringLiteral("watt per meter-kelvin"),
    };
    // Comparing whole lists makes order and length count, so a missing, extra or misplaced string
    // fails.
    QCOMPARE(ThermalConductivity::makeCategory().allUnits(), expected);
}

void tst_ThermalConductivity::lookup_data()
{
    // QFETCH in lookup() must name the same column names and types as given here, and each row
    // must stream its values in this order. The ids are cast to int to fit the column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("W/mK") << QStringLiteral("W/mK") << int(WattPerMeterKelvin);
    QTest::newRow("W/m.K") << QStringLiteral("W/m.K") << int(WattPerMeterKelvin);
    QTest::newRow("watt per meter-kelvin")
        << QStringLiteral("watt per meter-kelvin") << int(WattPerMeterKelvin);
    QTest::newRow("Btu/ft-hr-F") << QStringLiteral("Btu/ft-hr-F") << int(BtuPerFootHourFahrenheit);
    QTest::newRow("Btu/ft^2-hr-F/in")
        << QStringLiteral("Btu/ft^2-hr-F/in") << int(BtuPerSquareFootHourFahrenheitPerInch);
    // A display symbol is found only if it is also among the synonyms, and this one is not; the
    // typed forms W/mK and W/m.K are.
    QTest::newRow("symbol W/m\u00b7K") << QStringLiteral("W/m\u00b7K") << int(InvalidUnit);
    QTest::newRow("symbol Btu/ft\u00b7hr\u00b7\u00b0F")
        << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F") << int(InvalidUnit);
    // Lookup is case-sensitive: this differs from the accepted Btu/ft-hr-F only in its first
    // letter.
    QTest::newRow("small btu/ft-hr-F") << QStringLiteral("btu/ft-hr-F") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_ThermalConductivity::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(ThermalConductivity::makeCategory(), text, expected);
}

void tst_ThermalConductivity::convert_data()
{
    // The expected value is amount times the multiplier of the source unit, divided by that of the
    // target. These rows reuse the multipliers of table(), so they check the arithmetic and not
    // the factors.
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("Btu/ft.hr.F in W/m.K")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(WattPerMeterKelvin) << 1.730734666371391;
    // Neither unit is the default here, so both multipliers take part; the quotient comes out
    // close to 12.
    QTest::newRow("Btu/ft.hr.F in Btu/ft2.hr.F/in")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(BtuPerSquareFootHourFahrenheitPerInch)
        << 1.730734666371391 / 0.14422788886428256;
    // From the default unit only the division remains: 3 / 0.144228 is about 20.80.
    QTest::newRow("W/m.K in Btu/ft2.hr.F/in")
        << 3.0 << int(WattPerMeterKelvin) << int(BtuPerSquareFootHourFahrenheitPerInch)
        << 3.0 / 0.14422788886428256;
}

void tst_ThermalConductivity::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ThermalConductivity::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_ThermalConductivity::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // One double operation adds a relative error of at most about 1.1e-16, so 1e-15 leaves room
    // for a few of them and no more.
    const double exact = 1e-15;
    // NIST SP 811, B.8, to seven digits: Btu_IT·ft/(h·ft²·°F) = 1.730735 W/(m·K) and
    // Btu_IT·in/(h·ft²·°F) = 1.442279 E-01 W/(m·K).
    QTest::newRow("Btu/ft.hr.F in W/m.K")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(WattPerMeterKelvin) << 1.730735 << 1e-6;
    // The stored factor 0.14422788886... differs from the published 0.1442279 by about 8e-8 in
    // relative terms, well within 1e-6. A slip in a later digit would also pass here, which is why
    // the exact rows follow.
    QTest::newRow("Btu/ft2.hr.F/in in W/m.K") << 1.0 << int(BtuPerSquareFootHourFahrenheitPerInch)
                                              << int(WattPerMeterKelvin) << 0.1442279 << 1e-6;
    // The same to seventeen digits from the exact definitions (NIST SP 811, B.8 and its notes):
    // Btu_IT = 1055.05585262 J, ft = 0.3048 m, in = 0.0254 m, °F = 5/9 K, h = 3600 s.
    QTest::newRow("Btu/ft.hr.F in W/m.K, exact")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(WattPerMeterKelvin) << 1.7307346663713911
        << exact;
    // Worked out, 1055.05585262 · 0.0254 / (3600 · 0.3048² · 5/9) gives this value. The stored
    // multiplier ends in 256 instead of 259, a relative difference of about 2e-16, so a test for
    // equal doubles would be too strict.
    QTest::newRow("Btu/ft2.hr.F/in in W/m.K, exact")
        << 1.0 << int(BtuPerSquareFootHourFahrenheitPerInch) << int(WattPerMeterKelvin)
        << 0.14422788886428259 << exact;
    // One foot is twelve inches, so the two units stand exactly 12 to 1.
    QTest::newRow("Btu/ft.hr.F in Btu/ft2.hr.F/in")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(BtuPerSquareFootHourFahrenheitPerInch)
        << 12.0 << exact;
}

void tst_ThermalConductivity::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(ThermalConductivity::makeCategory(), amount, from, to, expected,
                              tolerance);
}

void tst_ThermalConductivity::independentCalls()
{
    // The factory is passed without being called, unlike in the other tests, so that the helper
    // can make the calls itself.
    UnitTable::checkIndependentCalls(ThermalConductivity::makeCategory, WattPerMeterKelvin);
}

// Expands to a main() that runs the slots without creating an application object; a test that
// needs an event loop would need another macro. The .moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_ThermalConductivity)
#include "tst_thermalconductivity.moc"
