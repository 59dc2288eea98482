/*
 * Checks the unit expression parser: which texts it accepts, the SI factor, dimension and
 * normalized symbol it returns, and which error and position it reports. Data slots fill tables of
 * texts and expected results, and the matching test slots parse one row at a time and compare.
 * Except in categoryNames(), atom names come from a small hand-written table chained with the
 * built-in atoms, so that expected values do not depend on the converter's own data.
 * categoryNames() repeats part of the work with the real categories in place of that table.
 * Factors are in coherent SI units throughout, and angle, information and currency count as base
 * quantities beside the SI ones.
 */
#include "converter_p.h"
#include "dimension_p.h"
#include "unitexpression_p.h"

#include <QTest>

#include <cmath>

using namespace Quantaro;

// Dimension and Error travel through QTest::addColumn and QFETCH, which need them to be known
// metatypes. The macro must stand at global scope and before those uses.
Q_DECLARE_METATYPE(Quantaro::Dimension)
Q_DECLARE_METATYPE(Quantaro::UnitExpression::Error)

namespace {

using D = Dimension;

// Kept as long double so that the degree and the powers of 2π are computed with any extra
// precision the platform has, and rounded to double at the end.
constexpr long double pi = 3.141592653589793238462643383279502884L;

// Definitions by NIST SP 811 (appendix B) and the SI brochure, in coherent SI units.
constexpr double mile = 1609.344; // 5280 ft
constexpr double foot = 0.3048;
constexpr double inch = 0.0254;
constexpr double poundForce = 4.4482216152605; // 0.45359237 kg x 9.80665 m/s^2
constexpr double btu = 1055.05585262; // International Table
constexpr double gallon = 3.785411784e-3; // 231 in^3
constexpr double hour = 3600;
constexpr double nauticalMile = 1852;

constexpr D length = D::of(D::Length);
constexpr D timeDim = D::of(D::Time);
// The arguments of make are the exponents of length, mass, time and, where given, current. Force
// is kg·m/s², hence 1, 1, -2.
constexpr D force = D::make(1, 1, -2);
constexpr D energy = D::make(2, 1, -2);
constexpr D power = D::make(2, 1, -3);
constexpr D velocity = D::make(1, 0, -1);
constexpr D temperature = D::of(D::Temperature);

// What a converter would answer for the names of its categories, written out from the
// definitions above: the expression core sees nothing but this.
class TestLookup final : public AtomLookup
{
public:
    // One known name. The pointers refer to string literals, so a row owns nothing.
    struct Row
    {
        const char16_t *name;
        // Size of one such unit in coherent SI: 1e-3 for the gram, since mass is counted in
        // kilograms. As long double, quotients such as 5/9 and 1/60 keep more digits where the
        // platform offers them.
        long double factor;
        Dimension dimension;
        // Says whether the name stands bare only or also takes symbol prefixes (k, m), word
        // prefixes (kilo, milli) or both.
        int flags;
        // Symbol for the result when the name is a word: "metre per second" is expected back as
        // m/s.
        const char16_t *symbol;
        ExpressionAtom::Kind kind;
    };

