/*
 * Exercises the converter from lookup to conversion: categories and units found by id and by name,
 * values converted by name, id or unit, and converters copied, moved, swapped, hashed and printed.
 * Most lookups and the conversions are table driven: a _data slot fills rows and the slot of the
 * same name runs once for each row. The tests share one const converter and build their own where
 * they move or swap one, or need a second to compare with. Equality of handles and identity of the
 * category behind them are separate questions here, so the ownership tests compare private
 * pointers instead of using ==.
 */
#include "catalogue_p.h"
#include "converter.h"
#include "query.h"
#include "unit_p.h"
#include "unitcategory_p.h"

#include <QDebug>
#include <QSet>
#include <QTest>

#include <iterator>
#include <unordered_set>

using namespace Quantaro;

// Qt Test runs the private slots in declaration order and pairs each test with its table by the
// _data suffix, so renaming one means renaming the other.
class tst_Converter : public QObject
{
    Q_OBJECT

private slots:
    void categories();
    void categoryById_data();
    void categoryById();
    void categoryByName_data();
    void categoryByName();
    void unitByName_data();
    void unitByName();
    void sharedSynonymsResolveByRule();
    void categoryLookupKeepsItsOwnUnit();
    void unitById_data();
    void unitById();
    void convert_data();
    void convert();
    void copies();
    void swaps_data();
    void swaps();
    void hashesAndDebugStreams();
    void symbolsTypeBack();

private:
    // Built once with the test object and alive through all its tests, so units taken from it keep
    // their category. Being const, it cannot be moved from or swapped by one test to the surprise
    // of the next.
    const Converter m_converter;
};

void tst_Converter::categories()
{
    // Every category of the registry, once, in CategoryId order.
    const QList<UnitCategory> categories = m_converter.categories();
    // The size goes first because a failed QCOMPARE leaves the function: a list longer than the
    // registry never gets to index past the end of the entries.
    QCOMPARE(categories.size(), int(std::size(Catalogue::entries)));
    for (int i = 0; i < categories.size(); ++i)
        QCOMPARE(categories.at(i).id(), Catalogue::entries[i].id);
}

void tst_Converter::categoryById_data()
{
    // Ids travel as plain int so that rows can hold numbers that are no CategoryId, such as 25 or
    // -1000; categoryById() casts them just before the call.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("energy") << int(EnergyCategory) << true;
    QTest::newRow("permeability") << int(PermeabilityCategory) << true;
    QTest::newRow("temperature") << int(TemperatureCategory) << true;
    QTest::newRow("power") << int(PowerCategory) << true;
    QTest::newRow("binary data") << int(BinaryDataCategory) << true;
    QTest::newRow("length") << int(LengthCategory) << true;
    QTest::newRow("volume") << int(VolumeCategory) << true;
    QTest::newRow("currency") << int(CurrencyCategory) << true;
    QTest::newRow("InvalidCategory") << int(InvalidCategory) << false;
    QTest::newRow("past the last") << 25 << false;
    QTest::newRow("negative") << -1000 << false;
}

void tst_Converter::categoryById()
{
    QFETCH(int, id);
    QFETCH(bool, found);
    const UnitCategory category = m_converter.category(CategoryId(id));
    QCOMPARE(!category.isNull(), found);
    // A failed lookup must not echo the id it was given: asked for 25, the null category answers
    // InvalidCategory.
    QCOMPARE(int(category.id()), found ? id : int(InvalidCategory));
}

