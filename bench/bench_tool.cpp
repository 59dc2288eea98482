// The command-line tool's batch mode end to end: one process answering 10,000 queries from
// standard input, start-up included. Target on the reference machine: at most 5 us a query.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

static QByteArray makeQueries(int count)
{
    const QList<QByteArray> queries = {
        "5 kJ kcal",        "100 km/h to mph", "5kJ in kcal",    "90 ms s",
        "8 l/100 km mpg",   "1 atm psi",       "4 Bft m/s",      "500 nm eV",
        "60 RPM Hz",        "1.5e3 kV V",      "1 lb/ft\xc2\xb3 kg/m\xc2\xb3", "3 d h",
    };
    QByteArray input;
    for (int i = 0; i < count; ++i)
        input += queries.at(i % queries.size()) + '\n';
    return input;
}

static void batchQueries(benchmark::State &state)
{
    constexpr int queryCount = 10000;
    const QByteArray input = makeQueries(queryCount);
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral(QUANTARO_TOOL_PATH), {QStringLiteral("-")});
        tool.write(input);
        tool.closeWriteChannel();
        tool.waitForFinished(-1);
        const QByteArray output = tool.readAllStandardOutput();
        if (tool.exitCode() != 0 || output.count('\n') != queryCount) {
            state.SkipWithError("the tool failed a query");
            break;
        }
        benchmark::DoNotOptimize(output);
    }
    state.SetItemsProcessed(state.iterations() * queryCount);
    state.counters["per_query_us"] = benchmark::Counter(
        double(state.iterations()) * queryCount / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(batchQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
