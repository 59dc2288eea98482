/*
 * Checks the energy category against hand-written data: its table of units, the texts a lookup
 * accepts, and conversions between units. Three pairs of slots split the work: a `_data` slot
 * fills rows, then QtTest calls its partner once per row, which hands the row to a helper in
 * UnitTable. The slots share no state; they work on a category freshly made by
 * Energy::makeCategory or pass that factory on. The joule-based units convert by a ratio of
 * multipliers, while a photon's wavelength is inverse to its energy, so it has rows and a round
 * trip of its own.
 */
#include "energy_p.h"
#include "unittable.h"

#include <QTest>

using namespace Quantaro;

namespace {

// The Planck constant (CODATA 2006) times the speed of light, as the catalogue stores it.
constexpr double hc = 1.9864455003959036e-25;

} // namespace

// QtTest finds the tests through the meta-object, so they must stay private slots. A slot named
// like another plus `_data` is not run as a test but supplies the rows for it. Rename both
// together: without its data slot, a test that uses QFETCH has nothing to fetch and aborts the
// run.
class tst_Energy : public QObject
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
    void moleMultipliersAreSeparate();
    void photonRoundTrip();
    void independentCalls();
};

// Builds the expected rows in two steps: the joule run comes from prefixedRun and is adjusted
// where energy differs, then the nine units outside the run are written out and appended. Their
// second field is the multiplier in joules, except for PhotonWavelength: its 1.0 is no joule
// factor, since convert_data expects hc / 1e-09 J for 1 nm.
void tst_Energy::table()
{
    using namespace UnitTable;
    QVector<Row> rows
        = prefixedRun(7000, QStringLiteral("joule"), QStringLiteral("joules"), QStringLiteral("J"));
    // The micro unit answers to four names, the micro sign and a plain "u" both being accepted, so
    // its whole synonym list is replaced. "uJ" is the extra name that allUnits() counts.
    rowOf(rows, Microjoule).synonyms = QStringLiteral("microjoule;microjoules;\u00b5J;uJ");
    rowOf(rows, Kilojoule).tier = Common;
    rows += {
        {GuidelineDailyAmount, 8373600.0, Common, QStringLiteral("GDA"),
         QStringLiteral("guideline daily amount"),
         QStringLiteral("guideline daily amount;guideline daily amount;GDA"),
         QStringLiteral("%1 guideline daily amount"), QStringLiteral("%1 guideline daily amount"),
         QStringLiteral("%1 guideline daily amount")},
        {Electronvolt, 1.60218e-19, Listed, QStringLiteral("eV"), QStringLiteral("electronvolts"),
         QStringLiteral("electronvolt;electronvolts;eV"), QStringLiteral("%1 electronvolts"),
         QStringLiteral("%1 electronvolt"), QStringLiteral("%1 electronvolts")},
        {JoulePerMole, 1.66054238581e-24, Listed, QStringLiteral("J/mol"),
         QStringLiteral("joule per mole"),
         QStringLiteral("joule per mole;joulepermole;joulemol;jmol;j/mol"),
         QStringLiteral("%1 joules per mole"), QStringLiteral("%1 joule per mole"),
         QStringLiteral("%1 joules per mole")},
        {KiloJoulePerMole, 1.66054238581e-21, Listed, QStringLiteral("kJ/mol"),
         QStringLiteral("kilojoule per mole"),
         QStringLiteral("kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;"
                        "kj/mol"),
         QStringLiteral("%1 kilojoules per mole"), QStringLiteral("%1 kilojoule per mole"),
         QStringLiteral("%1 kilojoules per mole")},
        {Rydberg, 2.17987e-18, Listed, QStringLiteral("Ry"), QStringLiteral("rydbergs"),
         QStringLiteral("rydberg;rydbergs;Ry"), QStringLiteral("%1 rydbergs"),
         QStringLiteral("%1 rydberg"), QStringLiteral("%1 rydbergs")},
        {Kilocalorie, 4186.8, Common, QStringLiteral("kcal"), QStringLiteral("kilocalories"),
         QStringLiteral("kilocalorie;kilocalories;kcal"), QStringLiteral("%1 kilocalories"),
         QStringLiteral("%1 kilocalorie"), QStringLiteral("%1 kilocalories")},
        {Btu, 1055.05585, Common, QStringLiteral("BTU"), QStringLiteral("British Thermal Unit"),
         QStringLiteral("Btu;BTU;Btus;BTUs"), QStringLiteral("%1 BTU"), QStringLiteral("%1 BTU"),
         QStringLiteral("%1 BTU")},
        {Erg, 1e-07, Common, QStringLiteral("Erg"), QStringLiteral("ergs"),
         QStringLiteral("Erg;erg;Ergs;ergs"), QStringLiteral("%1 ergs"), QStringLiteral("%1 erg"),
         QStringLiteral("%1 erg")},
        {PhotonWavelength, 1.0, Listed, QStringLiteral("nm"),
         QStringLiteral("photon wavelength in nanometers"), QStringLiteral("nm;photon wavelength"),
         QStringLiteral("%1 nanometers"), QStringLiteral("%1 nanometer"),
         QStringLiteral("%1 nanometers")},
    };
    // compare() returns a bool instead of failing by itself. QtTest's macros return from the
    // function they stand in, so the QVERIFY has to be here to end and fail this slot.
    QVERIFY(compare(Energy::makeCategory(), rows, "%1 value, %2 unit symbol (energy)"));
}