void tst_Converter::categoryByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("Energy") << QStringLiteral("Energy") << int(EnergyCategory);
    // Names are the ones the categories carry, not their enumerators: "Speed" finds
    // VelocityCategory, while "Velocity" further down finds nothing.
    QTest::newRow("Speed") << QStringLiteral("Speed") << int(VelocityCategory);
    QTest::newRow("ElectricalCurrent")
        << QStringLiteral("ElectricalCurrent") << int(ElectricalCurrentCategory);
    QTest::newRow("Resistance") << QStringLiteral("Resistance")
                                << int(ElectricalResistanceCategory);
    // Case is ignored in category names, unlike in unit names, where "KCAL" does not find the
    // kilocalorie.
    QTest::newRow("other case") << QStringLiteral("thermal flux density")
                                << int(ThermalFluxCategory);
    QTest::newRow("namespace name") << QStringLiteral("Velocity") << int(InvalidCategory);
    QTest::newRow("unknown") << QStringLiteral("Happiness") << int(InvalidCategory);
    QTest::newRow("null") << QString() << int(InvalidCategory);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidCategory);
}

void tst_Converter::categoryByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    // No separate "found" column is needed, as a miss returns a null category whose id is
    // InvalidCategory.
    QCOMPARE(int(m_converter.category(name).id()), expected);
}

void tst_Converter::unitByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("unit");
    // The category is expected on its own because categoryForUnit() is a second way in by name and
    // must settle shared names just as unit() does.
    QTest::addColumn<int>("category");
    QTest::newRow("kcal") << QStringLiteral("kcal") << int(Kilocalorie) << int(EnergyCategory);
    QTest::newRow("km/h") << QStringLiteral("km/h") << int(KilometerPerHour)
                          << int(VelocityCategory);
    // Several spellings may lead to one unit: "kph" and "km/h" both give KilometerPerHour.
    QTest::newRow("kph") << QStringLiteral("kph") << int(KilometerPerHour) << int(VelocityCategory);
    // The millisecond's symbol beats the meter per second's spelling without a slash.
    QTest::newRow("ms") << QStringLiteral("ms") << int(Millisecond) << int(TimeCategory);
    QTest::newRow("m/s") << QStringLiteral("m/s") << int(MeterPerSecond) << int(VelocityCategory);
    // The gram and standard gravity both have the symbol "g": the lower CategoryId wins.
    QTest::newRow("g") << QStringLiteral("g") << int(Gram) << int(MassCategory);
    QTest::newRow("kg") << QStringLiteral("kg") << int(Kilogram) << int(MassCategory);
    QTest::newRow("t") << QStringLiteral("t") << int(Ton) << int(MassCategory);
    // The mass units named after the newton do not take its names from force.
    QTest::newRow("N") << QStringLiteral("N") << int(Newton) << int(ForceCategory);
    QTest::newRow("kN") << QStringLiteral("kN") << int(KilonewtonForce) << int(ForceCategory);
    QTest::newRow("newton") << QStringLiteral("newton") << int(Newton) << int(ForceCategory);
    QTest::newRow("N (mass)") << QStringLiteral("N (mass)") << int(MassNewton) << int(MassCategory);
    QTest::newRow("kgf") << QStringLiteral("kgf") << int(Kilopond) << int(ForceCategory);
    QTest::newRow("degree sign") << QStringLiteral("\u00b0") << int(Degree) << int(AngleCategory);
    QTest::newRow("prime") << QStringLiteral("\u2032") << int(ArcMinute) << int(AngleCategory);
    QTest::newRow("B") << QStringLiteral("B") << int(Byte) << int(BinaryDataCategory);
    QTest::newRow("bit") << QStringLiteral("bit") << int(Bit) << int(BinaryDataCategory);
    // Exact lookup does not read a capital K as kilo, so this gives the null unit. The tolerant
    // way in is match(), which swaps() uses to find kJ from "KJ".
    QTest::newRow("KB") << QStringLiteral("KB") << int(InvalidUnit) << int(InvalidCategory);
    // Short names no other category knows: the converter finds them all in theirs.
    QTest::newRow("C") << QStringLiteral("C") << int(Celsius) << int(TemperatureCategory);
    QTest::newRow("F") << QStringLiteral("F") << int(Fahrenheit) << int(TemperatureCategory);
    QTest::newRow("K") << QStringLiteral("K") << int(Kelvin) << int(TemperatureCategory);
    QTest::newRow("\u00b0C") << QStringLiteral("\u00b0C") << int(Celsius)
                             << int(TemperatureCategory);
    // Only the case separates this name from "C", the Celsius row above; folding case in the name
    // index would make the two collide.
    QTest::newRow("c is light") << QStringLiteral("c") << int(SpeedOfLight)
                                << int(VelocityCategory);
    QTest::newRow("W") << QStringLiteral("W") << int(Watt) << int(PowerCategory);
    QTest::newRow("hp") << QStringLiteral("hp") << int(Horsepower) << int(PowerCategory);
    QTest::newRow("dBm") << QStringLiteral("dBm") << int(DecibelMilliwatt) << int(PowerCategory);
    // Length, area and volume have the lowest category ids: where they share a name with
    // another category they win it, so each such name must mean their unit to a person.
    // "nm" is the symbol of both the nanometre and the photon wavelength; a length it is.
    QTest::newRow("nm") << QStringLiteral("nm") << int(Nanometer) << int(LengthCategory);
    QTest::newRow("m") << QStringLiteral("m") << int(Meter) << int(LengthCategory);
    QTest::newRow("in") << QStringLiteral("in") << int(Inch) << int(LengthCategory);
    // The permeability unit has "\u00b5m\u00b2" as its symbol, not as a synonym.
    QTest::newRow("\u00b5m\u00b2")
        << QStringLiteral("\u00b5m\u00b2") << int(SquareMicrometer) << int(AreaCategory);
    QTest::newRow("l") << QStringLiteral("l") << int(Liter) << int(VolumeCategory);
    QTest::newRow("L") << QStringLiteral("L") << int(Liter) << int(VolumeCategory);
    // The unqualified gallon and pint are the US measures, so a change here would silently alter
    // the amounts people get for these names.
    QTest::newRow("gal") << QStringLiteral("gal") << int(GallonUS) << int(VolumeCategory);
    QTest::newRow("pt") << QStringLiteral("pt") << int(PintUS) << int(VolumeCategory);
    QTest::newRow("fl oz") << QStringLiteral("fl oz") << int(FluidOunce) << int(VolumeCategory);
    // Exact names: the current's hectoampere keeps "hA", the area the hectare's "ha".
    QTest::newRow("ha") << QStringLiteral("ha") << int(SquareHectometer) << int(AreaCategory);
    QTest::newRow("hA") << QStringLiteral("hA") << int(Hectoampere)
                        << int(ElectricalCurrentCategory);
    QTest::newRow("$") << QStringLiteral("$") << int(Usd) << int(CurrencyCategory);
    // Unit names are taken as given, with neither case folding nor trimming: this row and the
    // padded one below must both miss, though "kcal" is known.
    QTest::newRow("other case") << QStringLiteral("KCAL") << int(InvalidUnit)
                                << int(InvalidCategory);
    QTest::newRow("padded") << QStringLiteral(" kcal") << int(InvalidUnit) << int(InvalidCategory);
    // A null name finds no unit here, whereas convert() takes a null name as a request for the
    // category's default unit.
    QTest::newRow("null") << QString() << int(InvalidUnit) << int(InvalidCategory);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit) << int(InvalidCategory);
}

