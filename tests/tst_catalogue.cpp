/*
 * Runs each factory of the catalogue registry against tables written out here. registry() checks
 * the order and number of the entries; the _data slots turn every entry into a test row, and
 * factory(), accessors() and conversionPath() build the category from the row's function pointer.
 * factory() looks at the records behind the public classes (ids, synonyms, contexts, index),
 * accessors() at what callers see, and conversionPath() at the arithmetic. blocks() and
 * expectedAccessors() are keyed by category id and have to change together with the registry.
 */
#include "catalogue_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"
#include "unittable.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <cstring>
#include <typeinfo>

using namespace Quantaro;

using Factory = UnitCategory (*)();
// The columns of a Qt Test data table are typed through Qt's meta-type system, which has to know
// the function pointer type. The macro specialises a Qt template, so it stands at global scope and
// before the first addColumn<Factory>.
Q_DECLARE_METATYPE(Factory)

// Invariants that every factory's table must keep, checked on what each factory builds.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void registry();
    void factory_data();
    void factory();
    void accessors_data();
    void accessors();
    void conversionPath_data();
    void conversionPath();
};

namespace {

// The bounds are inclusive: factory() accepts ids from firstId to lastId, and takes unitCount as
// the exact length of units().
struct Block
{
    int firstId; // the category's block of UnitIds
    int lastId;
    int unitCount;
};

// What each category of the catalogue must hold, written out apart from the registry so a
// line dropped from or added to it shows here.
const QHash<int, Block> &blocks()
{
    // Built on the first call and shared after that. Lookups go by category id, so the order of
    // the lines has no meaning; a repeated id would replace the earlier line and lower the size
    // that registry() compares.
    static const QHash<int, Block> blocks = {
        {AccelerationCategory, {MetresPerSecondSquared, StandardGravity, 3}},
        {PermeabilityCategory, {Darcy, PermeabilitySquareMicrometer, 3}},
        {ThermalConductivityCategory,
         {WattPerMeterKelvin, BtuPerSquareFootHourFahrenheitPerInch, 3}},
        {ThermalFluxCategory, {WattPerSquareMeter, BtuPerHourPerSquareFoot, 2}},
        {ThermalGenerationCategory, {WattPerCubicMeter, BtuPerHourPerCubicFoot, 2}},
        {EnergyCategory, {Yottajoule, Erg, 30}},
        {CurrencyCategory, {Eur, Isk, 52}},
        {VelocityCategory, {MeterPerSecond, Beaufort, 9}},
        {FuelEfficiencyCategory, {LitersPer100Kilometers, KilometrePerLitre, 4}},
        {PressureCategory, {Yottapascal, MillimetersOfMercury, 30}},
        {TimeCategory, {Yottasecond, Year, 28}},
        {DensityCategory, {YottakilogramsPerCubicMeter, PoundPerCubicYard, 9}},
        {FrequencyCategory, {Yottahertz, RPM, 22}},
        {VoltageCategory, {Yottavolts, Statvolts, 22}},
        {ElectricalCurrentCategory, {Yottaampere, Yoctoampere, 21}},
        {ElectricalResistanceCategory, {Yottaohms, Yoctoohms, 21}},
        {MassCategory, {Yottagram, LongTon, 32}},
        {ForceCategory, {Yottanewton, Poundal, 25}},
        {AngleCategory, {Degree, Revolution, 6}},
        {BinaryDataCategory, {Yobibyte, Bit, 34}},
        {TemperatureCategory, {Kelvin, Romer, 8}},
        {PowerCategory, {Yottawatt, MetricHorsepower, 27}},
        {LengthCategory, {Yottameter, TypographicPoint, 35}},
        {AreaCategory, {SquareYottameter, SquareYard, 26}},
        {VolumeCategory, {CubicYottameter, Jigger, 66}},
    };
    return blocks;
}

// What each category answers through its accessors, written out as the catalogue reads: the
// symbols of units() in registration order, those of mostCommonUnits() (the default and
// common tiers, in the same order), the default unit, and whether an online table exists.
struct Accessors
{
    QString name; // description() answers the same
    QStringList units;
    QStringList mostCommon;
    int defaultUnit;
    QString defaultSymbol;
    bool online;
};

// Decodes UTF-8, because many symbols are outside ASCII: a superscript two takes two bytes there,
// and reading them as Latin-1 would yield two characters.
QStringList list(std::initializer_list<const char *> symbols)
{
    QStringList result;
    for (const char *symbol : symbols)
        result.append(QString::fromUtf8(symbol));
    return result;
}

// The symbols of a run of the 21 SI prefixes, yotta to yocto, in front of one unit symbol.
QStringList prefixed(const char *symbol)
{
    // One of the 21 steps is the unprefixed unit: for "A" the list runs from YA down through kA, A
    // and mA to yA. The order matters, since accessors() compares whole lists.
    QStringList result;
    for (const UnitTable::Prefix &prefix : UnitTable::prefixes)
        result.append(QString::fromUtf8(prefix.symbol) + QString::fromUtf8(symbol));
    return result;
}

QStringList areaUnits()
{
    // Replacing in place keeps the hectare between the square kilometre and the square decametre,
    // where the registration order has it. replace() needs a valid index, so the list must contain
    // the square hectometre; indexOf() would give -1 otherwise.
    QStringList units = prefixed("m\u00b2");
    // The square hectometre shows as the hectare.
    units.replace(units.indexOf(QStringLiteral("hm\u00b2")), QStringLiteral("ha"));
    return units + list({"ac", "ft\u00b2", "in\u00b2", "yd\u00b2", "mi\u00b2"});
}

// The units list of a category has to be as long as its unitCount in blocks(), as both are checked
// against the same units(). Mass, for example, has the tonne, 21 gram steps and 10 others, which
// makes 32. The default unit is given twice, as id and as symbol, and factory() requires its
// multiplier to be 1.
const QHash<int, Accessors> &expectedAccessors()
{
    // clang-format off
    static const QHash<int, Accessors> accessors = {
        {AccelerationCategory, {QStringLiteral("Acceleration"),
            list({"m/s\u00b2", "ft/s\u00b2", "g"}),
            list({"m/s\u00b2", "ft/s\u00b2"}),
            MetresPerSecondSquared, QStringLiteral("m/s\u00b2"), false}},
        {AngleCategory, {QStringLiteral("Angle"),
            list({"\u00b0", "rad", "gon", "\u2032", "\u2033", "rev"}),
            list({"\u00b0", "rad", "gon", "\u2032", "\u2033", "rev"}),
            Degree, QStringLiteral("\u00b0"), false}},
        {AreaCategory, {QStringLiteral("Area"),
            areaUnits(),
            list({"km\u00b2", "ha", "m\u00b2", "cm\u00b2", "ac", "ft\u00b2", "in\u00b2",
                  "yd\u00b2", "mi\u00b2"}),
            SquareMeter, QStringLiteral("m\u00b2"), false}},
        // The common units first, in the order people reach for them, then the rest by size.
        {BinaryDataCategory, {QStringLiteral("Binary Data"),
            list({"B", "bit", "kB", "KiB", "MB", "MiB", "GB", "GiB", "TB", "TiB", "kbit", "Mbit",
                  "Gbit", "Kibit", "Mibit", "Gibit", "Tbit", "Tibit", "PB", "PiB", "Pbit",
                  "Pibit", "EB", "EiB", "Ebit", "Eibit", "ZB", "ZiB", "Zbit", "Zibit", "YB",
                  "YiB", "Ybit", "Yibit"}),
            list({"B", "bit", "kB", "KiB", "MB", "MiB", "GB", "GiB", "TB", "TiB", "kbit", "Mbit",
                  "Gbit"}),
            Byte, QStringLiteral("B"), false}},
        // The euro and its fixed-rate predecessors, then the table's currencies.
        {CurrencyCategory, {QStringLiteral("Currency"),
            list({"EUR", "ATS", "BEF", "NLG", "FIM", "FRF", "DEM", "IEP", "ITL", "LUF", "PTE",
                  "ESP", "GRD", "SIT", "CYP", "MTL", "SKK", "USD", "JPY", "BGN", "CZK", "DKK",
                  "EEK", "GBP", "HUF", "LTL", "LVL", "PLN", "RON", "SEK", "CHF", "NOK", "HRK",
                  "RUB", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "IDR", "INR", "KRW", "MXN",
                  "MYR", "NZD", "PHP", "SGD", "THB", "ZAR", "ILS", "ISK"}),
            list({"EUR", "USD", "JPY", "GBP", "CHF", "CNY"}),
            Eur, QStringLiteral("EUR"), true}},
        {DensityCategory, {QStringLiteral("Density"),
            list({"kg/m\u00b3", "kg/l", "g/l", "g/ml", "oz/in\u00b3", "oz/ft\u00b3", "lb/in\u00b3",
                  "lb/ft\u00b3", "lb/yd\u00b3"}),
            list({"kg/m\u00b3", "kg/l", "oz/ft\u00b3"}),
            KilogramsPerCubicMeter, QStringLiteral("kg/m\u00b3"), false}},
        {ElectricalCurrentCategory, {QStringLiteral("ElectricalCurrent"),
            prefixed("A"),
            list({"GA", "MA", "kA", "A"}),
            Ampere, QStringLiteral("A"), false}},
        {ElectricalResistanceCategory, {QStringLiteral("Resistance"),
            prefixed("\u03a9"),
            list({"G\u03a9", "M\u03a9", "k\u03a9", "\u03a9"}),
            Ohms, QStringLiteral("\u03a9"), false}},
        {EnergyCategory, {QStringLiteral("Energy"),
            prefixed("J") + list({"GDA", "eV", "J/mol", "kJ/mol", "Ry", "kcal", "BTU", "Erg",
                                  "nm"}),
            list({"kJ", "J", "GDA", "kcal", "BTU", "Erg"}),
            Joule, QStringLiteral("J"), false}},
        {ForceCategory, {QStringLiteral("Force"),
            prefixed("N") + list({"lbf", "kp", "dyn", "pdl"}),
            list({"kN", "N", "lbf", "kp", "dyn"}),
            Newton, QStringLiteral("N"), false}},
        {FrequencyCategory, {QStringLiteral("Frequency"),
            prefixed("Hz") + list({"RPM"}),
            list({"GHz", "MHz", "kHz", "Hz", "RPM"}),
            Hertz, QStringLiteral("Hz"), false}},
        {FuelEfficiencyCategory, {QStringLiteral("Fuel Efficiency"),
            list({"l/100 km", "mpg", "mpg (imperial)", "kmpl"}),
            list({"l/100 km", "mpg", "mpg (imperial)", "kmpl"}),
            LitersPer100Kilometers, QStringLiteral("l/100 km"), false}},
        {LengthCategory, {QStringLiteral("Length"),
            prefixed("m") + list({"in", "ft", "yd", "mi", "fur", "nmi", "ftm", "smi", "ly", "pc",
                                  "au", "thou", "pt (typographic)", "\u00c5"}),
            list({"km", "m", "cm", "mm", "in", "ft", "yd", "mi", "nmi"}),
            Meter, QStringLiteral("m"), false}},
        {MassCategory, {QStringLiteral("Mass"),
            list({"t"}) + prefixed("g") + list({"lb", "oz", "st", "ct", "ozt", "gr", "ton (US)",
                                                "ton (imperial)", "N (mass)", "kN (mass)"}),
            list({"t", "kg", "g", "mg", "lb", "oz", "st", "ct", "ozt"}),
            Kilogram, QStringLiteral("kg"), false}},
        {PermeabilityCategory, {QStringLiteral("Permeability"),
            list({"Darcy", "mDarcy", "\u00b5m\u00b2"}),
            list({"Darcy", "mDarcy", "\u00b5m\u00b2"}),
            Darcy, QStringLiteral("Darcy"), false}},
        {PowerCategory, {QStringLiteral("Power"),
            prefixed("W") + list({"hp", "PS", "dBk", "dBW", "dBm", "dB\u00b5W"}),
            list({"GW", "MW", "kW", "W", "mW", "hp", "PS", "dBW", "dBm"}),
            Watt, QStringLiteral("W"), false}},
        {PressureCategory, {QStringLiteral("Pressure"),
            prefixed("Pa") + list({"bar", "mbar", "dbar", "Torr", "at", "atm", "psi", "inHg",
                                   "mmHg"}),
            list({"MPa", "hPa", "Pa", "bar", "atm", "psi", "inHg"}),
            Pascal, QStringLiteral("Pa"), false}},
        {TemperatureCategory, {QStringLiteral("Temperature"),
            list({"K", "\u00b0C", "\u00b0F", "\u00b0R", "\u00b0De", "\u00b0N", "\u00b0R\u00e9",
                  "\u00b0R\u00f8"}),
            list({"K", "\u00b0C", "\u00b0F"}),
            Kelvin, QStringLiteral("K"), false}},
        {ThermalConductivityCategory, {QStringLiteral("Thermal Conductivity"),
            list({"W/m\u00b7K", "Btu/ft\u00b7hr\u00b7\u00b0F",
                  "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"}),
            list({"W/m\u00b7K", "Btu/ft\u00b7hr\u00b7\u00b0F",
                  "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"}),
            WattPerMeterKelvin, QStringLiteral("W/m\u00b7K"), false}},
        {ThermalFluxCategory, {QStringLiteral("Thermal Flux Density"),
            list({"W/m\u00b2", "Btu/hr/ft\u00b2"}),
            list({"W/m\u00b2", "Btu/hr/ft\u00b2"}),
            WattPerSquareMeter, QStringLiteral("W/m\u00b2"), false}},
        {ThermalGenerationCategory, {QStringLiteral("Thermal Generation"),
            list({"W/m\u00b3", "Btu/hr/ft\u00b3"}),
            list({"W/m\u00b3", "Btu/hr/ft\u00b3"}),
            WattPerCubicMeter, QStringLiteral("W/m\u00b3"), false}},
        {TimeCategory, {QStringLiteral("Time"),
            prefixed("s") + list({"min", "h", "d", "w", "a", "lpy", "y"}),
            list({"s", "min", "h", "d", "w", "y"}),
            Second, QStringLiteral("s"), false}},
        {VelocityCategory, {QStringLiteral("Speed"),
            list({"m/s", "km/h", "mph", "ft/s", "in/s", "kt", "Ma", "c", "bft"}),
            list({"m/s", "km/h", "mph", "kt", "Ma"}),
            MeterPerSecond, QStringLiteral("m/s"), false}},
        {VoltageCategory, {QStringLiteral("Voltage"),
            prefixed("V") + list({"stV"}),
            list({"GV", "MV", "kV", "V"}),
            Volts, QStringLiteral("V"), false}},
        // The cubic metre run comes whole before the litre run, so cm³ precedes l and ml.
        {VolumeCategory, {QStringLiteral("Volume"),
            prefixed("m\u00b3") + prefixed("l") + list({"ft\u00b3", "in\u00b3", "yd\u00b3",
                "mi\u00b3", "gal (US)", "gal (imperial)", "qt (US)", "qt (imperial)", "pt (US)",
                "pt (imperial)", "pt (metric)", "gi (US)", "gi (imperial)", "fl oz",
                "fl oz (imperial)", "cup", "cup (metric)", "tbsp", "tsp", "jigger", "bbl",
                "bu (US)", "bu (imperial)", "ac ft"}),
            list({"m\u00b3", "cm\u00b3", "l", "ml", "ft\u00b3", "in\u00b3", "yd\u00b3",
                  "gal (US)", "gal (imperial)", "qt (US)", "qt (imperial)", "pt (US)",
                  "pt (imperial)", "fl oz", "fl oz (imperial)", "cup", "tbsp", "tsp", "bbl"}),
            CubicMeter, QStringLiteral("m\u00b3"), false}},
    };
    // clang-format on
    return accessors;
}

} // namespace

