/*
 * Tests category handles and the shared data behind them: registering units, finding them by name
 * or id, converting amounts, equality, cloning, and the methods that derived classes override.
 * Calls enter through the handle and end in UnitCategoryPrivate, which the tests also reach with
 * get() to register units and to look into its maps and hash index. A conversion takes the amount
 * to the default scale by the source unit's rule and from there to the target by the target's
 * rule. Copying a handle shares the data, while clone() makes separate data that starts with the
 * same unit records.
 */
#include "acceleration_p.h"
#include "converter.h"
#include "energy_p.h"
#include "fuelefficiency_p.h"
#include "temperature_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"
#include "value_p.h"
#include "velocity_p.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <unordered_set>

using namespace Quantaro;

namespace {

// The symbol doubles as the description but does not become a synonym, so it has to be in the
// synonym list to be found by name. The superscripts in the callers' narrow literals have to be
// encoded as UTF-8 for fromUtf8() to read them back.
Unit plainUnit(UnitId id, qreal multiplier, const char *symbol, const char *synonyms,
               CategoryId categoryId = AccelerationCategory)
{
    return UnitPrivate::makeUnit(categoryId, id, multiplier, QString::fromUtf8(symbol),
                                 QString::fromUtf8(symbol), QString::fromUtf8(synonyms),
                                 TranslatableText(), TranslatableText(), TranslatableText());
}

// The three acceleration units, registered at their three tiers.
UnitCategory makeFixture()
{
    // Registration in this order gives three units, two of them most common, and twelve synonyms
    // (five, five and two). Several tests below count on these numbers.
    UnitCategory category = UnitCategoryPrivate::makeCategory(
        AccelerationCategory, QStringLiteral("Acceleration"), QStringLiteral("Acceleration"));
    // A plain pointer into the handle's data, usable as long as some handle keeps the category
    // alive.
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    d->addDefaultUnit(
        plainUnit(MetresPerSecondSquared, 1.0, "m/s\u00b2",
                  "meter per second squared;meters per second squared;m/s\u00b2;m/s2;m/s^2"));
    d->addCommonUnit(
        plainUnit(FeetPerSecondSquared, 0.3048, "ft/s\u00b2",
                  "foot per second squared;feet per second squared;ft/s\u00b2;ft/s2;ft/s^2"));
    d->addUnit(plainUnit(StandardGravity, 9.80665, "g", "standard gravity;g"));
    return category;
}

// Unit comparison goes by ids, so tests that must tell two records with equal ids apart compare
// these addresses.
const UnitPrivate *recordOf(const Unit &unit)
{
    return UnitPrivate::get(unit);
}

// Each synonym with the record it names, once from the ordered map and once from the index.
QStringList mapEntries(const UnitCategoryPrivate *data)
{
    QStringList entries;
    // The const iterators keep this walk from detaching a map whose storage a clone shares.
    for (auto it = data->m_unitMap.cbegin(); it != data->m_unitMap.cend(); ++it)
        entries << it.key() + QLatin1Char('=') + QString::number(quintptr(recordOf(it.value())));
    return entries;
}

QStringList indexEntries(const UnitCategoryPrivate *data)
{
    QStringList entries;
    data->m_unitIndex.forEach([&entries](const QString &synonym, const Unit &unit) {
        entries << synonym + QLatin1Char('=') + QString::number(quintptr(recordOf(unit)));
    });
    // The index is walked in hash order, so the entries need sorting to match the map's. Both
    // orders agree as long as no synonym continues another with a character below '=': "a b" after
    // "a" would break that, "gee" after "g" does not.
    entries.sort();
    return entries;
}

// Stricter than QCOMPARE on doubles, which allows a small relative error: here no representable
// value may lie between the two. The arguments must be finite, and 0 and -0 count as the same, so
// infinities, NaN and the sign of zero are tested in other ways. A failure leaves this helper but
// does not stop the calling test.
void compareBits(qreal actual, qreal expected)
{
    QCOMPARE(qFloatDistance(actual, expected), quint64(0));
}

// Data with an online table: counts the hook calls and reports its destruction.
class OnlineData : public UnitCategoryPrivate
{
public:
    // The flag is written on destruction, so it has to outlive the last handle on this data.
    OnlineData(bool *destroyed)
        : UnitCategoryPrivate(CurrencyCategory, QString(), QString())
        , m_destroyed(destroyed)
    { }
    ~OnlineData() override { *m_destroyed = true; }
    bool hasOnlineConversionTable() const override { return true; }
    // Fetches nothing: it records the call, so that a test can see the request and its period
    // arrive unchanged.
    void syncConversionTable(std::chrono::seconds period) override
    {
        ++m_syncs;
        m_lastPeriod = period;
    }
    // Doubles the number whatever the units are, so 3 becomes 6 even from a unit to itself. This
    // makes the override easy to tell from the base rule, which would give 3.
    Value convert(const Value &value, const Unit &toUnit) override
    {
        return Value(value.number() * 2, toUnit);
    }

    int m_syncs = 0;
    // Starts at -1 because 0 is a period that the tests pass; a call with 0 is thereby distinct
    // from no call.
    std::chrono::seconds m_lastPeriod {-1};

private:
    bool *m_destroyed;
};

// A handle whose own conversion replaces the data's: the name and id overloads use it too.
class NegatingCategory : public UnitCategory
{
public:
    // Copies the handle, so this object and the one passed in work on the same data.
    explicit NegatingCategory(const UnitCategory &category)
        : UnitCategory(category)
    { }
    // Declaring this overload hides the base's name and id overloads, which the using declaration
    // for convert brings back. The other three make the protected registration methods public for
    // the tests.
    Value convert(const Value &value, const Unit &toUnit) override
    {
        return Value(-value.number(), toUnit);
    }
    using UnitCategory::addCommonUnit;
    using UnitCategory::addDefaultUnit;
    using UnitCategory::addUnit;
    using UnitCategory::convert;
};

} // namespace