void tst_Converter::unitByName()
{
    QFETCH(QString, name);
    QFETCH(int, unit);
    QFETCH(int, category);
    QCOMPARE(int(m_converter.unit(name).id()), unit);
    // For a miss both calls must fail together: InvalidUnit from the first, InvalidCategory from
    // the second.
    QCOMPARE(int(m_converter.categoryForUnit(name).id()), category);
}

// Every synonym that two categories share: the unit whose symbol it is wins, otherwise the
// category with the lowest id. Rebuilt here from the categories themselves.
void tst_Converter::sharedSynonymsResolveByRule()
{
    // Maps each synonym to its units, one for each category that knows it. The keys come from
    // allUnits(), so a name that is only a symbol is not covered here; symbolsTypeBack() looks
    // those up.
    QHash<QString, QList<Unit>> owners;
    // The order matters: categories() runs by ascending CategoryId, as categories() above checks,
    // so every list in owners starts with the unit of the lowest category.
    for (const UnitCategory &category : m_converter.categories()) {
        for (const QString &synonym : category.allUnits())
            owners[synonym].append(category.unit(synonym));
    }
    int shared = 0;
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        const QList<Unit> &units = it.value();
        // The fallback when no owner has the name as its symbol: the first entry, from the lowest
        // category.
        Unit expected = units.first();
        // Stopping at the first symbol match settles ties by category order. For "g" the gram and
        // standard gravity both match; the gram comes first and stays, while without the break
        // standard gravity would replace it.
        for (const Unit &unit : units) {
            if (unit.symbol() == it.key()) {
                expected = unit;
                break;
            }
        }
        if (units.size() > 1)
            ++shared;
        // Names with a single owner are checked too: they must simply lead to that owner.
        QVERIFY2(m_converter.unit(it.key()) == expected, qPrintable(it.key()));
    }
    // Guards against an empty proof: if no two categories shared a synonym, the loop would pass
    // without having tested the rule.
    QVERIFY(shared > 0);
}