void tst_Catalogue::registry()
{
    // Once, in CategoryId order, each known here.
    int previous = InvalidCategory;
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        // Starting from InvalidCategory makes the first entry prove too that its id lies above the
        // invalid one. A repeated id fails because the comparison is strict: 3 after 3 stops the
        // test.
        QVERIFY2(entry.id > previous, entry.name);
        QVERIFY2(entry.id < Catalogue::idCount, entry.name);
        QVERIFY2(blocks().contains(entry.id), entry.name);
        previous = entry.id;
    }
    // Strictly rising ids rule out duplicates. As each id also has a line in blocks(), equal sizes
    // mean that the registry and blocks() hold exactly the same categories.
    QCOMPARE(int(std::size(Catalogue::entries)), blocks().size());
    // Only the number is compared here; an id without expected accessors shows up in accessors()
    // as a failing row.
    QCOMPARE(int(std::size(Catalogue::entries)), expectedAccessors().size());
}

void tst_Catalogue::factory_data()
{
    QTest::addColumn<Factory>("makeCategory");
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");
    QTest::addColumn<int>("unitCount");
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        // For an id that blocks() does not know, the range 0 to -1 is empty and 0 units are
        // expected. No unit id can lie in such a range, so the row fails in factory() with defined
        // values.
        const Block block = blocks().value(entry.id, {0, -1, 0});
        QTest::newRow(entry.name) << entry.makeCategory << int(entry.id) << block.firstId
                                  << block.lastId << block.unitCount;
    }
}