class tst_UnitCategory : public QObject
{
    Q_OBJECT

private slots:
    void nullCategory();
    void equality_data();
    void equality();
    void sharing();
    void moveAssignmentExchanges();
    void registration();
    void lookup_data();
    void lookup();
    void convertByName_data();
    void convertByName();
    void convertById_data();
    void convertById();
    void convertChain();
    void convertEdges();
    void ownUnit_data();
    void ownUnit();
    void matchString();
    void sharedSynonymAndRepeatedId();
    void symbolIsNotASynonym();
    void withoutDefaultUnit();
    void clone();
    void indexFollowsRegistration();
    void hooks();
    void derivedHandle();
    void protectedRegistration();
    void hashes();
    void lookupsDoNotDetach();
    void synonyms_data();
    void synonyms();
    void synonymsAreWhatFindsTheUnit();
};

void tst_UnitCategory::nullCategory()
{
    UnitCategory category;
    QVERIFY(category.isNull());
    QCOMPARE(category.id(), InvalidCategory);
    QVERIFY(category.name().isEmpty());
    QVERIFY(category.description().isEmpty());
    QVERIFY(category.defaultUnit().isNull());
    QVERIFY(!category.hasUnit(QStringLiteral("m")));
    QVERIFY(category.unit(QStringLiteral("m")).isNull());
    QVERIFY(category.unit(Meter).isNull());
    QVERIFY(category.units().isEmpty());
    QVERIFY(category.mostCommonUnits().isEmpty());
    QVERIFY(category.allUnits().isEmpty());
    const UnitCategory fixture = makeFixture();
    // The value is a good one from another category, so the invalid results below come from the
    // null category alone.
    const Value value(1.0, fixture.unit(StandardGravity));
    QVERIFY(!category.convert(value, QStringLiteral("g")).isValid());
    QVERIFY(!category.convert(value, QString()).isValid());
    QVERIFY(!category.convert(value, StandardGravity).isValid());
    QVERIFY(!category.convert(value, fixture.unit(StandardGravity)).isValid());
    QVERIFY(!category.hasOnlineConversionTable());
    // Has to do nothing and must not dereference the absent data.
    category.syncConversionTable(std::chrono::seconds(0));
    QVERIFY(category.isNull());
    QVERIFY(UnitCategoryPrivate::get(category) == nullptr);
    QVERIFY(UnitCategoryPrivate::makeCategory(nullptr).isNull());
    // A null category ignores registration.
    NegatingCategory derived {UnitCategory()};
    derived.addUnit(fixture.unit(StandardGravity));
    QVERIFY(derived.units().isEmpty());
}

// Two categories with data are equal when their ids are, whatever their names and units. The null
// category equals only another null one.
void tst_UnitCategory::equality_data()
{
    QTest::addColumn<UnitCategory>("a");
    QTest::addColumn<UnitCategory>("b");
    QTest::addColumn<bool>("equal");
    const UnitCategory fixture = makeFixture();
    QTest::newRow("null, null") << UnitCategory() << UnitCategory() << true;
    // Data built without an id is still data, so its handle differs from the null handle.
    QTest::newRow("null, invalid id data")
        << UnitCategory() << UnitCategoryPrivate::makeCategory(new UnitCategoryPrivate) << false;
    QTest::newRow("invalid id data twice")
        << UnitCategoryPrivate::makeCategory(new UnitCategoryPrivate)
        << UnitCategoryPrivate::makeCategory(new UnitCategoryPrivate) << true;
    QTest::newRow("two factory calls")
        << Acceleration::makeCategory() << Acceleration::makeCategory() << true;
    // One side has three units and the other none, with different names; the shared id is enough.
    QTest::newRow("same id, other contents")
        << fixture
        << UnitCategoryPrivate::makeCategory(AccelerationCategory, QStringLiteral("x"), QString())
        << true;
    QTest::newRow("other id") << fixture
                              << UnitCategoryPrivate::makeCategory(EnergyCategory, QString(),
                                                                   QString())
                              << false;
    QTest::newRow("copy") << fixture << UnitCategory(fixture) << true;
}