    // Looks up a whole name by linear search. Prefixed forms have no rows: "km" finds nothing
    // here, while "m" is found with a flag that permits the prefix, so splitting off prefixes is
    // left to the caller.
    ExpressionAtom find(QStringView name) const override
    {
        static constexpr int Bare = ExpressionAtom::Bare;
        // Both sets include Bare, so a unit that takes prefixes can also stand alone. The choice
        // matters to errors_data(): "kilom" must fail because m takes symbol prefixes only, while
        // ohm has both sets and allows kohm as well as kiloohm.
        static constexpr int Symbols = Bare | ExpressionAtom::SymbolPrefixes;
        static constexpr int Words = Bare | ExpressionAtom::WordPrefixes;
        static constexpr ExpressionAtom::Kind Linear = ExpressionAtom::Linear;
        // clang-format off
        static const Row rows[] = {
            {u"m", 1, length, Symbols, u"", Linear},
            {u"metre", 1, length, Words, u"m", Linear},
            {u"meter", 1, length, Words, u"m", Linear},
            {u"g", 1e-3L, D::of(D::Mass), Symbols, u"", Linear},
            {u"s", 1, timeDim, Symbols, u"", Linear},
            {u"second", 1, timeDim, Words, u"s", Linear},
            {u"min", 60, timeDim, Bare, u"", Linear},
            {u"h", hour, timeDim, Bare, u"", Linear},
            {u"hour", hour, timeDim, Bare, u"h", Linear},
            {u"mi", mile, length, Bare, u"", Linear},
            {u"ft", foot, length, Bare, u"", Linear},
            {u"lb", 0.45359237L, D::of(D::Mass), Bare, u"", Linear},
            {u"in", inch, length, Bare, u"", Linear},
            {u"nautical mile", nauticalMile, length, Bare, u"nmi", Linear},
            {u"lbf", poundForce, force, Bare, u"", Linear},
            {u"pound-force", poundForce, force, Bare, u"lbf", Linear},
            {u"N", 1, force, Symbols, u"", Linear},
            {u"J", 1, energy, Symbols, u"", Linear},
            {u"W", 1, power, Symbols, u"", Linear},
            {u"Pa", 1, D::make(-1, 1, -2), Symbols, u"", Linear},
            {u"V", 1, D::make(2, 1, -3, -1), Symbols, u"", Linear},
            {u"A", 1, D::of(D::Current), Symbols, u"", Linear},
            {u"ohm", 1, D::make(2, 1, -3, -2), Symbols | Words, u"\u03a9", Linear},
            {u"Hz", 1, D::of(D::Time, -1), Symbols, u"", Linear},
            {u"rpm", 1.0L / 60, D::of(D::Time, -1), Bare, u"", Linear},
            {u"K", 1, temperature, Symbols, u"", Linear},
            // A degree Fahrenheit inside a product is the size of the degree.
            {u"\u00b0F", 5.0L / 9, temperature, Bare, u"", Linear},
            {u"Btu", btu, energy, Bare, u"", Linear},
            {u"l", 1e-3L, D::of(D::Length, 3), Symbols, u"", Linear},
            {u"gal", gallon, D::of(D::Length, 3), Bare, u"", Linear},
            {u"rad", 1, D::of(D::Angle), Bare, u"", Linear},
            {u"\u00b0", pi / 180, D::of(D::Angle), Bare, u"", Linear},
            {u"bit", 1, D::of(D::Information), Symbols, u"", Linear},
            {u"B", 8, D::of(D::Information), Symbols, u"", Linear},
            {u"EUR", 1, D::of(D::Currency), Bare, u"", Linear},
            {u"dB", 1, Dimension(), Bare, u"", ExpressionAtom::NotLinear},
        };
        // clang-format on
        for (const Row &row : rows) {
            // The comparison is exact and case-sensitive: "s" is the second here, while "S"
            // matches no row and is left to the built-in atoms.
            if (name == QStringView(row.name)) {
                ExpressionAtom atom;
                atom.kind = row.kind;
                atom.factor = row.factor;
                atom.dimension = row.dimension;
                atom.flags = row.flags;
                atom.symbol = QString::fromUtf16(row.symbol);
                return atom;
            }
        }
        // No row matched. The default atom stands for "not found"; when the built-in atoms do not
        // know the name either, the tests expect UnknownAtom.
        return ExpressionAtom();
    }
    // The longest name in the table, "nautical mile", has two words. Adding a name of three words
    // means raising this number.
    int mostWords() const override { return 2; }
};

// Spells out a dimension for failure messages and leaves out zero exponents: energy reads "L2 M1
// T-2", and a pure number reads "1".
QString describe(const Dimension &d)
{
    // Indexed by Dimension::Base, so the order must follow that enumeration and there must be an
    // entry for each base. The theta is not ASCII, hence fromUtf8 below.
    static const char *const names[] = {"L", "M", "T", "I", "Θ", "N", "J", "bit", "angle", "cur"};
    QStringList parts;
    for (int i = 0; i < Dimension::BaseCount; ++i) {
        if (const int e = d.exponent(Dimension::Base(i)))
            parts << QString::fromUtf8(names[i]) + QString::number(e);
    }
    return parts.isEmpty() ? QStringLiteral("1") : parts.join(u' ');
}

// Parses with the test table first and the built-in atoms second.
UnitExpression parse(const QString &text)
{
    // Static objects are built once and destroyed in reverse order, so both sources outlive the
    // chained lookup made from them.
    static const TestLookup categories;
    static const BuiltinAtoms builtin;
    static const ChainedAtomLookup lookup(categories, builtin);
    return UnitExpression::parse(text, lookup);
}

// Relative comparison. An expected value of 0 is matched by 0 alone, and a NaN on either side
// makes the result false.
bool closeTo(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

} // namespace

class tst_UnitExpression : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes the slot with the same name plus _data as
    // its table, so the two must be renamed together.
    void dimensionArithmetic();
    void cycles_data();
    void cycles();
    void categories_data();
    void categories();
    void exactFactors_data();
    void exactFactors();
    void expressions_data();
    void expressions();
    void builtinAtoms_data();
    void builtinAtoms();
    void errors_data();
    void errors();
    void limits_data();
    void limits();
    void categoryNames_data();
    void categoryNames();
};

void tst_UnitExpression::dimensionArithmetic()
{
    // kg·m/s² built up from bases: the exponents of mass and length become 1, and dividing by time
    // squared gives -2 for time.
    const D newton = D::of(D::Mass) * D::of(D::Length) / D::of(D::Time).power(2);
    QCOMPARE(newton, force);
    QCOMPARE(newton * length, energy);
    QVERIFY(energy != force);
    QCOMPARE(energy / timeDim, power);
    // Equal exponents cancel to 0, which must equal a default-constructed Dimension, not merely
    // convert to it.
    QCOMPARE(length.power(3) / length.power(3), Dimension());
    QVERIFY((length / length).isDimensionless());
    // Angle is a base of its own here, unlike in the SI. This is what lets the code tell rad/s
    // from Hz at all; cycles() tests the bridge between them.
    QVERIFY(!D::of(D::Angle).isDimensionless());
    // The same dimension reached on two paths must hash alike, or a hash container would miss it.
    QCOMPARE(qHash(newton * length), qHash(energy));
    QVERIFY(qHash(energy) != qHash(force));
    // Each base quantity is its own: the hash tells every pair of bases apart.
    for (int i = 0; i < Dimension::BaseCount; ++i) {
        // Starting at i + 1 visits each pair of different bases once and never compares a base
        // with itself.
        for (int j = i + 1; j < Dimension::BaseCount; ++j) {
            QVERIFY(D::of(D::Base(i)) != D::of(D::Base(j)));
            QVERIFY(qHash(D::of(D::Base(i))) != qHash(D::of(D::Base(j))));
        }
    }
}

void tst_UnitExpression::cycles_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // How many times the source has to be divided by one turn of 2π rad to reach the target's
    // dimension. 0 means that no turn is involved, either because the dimensions agree already or
    // because they do not convert.
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("value"); // 1 from in to, where they convert

    // One turn is 2π rad, so 1 rad/s is 1/(2π), about 0.159 turns per second.
    QTest::newRow("rad/s in Hz") << "rad/s"
                                 << "Hz" << 1 << double(1 / (2 * pi));
    // The reverse direction multiplies by 2π, which is division by the power -1.
    QTest::newRow("Hz in rad/s") << "Hz"
                                 << "rad/s" << -1 << double(2 * pi);
    QTest::newRow("rad/s in rpm") << "rad/s"
                                  << "rpm" << 1 << double(60 / (2 * pi));
    // One turn per minute is 360° in 60 s, so 6°/s. In the code: (1/60) / (2π)^-1 / (π/180) = 6.
    QTest::newRow("rpm in °/s") << "rpm"
                                << "\u00b0/s" << -1 << 6.0;
    QTest::newRow("rad/min in Hz") << "rad/min"
                                   << "Hz" << 1 << double(1 / (120 * pi));
    // An angle that is not per time is no rate, so neither a length nor a plain number counts as
    // its target; the same holds for rad/m below.
    QTest::newRow("rad in m") << "rad"
                              << "m" << 0 << 0.0;
    QTest::newRow("rad in number") << "rad"
                                   << "m/m" << 0 << 0.0;
    QTest::newRow("rad/m in 1/m") << "rad/m"
                                  << "m^-1" << 0 << 0.0;
    // One turn accounts for a single power of angle. Taking it out of rad²/s would still leave an
    // angle, so there is no conversion.
    QTest::newRow("rad²/s in Hz") << "rad²/s"
                                  << "Hz" << 0 << 0.0;
    // Exponent 0 with equal dimensions: unlike the rows above it, this one goes on to the check of
    // the value.
    QTest::newRow("Hz in Hz") << "Hz"
                              << "s^-1" << 0 << 1.0;
}