// Counts the names of the whole category, so a synonym added or dropped moves the total: 63 + 1 +
// 31 = 95. The 31 are 2 for the daily amount, 3 for eV, 5 for each of the two molar units, 3 each
// for Ry and kcal, 4 each for BTU and erg, and 2 for the photon wavelength.
void tst_Energy::allUnits()
{
    // 21 x 3 for the prefixed run, "uJ", and 31 for the nine others: a name given twice in
    // one list counts once.
    QCOMPARE(Energy::makeCategory().allUnits().size(), 95);
}

// Pairs a text with the unit it must find. The match is exact: case, blanks and code points count.
// What matches is the synonym list in table(); a symbol or description finds its unit just when it
// is listed there too.
void tst_Energy::lookup_data()
{
    QTest::addColumn<QString>("text");
    // Ids travel as int because QFETCH needs a metatype, which int has built in. The casts in the
    // rows must stay, as QtTest insists that a streamed value has the type of its column.
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("J") << QStringLiteral("J") << int(Joule);
    QTest::newRow("joule") << QStringLiteral("joule") << int(Joule);
    QTest::newRow("micro sign") << QStringLiteral("\u00b5J") << int(Microjoule);
    QTest::newRow("uJ") << QStringLiteral("uJ") << int(Microjoule);
    // The Greek letter U+03BC looks like the micro sign U+00B5 but is another code point, and the
    // synonym list holds just the micro sign.
    QTest::newRow("greek mu") << QStringLiteral("\u03bcJ") << int(InvalidUnit);
    QTest::newRow("mJ") << QStringLiteral("mJ") << int(Millijoule);
    // Differs from the row above in case alone, and by a factor of 1e9 in value: a lookup that
    // ignored case could not tell milli from mega.
    QTest::newRow("MJ") << QStringLiteral("MJ") << int(Megajoule);
    QTest::newRow("EJ") << QStringLiteral("EJ") << int(Exajoule);
    QTest::newRow("daJ") << QStringLiteral("daJ") << int(Decajoule);
    QTest::newRow("kJ") << QStringLiteral("kJ") << int(Kilojoule);
    // Lower case fails for the plain kilojoule, yet "kj/mol" below succeeds, because the molar
    // units list lower-case spellings of their own.
    QTest::newRow("kj") << QStringLiteral("kj") << int(InvalidUnit);
    QTest::newRow("j/mol") << QStringLiteral("j/mol") << int(JoulePerMole);
    QTest::newRow("jmol") << QStringLiteral("jmol") << int(JoulePerMole);
    QTest::newRow("joulemol") << QStringLiteral("joulemol") << int(JoulePerMole);
    QTest::newRow("joulepermole") << QStringLiteral("joulepermole") << int(JoulePerMole);
    // The symbol "J/mol" is displayed but is not among the unit's synonyms, which hold "j/mol".
    // The same goes for "kJ/mol" further down.
    QTest::newRow("J/mol symbol") << QStringLiteral("J/mol") << int(InvalidUnit);
    QTest::newRow("kj/mol") << QStringLiteral("kj/mol") << int(KiloJoulePerMole);
    QTest::newRow("kjmol") << QStringLiteral("kjmol") << int(KiloJoulePerMole);
    QTest::newRow("kilojoulemol") << QStringLiteral("kilojoulemol") << int(KiloJoulePerMole);
    QTest::newRow("kilojoule per mole")
        << QStringLiteral("kilojoule per mole") << int(KiloJoulePerMole);
    QTest::newRow("kJ/mol symbol") << QStringLiteral("kJ/mol") << int(InvalidUnit);
    QTest::newRow("guideline daily amount")
        << QStringLiteral("guideline daily amount") << int(GuidelineDailyAmount);
    QTest::newRow("GDA") << QStringLiteral("GDA") << int(GuidelineDailyAmount);
    QTest::newRow("Btu") << QStringLiteral("Btu") << int(Btu);
    QTest::newRow("BTU") << QStringLiteral("BTU") << int(Btu);
    QTest::newRow("Btus") << QStringLiteral("Btus") << int(Btu);
    QTest::newRow("BTUs") << QStringLiteral("BTUs") << int(Btu);
    // Four spellings of the BTU are listed, and the all-lower-case one is not among them.
    QTest::newRow("btu") << QStringLiteral("btu") << int(InvalidUnit);
    QTest::newRow("Erg") << QStringLiteral("Erg") << int(Erg);
    QTest::newRow("erg") << QStringLiteral("erg") << int(Erg);
    QTest::newRow("Ergs") << QStringLiteral("Ergs") << int(Erg);
    QTest::newRow("ergs") << QStringLiteral("ergs") << int(Erg);
    QTest::newRow("kcal") << QStringLiteral("kcal") << int(Kilocalorie);
    QTest::newRow("Ry") << QStringLiteral("Ry") << int(Rydberg);
    QTest::newRow("eV") << QStringLiteral("eV") << int(Electronvolt);
    QTest::newRow("nm") << QStringLiteral("nm") << int(PhotonWavelength);
    QTest::newRow("photon wavelength")
        << QStringLiteral("photon wavelength") << int(PhotonWavelength);
    // A description is no synonym: the list for this unit holds "nm" and "photon wavelength".
    QTest::newRow("description") << QStringLiteral("photon wavelength in nanometers")
                                 << int(InvalidUnit);
    // These words occur in the display patterns of PhotonWavelength, "%1 nanometer" and "%1
    // nanometers", and must not leak into the lookup.
    QTest::newRow("nanometer") << QStringLiteral("nanometer") << int(InvalidUnit);
    QTest::newRow("nanometers") << QStringLiteral("nanometers") << int(InvalidUnit);
    // The text is not trimmed before the match, so that is left to the caller.
    QTest::newRow("trailing blank") << QStringLiteral("J ") << int(InvalidUnit);
    // Null and empty texts are told apart by QString, so both are tried; neither may fall back to
    // the default unit.
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
}

