/*
 * Tests unit handles and the counted records behind them: what a null handle answers, how copies
 * and moves pass a record on, equality and hashing, the link from a unit to its category, and the
 * text made from an amount. Units come from makeGravity(), which builds a new record on each call,
 * so two results are equal without being the same record. Where that difference matters, the tests
 * compare the addresses from UnitPrivate::get(). makeCategoryWith() supplies an owner when a test
 * needs a registered unit.
 */
#include "unit.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QSet>
#include <QTest>

#include <functional>
#include <limits>
#include <unordered_set>

using namespace Quantaro;

namespace {

// A record kind with a conversion of its own, reporting its destruction.
class HalvingUnit final : public UnitPrivate
{
public:
    // The multiplier 7.0 contradicts the two conversions below: an amount of 10 is 5 by
    // toDefault() but would be 70 by the multiplier, so a test can tell which rule was used.
    HalvingUnit(bool *destroyed)
        : UnitPrivate(AccelerationCategory, StandardGravity, 7.0, QStringLiteral("h"),
                      QStringLiteral("halves"), QStringLiteral("h"), TranslatableText(),
                      TranslatableText(), TranslatableText())
        , m_destroyed(destroyed)
    { }
    // Writes through the caller's pointer, so the flag has to outlive the last handle on this
    // record.
    ~HalvingUnit() override { *m_destroyed = true; }
    // The two conversions have to undo each other: 10 becomes 5 on the default scale, and 5
    // becomes 10 again.
    qreal toDefault(qreal value) const override { return value / 2; }
    qreal fromDefault(qreal value) const override { return value * 2; }

private:
    bool *m_destroyed;
};

// The unit belongs to no category until a test registers it. Its "int" text has a singular and a
// plural form, while "real" has one form for amounts such as 1.5.
Unit makeGravity()
{
    return UnitPrivate::makeUnit(
        AccelerationCategory, StandardGravity, 9.80665, QStringLiteral("g"),
        QStringLiteral("standard gravity"), QStringLiteral("standard gravity;g"),
        translate(domain, "sym", "%1 %2"), translate(domain, "real", "%1 times standard gravity"),
        translate(domain, "int", "%1 standard gravity", "%1 times standard gravity"));
}

// The handle passed in shares its record with the category, so the caller's own unit reports the
// new owner after this call.
UnitCategory makeCategoryWith(const Unit &unit)
{
    UnitCategory category
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QStringLiteral("A"), QString());
    UnitCategoryPrivate::get(category)->addDefaultUnit(unit);
    return category;
}

} // namespace

// Each slot runs as a test of its own, except those ending in _data, which fill the table for the
// slot of the same name.
class tst_Unit : public QObject
{
    Q_OBJECT

private slots:
    void nullUnit();
    void record();
    void handleSemantics();
    void equality_data();
    void equality();
    void hashes();
    void derivedKind();
    void owningCategory();
    void outlivesCategory();
    void rendering_data();
    void rendering();
    void renderingExtremeArguments();
};

// Without a record every query has a neutral answer; rendering gives an empty string, not a number
// without a unit. Wrapping a null record pointer gives the same null handle.
void tst_Unit::nullUnit()
{
    const Unit unit;
    QVERIFY(unit.isNull());
    QVERIFY(!unit.isValid());
    QCOMPARE(unit.id(), InvalidUnit);
    QCOMPARE(unit.categoryId(), InvalidCategory);
    QVERIFY(unit.symbol().isEmpty());
    QVERIFY(unit.description().isEmpty());
    QVERIFY(unit.category().isNull());
    QVERIFY(unit.toString(1).isEmpty());
    QVERIFY(unit.toSymbolString(1).isEmpty());
    QVERIFY(UnitPrivate::get(unit) == nullptr);
    QVERIFY(UnitPrivate::makeUnit(nullptr).isNull());
}