void tst_UnitExpression::cycles()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, exponent);
    QFETCH(double, value);
    const UnitExpression a = parse(from);
    const UnitExpression b = parse(to);
    QVERIFY(a.isValid());
    QVERIFY(b.isValid());
    const int k = Dimension::cycleExponent(a.dimension, b.dimension);
    QCOMPARE(k, exponent);
    // A zero exponent with different dimensions means not convertible, so there is no value to
    // compare.
    if (k == 0 && a.dimension != b.dimension)
        return;
    // Taking k powers of angle out of the source must give the target's dimension exactly. For Hz
    // in rad/s, k is -1, and dividing by angle to the -1 adds the missing angle.
    QCOMPARE(a.dimension / D::of(D::Angle, k), b.dimension);
    // The factor of the source leads to SI, the power of 2π trades radians for turns, and the
    // factor of the target leads back out. As 2 * pi is long double, the rounding to double comes
    // last.
    const double converted = double(a.factor / std::pow(2 * pi, k) / b.factor);
    QVERIFY2(closeTo(converted, value, 1e-14), qPrintable(QString::number(converted, 'g', 17)));
}

void tst_UnitExpression::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("expression");
    // Multiplied by the expression's own factor this must give the category's siFactor. For
    // velocity, 3.6 km/h × (1000/3600) = 1 m/s.
    QTest::addColumn<double>("amount"); // the default unit in the expression's units

    QTest::newRow("length") << int(LengthCategory) << "m" << 1.0;
    QTest::newRow("area") << int(AreaCategory) << "m·m" << 1.0;
    // 1000 l × 1e-3 m³ = 1 m³, so the category counts in cubic metres.
    QTest::newRow("volume") << int(VolumeCategory) << "l" << 1000.0;
    QTest::newRow("temperature") << int(TemperatureCategory) << "K" << 1.0;
    QTest::newRow("velocity") << int(VelocityCategory) << "km/h" << 3.6;
    QTest::newRow("mass") << int(MassCategory) << "g" << 1000.0;
    QTest::newRow("pressure") << int(PressureCategory) << "N/m²" << 1.0;
    QTest::newRow("energy") << int(EnergyCategory) << "W·s" << 1.0;
    QTest::newRow("currency") << int(CurrencyCategory) << "EUR" << 1.0;
    QTest::newRow("power") << int(PowerCategory) << "J/s" << 1.0;
    QTest::newRow("timeDim") << int(TimeCategory) << "min" << 1 / 60.0;
    // l/100 km: 1e-3 m³ per 1e5 m.
    QTest::newRow("fuel efficiency") << int(FuelEfficiencyCategory) << "l/100 km" << 1.0;
    QTest::newRow("density") << int(DensityCategory) << "g/l" << 1.0;
    QTest::newRow("acceleration") << int(AccelerationCategory) << "m/s²" << 1.0;
    // The category counts in degrees: one degree is π/180 rad.
    QTest::newRow("angle") << int(AngleCategory) << "rad" << double(pi / 180);
    QTest::newRow("frequency") << int(FrequencyCategory) << "s⁻¹" << 1.0;
    QTest::newRow("force") << int(ForceCategory) << "kg·m/s²" << 1.0;
    QTest::newRow("thermal conductivity") << int(ThermalConductivityCategory) << "W/(m·K)" << 1.0;
    QTest::newRow("thermal flux") << int(ThermalFluxCategory) << "W/m²" << 1.0;
    QTest::newRow("thermal generation") << int(ThermalGenerationCategory) << "W/m³" << 1.0;
    QTest::newRow("voltage") << int(VoltageCategory) << "W/A" << 1.0;
    // "C" alone is not the coulomb in this lookup, as errors_data() requires, so categories()
    // parses "coulomb/s" in its place.
    QTest::newRow("electrical current") << int(ElectricalCurrentCategory) << "C/s" << 1.0;
    QTest::newRow("electrical resistance") << int(ElectricalResistanceCategory) << "V/A" << 1.0;
    // The darcy: 0.9869233 µm² (its conventional value).
    QTest::newRow("permeability") << int(PermeabilityCategory) << "µm²" << 0.9869233;
    // The category counts in bytes: 8 bits make one.
    QTest::newRow("binary data") << int(BinaryDataCategory) << "bit" << 8.0;
}

void tst_UnitExpression::categories()
{
    QFETCH(int, category);
    QFETCH(QString, expression);
    QFETCH(double, amount);
    // "C/s": the coulomb is built in.
    const UnitExpression e
        = parse(expression == QLatin1String("C/s") ? QStringLiteral("coulomb/s") : expression);
    // Checked first because a failed parse leaves a dimensionless result, which would show up
    // below as a misleading dimension mismatch.
    QVERIFY(e.isValid());
    const CategoryDimension &row = categoryDimension(category);
    // The dimension comes before the factor: two factors can be compared only when they measure
    // the same quantity. On failure the message shows the category's dimension.
    QVERIFY2(row.dimension == e.dimension, qPrintable(describe(row.dimension)));
    QVERIFY2(closeTo(row.siFactor, amount * e.factor, 1e-15),
             qPrintable(QString::number(row.siFactor, 'g', 17)));
}