void tst_Energy::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    UnitTable::checkLookup(Energy::makeCategory(), text, expected);
}

// Expected values are expressions rather than decimals, so that they round step by step like the
// conversion: amount times source multiplier, divided by target multiplier. For 5 kJ in kcal that
// is 5 * 1000 / 4186.8, about 1.194. Regrouping an expression can change its last bit.
void tst_Energy::convert_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    const double inf = qInf();
    const double nan = qQNaN();

    QTest::newRow("kcal in J") << 1.0 << int(Kilocalorie) << int(Joule) << 4186.8;
    QTest::newRow("5 kJ in kcal") << 5.0 << int(Kilojoule) << int(Kilocalorie)
                                  << 5 * 1000.0 / 4186.8;
    QTest::newRow("BTU in kJ") << 1.0 << int(Btu) << int(Kilojoule) << 1055.05585 / 1000.0;
    QTest::newRow("GDA in kcal") << 1.0 << int(GuidelineDailyAmount) << int(Kilocalorie)
                                 << 8373600.0 / 4186.8;
    QTest::newRow("Ry in eV") << 1.0 << int(Rydberg) << int(Electronvolt)
                              << 2.17987e-18 / 1.60218e-19;
    QTest::newRow("J in erg") << 1.0 << int(Joule) << int(Erg) << 1.0 / 1e-07;
    QTest::newRow("uJ in J") << 3.0 << int(Microjoule) << int(Joule) << 3 * 1e-06;

    // Wavelength to energy is E = hc / l with l in metres: 500 nm is 5e-07 m, which gives about
    // 3.973e-19 J.
    QTest::newRow("500 nm in J") << 500.0 << int(PhotonWavelength) << int(Joule)
                                 << hc / (500 * 1e-09);
    // A target other than the joule takes one more division: 3.973e-19 J / 1.60218e-19 is about
    // 2.48 eV.
    QTest::newRow("500 nm in eV") << 500.0 << int(PhotonWavelength) << int(Electronvolt)
                                  << hc / (500 * 1e-09) / 1.60218e-19;
    // The other way, the energy in joules divides hc to give metres, and dividing by 1e-09 gives
    // nanometres: 1 eV comes to about 1239.84 nm.
    QTest::newRow("eV in nm") << 1.0 << int(Electronvolt) << int(PhotonWavelength)
                              << hc / 1.60218e-19 / 1e-09;
    QTest::newRow("Ry in nm") << 1.0 << int(Rydberg) << int(PhotonWavelength)
                              << hc / 2.17987e-18 / 1e-09;
    // The amount scales the energy before the division, so 2 kcal must give half the wavelength of
    // 1 kcal, not twice.
    QTest::newRow("kcal in nm") << 2.0 << int(Kilocalorie) << int(PhotonWavelength)
                                << hc / (2 * 4186.8) / 1e-09;
    QTest::newRow("1 nm in J") << 1.0 << int(PhotonWavelength) << int(Joule) << hc / 1e-09;
    // Zero on either side of the inverse relation is a division by zero, which is expected to
    // yield infinity and not an invalid value.
    QTest::newRow("0 nm in J") << 0.0 << int(PhotonWavelength) << int(Joule) << inf;
    QTest::newRow("0 J in nm") << 0.0 << int(Joule) << int(PhotonWavelength) << inf;
    // A negative amount has no physical meaning but is still computed; the sign passes through the
    // division.
    QTest::newRow("negative nm in J")
        << -500.0 << int(PhotonWavelength) << int(Joule) << hc / (-500 * 1e-09);
    QTest::newRow("negative J in nm")
        << -1e-19 << int(Joule) << int(PhotonWavelength) << hc / -1e-19 / 1e-09;
    // hc divided by infinity is 0, the counterpart of the zero rows above.
    QTest::newRow("inf nm in J") << inf << int(PhotonWavelength) << int(Joule)
                                 << hc / (inf * 1e-09);
    QTest::newRow("inf J in nm") << inf << int(Joule) << int(PhotonWavelength) << hc / inf / 1e-09;
    // NaN must pass through in both directions. It compares unequal even to itself, so these rows
    // cannot be checked with a plain ==.
    QTest::newRow("NaN nm in J") << nan << int(PhotonWavelength) << int(Joule) << nan;
    QTest::newRow("NaN J in nm") << nan << int(Joule) << int(PhotonWavelength) << nan;
}

