/*
 * Compares the category that Permeability::makeCategory builds with expected data kept here: its
 * unit table, its sorted synonyms, its name lookup and its conversions. Qt Test runs a slot that
 * has a matching _data slot once for each row added there, so the cases sit in the _data slots,
 * and the bodies only fetch a row and pass it to a UnitTable helper. Conversions are tested twice,
 * against the quotient of the table's multipliers and against published figures. No category is
 * kept between cases, so none depends on what an earlier one did.
 */
#include "permeability_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

// Qt Test finds the tests through the meta-object, so a test has to be a private slot, and a data
// slot has to carry its test's name plus _data.
class tst_Permeability : public QObject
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

void tst_Permeability::table()
{
    using namespace UnitTable;
    // The second column is the unit's size in darcys: 1.0 for the darcy itself, 0.001 for its
    // thousandth, and 1.0132499658281449 = 1 / 0.9869233 for the square micrometre. convert_data()
    // repeats these numbers, so a changed multiplier has to be changed in both places.
    const QVector<Row> rows = {
        {Darcy, 1.0, Default, QStringLiteral("Darcy"), QStringLiteral("Darcy"),
         QStringLiteral("Darcy;Darcys;Dar;Darc"), QStringLiteral("%1 Darcy"),
         QStringLiteral("%1 Darcy"), QStringLiteral("%1 Darcys")},
        {MiliDarcy, 0.001, Common, QStringLiteral("mDarcy"), QStringLiteral("Milli-Darcy"),
         QStringLiteral("Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc"),
         QStringLiteral("%1 Milli-Darcy"), QStringLiteral("%1 Milli-Darcy"),
         QStringLiteral("%1 Milli-Darcys")},
        {PermeabilitySquareMicrometer, 1.0132499658281449, Common, QStringLiteral("\u00b5m\u00b2"),
         QStringLiteral("squaremicrometers"),
         QStringLiteral("Permeability;P\u00b5m\u00b2;PSquare \u00b5m;squaremicrometers;P\u00b5m^2"),
         QStringLiteral("%1 micrometers\u00b2"), QStringLiteral("%1 micrometer\u00b2"),
         QStringLiteral("%1 micrometers\u00b2")},
    };
    QVERIFY(compare(Permeability::makeCategory(), rows, "%1 value, %2 unit symbol (permeability)"));
}

void tst_Permeability::allUnits()
{
    // In UTF-16 code-unit order: "-" and capitals before small letters, "µ" (U+00B5) after
    // every ASCII character.
    const QStringList expected = {
        QStringLiteral("Dar"),
        QStringLiteral("Darc"),
        QStringLiteral("Darcy"),
        QStringLiteral("Darcys"),
        QStringLiteral("Milli-Darcy"),
        QStringLiteral("MilliDar"),
        QStringLiteral("MilliDarcy"),
        QStringLiteral("PSquare \u00b5m"),
        QStringLiteral("Permeability"),
        QStringLiteral("P\u00b5m^2"),
        QStringLiteral("P\u00b5m\u00b2"),
        QStringLiteral("mDar"),
        QStringLiteral("mDarc"),
        QStringLiteral("mDarcy"),
        QStringLiteral("squaremicrometers"),
    };
    // Four synonyms of the darcy, six of the millidarcy and five of the square micrometre make 15
    // strings. Comparing lists checks order as well as content, so a new synonym has to go in at
    // its sorted place.
    QCOMPARE(Permeability::makeCategory().allUnits(), expected);
}