void tst_Catalogue::factory()
{
    QFETCH(Factory, makeCategory);
    QFETCH(int, categoryId);
    QFETCH(int, firstId);
    QFETCH(int, lastId);
    QFETCH(int, unitCount);

    // QVERIFY and QCOMPARE return from the slot on failure, and the steps below lean on that: the
    // category is known to be valid before it is asked for units, and the unit count is right
    // before records are opened.
    const UnitCategory category = makeCategory();
    QVERIFY(!category.isNull());
    QCOMPARE(int(category.id()), categoryId);
    QVERIFY(!category.name().isEmpty());
    QCOMPARE(category.description(), category.name());

    const QList<Unit> units = category.units();
    QCOMPARE(units.size(), unitCount);

    const Unit defaultUnit = category.defaultUnit();
    QVERIFY(!defaultUnit.isNull());
    // The default unit must be among the listed units exactly once. This also proves that units is
    // not empty, which units.first() below needs.
    QCOMPARE(std::count(units.cbegin(), units.cend(), defaultUnit), qsizetype(1));
    // A distance of 0 means exactly 1.0, whereas QCOMPARE on doubles would accept a close value.
    // Multipliers are relative to the default unit, so one that is off by a single bit would alter
    // amounts that should pass unchanged.
    QCOMPARE(qFloatDistance(UnitPrivate::get(defaultUnit)->m_multiplier, 1.0), quint64(0));

    // The context of the first unit is the reference for the others and may be neither null nor
    // empty. Translators tell the formats of different categories apart by it, as the text itself
    // is "%1 %2" for each unit.
    const char *symbolStringContext = UnitPrivate::get(units.first())->m_symbolString.context();
    QVERIFY(symbolStringContext && *symbolStringContext);

    QSet<int> ids;
    QHash<QString, UnitId> owners; // each synonym to the unit that lists it
    for (const Unit &unit : units) {
        const UnitPrivate *record = UnitPrivate::get(unit);
        const QByteArray where = QByteArray::number(int(record->m_id));
        // The ids lie inside the block, none is repeated, and the size check above fixes how many
        // there are. No two records of a category can therefore compete for one id.
        QVERIFY2(record->m_id >= firstId && record->m_id <= lastId, where);
        QVERIFY2(!ids.contains(record->m_id), where + ": id occurs twice");
        ids.insert(record->m_id);
        QVERIFY2(record->m_categoryId == category.id(), where);
        // Comparing addresses shows that the lookup by id gives the same shared record and not an
        // equal copy.
        QVERIFY2(UnitPrivate::get(category.unit(record->m_id)) == record, where);

        const QString &matchString = record->m_matchString;
        // These four checks keep empty pieces out of the split below. A list such as kJ;;J would
        // give three pieces, and the empty one in the middle would become a synonym.
        QVERIFY2(!matchString.isEmpty(), where);
        QVERIFY2(!matchString.contains(QLatin1String(";;")), where);
        QVERIFY2(!matchString.startsWith(QLatin1Char(';')), where);
        QVERIFY2(!matchString.endsWith(QLatin1Char(';')), where);
        // A synonym repeated within one unit's list is harmless; only sharing is a fault.
        const QStringList pieces = matchString.split(QLatin1Char(';'));
        for (const QString &synonym : QSet<QString>(pieces.cbegin(), pieces.cend())) {
            // Keys are compared exactly, case included, so kb for the kilobit and kB for the
            // kilobyte do not collide. owners starts empty for each category, hence the same
            // synonym may occur in two categories.
            QVERIFY2(!owners.contains(synonym),
                     qPrintable(QStringLiteral("\"%1\" belongs to %2 and %3")
                                    .arg(synonym)
                                    .arg(int(owners.value(synonym)))
                                    .arg(int(record->m_id))));
            owners.insert(synonym, record->m_id);
        }

        // strcmp compares the contents, as equal string literals need not share an address. The
        // null test comes first because strcmp may not be given a null pointer.
        QVERIFY2(record->m_symbolString.context()
                     && std::strcmp(record->m_symbolString.context(), symbolStringContext) == 0,
                 where + ": another symbol-string context");
        QVERIFY2(record->m_symbolString.text()
                     && std::strcmp(record->m_symbolString.text(), "%1 %2") == 0,
                 where);
    }

    // The synonym map holds exactly what the records list.
    QStringList synonyms = owners.keys();
    // The keys of a QHash come in arbitrary order, while allUnits() has to answer sorted; the
    // comparison covers order as well as content.
    std::sort(synonyms.begin(), synonyms.end());
    QCOMPARE(category.allUnits(), synonyms);

    // The lookup index answers each synonym with the very record the ordered map holds.
    const UnitCategoryPrivate *data = UnitCategoryPrivate::get(category);
    // Equal sizes plus a hit for each key of the map leave no room for extra entries in the index.
    QCOMPARE(data->m_unitIndex.size(), data->m_unitMap.size());
    for (auto it = data->m_unitMap.cbegin(); it != data->m_unitMap.cend(); ++it) {
        const Unit *indexed = data->m_unitIndex.find(it.key());
        QVERIFY2(indexed, qPrintable(it.key()));
        QVERIFY2(UnitPrivate::get(*indexed) == UnitPrivate::get(it.value()), qPrintable(it.key()));
    }
}