void tst_Converter::categoryLookupKeepsItsOwnUnit()
{
    // The converter's choice for a shared name does not reach into a category's own lookup.
    const UnitCategory acceleration = m_converter.category(AccelerationCategory);
    // Asked through the converter, "g" is the gram; asked of the acceleration category, it is
    // standard gravity.
    QCOMPARE(int(acceleration.unit(QStringLiteral("g")).id()), int(StandardGravity));
    const Value gravity(1.0, acceleration.unit(StandardGravity));
    // The value brings its category along, so "g" is looked up among accelerations. If the
    // converter's own index were used, it would give the gram and the conversion would fail.
    const Value inG
        = m_converter.convert(Value(9.80665, MetresPerSecondSquared), QStringLiteral("g"));
    QCOMPARE(int(inG.unit().id()), int(StandardGravity));
    // A distance of zero demands the very same double, where QCOMPARE on two doubles would accept
    // a near one. The expected side repeats the arithmetic, times the source factor and then
    // divided by the target factor, which gives 1.
    QCOMPARE(qFloatDistance(inG.number(), 9.80665 * 1.0 / 9.80665), quint64(0));
    QCOMPARE(int(m_converter.convert(gravity, QStringLiteral("ft/s2")).unit().id()),
             int(FeetPerSecondSquared));
}

void tst_Converter::unitById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("Kilojoule") << int(Kilojoule) << true;
    QTest::newRow("Beaufort") << int(Beaufort) << true;
    QTest::newRow("PermeabilitySquareMicrometer") << int(PermeabilitySquareMicrometer) << true;
    QTest::newRow("Romer") << int(Romer) << true;
    QTest::newRow("DecibelMicrowatt") << int(DecibelMicrowatt) << true;
    // An enumerator alone does not make a unit: this id is declared, yet the lookup has to return
    // null instead of a half-filled unit.
    QTest::newRow("declared, no unit") << int(OuncePerCubicYard) << false;
    QTest::newRow("Stone") << int(Stone) << true;
    QTest::newRow("Bit") << int(Bit) << true;
    QTest::newRow("Meter") << int(Meter) << true;
    QTest::newRow("SquareMile") << int(SquareMile) << true;
    QTest::newRow("PintUS, the last volume id") << int(PintUS) << true;
    QTest::newRow("Eur") << int(Eur) << true;
    QTest::newRow("InvalidUnit") << int(InvalidUnit) << false;
    // NoUnit and Percent are ids a value may meet, but no category of the converter owns them, so
    // both lookups return null.
    QTest::newRow("NoUnit") << int(NoUnit) << false;
    QTest::newRow("Percent") << int(Percent) << false;
    QTest::newRow("between blocks") << 7500 << false;
}