void tst_Unit::record()
{
    const Unit unit = makeGravity();
    QVERIFY(!unit.isNull());
    QVERIFY(unit.isValid());
    QCOMPARE(unit.id(), StandardGravity);
    QCOMPARE(unit.categoryId(), AccelerationCategory);
    QCOMPARE(unit.symbol(), QStringLiteral("g"));
    QCOMPARE(unit.description(), QStringLiteral("standard gravity"));
    const UnitPrivate *record = UnitPrivate::get(unit);
    QCOMPARE(record->unitMultiplier(), 9.80665);
    // The multiplier is the number of default units in one of this unit, so toDefault() multiplies
    // (2 becomes 19.6133) and fromDefault() divides.
    QCOMPARE(record->toDefault(2), 2 * 9.80665);
    QCOMPARE(record->fromDefault(9.80665), 9.80665 / 9.80665);
    QCOMPARE(record->m_matchString, QStringLiteral("standard gravity;g"));
    QCOMPARE(record->m_realString.context(), "real");
    // Not registered anywhere yet.
    QVERIFY(unit.category().isNull());
    // Copies share the record.
    const Unit copy = unit;
    QCOMPARE(UnitPrivate::get(copy), record);
}

// Both units carry the same ids, so operator== could not show which handle holds which record. The
// raw pointers add nothing to the counts.
void tst_Unit::handleSemantics()
{
    Unit x = makeGravity();
    Unit y = makeGravity();
    const UnitPrivate *xRecord = UnitPrivate::get(x);
    const UnitPrivate *yRecord = UnitPrivate::get(y);

    // Move construction hands the record over and leaves the source null, so the count stays at 1.
    // Move assignment, tested next, behaves differently.
    Unit moved(std::move(x));
    QVERIFY(x.isNull());
    QCOMPARE(UnitPrivate::get(moved), xRecord);
    QCOMPARE(xRecord->ref.loadRelaxed(), 1);

    // Move assignment exchanges the records; no count changes.
    moved = std::move(y);
    QCOMPARE(UnitPrivate::get(moved), yRecord);
    QCOMPARE(UnitPrivate::get(y), xRecord);
    QCOMPARE(xRecord->ref.loadRelaxed(), 1);
    QCOMPARE(yRecord->ref.loadRelaxed(), 1);

    // Copy assignment shares.
    x = moved;
    QCOMPARE(UnitPrivate::get(x), yRecord);
    QCOMPARE(yRecord->ref.loadRelaxed(), 2);
    // Here y holds the last count on the first record, which goes with the temporary at the end of
    // this statement; xRecord must not be read after it.
    y = Unit();
    QVERIFY(y.isNull());
}

void tst_Unit::equality_data()
{
    QTest::addColumn<Unit>("a");
    QTest::addColumn<Unit>("b");
    QTest::addColumn<bool>("equal");
    const Unit gravity = makeGravity();
    QTest::newRow("null, null") << Unit() << Unit() << true;
    QTest::newRow("null, unit") << Unit() << gravity << false;
    QTest::newRow("copies") << gravity << Unit(gravity) << true;
    // Two calls give two records at different addresses, so this row fails if equality compares
    // pointers.
    QTest::newRow("same ids, two records") << gravity << makeGravity() << true;
    QTest::newRow("other id") << gravity
                              << UnitPrivate::makeUnit(AccelerationCategory, FeetPerSecondSquared,
                                                       0.3048, QString(), QString(), QString(), {},
                                                       {}, {})
                              << false;
    // Here the unit ids agree and the category ids differ, the reverse of the row before. Both ids
    // take part in the comparison.
    QTest::newRow("same id, other category")
        << gravity
        << UnitPrivate::makeUnit(EnergyCategory, StandardGravity, 9.80665, QString(), QString(),
                                 QString(), {}, {}, {})
        << false;
}