void tst_Catalogue::accessors_data()
{
    QTest::addColumn<Factory>("makeCategory");
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("mostCommon");
    QTest::addColumn<int>("defaultUnit");
    QTest::addColumn<QString>("defaultSymbol");
    QTest::addColumn<bool>("online");
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        // An entry with no expected row gets an empty one, which fails.
        const Accessors expected = expectedAccessors().value(
            entry.id, {QString(), {}, {}, InvalidUnit, QString(), false});
        QTest::newRow(entry.name) << entry.makeCategory << int(entry.id) << expected.name
                                  << expected.units << expected.mostCommon << expected.defaultUnit
                                  << expected.defaultSymbol << expected.online;
    }
}

void tst_Catalogue::accessors()
{
    QFETCH(Factory, makeCategory);
    QFETCH(int, categoryId);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QStringList, mostCommon);
    QFETCH(int, defaultUnit);
    QFETCH(QString, defaultSymbol);
    QFETCH(bool, online);

    const UnitCategory category = makeCategory();
    QCOMPARE(int(category.id()), categoryId);
    QCOMPARE(category.name(), name);
    QCOMPARE(category.description(), name);
    // Whole lists are compared, so a unit registered in another place fails as surely as a dropped
    // one.
    QCOMPARE(UnitTable::symbols(category.units()), units);
    QCOMPARE(UnitTable::symbols(category.mostCommonUnits()), mostCommon);
    QCOMPARE(int(category.defaultUnit().id()), defaultUnit);
    QCOMPARE(category.defaultUnit().symbol(), defaultSymbol);
    QCOMPARE(category.hasOnlineConversionTable(), online);
}