void tst_UnitCategory::equality()
{
    QFETCH(UnitCategory, a);
    QFETCH(UnitCategory, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(b != a, !equal);
}

void tst_UnitCategory::sharing()
{
    UnitCategory a;
    const UnitCategory b = makeFixture();
    a = b;
    // Registers through b and looks through a. A write does not split the data, and a const handle
    // does not protect it: every handle on the category sees the fourth unit.
    UnitCategoryPrivate::get(b)->addUnit(plainUnit(UnitId(14003), 2.0, "x", "extra"));
    QVERIFY(a.hasUnit(QStringLiteral("extra")));
    QCOMPARE(a.units().size(), 4);

    // Assigning through a second name is still self-assignment, which has to leave the handle on
    // its data.
    UnitCategory &self = a;
    a = self;
    QCOMPARE(UnitCategoryPrivate::get(a), UnitCategoryPrivate::get(b));
    QCOMPARE(a.units().size(), 4);

    // Move construction empties the source. Move assignment exchanges the two instead, as the next
    // test shows.
    UnitCategory moved = std::move(a);
    QVERIFY(a.isNull());
    QCOMPARE(UnitCategoryPrivate::get(moved), UnitCategoryPrivate::get(b));
    UnitCategory other;
    swap(moved, other);
    QVERIFY(moved.isNull());
    QCOMPARE(UnitCategoryPrivate::get(other), UnitCategoryPrivate::get(b));
}

void tst_UnitCategory::moveAssignmentExchanges()
{
    UnitCategory x = makeFixture();
    UnitCategory y = makeFixture();
    UnitCategoryPrivate *xData = UnitCategoryPrivate::get(x);
    UnitCategoryPrivate *yData = UnitCategoryPrivate::get(y);
    // Each data now has a count of 2, one for the handle and one for its witness. The witnesses
    // also keep both alive, so the raw pointers stay readable throughout.
    const UnitCategory xWitness = x; // one more share of each, to watch the counts
    const UnitCategory yWitness = y;

    x = std::move(y);
    QCOMPARE(UnitCategoryPrivate::get(x), yData);
    QCOMPARE(UnitCategoryPrivate::get(y), xData);
    QCOMPARE(xData->ref.loadRelaxed(), 2);
    QCOMPARE(yData->ref.loadRelaxed(), 2);

    // Copy assignment shares and releases.
    x = xWitness;
    // The first data is now held by x, y and xWitness, hence 3. The second lost x and is left with
    // yWitness, hence 1.
    QCOMPARE(UnitCategoryPrivate::get(x), xData);
    QCOMPARE(xData->ref.loadRelaxed(), 3);
    QCOMPARE(yData->ref.loadRelaxed(), 1);
}

void tst_UnitCategory::registration()
{
    const UnitCategory category = makeFixture();
    // The names come in character order, not in registration order: '2' sorts before '^', and '^'
    // before the superscript two, which explains the order of the three ft/s spellings.
    const QStringList expected = {
        QStringLiteral("feet per second squared"),
        QStringLiteral("foot per second squared"),
        QStringLiteral("ft/s2"),
        QStringLiteral("ft/s^2"),
        QStringLiteral("ft/s\u00b2"),
        QStringLiteral("g"),
        QStringLiteral("m/s2"),
        QStringLiteral("m/s^2"),
        QStringLiteral("m/s\u00b2"),
        QStringLiteral("meter per second squared"),
        QStringLiteral("meters per second squared"),
        QStringLiteral("standard gravity"),
    };
    QCOMPARE(category.allUnits(), expected);
    // In contrast to the names, the units keep the order in which they were registered.
    const QList<Unit> units = category.units();
    QCOMPARE(units.size(), 3);
    QCOMPARE(units.at(0).id(), MetresPerSecondSquared);
    QCOMPARE(units.at(1).id(), FeetPerSecondSquared);
    QCOMPARE(units.at(2).id(), StandardGravity);
    // The default unit is also listed as most common, while a unit added with addUnit() is not, so
    // two of the three appear here.
    const QList<Unit> common = category.mostCommonUnits();
    QCOMPARE(common.size(), 2);
    QCOMPARE(recordOf(common.at(0)), recordOf(units.at(0)));
    QCOMPARE(recordOf(common.at(1)), recordOf(units.at(1)));
    QCOMPARE(recordOf(category.defaultUnit()), recordOf(units.at(0)));
    // The map entries, the lists and the default unit share one record per unit.
    QCOMPARE(recordOf(category.unit(QStringLiteral("g"))), recordOf(units.at(2)));
    QCOMPARE(recordOf(category.unit(StandardGravity)), recordOf(units.at(2)));
    QCOMPARE(category.name(), QStringLiteral("Acceleration"));
    QCOMPARE(category.description(), QStringLiteral("Acceleration"));
}

// A name has to match a synonym exactly: no case folding, no trimming, and no splitting of the
// text asked for. The empty string finds nothing, since empty pieces of a match string are not
// registered.
void tst_UnitCategory::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // a UnitId, or InvalidUnit for "no match"
    QTest::newRow("g") << QStringLiteral("g") << int(StandardGravity);
    QTest::newRow("G") << QStringLiteral("G") << int(InvalidUnit);
    QTest::newRow("leading blank") << QStringLiteral(" g") << int(InvalidUnit);
    QTest::newRow("trailing blank") << QStringLiteral("g ") << int(InvalidUnit);
    QTest::newRow("null") << QString() << int(InvalidUnit);
    QTest::newRow("empty") << QStringLiteral("") << int(InvalidUnit);
    QTest::newRow("separator") << QStringLiteral(";") << int(InvalidUnit);
    QTest::newRow("two synonyms") << QStringLiteral("standard gravity;g") << int(InvalidUnit);
    QTest::newRow("superscript") << QStringLiteral("ft/s\u00b2") << int(FeetPerSecondSquared);
    // A QString carries its length, so "g" and a NUL are two characters and differ from "g". A
    // lookup by a C string would stop at the NUL and find the unit.
    QTest::newRow("embedded NUL") << QString(QStringLiteral("g") + QChar(0)) << int(InvalidUnit);
}

void tst_UnitCategory::lookup()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const UnitCategory category = makeFixture();
    QCOMPARE(category.hasUnit(text), expected != InvalidUnit);
    const Unit found = category.unit(text);
    QCOMPARE(found.isNull(), expected == InvalidUnit);
    // A null unit reports InvalidUnit, so this one comparison covers both hits and misses.
    QCOMPARE(int(found.id()), expected);
}

void tst_UnitCategory::convertByName_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("expected");
    // One g is 9.80665 on the default scale, and divided by 0.3048 that is about 32.17 ft/s². The
    // expected values are written as the same operations, so they round the same way.
    QTest::newRow("ft/s\u00b2") << QStringLiteral("ft/s\u00b2") << true << int(FeetPerSecondSquared)
                                << 9.80665 / 0.3048;
    // An empty target name stands for the default unit, although a lookup with an empty name finds
    // nothing.
    QTest::newRow("empty name: default unit")
        << QStringLiteral("") << true << int(MetresPerSecondSquared) << 9.80665;
    QTest::newRow("null name: default unit")
        << QString() << true << int(MetresPerSecondSquared) << 9.80665;
    QTest::newRow("itself") << QStringLiteral("g") << true << int(StandardGravity)
                            << 9.80665 / 9.80665;
    // A failed conversion has the number 0 and a null unit. Only isValid() tells it from a true
    // zero.
    QTest::newRow("unknown") << QStringLiteral("don't exist") << false << int(InvalidUnit) << 0.0;
    QTest::newRow("other case") << QStringLiteral("G") << false << int(InvalidUnit) << 0.0;
}

void tst_UnitCategory::convertByName()
{
    QFETCH(QString, target);
    QFETCH(bool, valid);
    QFETCH(int, unit);
    QFETCH(double, expected);
    // convert() is not a const method, so this handle can't be const as it is in the lookup tests.
    UnitCategory category = makeFixture();
    const Value result = category.convert(Value(1.0, category.unit(StandardGravity)), target);
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(int(result.unit().id()), unit);
    compareBits(result.number(), expected);
}

