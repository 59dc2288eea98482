/*
 * Checks the frequency category: the prefixed hertz units and RPM, the texts that find them, and
 * conversions between them. Two sets of conversion rows complement each other: convert_data spells
 * out the arithmetic with the stored multipliers, while reference_data holds published values that
 * do not depend on them. QtTest runs a `_data` slot first and then its partner once per row. The
 * slots make their own category or pass on the factory, so they do not depend on each other.
 */
#include "frequency_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

class tst_Frequency : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void defaultUnitDescription();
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

// Takes the hertz run, changes four of its rows and appends RPM, the one unit outside the run. Its
// multiplier is 1/60 written to double precision, as one revolution per minute is a sixtieth of a
// hertz.
void tst_Frequency::table()
{
    using namespace UnitTable;
    QVector<Row> rows = prefixedRun(Yottahertz, QStringLiteral("hertz"), QStringLiteral("hertzs"),
                                    QStringLiteral("Hz"));
    // The list is replaced to add "uHz" for users who cannot type the micro sign; the other names
    // are those of the run.
    rowOf(rows, Microhertz).synonyms = QStringLiteral("microhertz;microhertzs;\u00b5Hz;uHz");
    rowOf(rows, Gigahertz).tier = Common;
    rowOf(rows, Megahertz).tier = Common;
    rowOf(rows, Kilohertz).tier = Common;
    rows += {
        {RPM, 0.016666666666666666, Common, QStringLiteral("RPM"),
         QStringLiteral("revolutions per minute"),
         QStringLiteral("revolutions per minute;revolution per minute;RPM"),
         QStringLiteral("%1 revolutions per minute"), QStringLiteral("%1 revolution per minute"),
         QStringLiteral("%1 revolutions per minute")},
    };
    // The context lacks its closing parenthesis in the catalogue, too.
    QVERIFY(compare(Frequency::makeCategory(), rows, "%1 value, %2 unit symbol (frequency"));
}

// Pins the unusual plural "hertzs", which the lookup rows below accept as well. Correcting the
// word in one place breaks both tests.
void tst_Frequency::defaultUnitDescription()
{
    QCOMPARE(Frequency::makeCategory().defaultUnit().description(), QStringLiteral("hertzs"));
}

void tst_Frequency::allUnits()
{
    // 21 units in the run with 3 names each make 63, "uHz" adds 1 and RPM adds 3.
    QCOMPARE(Frequency::makeCategory().allUnits().size(), 67);
}

// The match is exact, so prefixes differing in case stay apart: "mHz" is millihertz and "MHz"
// megahertz.
void tst_Frequency::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("hertz") << QStringLiteral("hertz") << int(Hertz);
    QTest::newRow("hertzs") << QStringLiteral("hertzs") << int(Hertz);
    QTest::newRow("Hz") << QStringLiteral("Hz") << int(Hertz);
    QTest::newRow("kilohertzs") << QStringLiteral("kilohertzs") << int(Kilohertz);
    QTest::newRow("daHz") << QStringLiteral("daHz") << int(Decahertz);
    QTest::newRow("decahertzs") << QStringLiteral("decahertzs") << int(Decahertz);
    QTest::newRow("hHz") << QStringLiteral("hHz") << int(Hectohertz);
    QTest::newRow("uHz") << QStringLiteral("uHz") << int(Microhertz);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5Hz") << int(Microhertz);
    // U+03BC, the Greek letter, is not the U+00B5 of the synonym list, though the two look alike.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcHz") << int(InvalidUnit);
    QTest::newRow("mHz") << QStringLiteral("mHz") << int(Millihertz);
    QTest::newRow("MHz") << QStringLiteral("MHz") << int(Megahertz);
    QTest::newRow("kHz") << QStringLiteral("kHz") << int(Kilohertz);
    // The kilo prefix is a lower-case k, and no fallback that ignores case may rescue the capital.
    QTest::newRow("KHz") << QStringLiteral("KHz") << int(InvalidUnit);
    QTest::newRow("RPM") << QStringLiteral("RPM") << int(RPM);
    // Only the capital form is listed, although both are common in writing.
    QTest::newRow("rpm") << QStringLiteral("rpm") << int(InvalidUnit);
    QTest::newRow("revolution per minute") << QStringLiteral("revolution per minute") << int(RPM);
    QTest::newRow("revolutions per minute") << QStringLiteral("revolutions per minute") << int(RPM);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Frequency::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Frequency::makeCategory(), text, expected);
}