void tst_Catalogue::conversionPath_data()
{
    QTest::addColumn<Factory>("makeCategory");
    for (const Catalogue::Entry &entry : Catalogue::entries)
        QTest::newRow(entry.name) << entry.makeCategory;
}

// The conversion path multiplies and divides inline for a plain record and calls the
// overrides of every unit kind: each record of each category answers there, bit for bit,
// what its virtual conversions answer, for amounts of either sign, zero, tiny and huge ones,
// and off-scale ones (below absolute zero, past a decibel range).
void tst_Catalogue::conversionPath()
{
    QFETCH(Factory, makeCategory);
    // Compares representations, not values: 0.0 and -0.0 are equal under == but differ here, and a
    // NaN with the same bits counts as equal. memcpy is a permitted way to read the bytes of a
    // double as an integer; dereferencing a cast pointer would break the aliasing rules.
    const auto bits = [](double x) {
        quint64 result;
        std::memcpy(&result, &x, sizeof result);
        return result;
    };
    // With a multiplier such as 1000, 1e308 overflows to infinity on the way to the default unit,
    // and both routes have to overflow alike. -273.5 is just below absolute zero in degrees
    // Celsius.
    const double amounts[] = {0.0, -0.0, 1.0, -1.0, 2.5, -273.5, 1e-300, 3.7e12, -4.2e200, 1e308};
    const UnitCategory category = makeCategory();
    for (const Unit &unit : category.units()) {
        const UnitPrivate *record = UnitPrivate::get(unit);
        const QByteArray where = unit.symbol().toUtf8();
        // typeid of the dereferenced record gives its dynamic type, so a derived unit kind counts
        // as not plain. If such a record were flagged plain, the inline path would use the
        // multiplier and skip the override.
        QCOMPARE(record->m_isPlain, typeid(*record) == typeid(UnitPrivate));
        for (const double amount : amounts) {
            const QByteArray at = where + " at " + QByteArray::number(amount, 'g', 17);
            QVERIFY2(bits(record->toDefaultUnit(amount)) == bits(record->toDefault(amount)),
                     at.constData());
            // A route that multiplied by a reciprocal instead of dividing could differ in the last
            // bit, which a tolerant comparison would let through.
            QVERIFY2(bits(record->fromDefaultUnit(amount)) == bits(record->fromDefault(amount)),
                     at.constData());
        }
    }
}

QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