void tst_UnitCategory::convertById_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    QTest::newRow("FeetPerSecondSquared") << int(FeetPerSecondSquared) << true << 9.80665 / 0.3048;
    QTest::newRow("MetresPerSecondSquared") << int(MetresPerSecondSquared) << true << 9.80665;
    // Unlike an empty name, the invalid id does not stand for the default unit; the conversion
    // simply fails.
    QTest::newRow("InvalidUnit") << int(InvalidUnit) << false << 0.0;
    QTest::newRow("NoUnit") << int(NoUnit) << false << 0.0;
    // A real unit that this category has not registered fails as well: the id is looked up among
    // the category's own units.
    QTest::newRow("unit of another category") << int(Pascal) << false << 0.0;
    QTest::newRow("outside every block") << 123456789 << false << 0.0;
}

void tst_UnitCategory::convertById()
{
    QFETCH(int, target);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    UnitCategory category = makeFixture();
    const Value result
        = category.convert(Value(1.0, category.unit(StandardGravity)), UnitId(target));
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(int(result.unit().id()), valid ? target : int(InvalidUnit));
    compareBits(result.number(), expected);
}

void tst_UnitCategory::convertChain()
{
    // Each result feeds the next conversion: 3.14 kJ is 3140 J, then 314000 cJ, then 3140 J again.
    // The comparison is exact, so an error of one last digit in any step shows.
    UnitCategory category = UnitCategoryPrivate::makeCategory(EnergyCategory, QString(), QString());
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    d->addDefaultUnit(plainUnit(Joule, 1.0, "J", "J", EnergyCategory));
    d->addUnit(plainUnit(Kilojoule, 1000, "kJ", "kJ", EnergyCategory));
    d->addUnit(plainUnit(Centijoule, 0.01, "cJ", "cJ", EnergyCategory));

    const Value start(3.14, category.unit(Kilojoule));
    const Value inJoules = category.convert(start, QStringLiteral("J"));
    compareBits(inJoules.number(), 3140);
    const Value inCentijoules = category.convert(inJoules, QStringLiteral("cJ"));
    compareBits(inCentijoules.number(), 314000);
    const Value back = category.convert(inCentijoules, category.defaultUnit());
    compareBits(back.number(), 3140);
    QCOMPARE(back.unit().id(), Joule);
}

void tst_UnitCategory::convertEdges()
{
    UnitCategory category = makeFixture();
    const Unit g = category.unit(StandardGravity);
    const Unit ft = category.unit(FeetPerSecondSquared);
    // The invalid value converts to nothing, by name or by id.
    QVERIFY(!category.convert(Value(), QStringLiteral("g")).isValid());
    QVERIFY(!category.convert(Value(), QString()).isValid());
    QVERIFY(!category.convert(Value(), StandardGravity).isValid());
    // A target without a record.
    QVERIFY(!category.convert(Value(1.0, g), Unit()).isValid());
    // With a target unit the value's unit is not asked about: a null unit gives NaN.
    const Value fromNull = category.convert(Value(1.0, Unit()), ft);
    // A value with a target unit is valid even when its number is NaN, so callers that care have
    // to test the number too.
    QVERIFY(fromNull.isValid());
    QVERIFY(qIsNaN(fromNull.number()));
    // A unit of another category goes through the scale of its own default unit.
    const Value foreign(2.0, plainUnit(Kilojoule, 1000, "kJ", "kJ", EnergyCategory));
    // 2 kJ is 2000 on the energy scale, and that number is divided by 0.3048 as if it were an
    // acceleration, giving about 6561.7. Nothing checks that the two units measure the same
    // quantity; that is up to the caller.
    compareBits(category.convert(foreign, ft).number(), 2.0 * 1000 / 0.3048);
    // Plain arithmetic, no guards.
    QVERIFY(qIsInf(category.convert(Value(qInf(), g), ft).number()));
    QVERIFY(qIsNaN(category.convert(Value(qQNaN(), g), ft).number()));
    compareBits(category.convert(Value(-1.0, g), ft).number(), -9.80665 / 0.3048);
    // Negative zero equals zero in a comparison, so the sign bit is what shows that it survived.
    QVERIFY(std::signbit(category.convert(Value(-0.0, g), ft).number()));
}

void tst_UnitCategory::ownUnit_data()
{
    QTest::addColumn<UnitCategory>("category");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");
    const UnitCategory energy = Energy::makeCategory();
    const UnitCategory speed = Velocity::makeCategory();
    const UnitCategory fuel = FuelEfficiency::makeCategory();
    // A unit to itself still goes through the default unit, so the unit kinds' own rules hold:
    // the photon wavelength as E = hc / (nm × 1e-09) and back as hc / E / 1e-09, the Beaufort
    // number as v = 0.836 B^1.5 and back, reciprocal fuel economy as m / x both ways.
    const double hc = 1.9864455003959036e-25;
    // Repeats the conversion's operations in the same order. The result may differ from 500 in the
    // last bit, so a plain 500.0 is not a dependable exact expectation.
    const auto photon = [hc](double nm) { return hc / (hc / (nm * 1e-09)) / 1e-09; };
    // The exponent 0.6666666666666666 undoes 1.5 up to rounding, so the expected value comes from
    // the formula and not from the Beaufort number itself.
    const auto beaufort
        = [](double b) { return std::pow(0.836 * std::pow(b, 1.5) / 0.836, 0.6666666666666666); };
    QTest::newRow("500 nm") << energy << int(PhotonWavelength) << 500.0 << photon(500.0);
    // Dividing by 0 gives infinite energy, and dividing by infinity gives 0 again. A shortcut or a
    // guard for zero could change what the steps in between do.
    QTest::newRow("0 nm, through inf J") << energy << int(PhotonWavelength) << 0.0 << 0.0;
    QTest::newRow("-500 nm") << energy << int(PhotonWavelength) << -500.0 << photon(-500.0);
    // Raising a negative number to the power 1.5 has no real result, and pow() answers NaN.
    QTest::newRow("-1 Bft is NaN") << speed << int(Beaufort) << -1.0 << qQNaN();
    QTest::newRow("0 Bft") << speed << int(Beaufort) << 0.0 << 0.0;
    QTest::newRow("7 Bft") << speed << int(Beaufort) << 7.0 << beaufort(7.0);
    QTest::newRow("0 mpg, through inf") << fuel << int(MilePerUsGallon) << 0.0 << 0.0;
    // 235.215 / -0 is minus infinity, and 235.215 divided by that is -0, so the sign has to come
    // through both steps.
    QTest::newRow("-0 mpg, through -inf") << fuel << int(MilePerUsGallon) << -0.0 << -0.0;
    // 235.215 / -5 is -47.043, and the same division leads back to about -5.
    QTest::newRow("-5 mpg") << fuel << int(MilePerUsGallon) << -5.0 << 235.215 / (235.215 / -5.0);
    QTest::newRow("inf mpg, through 0") << fuel << int(MilePerUsGallon) << qInf() << qInf();
    QTest::newRow("NaN mpg") << fuel << int(MilePerUsGallon) << qQNaN() << qQNaN();
}