void tst_UnitExpression::exactFactors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");

    // NIST SP 811: 1 mi/h = 0.44704 m/s exactly, 1 ft·lbf = 1.3558179483314004 N·m
    // (0.3048 × 4.4482216152605), 1 km/h = 1/3.6 m/s.
    QTest::newRow("mi/h") << "mi/h" << 0.44704;
    // This row and the next hold the same product in both orders, so the order of the operands
    // must not change the factor.
    QTest::newRow("lbf·ft") << "lbf·ft" << 1.3558179483314004;
    QTest::newRow("ft·lbf") << "ft·lbf" << 1.3558179483314004;
    QTest::newRow("km/h") << "km/h" << 1 / 3.6;
    QTest::newRow("ft²") << "ft²" << 0.09290304;
    QTest::newRow("ft³") << "ft³" << 0.028316846592;
    QTest::newRow("in³") << "in³" << 1.6387064e-5;
    // 3.785411784e-3 m³ / 60 s = 6.30901964e-5 m³/s.
    QTest::newRow("gal/min") << "gal/min" << 6.30901964e-5;
    // 0.45359237 kg / 0.028316846592 m³, the cube of 0.3048 m.
    QTest::newRow("lb/ft³") << "lb/ft³" << 16.018463373960138;
    // The name of two words has to be read as one atom before the slash: 1852 m / 3600 s.
    QTest::newRow("nautical mile/h") << "nautical mile/h" << 0.5144444444444445;
}

void tst_UnitExpression::exactFactors()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    const UnitExpression e = parse(text);
    QVERIFY(e.isValid());
    // The double nearest the exact value, not a neighbour.
    QCOMPARE(e.factor, factor);
}

void tst_UnitExpression::expressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<Dimension>("dimension");
    // The normalized spelling: a raised dot for products, superscripts for powers, one slash at
    // most, and parentheses when several factors follow it.
    QTest::addColumn<QString>("symbol");

    const D density = D::make(-3, 1, 0);
    const D transmittance = D::make(0, 1, -3) / temperature;
    const D acceleration = D::make(1, 0, -2);

    QTest::newRow("N·m") << "N·m" << 1.0 << energy << "N·m";
    // U+22C5, the dot operator, which looks like the middle dot of the row above but is another
    // character. All spellings of the product in these rows must come out with the middle dot.
    QTest::newRow("N⋅m") << "N\u22c5m" << 1.0 << energy << "N·m";
    QTest::newRow("N*m") << "N*m" << 1.0 << energy << "N·m";
    QTest::newRow("N×m") << "N×m" << 1.0 << energy << "N·m";
    // A hyphen between two unit names multiplies. Before a digit it is a minus sign instead: "kg
    // m-3" below is kg/m³.
    QTest::newRow("N-m") << "N-m" << 1.0 << energy << "N·m";
    QTest::newRow("N m") << "N m" << 1.0 << energy << "N·m";
    QTest::newRow("kW-h") << "kW-h" << 3.6e6 << energy << "kW·h";
    QTest::newRow("kW h") << "kW h" << 3.6e6 << energy << "kW·h";
    // The hyphen in "pound-force" belongs to the name and the next one is a product, so the
    // longest known name has to win over a split at the first hyphen.
    QTest::newRow("pound-force-ft") << "pound-force-ft" << 1.3558179483314004 << energy << "lbf·ft";
    QTest::newRow("ft pound-force") << "ft pound-force" << 1.3558179483314004 << energy << "ft·lbf";
    QTest::newRow("lbf·in") << "lbf·in" << 0.1129848290276167 << energy << "lbf·in";
    QTest::newRow("kg/m³") << "kg/m³" << 1.0 << density << "kg/m³";
    QTest::newRow("kg/m^3") << "kg/m^3" << 1.0 << density << "kg/m³";
    QTest::newRow("kg/m**3") << "kg/m**3" << 1.0 << density << "kg/m³";
    QTest::newRow("kg/m^(3)") << "kg/m^(3)" << 1.0 << density << "kg/m³";
    // Digits glued to a unit are its power, with no sign between them.
    QTest::newRow("kg/m3") << "kg/m3" << 1.0 << density << "kg/m³";
    // A negative power after another unit moves below the slash in the symbol, so this and "kg/m³"
    // give one spelling.
    QTest::newRow("kg m^-3") << "kg m^-3" << 1.0 << density << "kg/m³";
    QTest::newRow("kg·m⁻³") << "kg·m⁻³" << 1.0 << density << "kg/m³";
    QTest::newRow("kg m-3") << "kg m-3" << 1.0 << density << "kg/m³";
    QTest::newRow("kg per cubic metre") << "kg per cubic metre" << 1.0 << density << "kg/m³";
    QTest::newRow("g/cm³") << "g/cm³" << 1000.0 << density << "g/cm³";
    QTest::newRow("m/s²") << "m/s²" << 1.0 << acceleration << "m/s²";
    // Division runs from left to right: (m/s)/s, with both seconds merged into s².
    QTest::newRow("m/s/s") << "m/s/s" << 1.0 << acceleration << "m/s²";
    QTest::newRow("m s-2") << "m s-2" << 1.0 << acceleration << "m/s²";
    // "squared" binds to the unit just before it, not to the whole quotient, which would give
    // m²/s² as in "(m/s)^2".
    QTest::newRow("m/s squared") << "m/s squared" << 1.0 << acceleration << "m/s²";
    QTest::newRow("W/(m²·K)") << "W/(m²·K)" << 1.0 << transmittance << "W/(m²·K)";
    // Two divisions in a row both end up below the slash, in parentheses. The product in "W/m²·K"
    // further down differs: there K is multiplied after the division and stays above.
    QTest::newRow("W/m²/K") << "W/m²/K" << 1.0 << transmittance << "W/(m²·K)";
    QTest::newRow("W/m2K") << "W/(m2 K)" << 1.0 << transmittance << "W/(m²·K)";
    QTest::newRow("W/m²·K is W·K/m²")
        << "W/m²·K" << 1.0 << D::make(0, 1, -3) * temperature << "W·K/m²";
    // NIST SP 811: 1 Btu_IT/(h·ft²·°F) = 5.678263 W/(m²·K).
    QTest::newRow("Btu/(h·ft²·°F)")
        << "Btu/(h·ft²·°F)" << 5.678263 << transmittance << "Btu/(h·ft²·°F)";
    QTest::newRow("kilometre per hour") << "kilometre per hour" << 1 / 3.6 << velocity << "km/h";
    QTest::newRow("metres per second") << "metre per second" << 1.0 << velocity << "m/s";
    // A number after the slash takes the unit behind it along: 3.6e6 J / (100 × 1000 m) = 36 N.
    // Read strictly from left to right, km would land above the slash and give 3.6e7.
    QTest::newRow("kWh/100 km") << "kWh/100 km" << 36.0 << force << "kWh/(100 km)";
    // 1e-3 m³ / 1e5 m = 1e-8 m², so consumption per distance has the dimension of an area.
    QTest::newRow("l/100 km") << "l/100 km" << 1e-8 << D::of(D::Length, 2) << "l/(100 km)";
    // "sq", "square" and "cu" stand before the unit and "squared" and "cubed" after it, with the
    // same result.
    QTest::newRow("sq ft") << "sq ft" << 0.09290304 << D::of(D::Length, 2) << "ft²";
    QTest::newRow("square ft") << "square ft" << 0.09290304 << D::of(D::Length, 2) << "ft²";
    QTest::newRow("ft squared") << "ft squared" << 0.09290304 << D::of(D::Length, 2) << "ft²";
    QTest::newRow("cu ft") << "cu ft" << 0.028316846592 << D::of(D::Length, 3) << "ft³";
    QTest::newRow("ft cubed") << "ft cubed" << 0.028316846592 << D::of(D::Length, 3) << "ft³";
    QTest::newRow("nested") << "((kg)·(m/(s·(s))))" << 1.0 << force << "kg·m/s²";
    // A power on a group reaches each unit inside: the exponent of s goes from -1 to -2.
    QTest::newRow("(m/s)^2") << "(m/s)^2" << 1.0 << D::make(2, 0, -2) << "m²/s²";
    QTest::newRow("m·m") << "m·m" << 1.0 << D::of(D::Length, 2) << "m²";
    // The atoms cancel, and the result is a valid dimensionless expression, not an error.
    QTest::newRow("m/m") << "m/m" << 1.0 << Dimension() << "";
    // With nothing above the slash the negative power is kept. The next row has the same factor
    // and dimension, but its written 1 stays in the symbol.
    QTest::newRow("s⁻¹") << "s⁻¹" << 1.0 << D::of(D::Time, -1) << "s⁻¹";
    QTest::newRow("1/s") << "1/s" << 1.0 << D::of(D::Time, -1) << "1/s";
    // The power 0 removes the unit from both the dimension and the symbol.
    QTest::newRow("m^0") << "m^0·s" << 1.0 << timeDim << "s";
    QTest::newRow("spaces") << "  kg  /  m ^ 3 " << 1.0 << density << "kg/m³";
    QTest::newRow("kohm") << "kohm" << 1000.0 << D::make(2, 1, -3, -2) << "k\u03a9";
    QTest::newRow("kiloohm") << "kiloohm" << 1000.0 << D::make(2, 1, -3, -2) << "k\u03a9";
    QTest::newRow("Mbit/s") << "Mbit/s" << 1e6 << D::of(D::Information) / timeDim << "Mbit/s";
    // The prefix and the byte multiply: 1e6 × 8 bit = 8e6 bit.
    QTest::newRow("MB/s") << "MB/s" << 8e6 << D::of(D::Information) / timeDim << "MB/s";
    QTest::newRow("EUR/l") << "EUR/l" << 1000.0 << D::of(D::Currency) / D::of(D::Length, 3)
                           << "EUR/l";
    QTest::newRow("nautical mile") << "nautical mile" << nauticalMile << length << "nmi";
    // "min" is the minute, not milli-inch; "nm" the nanometre, "Nm" the newton metre.
    QTest::newRow("min") << "min" << 60.0 << timeDim << "min";
    QTest::newRow("nm") << "nm" << 1e-9 << length << "nm";
    // TestLookup has no row named Nm, and the expected symbol stays glued instead of turning into
    // N·m.
    QTest::newRow("Nm") << "Nm" << 1.0 << energy << "Nm";
    QTest::newRow("kNm") << "kNm" << 1000.0 << energy << "kNm";
}