void tst_Permeability::lookup_data()
{
    // The column types must match both what the rows stream in and what QFETCH asks for. Qt Test
    // checks this only at run time, so the unit ids are cast to int in each row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("Darcy") << QStringLiteral("Darcy") << int(Darcy);
    QTest::newRow("Dar") << QStringLiteral("Dar") << int(Darcy);
    QTest::newRow("MilliDarcy") << QStringLiteral("MilliDarcy") << int(MiliDarcy);
    QTest::newRow("Milli-Darcy") << QStringLiteral("Milli-Darcy") << int(MiliDarcy);
    QTest::newRow("mDarcy") << QStringLiteral("mDarcy") << int(MiliDarcy);
    QTest::newRow("mDar") << QStringLiteral("mDar") << int(MiliDarcy);
    QTest::newRow("mDarc") << QStringLiteral("mDarc") << int(MiliDarcy);
    QTest::newRow("P\u00b5m\u00b2")
        << QStringLiteral("P\u00b5m\u00b2") << int(PermeabilitySquareMicrometer);
    QTest::newRow("P\u00b5m^2") << QStringLiteral("P\u00b5m^2")
                                << int(PermeabilitySquareMicrometer);
    QTest::newRow("PSquare \u00b5m")
        << QStringLiteral("PSquare \u00b5m") << int(PermeabilitySquareMicrometer);
    QTest::newRow("squaremicrometers")
        << QStringLiteral("squaremicrometers") << int(PermeabilitySquareMicrometer);
    // The category's own name is listed as a synonym of the square micrometre, so it finds that
    // unit.
    QTest::newRow("category name")
        << QStringLiteral("Permeability") << int(PermeabilitySquareMicrometer);
    // The symbol alone is not among the unit's synonyms, which carry a leading P or spell the name
    // out. The millidarcy's symbol is found above because it is listed as a synonym too.
    QTest::newRow("symbol \u00b5m\u00b2") << QStringLiteral("\u00b5m\u00b2") << int(InvalidUnit);
    QTest::newRow("Greek mu") << QStringLiteral("P\u03bcm\u00b2") << int(InvalidUnit);
    // Case counts: "Darcy" is listed, "darcy" is not.
    QTest::newRow("small darcy") << QStringLiteral("darcy") << int(InvalidUnit);
    QTest::newRow("mD") << QStringLiteral("mD") << int(InvalidUnit);
    // A null and an empty QString compare equal but differ in isNull(), so each has its own row.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Permeability::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Permeability::makeCategory(), text, expected);
}

void tst_Permeability::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // Expected amounts are amount * from / to with the multipliers of table(): 1 darcy is 1.0 /
    // 0.001 = 1000 millidarcys.
    QTest::newRow("D in mD") << 1.0 << int(Darcy) << int(MiliDarcy) << 1.0 / 0.001;
    QTest::newRow("mD in D") << 250.0 << int(MiliDarcy) << int(Darcy) << 250.0 * 0.001;
    QTest::newRow("um2 in D") << 1.0 << int(PermeabilitySquareMicrometer) << int(Darcy)
                              << 1.0132499658281449;
    QTest::newRow("D in um2") << 1.0 << int(Darcy) << int(PermeabilitySquareMicrometer)
                              << 1.0 / 1.0132499658281449;
    // Neither unit has the multiplier 1.0 here, so both multipliers take part: 1.01325 / 0.001 is
    // about 1013.25.
    QTest::newRow("um2 in mD") << 1.0 << int(PermeabilitySquareMicrometer) << int(MiliDarcy)
                               << 1.0132499658281449 / 0.001;
}

void tst_Permeability::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Permeability::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Permeability::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // About four and a half times DBL_EPSILON, which leaves room for a few roundings and no more.
    const double exact = 1e-15;
    // NIST SP 811, B.8: darcy = 9.869233 E-13 m², the figure the catalogue defines it by.
    QTest::newRow("D in um2") << 1.0 << int(Darcy) << int(PermeabilitySquareMicrometer) << 0.9869233
                              << exact;
    // The same figure taken the other way round, so that both directions are held to it.
    QTest::newRow("um2 in D") << 0.9869233 << int(PermeabilitySquareMicrometer) << int(Darcy) << 1.0
                              << exact;
    // 1000 millidarcys are one darcy, so the darcy's figure must come out again by way of the
    // 0.001 multiplier.
    QTest::newRow("mD in um2") << 1000.0 << int(MiliDarcy) << int(PermeabilitySquareMicrometer)
                               << 0.9869233 << exact;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("mD in D") << 1.0 << int(MiliDarcy) << int(Darcy) << 0.001 << exact;
}

void tst_Permeability::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Permeability::makeCategory(), amount, from, to, expected, tolerance);
}

void tst_Permeability::independentCalls()
{
    // The factory itself is passed, not a category it made, so that the helper can make its own
    // calls.
    UnitTable::checkIndependentCalls(Permeability::makeCategory, MiliDarcy);
}

// The generated main() creates no application object, so the tests must not need an event loop or
// a GUI. The moc file is included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_APPLESS_MAIN(tst_Permeability)
#include "tst_permeability.moc"