void tst_UnitCategory::ownUnit()
{
    QFETCH(UnitCategory, category);
    QFETCH(int, unit);
    QFETCH(double, amount);
    QFETCH(double, expected);
    const Unit own = category.unit(UnitId(unit));
    const Value result = category.convert(Value(amount, own), own);
    QVERIFY(result.isValid());
    QCOMPARE(result.unit(), own);
    // Seventeen significant digits identify a double uniquely, so a failure message shows even a
    // difference in the last bit.
    const QByteArray digits = QByteArray::number(result.number(), 'g', 17);
    // NaN is unequal to everything, itself included, so this case needs its own test and has to
    // return before the comparisons below.
    if (qIsNaN(expected)) {
        QVERIFY2(qIsNaN(result.number()), digits.constData());
        return;
    }
    // The equality below takes 0 and -0 for the same, so the sign is compared on its own.
    QVERIFY2(std::signbit(result.number()) == std::signbit(expected), digits.constData());
    QVERIFY2(result.number() == expected, digits.constData());
}

void tst_UnitCategory::matchString()
{
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QString(), QString());
    // Splits into empty pieces, "a", "b c" and a single blank. The empty ones are dropped, while
    // blanks are not trimmed, so " " becomes a synonym. The symbol "g" is not among the pieces and
    // does not appear.
    UnitCategoryPrivate::get(category)->addUnit(plainUnit(StandardGravity, 1, "g", ";;a;;b c; ;"));
    QCOMPARE(category.allUnits(),
             QStringList({QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("b c")}));
}

void tst_UnitCategory::sharedSynonymAndRepeatedId()
{
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QString(), QString());
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // Two records with the same id compare equal as units, so the checks below go by record
    // address.
    const Unit first = plainUnit(StandardGravity, 1, "first", "shared;first");
    const Unit second = plainUnit(StandardGravity, 2, "second", "second;shared");
    d->addUnit(first);
    d->addUnit(second);
    // The later registration takes over the shared name and the repeated id, while the first unit
    // keeps the name that it alone lists.
    QCOMPARE(recordOf(category.unit(QStringLiteral("shared"))), recordOf(second));
    QCOMPARE(recordOf(category.unit(QStringLiteral("first"))), recordOf(first));
    QCOMPARE(recordOf(category.unit(StandardGravity)), recordOf(second));
    QCOMPARE(category.units().size(), 2);
    // Registering the same unit twice lists it twice.
    d->addUnit(first);
    QCOMPARE(category.units().size(), 3);
    // Registering the first unit again wins the shared name back: the last registration decides,
    // not the first.
    QCOMPARE(recordOf(category.unit(QStringLiteral("shared"))), recordOf(first));
    // A null unit is not registered.
    d->addUnit(Unit());
    d->addCommonUnit(Unit());
    d->addDefaultUnit(Unit());
    QCOMPARE(category.units().size(), 3);
    QVERIFY(category.mostCommonUnits().isEmpty());
    QVERIFY(category.defaultUnit().isNull());
    // A later default unit replaces the earlier one; both stay most common.
    d->addDefaultUnit(first);
    d->addDefaultUnit(second);
    QCOMPARE(recordOf(category.defaultUnit()), recordOf(second));
    // Both default units are listed as most common, but the null ones passed before left no trace
    // in the list.
    QCOMPARE(category.mostCommonUnits().size(), 2);
}

void tst_UnitCategory::symbolIsNotASynonym()
{
    UnitCategory category = UnitCategoryPrivate::makeCategory(EnergyCategory, QString(), QString());
    // The symbol and the listed synonym differ in the case of one letter, which is enough to make
    // the symbol unfindable.
    UnitCategoryPrivate::get(category)->addUnit(
        plainUnit(JoulePerMole, 1, "J/mol", "joule per mole;j/mol", EnergyCategory));
    QVERIFY(category.hasUnit(QStringLiteral("j/mol")));
    QVERIFY(!category.hasUnit(QStringLiteral("J/mol")));
}

void tst_UnitCategory::withoutDefaultUnit()
{
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QString(), QString());
    UnitCategoryPrivate::get(category)->addUnit(plainUnit(StandardGravity, 9.80665, "g", "g"));
    const Value value(1.0, category.unit(StandardGravity));
    // An empty name has no default unit to stand for and the conversion fails. A named target
    // still works, because the multipliers of the two units are all it needs.
    QVERIFY(!category.convert(value, QString()).isValid());
    QVERIFY(category.convert(value, QStringLiteral("g")).isValid());
}

