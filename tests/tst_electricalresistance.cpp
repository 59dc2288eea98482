/*
 * Checks the electrical resistance category: units and spellings against a table generated from
 * the SI prefixes, lookups and conversions against literal rows. table() and allUnits() both rely
 * on expectedRows(), so a change to a unit's spellings is entered there once, while the number of
 * spellings is also fixed in allUnits(). The remaining tests do not use that table, and no slot
 * depends on another having run.
 */
#include "electricalresistance_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

class tst_ElectricalResistance : public QObject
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

// The regular pattern of singular, plural and symbol fits nearly all rows, so few need patching.
// The symbol passed in is the Greek capital omega (U+03A9), which decides what lookup accepts.
static QVector<UnitTable::Row> expectedRows()
{
    using namespace UnitTable;
    QVector<Row> rows = prefixedRun(Yottaohms, QStringLiteral("ohm"), QStringLiteral("ohms"),
                                    QStringLiteral("\u03a9"));
    rowOf(rows, Gigaohms).tier = Common;
    rowOf(rows, Megaohms).tier = Common;
    rowOf(rows, Kiloohms).tier = Common;
    // Replaces the generated list as a whole, so the regular spellings are repeated and only the
    // one with a plain u is new.
    rowOf(rows, Microohms).synonyms = QStringLiteral("microohm;microohms;\u00b5\u03a9;u\u03a9");
    return rows;
}

void tst_ElectricalResistance::table()
{
    QVERIFY(UnitTable::compare(ElectricalResistance::makeCategory(), expectedRows(),
                               "%1 value, %2 unit symbol (electrical resistance"));
}

void tst_ElectricalResistance::allUnits()
{
    const QStringList actual = ElectricalResistance::makeCategory().allUnits();
    // The microohm row has four spellings, which leaves 60 for the others: twenty rows of three.
    QCOMPARE(actual.size(), 64);
    // The order counts too: the actual list is compared as returned, without being sorted first.
    QCOMPARE(actual, UnitTable::sortedSynonyms(expectedRows()));
}

void tst_ElectricalResistance::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("\u03a9") << QStringLiteral("\u03a9") << int(Ohms);
    QTest::newRow("ohm") << QStringLiteral("ohm") << int(Ohms);
    QTest::newRow("ohms") << QStringLiteral("ohms") << int(Ohms);
    QTest::newRow("k\u03a9") << QStringLiteral("k\u03a9") << int(Kiloohms);
    QTest::newRow("kiloohms") << QStringLiteral("kiloohms") << int(Kiloohms);
    QTest::newRow("hectoohm") << QStringLiteral("hectoohm") << int(Hectoohms);
    // Megaohm and milliohm differ only in the case of the first letter but by 1e9 in size, so this
    // row and the next guard against matching without regard to case.
    QTest::newRow("M\u03a9") << QStringLiteral("M\u03a9") << int(Megaohms);
    QTest::newRow("m\u03a9") << QStringLiteral("m\u03a9") << int(Milliohms);
    QTest::newRow("\u00b5\u03a9") << QStringLiteral("\u00b5\u03a9") << int(Microohms);
    QTest::newRow("u\u03a9") << QStringLiteral("u\u03a9") << int(Microohms);
    QTest::newRow("microohms") << QStringLiteral("microohms") << int(Microohms);
    QTest::newRow("Ohm") << QStringLiteral("Ohm") << int(InvalidUnit);
    // Prefix and name are joined without dropping a vowel, so kiloohm is found, but the common
    // form kilohm is not.
    QTest::newRow("kilohm") << QStringLiteral("kilohm") << int(InvalidUnit);
    // Unicode has a separate ohm sign, U+2126, that looks the same as the omega in the table.
    // Lookup compares the characters as given, without normalizing them, so the sign fails alone
    // and after a prefix.
    QTest::newRow("ohm sign") << QStringLiteral("\u2126") << int(InvalidUnit);
    QTest::newRow("kilo, ohm sign") << QStringLiteral("k\u2126") << int(InvalidUnit);
    QTest::newRow("Greek mu") << QStringLiteral("\u03bc\u03a9") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_ElectricalResistance::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(ElectricalResistance::makeCategory(), text, expected);
}

void tst_ElectricalResistance::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // The target is the base unit with factor 1, so no division is written. The next two rows do
    // divide: 470.0 * 0.001 / 1e-06 is about 470000, and 330.0 / 1000000.0 is 0.00033.
    QTest::newRow("k\u03a9 in \u03a9") << 4.7 << int(Kiloohms) << int(Ohms) << 4.7 * 1000.0;
    QTest::newRow("m\u03a9 in \u00b5\u03a9")
        << 470.0 << int(Milliohms) << int(Microohms) << 470.0 * 0.001 / 1e-06;
    QTest::newRow("\u03a9 in M\u03a9") << 330.0 << int(Ohms) << int(Megaohms) << 330.0 / 1000000.0;
}

void tst_ElectricalResistance::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(ElectricalResistance::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_ElectricalResistance::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // Fits every row below, since powers of ten need no shortening in the catalogue. Negative
    // powers such as 0.001 still have no exact double, so plain equality would be too strict.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("Yohm in ohm") << 1.0 << int(Yottaohms) << int(Ohms) << 1e24 << exact;
    QTest::newRow("kohm in ohm") << 1.0 << int(Kiloohms) << int(Ohms) << 1000.0 << exact;
    QTest::newRow("mohm in ohm") << 1.0 << int(Milliohms) << int(Ohms) << 0.001 << exact;
    QTest::newRow("\u00b5ohm in ohm") << 1.0 << int(Microohms) << int(Ohms) << 1e-6 << exact;
    // Row names differ from others by case alone here: yohm is yocto, Yohm is yotta, just as mohm
    // is milli and Mohm is mega.
    QTest::newRow("yohm in ohm") << 1.0 << int(Yoctoohms) << int(Ohms) << 1e-24 << exact;
    // Goes between two prefixed units, so an error in either factor shows: 1000 / 0.001 = 1e6.
    QTest::newRow("kohm in mohm") << 1.0 << int(Kiloohms) << int(Milliohms) << 1e6 << exact;
    QTest::newRow("Mohm in kohm") << 1.0 << int(Megaohms) << int(Kiloohms) << 1000.0 << exact;
    QTest::newRow("nohm in ohm") << 1.0 << int(Nanoohms) << int(Ohms) << 1e-9 << exact;
}

void tst_ElectricalResistance::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(ElectricalResistance::makeCategory(), amount, from, to, expected,
                              tolerance);
}

void tst_ElectricalResistance::independentCalls()
{
    // Hands over the function itself, not a category, which lets the helper decide when to call
    // it.
    UnitTable::checkIndependentCalls(ElectricalResistance::makeCategory, Ohms);
}

QTEST_APPLESS_MAIN(tst_ElectricalResistance)
#include "tst_electricalresistance.moc"
