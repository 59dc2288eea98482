// Many threads on shared handles. The answers are checked here; ThreadSanitizer (CI runs this
// test under it) reports any data race the checks cannot see.
#include "acceleration_p.h"
#include "converter.h"
#include "translatabletext_p.h"
#include "unit_p.h"
#include "unitcategory.h"
#include "unitcategory_p.h"
#include "value.h"

#include <QTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace Quantaro;

namespace {

constexpr int threadCount = 8;

// Runs body(thread index) on threadCount threads released together, and joins them.
void runTogether(const std::function<void(int)> &body)
{
    std::atomic<int> waiting {threadCount};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0)
                std::this_thread::yield();
            body(i);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}

struct Answers
{
    QVector<UnitId> byName;
    QVector<UnitId> byId;
    QVector<quint64> convertedBits;
    int unitCount = 0;
    int synonymCount = 0;

    bool operator==(const Answers &other) const
    {
        return byName == other.byName && byId == other.byId && convertedBits == other.convertedBits
            && unitCount == other.unitCount && synonymCount == other.synonymCount;
    }
};

quint64 bitsOf(qreal number)
{
    quint64 bits;
    std::memcpy(&bits, &number, sizeof bits);
    return bits;
}

// Everything a reader does with a category, as one comparable answer.
Answers ask(UnitCategory category, const QStringList &names)
{
    Answers answers;
    const Value value(3.5, category.unit(QStringLiteral("g")));
    for (const QString &name : names) {
        answers.byName.append(category.unit(name).id());
        answers.convertedBits.append(bitsOf(category.convert(value, name).number()));
    }
    for (const Unit &unit : category.units()) {
        UnitCategory copy = unit.category();
        answers.byId.append(copy.unit(unit.id()).id());
        answers.convertedBits.append(bitsOf(copy.convert(value, unit.id()).number()));
        answers.convertedBits.append(bitsOf(category.convert(value, unit).number()));
    }
    answers.unitCount = category.units().size() + category.mostCommonUnits().size();
    answers.synonymCount = category.allUnits().size();
    return answers;
}

} // namespace

class tst_Concurrency : public QObject
{
    Q_OBJECT

private slots:
    void firstUse();
    void readersOnOneCategory();
    void categoryRacingLastRelease();
    void valuesAcrossThreads();
};

// The process-wide converter and the translation domain are both set up by whichever thread
// comes first; every thread must see them complete.
void tst_Concurrency::firstUse()
{
    std::vector<quint64> bits(threadCount);
    std::vector<QString> texts(threadCount);
    runTogether([&](int i) {
        // By its long name: in the converter "g" is the gram.
        const Value value(1.0, QStringLiteral("standard gravity"));
        bits[i] = bitsOf(value.convertTo(QStringLiteral("ft/s2")).number());
        texts[i] = value.toString();
    });
    for (int i = 0; i < threadCount; ++i) {
        QCOMPARE(bits[i], bitsOf(9.80665 / 0.3048));
        QCOMPARE(texts[i], QStringLiteral("1 standard gravity"));
    }
}

void tst_Concurrency::readersOnOneCategory()
{
    const UnitCategory shared = Acceleration::makeCategory();
    QStringList names = shared.allUnits();
    names << QString() << QStringLiteral("no such unit") << QStringLiteral("G");
    const Answers expected = ask(shared, names);
    QCOMPARE(expected.synonymCount, 12);

    std::vector<bool> same(threadCount, true);
    runTogether([&](int i) {
        for (int round = 0; round < 200; ++round) {
            UnitCategory copy = shared; // copies and drops on every thread
            if (!(ask(copy, names) == expected))
                same[i] = false;
        }
    });
    for (int i = 0; i < threadCount; ++i)
        QVERIFY2(same[i], qPrintable(QStringLiteral("thread %1 saw other answers").arg(i)));
}

// One thread drops the last category handle while others ask the category's unit for it:
// each must get either the whole category or the null category, never freed data.
void tst_Concurrency::categoryRacingLastRelease()
{
    int seenAlive = 0;
    int seenGone = 0;
    for (int round = 0; round < 300; ++round) {
        UnitCategory category = Acceleration::makeCategory();
        const Unit unit = category.unit(StandardGravity);
        std::vector<int> alive(threadCount, 0), gone(threadCount, 0), wrong(threadCount, 0);
        runTogether([&](int i) {
            if (i == 0) {
                category = UnitCategory();
                return;
            }
            for (int k = 0; k < 20; ++k) {
                const UnitCategory owner = unit.category();
                if (owner.isNull())
                    ++gone[i];
                else if (owner.id() == AccelerationCategory && owner.units().size() == 3)
                    ++alive[i];
                else
                    ++wrong[i];
            }
        });
        for (int i = 1; i < threadCount; ++i) {
            QCOMPARE(wrong[i], 0);
            seenAlive += alive[i];
            seenGone += gone[i];
        }
        QVERIFY(unit.category().isNull());
    }
    QCOMPARE(seenAlive + seenGone, 300 * (threadCount - 1) * 20);
}

namespace {

// Counts the values whose number is not base + their index or whose unit is not unit.
int misfits(const std::vector<Value> &values, double base, const Unit &unit)
{
    int wrong = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        if (values[k].number() != base + double(k) || values[k].unit() != unit)
            ++wrong;
    }
    return wrong;
}

std::vector<Value> makeValues(double base, const Unit &unit)
{
    std::vector<Value> values;
    for (int k = 0; k < 1000; ++k)
        values.emplace_back(base + k, unit);
    return values;
}

} // namespace

// Values made on one thread and dropped on another, far more than a thread keeps for reuse,
// some outliving the thread that made them: each keeps its own number and unit throughout.
void tst_Concurrency::valuesAcrossThreads()
{
    const Unit kilojoule = Value(0, Kilojoule).unit();
    QVERIFY(kilojoule.isValid());
    std::vector<std::vector<Value>> made(threadCount);
    std::vector<int> wrong(threadCount, 0);
    runTogether([&](int i) {
        for (int round = 0; round < 5; ++round) {
            std::vector<Value> first = makeValues(1e6 * i, kilojoule);
            std::vector<Value> second = makeValues(1e6 * i + 5e5, kilojoule);
            wrong[i] += misfits(first, 1e6 * i, kilojoule);
            first.clear();
            std::vector<Value> third = makeValues(1e6 * i + 2.5e5, kilojoule);
            wrong[i] += misfits(second, 1e6 * i + 5e5, kilojoule)
                + misfits(third, 1e6 * i + 2.5e5, kilojoule);
        }
        made[i] = makeValues(1e6 * i, kilojoule);
    });
    std::vector<std::vector<Value>> remade(threadCount);
    runTogether([&](int i) {
        const int neighbour = (i + 1) % threadCount;
        std::vector<Value> theirs = std::move(made[neighbour]);
        wrong[i] += misfits(theirs, 1e6 * neighbour, kilojoule);
        // Rounding a copy detaches it: a new block on this thread, the shared one kept.
        Value copy = theirs.front();
        copy.round(0);
        wrong[i] += misfits(theirs, 1e6 * neighbour, kilojoule);
        theirs.clear();
        remade[i] = makeValues(-1e6 * i, kilojoule);
        wrong[i] += misfits(remade[i], -1e6 * i, kilojoule);
    });
    for (int i = 0; i < threadCount; ++i) {
        QCOMPARE(wrong[i], 0);
        QCOMPARE(misfits(remade[i], -1e6 * i, kilojoule), 0);
    }
}

QTEST_APPLESS_MAIN(tst_Concurrency)
#include "tst_concurrency.moc"