void tst_UnitCategory::clone()
{
    bool destroyed = false;
    UnitCategory source = UnitCategoryPrivate::makeCategory(new OnlineData(&destroyed));
    // Usable until the source handle is reset near the end of the test; after that it points to
    // freed data and must not be read.
    UnitCategoryPrivate *data = UnitCategoryPrivate::get(source);
    data->addDefaultUnit(plainUnit(Eur, 1, "EUR", "EUR;euro", CurrencyCategory));
    data->addUnit(plainUnit(Usd, 0.9, "USD", "USD;$", CurrencyCategory));
    // Any recognisable text will do: its context shows below that the clone also takes over
    // members other than the units.
    data->m_symbolStringFormat = translate(domain, "test context", "%1 %2");

    // clone() returns new data that no handle owns yet; makeCategory() wraps it. The clone is
    // plain base data, so it has lost the online table and the doubling conversion of its source.
    UnitCategory copy = UnitCategoryPrivate::makeCategory(data->clone());
    QVERIFY(copy == source);
    QVERIFY(UnitCategoryPrivate::get(copy) != data);
    QVERIFY(!copy.hasOnlineConversionTable());
    QVERIFY(source.hasOnlineConversionTable());
    QCOMPARE(copy.allUnits(), source.allUnits());
    QCOMPARE(copy.units().size(), 2);
    // The lists are separate but the unit records are shared, down to the address.
    QCOMPARE(recordOf(copy.units().at(1)), recordOf(source.units().at(1)));
    QCOMPARE(recordOf(copy.defaultUnit()), recordOf(source.defaultUnit()));
    QCOMPARE(copy.mostCommonUnits(), source.mostCommonUnits());
    QCOMPARE(copy.mostCommonUnits().size(), 1);
    QCOMPARE(UnitCategoryPrivate::get(copy)->m_symbolStringFormat.context(), "test context");
    // The copy converts with the base rule, not the source's override.
    const Value twoEuros(2.0, copy.unit(Eur));
    // With the base rule 2 EUR stay 2, and with the source's override they become 4.
    compareBits(copy.convert(twoEuros, QStringLiteral("EUR")).number(), 2.0);
    compareBits(source.convert(twoEuros, QStringLiteral("EUR")).number(), 4.0);

    // From here on the containers have to go separate ways: the new unit must not turn up in the
    // source.
    UnitCategoryPrivate::get(copy)->addUnit(plainUnit(Gbp, 1.2, "GBP", "GBP", CurrencyCategory));
    QVERIFY(copy.hasUnit(QStringLiteral("GBP")));
    QVERIFY(!source.hasUnit(QStringLiteral("GBP")));
    QCOMPARE(source.units().size(), 2);
    // The shared records still name the source.
    QCOMPARE(UnitCategoryPrivate::get(copy.unit(Usd).category()), data);
    // Only registration sets a unit's category. The cloned units keep the source they were
    // registered in, and the unit added to the clone names the clone.
    QCOMPARE(UnitCategoryPrivate::get(copy.unit(Gbp).category()), UnitCategoryPrivate::get(copy));

    // Drops the last handle on the source, which destroys its data although the clone still holds
    // the units.
    source = UnitCategory();
    QVERIFY(destroyed);
    // The source is gone: its units, still held by the copy, no longer name a category.
    QVERIFY(copy.unit(Usd).category().isNull());
    QCOMPARE(copy.unit(Usd).symbol(), QStringLiteral("USD"));
}

// The hash index behind lookups by name keeps in step with the ordered map, and a clone's
// registrations stay out of the source's index although both start out sharing it.
void tst_UnitCategory::indexFollowsRegistration()
{
    UnitCategory source = makeFixture();
    UnitCategoryPrivate *data = UnitCategoryPrivate::get(source);
    // A later unit takes over "g" in both containers.
    data->addUnit(plainUnit(UnitId(14003), 2.0, "x", "g;x"));
    QCOMPARE(indexEntries(data), mapEntries(data));
    QCOMPARE(source.unit(QStringLiteral("g")).id(), UnitId(14003));
    // Taken as text, so the list stays as it is whatever happens to the index later.
    const QStringList sourceEntries = indexEntries(data);
    // The address of the entry inside the index, not of the unit's record. It shows whether two
    // indexes share storage and whether an entry has moved.
    const Unit *sourceSlot = data->m_unitIndex.find(QStringLiteral("g"));

    UnitCategory copy = UnitCategoryPrivate::makeCategory(data->clone());
    UnitCategoryPrivate *copyData = UnitCategoryPrivate::get(copy);
    // The same address from the clone means that nothing has been copied so far; the first write
    // below has to separate the two.
    QCOMPARE(copyData->m_unitIndex.find(QStringLiteral("g")), sourceSlot);
    // Takes "g" back from the other unit in the clone and adds a new name, so the write both
    // replaces an entry and inserts one.
    copyData->addUnit(plainUnit(StandardGravity, 9.80665, "g", "g;gee"));
    QCOMPARE(indexEntries(copyData), mapEntries(copyData));
    QCOMPARE(copy.unit(QStringLiteral("g")).id(), StandardGravity);
    QCOMPARE(copy.unit(QStringLiteral("gee")).id(), StandardGravity);
    QVERIFY(copy.hasUnit(QStringLiteral("gee")));

    QCOMPARE(indexEntries(data), sourceEntries);
    // The clone's write left the source's storage in place and did not merely restore equal
    // contents.
    QCOMPARE(data->m_unitIndex.find(QStringLiteral("g")), sourceSlot);
    QCOMPARE(source.unit(QStringLiteral("g")).id(), UnitId(14003));
    QVERIFY(!source.hasUnit(QStringLiteral("gee")));
    QVERIFY(source.unit(QStringLiteral("gee")).isNull());
    // The id still finds the gravity unit although its name "g" now leads to another one: names
    // and ids are taken over independently.
    const Value value(1.0, source.unit(StandardGravity));
    QVERIFY(!source.convert(value, QStringLiteral("gee")).isValid());
    QVERIFY(copy.convert(value, QStringLiteral("gee")).isValid());
}

void tst_UnitCategory::hooks()
{
    bool destroyed = false;
    {
        // The handle made on the next line takes ownership, so the data must not be deleted here.
        // The pointer remains usable while a handle exists.
        auto *data = new OnlineData(&destroyed);
        UnitCategory category = UnitCategoryPrivate::makeCategory(data);
        QVERIFY(category.hasOnlineConversionTable());
        category.syncConversionTable(std::chrono::seconds(3600));
        QCOMPARE(data->m_syncs, 1);
        QCOMPARE(data->m_lastPeriod, std::chrono::seconds(3600));
        category.syncConversionTable(std::chrono::seconds(0));
        QCOMPARE(data->m_lastPeriod, std::chrono::seconds(0));
        // The data's conversion serves all three overloads.
        data->addDefaultUnit(plainUnit(Eur, 1, "EUR", "EUR", CurrencyCategory));
        // The unit converts to itself, so the base rule would give 3 and a result of 6 proves that
        // the override ran.
        const Value value(3.0, category.unit(Eur));
        compareBits(category.convert(value, QStringLiteral("EUR")).number(), 6.0);
        compareBits(category.convert(value, Eur).number(), 6.0);
        compareBits(category.convert(value, category.unit(Eur)).number(), 6.0);
        // A second handle keeps the data alive when the first is reset; the flag changes when this
        // one goes at the end of the block.
        const UnitCategory copy = category;
        category = UnitCategory();
        QVERIFY(!destroyed);
    }
    // Destroyed through the virtual destructor, as the derived class.
    QVERIFY(destroyed);

    // Ordinary data reports no online table, and a sync request leaves its units untouched.
    UnitCategory plain = makeFixture();
    QVERIFY(!plain.hasOnlineConversionTable());
    plain.syncConversionTable(std::chrono::seconds(0));
    QCOMPARE(plain.units().size(), 3);
}