void tst_Unit::equality()
{
    QFETCH(Unit, a);
    QFETCH(Unit, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    // Equal units must hash alike under any seed. Nothing is asked of unequal pairs here, because
    // a hash may collide.
    if (equal) {
        QCOMPARE(qHash(a, 3u), qHash(b, 3u));
        QCOMPARE(std::hash<Unit>()(a), std::hash<Unit>()(b));
    }
}

// qHash with its default seed of 0, std::hash the same, both following operator==.
void tst_Unit::hashes()
{
    const Unit gravity = makeGravity();
    const Unit feet = UnitPrivate::makeUnit(AccelerationCategory, FeetPerSecondSquared, 0.3048,
                                            QString(), QString(), QString(), {}, {}, {});
    const Unit otherCategory = UnitPrivate::makeUnit(EnergyCategory, StandardGravity, 9.80665,
                                                     QString(), QString(), QString(), {}, {}, {});
    const std::hash<Unit> standardHash;
    for (const Unit &unit : {gravity, feet, otherCategory, Unit()}) {
        QCOMPARE(qHash(unit), qHash(unit, 0u));
        QCOMPARE(standardHash(unit), size_t(qHash(unit, 0u)));
        QVERIFY(qHash(unit, 1u) != qHash(unit, 0u));
    }
    // Hashes of different keys may collide in general, so these three lines hold for these
    // particular ids and don't follow from operator==.
    QVERIFY(qHash(gravity) != qHash(feet));
    QVERIFY(qHash(gravity) != qHash(otherCategory));
    QVERIFY(qHash(Unit()) != qHash(gravity));
    // The lookups below use newly made handles, so they succeed only if hash and equality go by
    // the ids and not by the record's address.
    const QSet<Unit> set {gravity, Unit()};
    QVERIFY(set.contains(makeGravity()));
    QVERIFY(set.contains(Unit()));
    QVERIFY(!set.contains(otherCategory));
    const std::unordered_set<Unit> standardSet {gravity, feet};
    QCOMPARE(standardSet.count(makeGravity()), size_t(1));
    QCOMPARE(standardSet.count(otherCategory), size_t(0));
}

void tst_Unit::derivedKind()
{
    // Declared outside the inner block, because the record writes to it when the last handle goes
    // at the end of that block.
    bool destroyed = false;
    {
        const Unit halving = UnitPrivate::makeUnit(new HalvingUnit(&destroyed));
        UnitCategory category = makeCategoryWith(makeGravity());
        // Both records carry the id StandardGravity, and the later registration takes it over. The
        // test therefore reaches the gravity unit by the name "g" or as the default unit, not by
        // id.
        UnitCategoryPrivate::get(category)->addUnit(halving);
        const Value value(10.0, halving);
        // Through the category: the kind's own rules, not its multiplier of 7.
        QCOMPARE(category.convert(value, QStringLiteral("g")).number(), 5.0 / 9.80665);
        // One default unit is 9.80665 on the default scale, and the halving kind doubles that on
        // the way back, giving 19.6133.
        QCOMPARE(category.convert(Value(1.0, category.defaultUnit()), halving).number(),
                 9.80665 * 2);
    }
    // The last handle destroys the record through its virtual destructor.
    QVERIFY(destroyed);
}

void tst_Unit::owningCategory()
{
    const Unit unit = makeGravity();
    UnitCategory category = makeCategoryWith(unit);
    const UnitCategory owner = unit.category();
    QVERIFY(!owner.isNull());
    // Categories compare equal by id, so the data addresses are needed to show that this is the
    // very same category.
    QCOMPARE(UnitCategoryPrivate::get(owner), UnitCategoryPrivate::get(category));
    // The handle it returns keeps the category alive on its own.
    category = UnitCategory();
    QCOMPARE(owner.name(), QStringLiteral("A"));
    QCOMPARE(unit.category().name(), QStringLiteral("A"));
    // A later registration moves the reference, seen through every copy of the unit.
    const Unit copy = unit;
    // Has the same id as the first category, so the two compare equal and the name is what tells
    // them apart.
    UnitCategory other
        = UnitCategoryPrivate::makeCategory(AccelerationCategory, QStringLiteral("B"), QString());
    UnitCategoryPrivate::get(other)->addUnit(unit);
    QCOMPARE(copy.category().name(), QStringLiteral("B"));
}

// Run under AddressSanitizer in CI: any read of the freed category data fails there.
void tst_Unit::outlivesCategory()
{
    Unit unit;
    {
        const UnitCategory category = makeCategoryWith(makeGravity());
        unit = category.defaultUnit();
        QVERIFY(!unit.category().isNull());
    }
    // The category went with its last handle although the unit lives on. If the record counted as
    // a holder, unit and category would keep each other alive for good.
    QVERIFY(unit.category().isNull());
    QVERIFY(unit.category().units().isEmpty());
    QCOMPARE(unit.symbol(), QStringLiteral("g"));
    QCOMPARE(unit.toSymbolString(2), QStringLiteral("2 g"));
    // Data that no handle ever held (reference count 0) is not handed out either.
    UnitCategoryPrivate bare(AccelerationCategory, QString(), QString());
    // A handle to the data above would bring its count to 1 and, on release, delete an object that
    // lives on the stack.
    const Unit loose = makeGravity();
    bare.addUnit(loose);
    QVERIFY(loose.category().isNull());
}

// The singular text appears for whole amounts of magnitude one, so 1 and -1 take it, while 0, 2
// and 1.5 take "times". Negative zero prints without its sign.
void tst_Unit::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");
    QTest::newRow("one") << 1.0 << QStringLiteral("1 standard gravity") << QStringLiteral("1 g");
    QTest::newRow("two") << 2.0 << QStringLiteral("2 times standard gravity")
                         << QStringLiteral("2 g");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0 times standard gravity")
                          << QStringLiteral("0 g");
    QTest::newRow("negative zero")
        << -0.0 << QStringLiteral("0 times standard gravity") << QStringLiteral("0 g");
    QTest::newRow("minus one") << -1.0 << QStringLiteral("-1 standard gravity")
                               << QStringLiteral("-1 g");
    QTest::newRow("real") << 1.5 << QStringLiteral("1.5 times standard gravity")
                          << QStringLiteral("1.5 g");
    QTest::newRow("six digits") << 1.19422948 << QStringLiteral("1.19423 times standard gravity")
                                << QStringLiteral("1.19423 g");
    // 1e19 is whole but above the largest qint64, about 9.22e18, and casting it to that type would
    // be undefined.
    QTest::newRow("whole, beyond qint64")
        << 1e19 << QStringLiteral("1e+19 times standard gravity") << QStringLiteral("1e+19 g");
    QTest::newRow("infinity") << qInf() << QStringLiteral("inf times standard gravity")
                              << QStringLiteral("inf g");
    QTest::newRow("NaN") << qQNaN() << QStringLiteral("nan times standard gravity")
                         << QStringLiteral("nan g");
}

