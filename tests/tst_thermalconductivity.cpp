#include "thermalconductivity_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

class tst_ThermalConductivity : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void category();
    void allUnits();
    void lookup_data();
    void lookup();
    void convert_data();
    void convert();
    void independentCalls();
};

void tst_ThermalConductivity::table()
{
    using namespace UnitTable;
    const QVector<Row> rows = {
        {WattPerMeterKelvin, 1.0, Default, QStringLiteral("W/m\u00b7K"),
         QStringLiteral("watt per meter kelvin"),
         QStringLiteral("watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K"),
         QStringLiteral("%1 watts per meter kelvin"), QStringLiteral("%1 watt per meter kelvin"),
         QStringLiteral("%1 watts per meter kelvin")},
        {BtuPerFootHourFahrenheit, 1.730734666371391, Common, QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F"),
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
    QVERIFY(compare(ThermalConductivity::makeCategory(), rows,
                    "%1 value, %2 unit symbol (thermal conductivity)"));
}

void tst_ThermalConductivity::category()
{
    const UnitCategory category = ThermalConductivity::makeCategory();
    QCOMPARE(category.id(), ThermalConductivityCategory);
    QCOMPARE(category.name(), QStringLiteral("Thermal Conductivity"));
    QCOMPARE(category.description(), category.name());
    const QStringList symbols = {QStringLiteral("W/m\u00b7K"),
                                 QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F"),
                                 QStringLiteral("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in")};
    QCOMPARE(UnitTable::symbols(category.units()), symbols);
    QCOMPARE(UnitTable::symbols(category.mostCommonUnits()), symbols);
    QCOMPARE(category.defaultUnit().id(), WattPerMeterKelvin);
    QVERIFY(!category.hasOnlineConversionTable());
}

void tst_ThermalConductivity::allUnits()
{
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
    QCOMPARE(ThermalConductivity::makeCategory().allUnits(), expected);
}

void tst_ThermalConductivity::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("W/mK") << QStringLiteral("W/mK") << int(WattPerMeterKelvin);
    QTest::newRow("W/m.K") << QStringLiteral("W/m.K") << int(WattPerMeterKelvin);
    QTest::newRow("watt per meter-kelvin") << QStringLiteral("watt per meter-kelvin")
                                           << int(WattPerMeterKelvin);
    QTest::newRow("Btu/ft-hr-F") << QStringLiteral("Btu/ft-hr-F") << int(BtuPerFootHourFahrenheit);
    QTest::newRow("Btu/ft^2-hr-F/in") << QStringLiteral("Btu/ft^2-hr-F/in")
                                      << int(BtuPerSquareFootHourFahrenheitPerInch);
    QTest::newRow("symbol W/m\u00b7K") << QStringLiteral("W/m\u00b7K") << int(InvalidUnit);
    QTest::newRow("symbol Btu/ft\u00b7hr\u00b7\u00b0F")
        << QStringLiteral("Btu/ft\u00b7hr\u00b7\u00b0F") << int(InvalidUnit);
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
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("Btu/ft.hr.F in W/m.K")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(WattPerMeterKelvin) << 1.730734666371391;
    QTest::newRow("Btu/ft.hr.F in Btu/ft2.hr.F/in")
        << 1.0 << int(BtuPerFootHourFahrenheit) << int(BtuPerSquareFootHourFahrenheitPerInch)
        << 1.730734666371391 / 0.14422788886428256;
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

void tst_ThermalConductivity::independentCalls()
{
    UnitTable::checkIndependentCalls(ThermalConductivity::makeCategory, WattPerMeterKelvin);
}

QTEST_APPLESS_MAIN(tst_ThermalConductivity)
#include "tst_thermalconductivity.moc"