void tst_UnitCategory::derivedHandle()
{
    NegatingCategory category(makeFixture());
    const Value value(2.0, category.unit(StandardGravity));
    // The base overload finds the unit by name and then calls the virtual conversion, which is how
    // the derived handle's rule reaches it.
    compareBits(category.convert(value, QStringLiteral("ft/s2")).number(), -2.0);
    compareBits(category.convert(value, FeetPerSecondSquared).number(), -2.0);
    compareBits(category.convert(value, QString()).number(), -2.0);
    // The empty name has been resolved to the default unit before the override runs, so the result
    // carries that unit.
    QCOMPARE(category.convert(value, QString()).unit().id(), MetresPerSecondSquared);
    // A reference keeps the derived behaviour. A copy into a plain UnitCategory would share the
    // data but lose the override.
    UnitCategory &base = category;
    compareBits(base.convert(value, category.unit(FeetPerSecondSquared)).number(), -2.0);
    // The protected registration works on the shared data.
    category.addUnit(plainUnit(UnitId(14003), 2.0, "x", "extra"));
    QVERIFY(category.hasUnit(QStringLiteral("extra")));
}

// The protected registration of a derived handle, tier by tier, and none on a null category.
void tst_UnitCategory::protectedRegistration()
{
    // The units are added from the lowest tier up, so each step shows what a tier does not do:
    // neither addUnit() nor addCommonUnit() provides a default unit.
    NegatingCategory category(UnitCategoryPrivate::makeCategory(
        AccelerationCategory, QStringLiteral("Acceleration"), QStringLiteral("Acceleration")));
    const Unit listed = plainUnit(StandardGravity, 9.80665, "g", "g");
    const Unit common = plainUnit(FeetPerSecondSquared, 0.3048, "ft/s\u00b2", "ft/s2");
    const Unit first = plainUnit(MetresPerSecondSquared, 1.0, "m/s\u00b2", "m/s2");
    const Unit second = plainUnit(UnitId(14003), 2.0, "x", "x");
    category.addUnit(listed);
    QVERIFY(category.defaultUnit().isNull());
    category.addCommonUnit(common);
    QVERIFY(category.defaultUnit().isNull());
    category.addDefaultUnit(first);
    QCOMPARE(category.defaultUnit(), first);
    // The most common units stand in registration order, so the default unit comes after the
    // common one added before it.
    QCOMPARE(category.mostCommonUnits(), QList<Unit>({common, first}));
    QCOMPARE(category.units(), QList<Unit>({listed, common, first}));
    QCOMPARE(category.unit(QStringLiteral("m/s2")), first);
    QCOMPARE(category.unit(MetresPerSecondSquared), first);
    // The cast to the base makes both sides the same type. Registration through the handle records
    // the owner just as registration on the data does.
    QCOMPARE(recordOf(first)->owningCategory(), UnitCategory(category));
    // A later default unit takes over, and an empty name converts to it.
    category.addDefaultUnit(second);
    QCOMPARE(category.defaultUnit(), second);
    QCOMPARE(category.mostCommonUnits(), QList<Unit>({common, first, second}));
    QCOMPARE(category.convert(Value(1.0, listed), QString()).unit(), second);
    // The null unit is ignored.
    category.addDefaultUnit(Unit());
    // A null unit does not clear the default that is already set.
    QCOMPARE(category.defaultUnit(), second);
    QCOMPARE(category.units().size(), 4);

    NegatingCategory null {UnitCategory()};
    null.addDefaultUnit(first);
    null.addCommonUnit(common);
    null.addUnit(listed);
    QVERIFY(null.isNull());
    QVERIFY(null.defaultUnit().isNull());
    QVERIFY(null.units().isEmpty());
}

// qHash with its default seed of 0, std::hash the same, both following operator==.
void tst_UnitCategory::hashes()
{
    const UnitCategory acceleration = makeFixture();
    const UnitCategory again = Acceleration::makeCategory();
    const UnitCategory temperature = Temperature::makeCategory();
    const UnitCategory null;
    const std::hash<UnitCategory> standardHash;
    for (const UnitCategory &category : {acceleration, again, temperature, null}) {
        QCOMPARE(qHash(category), qHash(category, 0u));
        QCOMPARE(standardHash(category), size_t(qHash(category, 0u)));
    }
    // Two separately built categories with the same id have to hash alike, as they compare equal,
    // and not only under the default seed.
    QCOMPARE(qHash(acceleration, 7u), qHash(again, 7u));
    QVERIFY(qHash(acceleration, 1u) != qHash(acceleration, 0u));
    // This and the next line concern these particular ids; hashes of unequal categories may
    // collide in general.
    QVERIFY(qHash(acceleration) != qHash(temperature));
    QVERIFY(qHash(null) != qHash(acceleration));
    const QSet<UnitCategory> set {acceleration, temperature, null};
    // Finds a category built by another call and with other data, so the set goes by id.
    QVERIFY(set.contains(again));
    QVERIFY(set.contains(UnitCategory()));
    const std::unordered_set<UnitCategory> standardSet {acceleration, null};
    QCOMPARE(standardSet.count(again), size_t(1));
    QCOMPARE(standardSet.count(temperature), size_t(0));
}

