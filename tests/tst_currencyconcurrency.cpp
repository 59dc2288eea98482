// Eight threads convert currency through one converter while its first table is still being
// downloaded by one of them. Run under ThreadSanitizer in CI (the name carries the label).
#include "config_p.h"
#include "converter.h"
#include "currencytest.h"
#include "loopbackserver.h"
#include "value.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace Quantaro;
using namespace CurrencyTest;
using namespace std::chrono_literals;

namespace {

constexpr int threadCount = 8;
constexpr int rounds = 50;

constexpr double usdRate = 1.1732;
constexpr double gbpRate = 0.87615;

bool isExactly(const Value &value, UnitId unit, double expected)
{
    return value.isValid() && value.unit().id() == unit
        && qFloatDistance(value.number(), expected) == 0;
}

} // namespace

class tst_CurrencyConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertWhileTheFirstTableLoads();
    void convertWhileSyncing();
    void syncWhileOthersSync();

private:
    QTemporaryDir m_dir;
};

void tst_CurrencyConcurrency::initTestCase()
{
    QVERIFY(isolate(m_dir));
    if (!QUANTARO_ONLINE_RATES)
        QSKIP("built without QUANTARO_ONLINE_RATES");
}

// The server is slow, so the other seven ask while the first is still downloading; each must
// get the downloaded table's answer, never an invalid value, and only one download is made.
void tst_CurrencyConcurrency::convertWhileTheFirstTableLoads()
{
    LoopbackServer server;
    QVERIFY(server.isListening());
    server.setAnswer(LoopbackServer::answer(fixture()), 200ms);
    const DownloadFrom download(server.url());
    const Converter converter;

    std::atomic<int> waiting {threadCount};
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0)
                std::this_thread::yield();
            for (int round = 0; round < rounds; ++round) {
                const double amount = i * rounds + round;
                if (!isExactly(converter.convert(Value(amount, Usd), Gbp), Gbp,
                               amount / usdRate * gbpRate))
                    ++wrong;
                if (!isExactly(converter.convert(Value(amount, Dem), QStringLiteral("EUR")), Eur,
                               amount / 1.95583))
                    ++wrong;
                if (converter.unit(QStringLiteral("$")).id() != Usd)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(stored(), fixture());
}

// A sync replacing the table while others convert: each answer comes from one whole table,
// the old or the new, never from a mixture.
void tst_CurrencyConcurrency::convertWhileSyncing()
{
    QVERIFY(store(fixture()));
    QByteArray doubled = fixture();
    doubled.replace("rate='1.1732'", "rate='2.3464'").replace("rate='0.87615'", "rate='1.7523'");
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(doubled), 100ms);
    const DownloadFrom download(server.url());
    const Converter converter;
    UnitCategory category = converter.category(CurrencyCategory);

    std::atomic<bool> isSyncing {true};
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        category.syncConversionTable(0s);
        isSyncing = false;
    });
    for (int i = 1; i < threadCount; ++i) {
        threads.emplace_back([&] {
            do {
                const Value pounds = converter.convert(Value(100, Usd), Gbp);
                // Both rates doubled: an old dollar rate with a new pound rate would double
                // the answer, a new one with an old one halve it.
                if (!isExactly(pounds, Gbp, 100 / usdRate * gbpRate)
                    && !isExactly(pounds, Gbp, 100 / 2.3464 * 1.7523))
                    ++wrong;
            } while (isSyncing);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(server.requestCount(), 1);
    QVERIFY(isExactly(converter.convert(Value(1, Eur), Usd), Usd, 1 * 2.3464));
}

// Syncs from four threads at once, one after another in each, while four more convert: each
// refresh hands its table over under the lock while the others read theirs under it (a
// hand-over outside the lock is a race ThreadSanitizer reports), each sync downloads, and
// every answer comes from a whole table.
void tst_CurrencyConcurrency::syncWhileOthersSync()
{
    constexpr int syncingThreads = 4;
    constexpr int syncs = 5;
    QVERIFY(store(fixture()));
    LoopbackServer server;
    server.setAnswer(LoopbackServer::answer(fixture()));
    const DownloadFrom download(server.url());
    const Converter converter;
    UnitCategory category = converter.category(CurrencyCategory);

    std::atomic<int> syncing {syncingThreads};
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < syncingThreads; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < syncs; ++round) {
                category.syncConversionTable(0s);
                if (!isExactly(converter.convert(Value(10, Eur), Usd), Usd, 10 * usdRate))
                    ++wrong;
            }
            --syncing;
        });
    }
    for (int i = syncingThreads; i < threadCount; ++i) {
        threads.emplace_back([&] {
            do {
                if (!isExactly(converter.convert(Value(100, Usd), Gbp), Gbp,
                               100 / usdRate * gbpRate))
                    ++wrong;
            } while (syncing > 0);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
    QCOMPARE(server.requestCount(), syncingThreads * syncs);
    QCOMPARE(stored(), fixture());
}

QTEST_GUILESS_MAIN(tst_CurrencyConcurrency)

#include "tst_currencyconcurrency.moc"