void tst_Energy::convert()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    UnitTable::checkConversion(Energy::makeCategory(), amount, from, to, expected);
}

// Published values, not the catalogue's multipliers: a factor copied wrong into both the
// factory and the table test still fails here. The tolerance is relative and fits what the
// catalogue stores: rounding error only for an exact factor, the last stored digit for a
// rounded one.
void tst_Energy::reference_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // About 4.5 times the double epsilon of 2.2e-16: room for a few roundings, but not for a wrong
    // digit in a factor.
    const double exact = 1e-15;
    // SI Brochure, 9th edition, Table 7: the prefixes are exact powers of ten.
    QTest::newRow("YJ in J") << 1.0 << int(Yottajoule) << int(Joule) << 1e24 << exact;
    QTest::newRow("kJ in J") << 1.0 << int(Kilojoule) << int(Joule) << 1000.0 << exact;
    QTest::newRow("mJ in J") << 1.0 << int(Millijoule) << int(Joule) << 0.001 << exact;
    QTest::newRow("\u00b5J in J") << 1.0 << int(Microjoule) << int(Joule) << 1e-6 << exact;
    QTest::newRow("yJ in J") << 1.0 << int(Yoctojoule) << int(Joule) << 1e-24 << exact;
    // Neither side is the joule, so both multipliers take part: 1000 / 0.001 = 1e6.
    QTest::newRow("kJ in mJ") << 1.0 << int(Kilojoule) << int(Millijoule) << 1e6 << exact;
    // NIST SP 811, B.8: kilocalorie_IT = 4.1868 E+03 J and erg = 1 E-07 J, both exact.
    QTest::newRow("kcal in J") << 1.0 << int(Kilocalorie) << int(Joule) << 4186.8 << exact;
    QTest::newRow("erg in J") << 1.0 << int(Erg) << int(Joule) << 1e-7 << exact;
    // NIST SP 811, B.8 and its note: Btu_IT = 1055.05585262 J exactly; stored to nine digits.
    QTest::newRow("BTU in J") << 1.0 << int(Btu) << int(Joule) << 1055.05585262 << 1e-8;
    // The adult reference intake of 2000 kcal (Regulation (EU) No 1169/2011, Annex XIII, Part B),
    // in International Table kilocalories.
    QTest::newRow("GDA in kcal") << 1.0 << int(GuidelineDailyAmount) << int(Kilocalorie) << 2000.0
                                 << exact;
    // SI Brochure, 9th edition (CODATA 2018): e = 1.602176634e-19 C exactly. Stored to six
    // digits, 2.1e-6 above.
    QTest::newRow("eV in J") << 1.0 << int(Electronvolt) << int(Joule) << 1.602176634e-19 << 5e-6;
    // CODATA 2018: the Rydberg energy hcR = 2.1798723611035e-18 J. Stored to six digits,
    // 1.1e-6 below.
    QTest::newRow("Ry in J") << 1.0 << int(Rydberg) << int(Joule) << 2.1798723611035e-18 << 5e-6;
    // Per particle, 1 J/mol is 1/N_A J, N_A = 6.02214076e23 /mol exactly (SI Brochure, 9th
    // edition). The catalogue's N_A, 6.0221287e23, puts both units 2.0e-6 above.
    QTest::newRow("J/mol in J") << 1.0 << int(JoulePerMole) << int(Joule) << 1.66053906717385e-24
                                << 5e-6;
    QTest::newRow("kJ/mol in J") << 1.0 << int(KiloJoulePerMole) << int(Joule)
                                 << 1.66053906717385e-21 << 5e-6;
    // A photon of wavelength l carries hc/l, with h = 6.62607015e-34 J s and c = 299792458 m/s
    // exactly (SI Brochure, 9th edition): hc = 1.9864458571489287e-25 J m. The catalogue's hc
    // (CODATA 2006 h) is 1.8e-7 below.
    QTest::newRow("1 nm in J") << 1.0 << int(PhotonWavelength) << int(Joule)
                               << 1.9864458571489287e-16 << 1e-6;
    // Uses the published hc from the comment above, not this file's constant: 1.9864458571e-25 /
    // 5e-07. Taking the constant here would compare the catalogue with its own value.
    QTest::newRow("500 nm in J") << 500.0 << int(PhotonWavelength) << int(Joule)
                                 << 3.9728917142978574e-19 << 1e-6;
    QTest::newRow("1e-19 J in nm")
        << 1e-19 << int(Joule) << int(PhotonWavelength) << 1986.4458571489287 << 1e-6;
}