// Lookups share the maps instead of copying them, even while a clone shares their storage:
// a detach would copy every node and show up as a new map address.
void tst_UnitCategory::lookupsDoNotDetach()
{
    UnitCategory category = makeFixture();
    // The pointer is const so that the checks of this test go through const access and can't cause
    // the detach that they look for.
    const UnitCategoryPrivate *data = UnitCategoryPrivate::get(category);
    // With the clone alive the containers have a second owner, and access that isn't const would
    // now copy them.
    UnitCategory copy
        = UnitCategoryPrivate::makeCategory(UnitCategoryPrivate::get(category)->clone());
    // The address of the first key stands for the whole map: a copied map has its nodes elsewhere.
    const auto firstKey = &data->m_unitMap.constBegin().key();
    const auto firstId = &data->m_idMap.constBegin().key();
    const Unit *const indexedSlot = data->m_unitIndex.find(QStringLiteral("g"));
    const Value value(1.0, category.unit(StandardGravity));
    QVERIFY(category.hasUnit(QStringLiteral("g")));
    QVERIFY(!category.unit(QStringLiteral("g")).isNull());
    QVERIFY(!category.unit(StandardGravity).isNull());
    QVERIFY(category.convert(value, QStringLiteral("ft/s2")).isValid());
    QVERIFY(category.convert(value, QString()).isValid());
    QVERIFY(category.convert(value, FeetPerSecondSquared).isValid());
    QCOMPARE(category.allUnits().size(), 12);
    QCOMPARE(category.units().size(), 3);
    // Lookups on the clone must not separate the storage either, so both sides are exercised
    // before the addresses are compared.
    QVERIFY(copy.hasUnit(QStringLiteral("g")));
    QVERIFY(copy.convert(value, QStringLiteral("ft/s2")).isValid());
    QCOMPARE(&data->m_unitMap.constBegin().key(), firstKey);
    QCOMPARE(&data->m_idMap.constBegin().key(), firstId);
    QCOMPARE(&UnitCategoryPrivate::get(copy)->m_unitMap.constBegin().key(), firstKey);
    QCOMPARE(data->m_unitIndex.find(QStringLiteral("g")), indexedSlot);
    QCOMPARE(UnitCategoryPrivate::get(copy)->m_unitIndex.find(QStringLiteral("g")), indexedSlot);
}

void tst_UnitCategory::synonyms_data()
{
    QTest::addColumn<QString>("first"); // the match strings of two units, in registration order
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("firstSynonyms");
    QTest::addColumn<QStringList>("secondSynonyms");
    QTest::newRow("in registration order, not sorted")
        << QStringLiteral("zeta;alpha;mid") << QStringLiteral("b")
        << QStringList {"zeta", "alpha", "mid"} << QStringList {"b"};
    // A separator at either end or a doubled one yields an empty piece, which is no synonym.
    QTest::newRow("empty pieces skipped") << QStringLiteral(";a;;b;") << QStringLiteral("c")
                                          << QStringList {"a", "b"} << QStringList {"c"};
    QTest::newRow("a piece listed twice, once") << QStringLiteral("a;b;a") << QStringLiteral("c")
                                                << QStringList {"a", "b"} << QStringList {"c"};
    // A name belongs to one unit at a time: "shared" moves to the second unit and disappears from
    // the first one's list.
    QTest::newRow("taken over by a later unit")
        << QStringLiteral("shared;first") << QStringLiteral("second;shared")
        << QStringList {"first"} << QStringList {"second", "shared"};
    // A unit can lose every name and still be registered; its list is then empty, just as it is
    // for an unknown unit.
    QTest::newRow("every synonym taken over")
        << QStringLiteral("x") << QStringLiteral("x;y") << QStringList() << QStringList {"x", "y"};
}

void tst_UnitCategory::synonyms()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, firstSynonyms);
    QFETCH(QStringList, secondSynonyms);
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QString(), QString());
    UnitCategoryPrivate *d = UnitCategoryPrivate::get(category);
    // The byte array is a temporary that lives until the end of this statement, long enough for
    // plainUnit() to read the characters.
    const Unit one = plainUnit(StandardGravity, 1, "one", first.toUtf8().constData());
    const Unit two = plainUnit(FeetPerSecondSquared, 2, "two", second.toUtf8().constData());
    d->addUnit(one);
    d->addUnit(two);
    QCOMPARE(category.synonyms(one), firstSynonyms);
    QCOMPARE(category.synonyms(two), secondSynonyms);
    // Nothing for a unit the category does not have, nor from the null category.
    QVERIFY(category.synonyms(Unit()).isEmpty());
    QVERIFY(UnitCategory().synonyms(one).isEmpty());
    const UnitCategory other = makeFixture();
    // This category has a unit with the same id as the first one, yet the names of that unit must
    // not be reported for the synonyms of a record it never registered.
    QVERIFY(other.synonyms(one).isEmpty());
}

// Of every category, each unit's synonyms are the names that unit() takes to it: all of them,
// each once, and none of another unit's.
void tst_UnitCategory::synonymsAreWhatFindsTheUnit()
{
    const Converter converter;
    int total = 0;
    for (const UnitCategory &category : converter.categories()) {
        const QStringList all = category.allUnits();
        QStringList listed;
        for (const Unit &unit : category.units()) {
            const QStringList synonyms = category.synonyms(unit);
            for (const QString &synonym : synonyms)
                QVERIFY2(category.unit(synonym) == unit, qPrintable(synonym));
            // A set drops repeats, so equal sizes mean that no name was listed twice.
            QCOMPARE(QSet<QString>(synonyms.cbegin(), synonyms.cend()).size(), synonyms.size());
            listed += synonyms;
        }
        // The names were gathered unit by unit, while allUnits() is in character order. After
        // sorting, equal lists mean that no name is missing, left over or claimed by two units.
        listed.sort();
        QCOMPARE(listed, all);
        total += all.size();
    }
    // Without categories or names the loops above would check nothing and pass; this catches that
    // case.
    QVERIFY(total > 0);
}

// No application object is created, so the tests here must get by without one.
QTEST_APPLESS_MAIN(tst_UnitCategory)
#include "tst_unitcategory.moc"