void tst_Converter::unitById()
{
    QFETCH(int, id);
    QFETCH(bool, found);
    const Unit unit = m_converter.unit(UnitId(id));
    QCOMPARE(!unit.isNull(), found);
    // As with categories, a miss reports InvalidUnit and not the number asked for, such as 7500.
    QCOMPARE(int(unit.id()), found ? id : int(InvalidUnit));
}

void tst_Converter::convert_data()
{
    // The finished result is stored, not the inputs, so every conversion takes place while the
    // table is filled and convert() merely inspects the outcome.
    QTest::addColumn<Value>("result");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("number");
    // Gone by the time convert() reads the rows. The results stay readable because a unit keeps
    // its own id after its category is released; only the way back to the category is lost.
    const Converter converter;
    const Value ms(90, converter.unit(Millisecond));
    const Value kj(5, converter.unit(Kilojoule));
    // Even a conversion to the same unit is expected to pass through the base unit, hence the
    // multiplication and division by 0.001.
    QTest::newRow("ms stays in time")
        << converter.convert(ms, QStringLiteral("ms")) << int(Millisecond) << 90 * 0.001 / 0.001;
    // This row and the next two ask for the same thing by name, id and unit, and must agree to the
    // last bit: 5 kJ is 5000 J, divided by 4186.8 about 1.194 kcal.
    QTest::newRow("by name") << converter.convert(kj, QStringLiteral("kcal")) << int(Kilocalorie)
                             << 5 * 1000.0 / 4186.8;
    QTest::newRow("by id") << converter.convert(kj, Kilocalorie) << int(Kilocalorie)
                           << 5 * 1000.0 / 4186.8;
    QTest::newRow("by unit") << converter.convert(kj, converter.unit(Kilocalorie))
                             << int(Kilocalorie) << 5 * 1000.0 / 4186.8;
    // A name given to convert() is looked up in the value's own category, so "nm" stays a
    // photon wavelength for an energy and a nanometre for a length.
    const Value wavelength(500, converter.unit(PhotonWavelength));
    // Energy times wavelength, in joule metres. A wavelength is not proportional to energy, so it
    // converts by division in both directions: 500 nm is hc / 5e-7, about 3.97e-19 J, and hc over
    // that energy is 500 nm again.
    const double hc = 1.9864455003959036e-25;
    QTest::newRow("nm in energy") << converter.convert(wavelength, QStringLiteral("nm"))
                                  << int(PhotonWavelength) << hc / (hc / (500 * 1e-09)) / 1e-09;
    // 1 eV is 1.60218e-19 J; hc divided by it is about 1.2398e-6 m, so roughly 1239.8 nm.
    QTest::newRow("eV to nm in energy")
        << converter.convert(Value(1, converter.unit(Electronvolt)), QStringLiteral("nm"))
        << int(PhotonWavelength) << hc / 1.60218e-19 / 1e-09;
    QTest::newRow("um to nm in length")
        << converter.convert(Value(3, converter.unit(QStringLiteral("um"))), QStringLiteral("nm"))
        << int(Nanometer) << 3 * 1e-06 / 1e-09;
    QTest::newRow("ft to m") << converter.convert(Value(5, converter.unit(QStringLiteral("ft"))),
                                                  QStringLiteral("m"))
                             << int(Meter) << 5 * 0.3048 / 1.0;
    // A null name selects the category's default unit, here the joule, so 5 kJ becomes 5000 J.
    QTest::newRow("empty name: default unit")
        << converter.convert(kj, QString()) << int(Joule) << 5 * 1000.0;
    // From here on, each failure has one shape: an invalid value with InvalidUnit and the number
    // 0, whether the name, the id, the unit or the value itself was at fault.
    QTest::newRow("name known elsewhere only")
        << converter.convert(kj, QStringLiteral("km/h")) << int(InvalidUnit) << 0.0;
    QTest::newRow("id of another category")
        << converter.convert(kj, Second) << int(InvalidUnit) << 0.0;
    QTest::newRow("unit of another category")
        << converter.convert(kj, converter.unit(Second)) << int(InvalidUnit) << 0.0;
    QTest::newRow("invalid value by name")
        << converter.convert(Value(), QStringLiteral("kcal")) << int(InvalidUnit) << 0.0;
    QTest::newRow("invalid value by id")
        << converter.convert(Value(), Kilocalorie) << int(InvalidUnit) << 0.0;
    QTest::newRow("null target") << converter.convert(kj, Unit()) << int(InvalidUnit) << 0.0;
    const Value kg(5, converter.unit(Kilogram));
    QTest::newRow("g in a mass") << converter.convert(kg, QStringLiteral("g")) << int(Gram)
                                 << 5 * 1.0 / 0.001;
    // The converter knows "N", but as a force; a mass has no unit of that name and is not carried
    // over into another category.
    QTest::newRow("mass to a force name")
        << converter.convert(kg, QStringLiteral("N")) << int(InvalidUnit) << 0.0;
    QTest::newRow("mass to a force id") << converter.convert(kg, Newton) << int(InvalidUnit) << 0.0;
    // The mass newton is about 0.102 kg, so 5 kg make about 49.03 of them. Unlike the force newton
    // above, it belongs to the mass category and is a legal target.
    QTest::newRow("mass to the mass newton")
        << converter.convert(kg, MassNewton) << int(MassNewton) << 5 * 1.0 / 0.10197162129779283;
    // A temperature converts as a point on its scale, not as a difference.
    const Value fahrenheit(72, converter.unit(QStringLiteral("F")));
    // The offset comes off first: 72 - 32 is 40, times 5 / 9 about 22.2. Treated as a difference,
    // 72 would become 40.
    QTest::newRow("temperature by name") << converter.convert(fahrenheit, QStringLiteral("C"))
                                         << int(Celsius) << (72 - 32) * 5 / 9.0;
    // A level is logarithmic: 30 dBm is 10 to the power 3 milliwatts, which is exactly 1 W.
    QTest::newRow("level by name")
        << converter.convert(Value(30, converter.unit(QStringLiteral("dBm"))), QStringLiteral("W"))
        << int(Watt) << 1.0;
}

