#include "catalogue_p.h"
#include "converter.h"
#include "unit_p.h"
#include "unitcategory_p.h"

#include <QSet>
#include <QTest>

#include <iterator>

using namespace Quantaro;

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
    void unitById_data();
    void unitById();
    void convert_data();
    void convert();
    void copies();

private:
    const Converter m_converter;
};

void tst_Converter::categories()
{
    // Every category of the registry, once, in CategoryId order.
    const QList<UnitCategory> categories = m_converter.categories();
    QCOMPARE(categories.size(), int(std::size(Catalogue::entries)));
    for (int i = 0; i < categories.size(); ++i)
        QCOMPARE(categories.at(i).id(), Catalogue::entries[i].id);
}

void tst_Converter::categoryById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("energy") << int(EnergyCategory) << true;
    QTest::newRow("permeability") << int(PermeabilityCategory) << true;
    QTest::newRow("not built: length") << int(LengthCategory) << false;
    QTest::newRow("not built: binary data") << int(BinaryDataCategory) << false;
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
    QCOMPARE(int(category.id()), found ? id : int(InvalidCategory));
}

void tst_Converter::categoryByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("Energy") << QStringLiteral("Energy") << int(EnergyCategory);
    QTest::newRow("Speed") << QStringLiteral("Speed") << int(VelocityCategory);
    QTest::newRow("ElectricalCurrent") << QStringLiteral("ElectricalCurrent")
                                       << int(ElectricalCurrentCategory);
    QTest::newRow("Resistance") << QStringLiteral("Resistance") << int(ElectricalResistanceCategory);
    QTest::newRow("other case") << QStringLiteral("thermal flux density") << int(ThermalFluxCategory);
    QTest::newRow("namespace name") << QStringLiteral("Velocity") << int(InvalidCategory);
    QTest::newRow("unknown") << QStringLiteral("Happiness") << int(InvalidCategory);
    QTest::newRow("null") << QString() << int(InvalidCategory);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidCategory);
}

void tst_Converter::categoryByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(int(m_converter.category(name).id()), expected);
}

void tst_Converter::unitByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("category");
    QTest::newRow("kcal") << QStringLiteral("kcal") << int(Kilocalorie) << int(EnergyCategory);
    QTest::newRow("km/h") << QStringLiteral("km/h") << int(KilometerPerHour) << int(VelocityCategory);
    QTest::newRow("kph") << QStringLiteral("kph") << int(KilometerPerHour) << int(VelocityCategory);
    // The millisecond's symbol beats the meter per second's spelling without a slash.
    QTest::newRow("ms") << QStringLiteral("ms") << int(Millisecond) << int(TimeCategory);
    QTest::newRow("m/s") << QStringLiteral("m/s") << int(MeterPerSecond) << int(VelocityCategory);
    QTest::newRow("$") << QStringLiteral("$") << int(Usd) << int(CurrencyCategory);
    QTest::newRow("other case") << QStringLiteral("KCAL") << int(InvalidUnit) << int(InvalidCategory);
    QTest::newRow("padded") << QStringLiteral(" kcal") << int(InvalidUnit) << int(InvalidCategory);
    QTest::newRow("null") << QString() << int(InvalidUnit) << int(InvalidCategory);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit) << int(InvalidCategory);
}

void tst_Converter::unitByName()
{
    QFETCH(QString, name);
    QFETCH(int, unit);
    QFETCH(int, category);
    QCOMPARE(int(m_converter.unit(name).id()), unit);
    QCOMPARE(int(m_converter.categoryForUnit(name).id()), category);
}

// Every synonym that two categories share: the unit whose symbol it is wins, otherwise the
// category with the lowest id. Rebuilt here from the categories themselves.
void tst_Converter::sharedSynonymsResolveByRule()
{
    QHash<QString, QList<Unit>> owners;
    for (const UnitCategory &category : m_converter.categories()) {
        for (const QString &synonym : category.allUnits())
            owners[synonym].append(category.unit(synonym));
    }
    int shared = 0;
    for (auto it = owners.constBegin(); it != owners.constEnd(); ++it) {
        const QList<Unit> &units = it.value();
        Unit expected = units.first();
        for (const Unit &unit : units) {
            if (unit.symbol() == it.key()) {
                expected = unit;
                break;
            }
        }
        if (units.size() > 1)
            ++shared;
        QVERIFY2(m_converter.unit(it.key()) == expected, qPrintable(it.key()));
    }
    QVERIFY(shared > 0);
}