void tst_UnitExpression::expressions()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    QFETCH(Dimension, dimension);
    QFETCH(QString, symbol);
    const UnitExpression e = parse(text);
    QVERIFY2(e.isValid(), qPrintable(QString::number(e.error) + u' ' + e.errorText));
    // The tolerance is this wide because some expected values are published to seven digits:
    // 5.678263 for the Btu row is about 6e-8 off the computed value.
    QVERIFY2(closeTo(e.factor, factor, 1e-7), qPrintable(QString::number(e.factor, 'g', 17)));
    QVERIFY2(e.dimension == dimension, qPrintable(describe(e.dimension)));
    QCOMPARE(e.symbol, symbol);
}

void tst_UnitExpression::builtinAtoms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<QString>("symbol");

    const D coulomb = D::make(0, 0, 1, 1);
    const D candela = D::of(D::Luminosity);
    // The solid angle is the square of the plane angle, so lumen and lux carry angle to the power
    // 2 and differ in dimension from the candela and cd/m².
    const D steradian = D::of(D::Angle, 2);
    const D pascal = D::make(-1, 1, -2);
    const D bitRate = D::of(D::Information) / timeDim;
    const D mole = D::of(D::Amount);

    // Without a prefix the symbol stays the word, since "C" alone is not read as the coulomb. With
    // a prefix there is no such doubt, and "millicoulomb" shortens to mC.
    QTest::newRow("coulomb") << "coulomb" << 1.0 << coulomb << "coulomb";
    QTest::newRow("nC") << "nC" << 1e-9 << coulomb << "nC";
    QTest::newRow("millicoulomb") << "millicoulomb" << 1e-3 << coulomb << "mC";
    // Same factor and dimension as the coulomb, yet the symbol keeps the units as written and is
    // not replaced by a derived one.
    QTest::newRow("A·s") << "A·s" << 1.0 << coulomb << "A·s";
    // The farad is C/V.
    QTest::newRow("µF") << "µF" << 1e-6 << D::make(0, 0, 1, 1) / D::make(2, 1, -3, -1) << "µF";
    // The exponents of C/V written out: (0, 0, 1, 1) - (2, 1, -3, -1) = (-2, -1, 4, 2). The Greek
    // mu, U+03BC, and the plain u must both come out as the micro sign.
    QTest::newRow("μF (Greek mu)") << "\u03bcF" << 1e-6 << D::make(-2, -1, 4, 2) << "µF";
    QTest::newRow("uF") << "uF" << 1e-6 << D::make(-2, -1, 4, 2) << "µF";
    QTest::newRow("microfarad") << "microfarad" << 1e-6 << D::make(-2, -1, 4, 2) << "µF";
    QTest::newRow("pF") << "pF" << 1e-12 << D::make(-2, -1, 4, 2) << "pF";
    // The henry is Wb/A, the weber V·s, the tesla Wb/m².
    QTest::newRow("mH") << "mH" << 1e-3 << D::make(2, 1, -2, -2) << "mH";
    QTest::newRow("Wb") << "Wb" << 1.0 << D::make(2, 1, -3, -1) * timeDim << "Wb";
    QTest::newRow("mT") << "mT" << 1e-3 << D::make(2, 1, -2, -1) / D::of(D::Length, 2) << "mT";
    QTest::newRow("S") << "S" << 1.0 << D::make(-2, -1, 3, 2) << "S";
    QTest::newRow("mS") << "mS" << 1e-3 << D::make(-2, -1, 3, 2) << "mS";
    // The gray and sievert are J/kg, the becquerel 1/s.
    QTest::newRow("mGy") << "mGy" << 1e-3 << energy / D::of(D::Mass) << "mGy";
    // A prefixed built-in atom divided by an atom of the test table: both sources serve one
    // expression.
    QTest::newRow("µSv/h") << "µSv/h" << 1e-6 / hour << energy / D::of(D::Mass) / timeDim
                           << "µSv/h";
    QTest::newRow("kBq") << "kBq" << 1e3 << D::of(D::Time, -1) << "kBq";
    QTest::newRow("cd") << "cd" << 1.0 << candela << "cd";
    QTest::newRow("lm") << "lm" << 1.0 << candela * steradian << "lm";
    QTest::newRow("lx") << "lx" << 1.0 << candela * steradian / D::of(D::Length, 2) << "lx";
    QTest::newRow("lm/m²") << "lm/m²" << 1.0 << candela * steradian / D::of(D::Length, 2)
                           << "lm/m²";
    QTest::newRow("sr") << "sr" << 1.0 << steradian << "sr";
    // The two thousandths cancel: 1e-3 mol / 1e-3 m³ = 1.
    QTest::newRow("mmol/l") << "mmol/l" << 1.0 << mole / D::of(D::Length, 3) << "mmol/l";
    QTest::newRow("kat") << "kat" << 1.0 << mole / timeDim << "kat";
    // 1 W·h = 3600 J.
    QTest::newRow("Wh") << "Wh" << 3600.0 << energy << "Wh";
    QTest::newRow("kWh") << "kWh" << 3.6e6 << energy << "kWh";
    QTest::newRow("MWh") << "MWh" << 3.6e9 << energy << "MWh";
    QTest::newRow("GWh") << "GWh" << 3.6e12 << energy << "GWh";
    QTest::newRow("TWh") << "TWh" << 3.6e15 << energy << "TWh";
    QTest::newRow("Ah") << "Ah" << 3600.0 << coulomb << "Ah";
    // 1e-3 × 3600 A·s = 3.6 C.
    QTest::newRow("mAh") << "mAh" << 3.6 << coulomb << "mAh";
    QTest::newRow("VA") << "VA" << 1.0 << power << "VA";
    QTest::newRow("kVA") << "kVA" << 1000.0 << power << "kVA";
    // International Table calorie, 4.1868 J exactly; the food Calorie is 1 kcal.
    QTest::newRow("cal") << "cal" << 4.1868 << energy << "cal";
    QTest::newRow("Cal") << "Cal" << 4186.8 << energy << "Cal";
    QTest::newRow("kcal/h") << "Cal/h" << 4186.8 / hour << power << "Cal/h";
    // Conventional water columns: g₀ = 9.80665 m/s² over 1000 kg/m³.
    QTest::newRow("cmH2O") << "cmH2O" << 98.0665 << pascal << "cmH2O";
    QTest::newRow("mmH2O") << "mmH2O" << 9.80665 << pascal << "mmH2O";
    // 25.4 mm × 9.80665 Pa per mm.
    QTest::newRow("inH2O") << "inH2O" << 249.08891 << pascal << "inH2O";
    QTest::newRow("bps") << "bps" << 1.0 << bitRate << "bps";
    QTest::newRow("kbps") << "kbps" << 1e3 << bitRate << "kbps";
    QTest::newRow("Mbps") << "Mbps" << 1e6 << bitRate << "Mbps";
    QTest::newRow("Gbps") << "Gbps" << 1e9 << bitRate << "Gbps";
    QTest::newRow("cc") << "cc" << 1e-6 << D::of(D::Length, 3) << "cc";
}