void tst_Converter::convert()
{
    QFETCH(Value, result);
    QFETCH(int, unit);
    QFETCH(double, number);
    QCOMPARE(result.isValid(), unit != InvalidUnit);
    QCOMPARE(int(result.unit().id()), unit);
    // No rounding is tolerated, so the expected expressions in the table must keep the order of
    // the library's operations; an algebraically equal form may differ in the last bit.
    QCOMPARE(qFloatDistance(result.number(), number), quint64(0));
}

void tst_Converter::copies()
{
    Converter copy = m_converter;
    // Same pointer means a shared category: copying a converter does not build the catalogue
    // again.
    QCOMPARE(UnitCategoryPrivate::get(copy.category(EnergyCategory)),
             UnitCategoryPrivate::get(m_converter.category(EnergyCategory)));
    // A converter of its own builds categories of its own.
    const Converter other;
    QVERIFY(UnitCategoryPrivate::get(other.category(EnergyCategory))
            != UnitCategoryPrivate::get(m_converter.category(EnergyCategory)));
    // Equal all the same: categories compare by what they are, not by which converter made them.
    QVERIFY(other.category(EnergyCategory) == m_converter.category(EnergyCategory));
    // Units keep their category alive only while the converter does.
    Unit kcal;
    {
        const Converter scoped;
        kcal = scoped.unit(Kilocalorie);
        QCOMPARE(kcal.category().id(), EnergyCategory);
    }
    // The unit's link to its category does not own it, so dropping the last converter leaves a
    // null category, while the unit still answers for its own symbol.
    QVERIFY(kcal.category().isNull());
    QCOMPARE(kcal.symbol(), QStringLiteral("kcal"));

    // Move assignment exchanges: each converter ends with the other's categories.
    Converter x;
    Converter y;
    // Held only for comparison, never dereferenced. They stay meaningful as long as x or y keeps
    // the categories they point to.
    const UnitCategoryPrivate *xEnergy = UnitCategoryPrivate::get(x.category(EnergyCategory));
    const UnitCategoryPrivate *yEnergy = UnitCategoryPrivate::get(y.category(EnergyCategory));
    x = std::move(y);
    QCOMPARE(UnitCategoryPrivate::get(x.category(EnergyCategory)), yEnergy);
    // Reading y after the move is deliberate: it must hold what x had, which would fail if the
    // assignment simply released the old categories.
    QCOMPARE(UnitCategoryPrivate::get(y.category(EnergyCategory)), xEnergy);
    Converter constructed(std::move(x));
    QCOMPARE(UnitCategoryPrivate::get(constructed.category(EnergyCategory)), yEnergy);
    // x has just been moved from by the constructor; assigning to it must make it fully usable
    // again, now sharing its categories with constructed.
    x = constructed;
    QCOMPARE(UnitCategoryPrivate::get(x.category(EnergyCategory)), yEnergy);
}