void tst_Converter::unitById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("Kilojoule") << int(Kilojoule) << true;
    QTest::newRow("Beaufort") << int(Beaufort) << true;
    QTest::newRow("PermeabilitySquareMicrometer") << int(PermeabilitySquareMicrometer) << true;
    QTest::newRow("declared, no unit") << int(OuncePerCubicYard) << false;
    QTest::newRow("category not built") << int(Meter) << false;
    QTest::newRow("InvalidUnit") << int(InvalidUnit) << false;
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
    QCOMPARE(int(unit.id()), found ? id : int(InvalidUnit));
}

void tst_Converter::convert_data()
{
    QTest::addColumn<Value>("result");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("number");
    const Converter converter;
    const Value ms(90, converter.unit(Millisecond));
    const Value kj(5, converter.unit(Kilojoule));
    QTest::newRow("ms stays in time") << converter.convert(ms, QStringLiteral("ms"))
                                      << int(Millisecond) << 90 * 0.001 / 0.001;
    QTest::newRow("by name") << converter.convert(kj, QStringLiteral("kcal")) << int(Kilocalorie)
                             << 5 * 1000.0 / 4186.8;
    QTest::newRow("by id") << converter.convert(kj, Kilocalorie) << int(Kilocalorie)
                           << 5 * 1000.0 / 4186.8;
    QTest::newRow("by unit") << converter.convert(kj, converter.unit(Kilocalorie))
                             << int(Kilocalorie) << 5 * 1000.0 / 4186.8;
    QTest::newRow("empty name: default unit") << converter.convert(kj, QString()) << int(Joule)
                                              << 5 * 1000.0;
    QTest::newRow("name known elsewhere only") << converter.convert(kj, QStringLiteral("km/h"))
                                               << int(InvalidUnit) << 0.0;
    QTest::newRow("id of another category") << converter.convert(kj, Second) << int(InvalidUnit)
                                            << 0.0;
    QTest::newRow("unit of another category") << converter.convert(kj, converter.unit(Second))
                                              << int(InvalidUnit) << 0.0;
    QTest::newRow("invalid value by name") << converter.convert(Value(), QStringLiteral("kcal"))
                                           << int(InvalidUnit) << 0.0;
    QTest::newRow("invalid value by id") << converter.convert(Value(), Kilocalorie)
                                         << int(InvalidUnit) << 0.0;
    QTest::newRow("null target") << converter.convert(kj, Unit()) << int(InvalidUnit) << 0.0;
}

void tst_Converter::convert()
{
    QFETCH(Value, result);
    QFETCH(int, unit);
    QFETCH(double, number);
    QCOMPARE(result.isValid(), unit != InvalidUnit);
    QCOMPARE(int(result.unit().id()), unit);
    QCOMPARE(qFloatDistance(result.number(), number), quint64(0));
}

void tst_Converter::copies()
{
    Converter copy = m_converter;
    QCOMPARE(UnitCategoryPrivate::get(copy.category(EnergyCategory)),
             UnitCategoryPrivate::get(m_converter.category(EnergyCategory)));
    // A converter of its own builds categories of its own.
    const Converter other;
    QVERIFY(UnitCategoryPrivate::get(other.category(EnergyCategory))
            != UnitCategoryPrivate::get(m_converter.category(EnergyCategory)));
    QVERIFY(other.category(EnergyCategory) == m_converter.category(EnergyCategory));
    // Units keep their category alive only while the converter does.
    Unit kcal;
    {
        const Converter scoped;
        kcal = scoped.unit(Kilocalorie);
        QCOMPARE(kcal.category().id(), EnergyCategory);
    }
    QVERIFY(kcal.category().isNull());
    QCOMPARE(kcal.symbol(), QStringLiteral("kcal"));
}

QTEST_APPLESS_MAIN(tst_Converter)
#include "tst_converter.moc"