// The expected values repeat the stored multipliers in the order of the calculation: amount times
// source, divided by target. For 60 RPM that is 60 * 0.016666666666666666 / 1.0, which is 1 Hz.
void tst_Frequency::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("60 RPM in Hz") << 60.0 << int(RPM) << int(Hertz)
                                  << 60 * 0.016666666666666666 / 1.0;
    // Dividing by the rounded 1/60 gives about 60. The quotient is kept here, and reference_data
    // compares the same conversion with a plain 60.
    QTest::newRow("Hz in RPM") << 1.0 << int(Hertz) << int(RPM) << 1.0 / 0.016666666666666666;
    QTest::newRow("kHz in RPM") << 1.0 << int(Kilohertz) << int(RPM)
                                << 1000.0 / 0.016666666666666666;
    // The 1.0 is the hertz's own multiplier. It does not change the result but keeps the shape of
    // the formula visible.
    QTest::newRow("5 MHz in Hz") << 5.0 << int(Megahertz) << int(Hertz) << 5 * 1000000.0 / 1.0;
    QTest::newRow("GHz in kHz") << 1.0 << int(Gigahertz) << int(Kilohertz) << 1000000000.0 / 1000.0;
}

void tst_Frequency::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Frequency::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Frequency::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // A relative bound, so it scales with the value: at 60 it allows a deviation of 6e-14, about
    // eight steps between neighbouring doubles.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("YHz in Hz") << 1.0 << int(Yottahertz) << int(Hertz) << 1e24 << exact;
    QTest::newRow("kHz in Hz") << 1.0 << int(Kilohertz) << int(Hertz) << 1000.0 << exact;
    QTest::newRow("mHz in Hz") << 1.0 << int(Millihertz) << int(Hertz) << 0.001 << exact;
    QTest::newRow("\u00b5Hz in Hz") << 1.0 << int(Microhertz) << int(Hertz) << 1e-6 << exact;
    QTest::newRow("yHz in Hz") << 1.0 << int(Yoctohertz) << int(Hertz) << 1e-24 << exact;
    QTest::newRow("kHz in mHz") << 1.0 << int(Kilohertz) << int(Millihertz) << 1e6 << exact;
    // Both units are prefixed, so an error in either multiplier shows: 1e9 / 1e6 = 1000.
    QTest::newRow("GHz in MHz") << 1.0 << int(Gigahertz) << int(Megahertz) << 1000.0 << exact;
    // One revolution per minute, min = 60 s (SI Brochure, 9th edition, Table 8).
    QTest::newRow("rpm in Hz") << 60.0 << int(RPM) << int(Hertz) << 1.0 << exact;
    // The inverse of the row above, dividing by the stored 1/60 instead of multiplying by it.
    QTest::newRow("Hz in rpm") << 1.0 << int(Hertz) << int(RPM) << 60.0 << exact;
    QTest::newRow("kHz in rpm") << 1.0 << int(Kilohertz) << int(RPM) << 60000.0 << exact;
}

void tst_Frequency::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Frequency::makeCategory(), amount, from, to, expected, tolerance);
}

// The id is stored as an int and cast back to UnitId in the test. Another unit can be covered by
// adding a row, without a change to the test.
void tst_Frequency::independentCalls_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("Hz") << int(Hertz);
}

void tst_Frequency::independentCalls()
{
    QFETCH(int, unit);
    UnitTable::checkIndependentCalls(Frequency::makeCategory, UnitId(unit));
}

// No application object exists while these tests run. The moc file is included last because it
// needs the complete class.
QTEST_APPLESS_MAIN(tst_Frequency)
#include "tst_frequency.moc"