void tst_Converter::swaps_data()
{
    QTest::addColumn<int>("how");
    // The numbers select the branch of the switch in swaps(); 2 falls to its default.
    QTest::newRow("member") << 0;
    QTest::newRow("found by argument-dependent lookup") << 1;
    QTest::newRow("std::swap") << 2;
}

// Two converters exchange their categories, and the name indexes built over them.
void tst_Converter::swaps()
{
    QFETCH(int, how);
    Converter a;
    Converter b;
    const UnitCategoryPrivate *aEnergy = UnitCategoryPrivate::get(a.category(EnergyCategory));
    const UnitCategoryPrivate *bEnergy = UnitCategoryPrivate::get(b.category(EnergyCategory));
    QVERIFY(aEnergy != bEnergy);
    // Parsing before the swap makes both converters resolve names first, so an index left behind
    // by the exchange would show up below as units of the wrong converter.
    QVERIFY(a.parse(QStringLiteral("5 kJ in kcal")).isValid());
    QVERIFY(b.parse(QStringLiteral("5 kJ in kcal")).isValid());
    // The operand of noexcept is not evaluated, so nothing is exchanged here; a and b still hold
    // their own categories when the switch begins.
    QVERIFY(noexcept(a.swap(b)) &&noexcept(swap(a, b)));
    switch (how) {
    case 0:
        a.swap(b);
        break;
    case 1:
        swap(a, b);
        break;
    default:
        std::swap(a, b);
        break;
    }
    QCOMPARE(UnitCategoryPrivate::get(a.category(EnergyCategory)), bEnergy);
    QCOMPARE(UnitCategoryPrivate::get(b.category(EnergyCategory)), aEnergy);
    // Looks past the category list: the name index must have moved along with it, or "kJ" would
    // still lead to the old category.
    QCOMPARE(UnitCategoryPrivate::get(a.unit(QStringLiteral("kJ")).category()), bEnergy);
    const Query query = a.parse(QStringLiteral("5 kJ in kcal"));
    // value(0) gives a null Unit if the list is empty, where at(0) would be out of range.
    QCOMPARE(UnitCategoryPrivate::get(query.sourceUnits().value(0).category()), bEnergy);
    QCOMPARE(UnitCategoryPrivate::get(b.match(QStringLiteral("KJ")).unit.category()), aEnergy);
}