void tst_Unit::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    const Unit unit = makeGravity();
    QCOMPARE(unit.toString(number), text);
    QCOMPARE(unit.toSymbolString(number), symbolText);
}

// Qt overflows on such arguments; they are clamped instead of crashing the caller.
void tst_Unit::renderingExtremeArguments()
{
    const Unit unit = makeGravity();
    const int huge = std::numeric_limits<int>::max();
    const QString precise = unit.toSymbolString(1.5, 0, 'f', huge);
    // One decimal and 1073 zeros make 1074 decimals, the limit that the huge precision is clamped
    // to.
    QCOMPARE(precise,
             QStringLiteral("1.5") + QString(1073, QLatin1Char('0')) + QStringLiteral(" g"));
    // The smallest positive double is 2^-1074, whose decimal expansion ends at the 1074th place,
    // so the clamp drops no digit even here.
    QCOMPARE(unit.toSymbolString(5e-324, 0, 'f', 1074), unit.toSymbolString(5e-324, 0, 'f', huge));
    // The field width is clamped to 4096 and pads the number alone; the 23 characters of text
    // follow it, 4119 in all.
    QCOMPARE(unit.toString(1.5, huge).size(), 4096 + int(qstrlen(" times standard gravity")));
    // A negative width aligns to the left. The smallest int has no positive counterpart, so
    // negating it before clamping would overflow.
    QCOMPARE(unit.toString(1.5, std::numeric_limits<int>::min()).size(),
             4096 + int(qstrlen(" times standard gravity")));
    // Qt's own answers for a negative precision and an unknown format letter.
    QCOMPARE(unit.toSymbolString(1.5, 0, 'g', -1000), QStringLiteral("1.5 g"));
    QCOMPARE(unit.toSymbolString(1.5, 0, 'z', 3), QStringLiteral("1.500 g"));
}

// Runs the tests without creating an application object, so a test added here can't rely on one or
// on its event loop.
QTEST_APPLESS_MAIN(tst_Unit)
#include "tst_unit.moc"