void tst_UnitExpression::builtinAtoms()
{
    // Runs the same checks on the current row of builtinAtoms_data(). QFETCH finds columns by
    // name, so both tables must keep the same column names and types.
    expressions();
}

void tst_UnitExpression::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitExpression::Error>("error");
    QTest::addColumn<QString>("errorText");
    // Index into the text where the offending part begins, or -1 when no single place is to blame.
    QTest::addColumn<int>("position");

    using E = UnitExpression;
    QTest::newRow("empty") << "" << E::Empty << "" << -1;
    QTest::newRow("spaces") << "   " << E::Empty << "" << -1;
    QTest::newRow("unknown first") << "foo·m" << E::UnknownAtom << "foo" << 0;
    // The digits and the x belong to one name, so the whole "mm3x" is reported, not "mm" with a
    // power and a stray x.
    QTest::newRow("unknown later") << "kg/mm3x" << E::UnknownAtom << "mm3x" << 3;
    QTest::newRow("H2O alone") << "H2O" << E::UnknownAtom << "H2O" << 0;
    // Alone, C and F are the temperatures, which this lookup does not hold.
    QTest::newRow("bare C") << "C·m" << E::UnknownAtom << "C" << 0;
    QTest::newRow("bare F") << "F" << E::UnknownAtom << "F" << 0;
    // A prefix goes with a unit that takes one only.
    QTest::newRow("kmi") << "kmi" << E::UnknownAtom << "kmi" << 0;
    // Prefixes do not stack: kWh is already prefixed.
    QTest::newRow("kWh prefixed") << "kkWh" << E::UnknownAtom << "kkWh" << 0;
    QTest::newRow("word prefix on symbol") << "kilom" << E::UnknownAtom << "kilom" << 0;
    QTest::newRow("not linear") << "dB/m" << E::NotLinearAtom << "dB" << 0;
    QTest::newRow("half power") << "m^0.5" << E::NonIntegerExponent << "0.5" << 2;
    // The position is that of the number, past the opening parenthesis, and the text leaves the
    // parenthesis out.
    QTest::newRow("half power in parentheses") << "m^(2.5)" << E::NonIntegerExponent << "2.5" << 3;
    QTest::newRow("decimal comma") << "s**1,5" << E::NonIntegerExponent << "1,5" << 3;
    QTest::newRow("glued fraction") << "m-1.5" << E::NonIntegerExponent << "1.5" << 2;
    // An operator with nothing behind it is blamed itself. With two in a row, as in "m//s", the
    // second is blamed.
    QTest::newRow("trailing operator") << "m/" << E::Syntax << "/" << 1;
    QTest::newRow("leading operator") << "·m" << E::Syntax << "·" << 0;
    QTest::newRow("double operator") << "m//s" << E::Syntax << "/" << 2;
    // An unclosed group points back to its opening parenthesis, not to the end of the text.
    QTest::newRow("open") << "(m/s" << E::Syntax << "(" << 0;
    QTest::newRow("close") << "m/s)" << E::Syntax << ")" << 3;
    QTest::newRow("empty parentheses") << "m/()" << E::Syntax << ")" << 3;
    // What is missing would stand at the end, so the position equals the length of the text. The
    // same goes for "square" alone, at 6.
    QTest::newRow("power without digits") << "m^" << E::Syntax << "" << 2;
    QTest::newRow("power without operand") << "^2" << E::Syntax << "^" << 0;
    QTest::newRow("square alone") << "square" << E::Syntax << "" << 6;
    // The largest power is 32. "(Ym)^32" below just passes this limit and fails for its size
    // instead.
    QTest::newRow("power too high") << "m^33" << E::ExponentOutOfRange << "33" << 2;
    // Each power is within the limit, but their product is 8 × 5 = 40. The outer power is blamed.
    QTest::newRow("merged power too high") << "(m^8)^5" << E::ExponentOutOfRange << "^5" << 5;
    // The same atom's powers add up past the limit.
    QTest::newRow("sum of powers too high") << "m^20·s/m^-20" << E::ExponentOutOfRange << "m" << 0;
    QTest::newRow("superscript too high") << "m³³" << E::ExponentOutOfRange << "³³" << 1;
    // 1e24 to the power 32 is 1e768, far beyond the largest double of about 1.8e308, so an error
    // is expected rather than an infinite factor.
    QTest::newRow("factor overflows") << "(Ym)^32" << E::FactorOutOfRange << "(Ym)^32" << -1;
}