// Unlike convert(), this passes a tolerance, because a published value and a rounded factor differ
// by design: 1 eV is stored as 1.60218e-19 J against 1.602176634e-19.
void tst_Energy::reference()
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    UnitTable::checkReference(Energy::makeCategory(), amount, from, to, expected, tolerance);
}

// Pins that the two molar units keep their own rounded multipliers. 1 kJ/mol in J/mol is then the
// quotient of two doubles, which misses 1000 by rounding alone.
void tst_Energy::moleMultipliersAreSeparate()
{
    UnitCategory category = Energy::makeCategory();
    const Value result
        = category.convert(Value(1.0, category.unit(KiloJoulePerMole)), JoulePerMole);
    QVERIFY(result.isValid());
    // A distance of 0 means the same double. The second check rules out a kilo factor of exactly
    // 1000 used as a shortcut.
    QCOMPARE(qFloatDistance(result.number(), 1.66054238581e-21 / 1.66054238581e-24), quint64(0));
    QVERIFY2(result.number() != 1000.0, QByteArray::number(result.number(), 'g', 17));
}

// Sends 500 nm to joules and back. Both directions divide hc and round, so the result must equal
// the same chain of divisions written out, bit for bit, and not the 500 it started from.
void tst_Energy::photonRoundTrip()
{
    UnitCategory category = Energy::makeCategory();
    const Value energy = category.convert(Value(500.0, category.unit(PhotonWavelength)), Joule);
    const Value back = category.convert(energy, PhotonWavelength);
    QVERIFY(back.isValid());
    QCOMPARE(qFloatDistance(back.number(), hc / (hc / (500 * 1e-09)) / 1e-09), quint64(0));
    // The two photon conversions are not exact inverses.
    QVERIFY2(qFloatDistance(back.number(), 500.0) != 0, QByteArray::number(back.number(), 'g', 17));
}

// Passes the factory itself, not a category made by it, so that the helper can make the calls it
// compares.
void tst_Energy::independentCalls()
{
    UnitTable::checkIndependentCalls(Energy::makeCategory, PhotonWavelength);
}

// This main creates no QCoreApplication, so the tests must not come to depend on one. The moc file
// has to follow the class, since Q_OBJECT is used in a .cpp file.
QTEST_APPLESS_MAIN(tst_Energy)
#include "tst_energy.moc"
