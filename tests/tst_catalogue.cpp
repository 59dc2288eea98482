#include "catalogue_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <cstring>

using namespace Quantaro;

using Factory = UnitCategory (*)();
Q_DECLARE_METATYPE(Factory)

// Invariants that every factory's table must keep, checked on what each factory builds.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void registry();
    void factory_data();
    void factory();
};

namespace {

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
        {MassCategory, {Yottagram, Stone, 29}},
        {ForceCategory, {Yottanewton, Poundal, 25}},
        {AngleCategory, {Degree, ArcSecond, 5}},
        {BinaryDataCategory, {Yobibyte, Bit, 34}},
        {TemperatureCategory, {Kelvin, Romer, 8}},
        {PowerCategory, {Yottawatt, DecibelMicrowatt, 26}},
        {LengthCategory, {Yottameter, Angstrom, 31}},
        {AreaCategory, {SquareYottameter, SquareMile, 25}},
        {VolumeCategory, {CubicYottameter, PintUS, 54}},
    };
    return blocks;
}

} // namespace

void tst_Catalogue::registry()
{
    // Once, in CategoryId order, each known here.
    int previous = InvalidCategory;
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        QVERIFY2(entry.id > previous, entry.name);
        QVERIFY2(entry.id < Catalogue::idCount, entry.name);
        QVERIFY2(blocks().contains(entry.id), entry.name);
        previous = entry.id;
    }
    QCOMPARE(int(std::size(Catalogue::entries)), blocks().size());
}

void tst_Catalogue::factory_data()
{
    QTest::addColumn<Factory>("makeCategory");
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");
    QTest::addColumn<int>("unitCount");
    for (const Catalogue::Entry &entry : Catalogue::entries) {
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

    const UnitCategory category = makeCategory();
    QVERIFY(!category.isNull());
    QCOMPARE(int(category.id()), categoryId);
    QVERIFY(!category.name().isEmpty());
    QCOMPARE(category.description(), category.name());

    const QList<Unit> units = category.units();
    QCOMPARE(units.size(), unitCount);

    const Unit defaultUnit = category.defaultUnit();
    QVERIFY(!defaultUnit.isNull());
    QCOMPARE(std::count(units.cbegin(), units.cend(), defaultUnit), qsizetype(1));
    QCOMPARE(qFloatDistance(UnitPrivate::get(defaultUnit)->m_multiplier, 1.0), quint64(0));

    const char *symbolStringContext = UnitPrivate::get(units.first())->m_symbolString.context();
    QVERIFY(symbolStringContext && *symbolStringContext);

    QSet<int> ids;
    QHash<QString, UnitId> owners; // each synonym to the unit that lists it
    for (const Unit &unit : units) {
        const UnitPrivate *record = UnitPrivate::get(unit);
        const QByteArray where = QByteArray::number(int(record->m_id));
        QVERIFY2(record->m_id >= firstId && record->m_id <= lastId, where);
        QVERIFY2(!ids.contains(record->m_id), where + ": id occurs twice");
        ids.insert(record->m_id);
        QVERIFY2(record->m_categoryId == category.id(), where);
        QVERIFY2(UnitPrivate::get(category.unit(record->m_id)) == record, where);

        const QString &matchString = record->m_matchString;
        QVERIFY2(!matchString.isEmpty(), where);
        QVERIFY2(!matchString.contains(QLatin1String(";;")), where);
        QVERIFY2(!matchString.startsWith(QLatin1Char(';')), where);
        QVERIFY2(!matchString.endsWith(QLatin1Char(';')), where);
        // A synonym repeated within one unit's list is harmless; only sharing is a fault.
        const QStringList pieces = matchString.split(QLatin1Char(';'));
        for (const QString &synonym : QSet<QString>(pieces.cbegin(), pieces.cend())) {
            QVERIFY2(!owners.contains(synonym),
                     qPrintable(QStringLiteral("\"%1\" belongs to %2 and %3")
                                    .arg(synonym)
                                    .arg(int(owners.value(synonym)))
                                    .arg(int(record->m_id))));
            owners.insert(synonym, record->m_id);
        }

        QVERIFY2(record->m_symbolString.context()
                     && std::strcmp(record->m_symbolString.context(), symbolStringContext) == 0,
                 where + ": another symbol-string context");
        QVERIFY2(record->m_symbolString.text()
                     && std::strcmp(record->m_symbolString.text(), "%1 %2") == 0,
                 where);
    }

    // The synonym map holds exactly what the records list.
    QStringList synonyms = owners.keys();
    std::sort(synonyms.begin(), synonyms.end());
    QCOMPARE(category.allUnits(), synonyms);

    // The lookup index answers each synonym with the very record the ordered map holds.
    const UnitCategoryPrivate *data = UnitCategoryPrivate::get(category);
    QCOMPARE(data->m_unitIndex.size(), data->m_unitMap.size());
    for (auto it = data->m_unitMap.cbegin(); it != data->m_unitMap.cend(); ++it) {
        const Unit *indexed = data->m_unitIndex.find(it.key());
        QVERIFY2(indexed, qPrintable(it.key()));
        QVERIFY2(UnitPrivate::get(*indexed) == UnitPrivate::get(it.value()), qPrintable(it.key()));
    }
}

QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