void tst_UnitExpression::errors()
{
    QFETCH(QString, text);
    QFETCH(UnitExpression::Error, error);
    QFETCH(QString, errorText);
    QFETCH(int, position);
    const UnitExpression e = parse(text);
    // The error code is compared first, so a failure names the wrong code before any detail of
    // text or position.
    QCOMPARE(e.error, error);
    QVERIFY(!e.isValid());
    QCOMPARE(e.errorText, errorText);
    QCOMPARE(e.errorPosition, position);
    // An error carries no unit.
    QVERIFY(e.terms.isEmpty());
    QVERIFY(e.symbol.isEmpty());
    QVERIFY(e.dimension.isDimensionless());
}

void tst_UnitExpression::limits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitExpression::Error>("error");
    QTest::addColumn<int>("position");

    using E = UnitExpression;
    // The middle dot takes two bytes in UTF-8 but one QChar in the result, so positions below
    // count two per "m·".
    auto repeat = [](const char *part, int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QString::fromUtf8(part);
        return text;
    };
    QTest::newRow("16 atoms") << repeat("m·", 15) + u'm' << E::NoError << -1;
    // 16 times two characters come before the 17th atom, so it starts at index 32.
    QTest::newRow("17 atoms") << repeat("m·", 16) + u'm' << E::TooManyAtoms << 32;
    // Plain numbers use up the same allowance as units: the m is the 17th atom after 16 twos.
    QTest::newRow("numbers count") << repeat("2·", 16) + u'm' << E::TooManyAtoms << 32;
    // Refused at the 17th atom, whatever follows.
    QTest::newRow("long product") << repeat("m·", 100000) << E::TooManyAtoms << 32;
    QTest::newRow("depth 8") << repeat("(", 8) + u'm' + repeat(")", 8) << E::NoError << -1;
    // The ninth parenthesis, at index 8, is the first one too many.
    QTest::newRow("depth 9") << repeat("(", 9) + u'm' + repeat(")", 9) << E::TooDeep << 8;
    // The depth limit must strike before the missing closing parentheses are noticed, which would
    // be a syntax error. It also keeps nesting from growing with the input.
    QTest::newRow("deep input") << repeat("(", 100000) << E::TooDeep << 8;
    QTest::newRow("long name") << repeat("x", 100000) << E::UnknownAtom << 0;
}

void tst_UnitExpression::limits()
{
    QFETCH(QString, text);
    QFETCH(UnitExpression::Error, error);
    QFETCH(int, position);
    const UnitExpression e = parse(text);
    QCOMPARE(e.error, error);
    QCOMPARE(e.errorPosition, position);
    // The accepted rows are 16 metres multiplied, with exponent 16, or one metre in parentheses,
    // with exponent 16 - 15 = 1. A leading parenthesis tells them apart.
    if (error == UnitExpression::NoError)
        QCOMPARE(e.dimension, D::of(D::Length, 16 - 15 * int(text.startsWith(u'('))));
}

