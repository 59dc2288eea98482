#include "acceleration_p.h"
#include "density_p.h"
#include "electricalcurrent_p.h"
#include "electricalresistance_p.h"
#include "energy_p.h"
#include "frequency_p.h"
#include "fuelefficiency_p.h"
#include "permeability_p.h"
#include "pressure_p.h"
#include "thermalconductivity_p.h"
#include "thermalflux_p.h"
#include "thermalgeneration_p.h"
#include "time_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "velocity_p.h"
#include "voltage_p.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace Quantaro;

using Factory = UnitCategory (*)();
Q_DECLARE_METATYPE(Factory)

// Invariants that every factory's table must keep, checked on what each factory builds.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void factory_data();
    void factory();
};

void tst_Catalogue::factory_data()
{
    QTest::addColumn<Factory>("makeCategory");
    QTest::addColumn<int>("firstId"); // the category's block of UnitIds
    QTest::addColumn<int>("lastId");
    QTest::addColumn<int>("unitCount");
    QTest::newRow("acceleration") << Factory(&Acceleration::makeCategory)
                                  << int(MetresPerSecondSquared) << int(StandardGravity) << 3;
    QTest::newRow("permeability") << Factory(&Permeability::makeCategory) << int(Darcy)
                                  << int(PermeabilitySquareMicrometer) << 3;
    QTest::newRow("thermal conductivity")
        << Factory(&ThermalConductivity::makeCategory) << int(WattPerMeterKelvin)
        << int(BtuPerSquareFootHourFahrenheitPerInch) << 3;
    QTest::newRow("thermal flux") << Factory(&ThermalFlux::makeCategory)
                                  << int(WattPerSquareMeter) << int(BtuPerHourPerSquareFoot) << 2;
    QTest::newRow("thermal generation")
        << Factory(&ThermalGeneration::makeCategory) << int(WattPerCubicMeter)
        << int(BtuPerHourPerCubicFoot) << 2;
    QTest::newRow("energy") << Factory(&Energy::makeCategory) << int(Yottajoule) << int(Erg) << 30;
    QTest::newRow("speed") << Factory(&Velocity::makeCategory) << int(MeterPerSecond)
                           << int(Beaufort) << 9;
    QTest::newRow("fuel efficiency") << Factory(&FuelEfficiency::makeCategory)
                                     << int(LitersPer100Kilometers) << int(KilometrePerLitre) << 4;
    QTest::newRow("pressure") << Factory(&Pressure::makeCategory) << int(Yottapascal)
                              << int(MillimetersOfMercury) << 30;
    QTest::newRow("time") << Factory(&Time::makeCategory) << int(Yottasecond) << int(Year) << 28;
    QTest::newRow("density") << Factory(&Density::makeCategory)
                             << int(YottakilogramsPerCubicMeter) << int(PoundPerCubicYard) << 9;
    QTest::newRow("frequency") << Factory(&Frequency::makeCategory) << int(Yottahertz) << int(RPM)
                               << 22;
    QTest::newRow("voltage") << Factory(&Voltage::makeCategory) << int(Yottavolts)
                             << int(Statvolts) << 22;
    QTest::newRow("electrical current") << Factory(&ElectricalCurrent::makeCategory)
                                        << int(Yottaampere) << int(Yoctoampere) << 21;
    QTest::newRow("resistance") << Factory(&ElectricalResistance::makeCategory)
                                << int(Yottaohms) << int(Yoctoohms) << 21;
}

void tst_Catalogue::factory()
{
    QFETCH(Factory, makeCategory);
    QFETCH(int, firstId);
    QFETCH(int, lastId);
    QFETCH(int, unitCount);

    const UnitCategory category = makeCategory();
    QVERIFY(!category.isNull());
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
}

QTEST_APPLESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