// Units and categories of two converters are equal, so they hash alike and share a set slot.
void tst_Converter::hashesAndDebugStreams()
{
    const Converter other;
    QSet<Unit> units;
    std::unordered_set<Unit> standardUnits;
    QSet<UnitCategory> categories;
    std::unordered_set<UnitCategory> standardCategories;
    // Counts the units of both converters, so each one is counted twice while the sets should keep
    // it once.
    int unitCount = 0;
    for (const Converter *converter : {&m_converter, &other}) {
        for (const UnitCategory &category : converter->categories()) {
            categories.insert(category);
            standardCategories.insert(category);
            for (const Unit &unit : category.units()) {
                units.insert(unit);
                standardUnits.insert(unit);
                ++unitCount;
            }
        }
    }
    // Half is exact in both directions: more would mean that equal units of the two converters
    // hash or compare apart, fewer that two different units of one converter are taken for the
    // same.
    QCOMPARE(units.size(), unitCount / 2);
    QCOMPARE(int(standardUnits.size()), unitCount / 2);
    QCOMPARE(categories.size(), m_converter.categories().size());
    QCOMPARE(int(standardCategories.size()), m_converter.categories().size());
    // Both sides use the same seed, since equal units owe equal hashes only under one seed.
    QCOMPARE(qHash(m_converter.unit(Joule), 7), qHash(other.unit(Joule), 7));
    QVERIFY(!units.contains(Unit()));
    QVERIFY(!categories.contains(UnitCategory()));

    QString text;
    // The temporary QDebug writes through to text when it is destroyed at the end of this
    // statement, so text is read only afterwards. It also puts a space after each item, which is
    // why the result is trimmed.
    QDebug(&text) << m_converter.unit(Kilocalorie) << Unit() << m_converter.category(EnergyCategory)
                  << UnitCategory();
    QCOMPARE(text.trimmed(),
             QStringLiteral("Quantaro::Unit(Quantaro::Kilocalorie, \"kcal\") Quantaro::Unit() "
                            "Quantaro::UnitCategory(Quantaro::EnergyCategory, \"Energy\") "
                            "Quantaro::UnitCategory()"));
}

// What a list shows can be typed back: each symbol finds a unit with that symbol (its own
// unless another category's unit claims it), and converts within the value's category.
void tst_Converter::symbolsTypeBack()
{
    for (const UnitCategory &category : m_converter.categories()) {
        for (const Unit &unit : category.units()) {
            const QString symbol = unit.symbol();
            const QByteArray where = symbol.toUtf8() + " (" + category.name().toUtf8() + ")";
            // Compares symbols and not units, because another category may win a shared one: the
            // photon wavelength's "nm" finds the nanometre. Currencies take this check too before
            // they are skipped.
            QVERIFY2(m_converter.unit(symbol).symbol() == symbol, where.constData());
            // Most currencies need a rate table, which no test here has.
            if (category.id() == CurrencyCategory)
                continue;
            // One and not zero: a photon wavelength is hc divided by the energy, which has no
            // finite result for zero.
            const Value one(1, category.defaultUnit());
            const Value converted = m_converter.convert(one, symbol);
            // Here the unit itself must come back, since the search stays in the value's category;
            // two units of one category with the same symbol would fail.
            QVERIFY2(converted.isValid() && converted.unit() == unit, where.constData());
        }
    }
    // The category's own lookups stay exact: "J/mol" is no synonym of the energy category.
    const UnitCategory energy = m_converter.category(EnergyCategory);
    // hasUnit() misses the symbol although the converter's unit() finds it, and convert() accepts
    // "kJ/mol" as a target for an energy. The converter thus adds symbols to what the category
    // itself looks up.
    QVERIFY(!energy.hasUnit(QStringLiteral("J/mol")));
    QCOMPARE(m_converter.unit(QStringLiteral("J/mol")).id(), JoulePerMole);
    QCOMPARE(m_converter.unit(QStringLiteral("W/m\u00b2")).id(), WattPerSquareMeter);
    QCOMPARE(m_converter.convert(Value(2, m_converter.unit(Kilojoule)), QStringLiteral("kJ/mol"))
                 .unit()
                 .id(),
             KiloJoulePerMole);
    // A symbol of another category is no target.
    QVERIFY(!m_converter.convert(Value(2, m_converter.unit(Kilojoule)), QStringLiteral("W/m\u00b2"))
                 .isValid());
}

// Supplies a main() without an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and must be complete before its generated code.
QTEST_APPLESS_MAIN(tst_Converter)
#include "tst_converter.moc"