void tst_UnitExpression::categoryNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    // Relative, with 0 choosing QCOMPARE instead. BTU/h gets 3e-9 because the nine-digit
    // 1055.05585 is about 2.5e-9 below the full value, and the Btu/(h·ft²·°F) row gets 1e-7 for
    // its seven-digit reference.
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<QString>("symbol");

    const D density = D::make(-3, 1, 0);
    const D conductivity = D::make(1, 1, -3) / temperature;
    const D transmittance = D::make(0, 1, -3) / temperature;
    const D volumeFlow = D::of(D::Length, 3) / timeDim;

    // NIST SP 811 and the SI brochure, as in the tables above.
    QTest::newRow("mi/h") << "mi/h" << 0.44704 << 0.0 << velocity << "mi/h";
    QTest::newRow("lbf·ft") << "lbf·ft" << 1.3558179483314004 << 0.0 << energy << "lbf·ft";
    QTest::newRow("km/h") << "km/h" << 1 / 3.6 << 1e-15 << velocity << "km/h";
    QTest::newRow("kilometre per hour")
        << "kilometre per hour" << 1 / 3.6 << 1e-15 << velocity << "km/h";
    QTest::newRow("Btu/(h·ft²·°F)")
        << "Btu/(h·ft²·°F)" << 5.678263 << 1e-7 << transmittance << "BTU/(h·ft²·°F)";
    // A temperature scale inside a product is its degree.
    QTest::newRow("W/(m·°C)") << "W/(m·°C)" << 1.0 << 1e-15 << conductivity << "W/(m·°C)";
    // With the test table a bare C is an unknown atom. The real categories know it as a
    // temperature, so the same text parses here and comes out as °C.
    QTest::newRow("C alone in a product is the degree Celsius")
        << "C·m" << 1.0 << 1e-15 << temperature * length << "°C·m";
    QTest::newRow("kohm") << "kohm" << 1000.0 << 1e-15 << D::make(2, 1, -3, -2) << "k\u03a9";
    QTest::newRow("g/cm³") << "g/cm³" << 1000.0 << 1e-15 << density << "g/cm³";
    // 1e-6 kg / 1e-4 m³ = 0.01 kg/m³. The capital L is accepted but comes back as the small l.
    QTest::newRow("mg/dL") << "mg/dL" << 0.01 << 1e-15 << density << "mg/dl";
    QTest::newRow("L/min") << "L/min" << 1e-3 / 60 << 1e-15 << volumeFlow << "l/min";
    // US gallon: 231 in³.
    QTest::newRow("gal/min") << "gal/min" << 6.30901964e-5 << 1e-15 << volumeFlow << "gal/min";
    // BTU_IT/h = 1055.05585262 J / 3600 s; kcal_IT/h = 4186.8 J / 3600 s = 1.163 W.
    // The energy category keeps the Btu to nine digits, 1055.05585 J.
    QTest::newRow("BTU/h") << "BTU/h" << btu / hour << 3e-9 << power << "BTU/h";
    // 4186.8 J / 3600 s = 1.163 W exactly.
    QTest::newRow("kcal/h") << "kcal/h" << 1.163 << 1e-15 << power << "kcal/h";
    QTest::newRow("kWh/100 km") << "kWh/100 km" << 36.0 << 1e-15 << force << "kWh/(100 km)";
    QTest::newRow("nC") << "nC" << 1e-9 << 1e-15 << D::make(0, 0, 1, 1) << "nC";
    QTest::newRow("µF") << "µF" << 1e-6 << 1e-15 << D::make(-2, -1, 4, 2) << "µF";
    QTest::newRow("Nm") << "Nm" << 1.0 << 0.0 << energy << "Nm";
    QTest::newRow("pound-force inch")
        << "pound-force-in" << 0.1129848290276167 << 1e-15 << energy << "lbf·in";
    // The plural of a name of two words is accepted and still shortens to the symbol nmi.
    QTest::newRow("nautical miles per hour")
        << "nautical miles per hour" << 1852 / 3600.0 << 1e-15 << velocity << "nmi/h";
    QTest::newRow("cmH2O") << "cmH2O" << 98.0665 << 0.0 << D::make(-1, 1, -2) << "cmH2O";
    // 1 rad/s against 1 Hz: both rates, one angle apart.
    QTest::newRow("rad/s") << "rad/s" << 1.0 << 1e-15 << D::of(D::Angle) / timeDim << "rad/s";
    QTest::newRow("Hz") << "Hz" << 1.0 << 0.0 << D::of(D::Time, -1) << "Hz";
}

void tst_UnitExpression::categoryNames()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    QFETCH(double, tolerance);
    QFETCH(Dimension, dimension);
    QFETCH(QString, symbol);
    // The real category data replaces TestLookup here, so a failure in this test alone points to
    // the names or factors of the categories rather than to the parser.
    static const ConverterCategories categories(ConverterCategories::Mode::Generated);
    static const CategoryAtoms atoms(categories);
    static const BuiltinAtoms builtin;
    // As in parse(), the categories come first and the built-in atoms second, and static storage
    // keeps both alive as long as the chain.
    static const ChainedAtomLookup lookup(atoms, builtin);
    const UnitExpression e = UnitExpression::parse(text, lookup);
    QVERIFY2(e.isValid(), qPrintable(QString::number(e.error) + u' ' + e.errorText));
    if (tolerance == 0)
        QCOMPARE(e.factor, factor);
    else
        QVERIFY2(closeTo(e.factor, factor, tolerance),
                 qPrintable(QString::number(e.factor, 'g', 17)));
    QVERIFY2(e.dimension == dimension, qPrintable(describe(e.dimension)));
    QCOMPARE(e.symbol, symbol);
}

// Supplies a main() that creates no application object, so nothing in these tests may depend on
// one. The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(tst_UnitExpression)
#include "tst_unitexpression.moc"
