// The command-line tool's batch mode end to end: one process answering 10,000 queries from
// standard input, start-up included, from a pipe and from a file. Target on the reference
// machine: at most 5 us a query.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

static QByteArray makeQueries(int count)
{
    const QList<QByteArray> queries = {
        "5 kJ kcal",
        "100 km/h to mph",
        "5kJ in kcal",
        "90 ms s",
        "8 l/100 km mpg",
        "1 atm psi",
        "4 Bft m/s",
        "500 nm eV",
        "60 RPM Hz",
        "1.5e3 kV V",
        "1 lb/ft\xc2\xb3 kg/m\xc2\xb3",
        "3 d h",
    };
    QByteArray input;
    for (int i = 0; i < count; ++i)
        input += queries.at(i % queries.size()) + '\n';
    return input;
}

/*!
    From a pipe the tool flushes its output after every answer, so that a program can talk to
    it line by line; from a regular file it writes a block at a time. The two runs differ by
    that cost only.
*/
static void runBatch(benchmark::State &state, bool isFromFile)
{
    constexpr int queryCount = 10000;
    const QByteArray input = makeQueries(queryCount);
    QTemporaryFile file;
    if (isFromFile && !(file.open() && file.write(input) == input.size() && file.flush())) {
        state.SkipWithError("cannot write the queries to a file");
        return;
    }
    for (auto _ : state) {
        QProcess tool;
        if (isFromFile)
            tool.setStandardInputFile(file.fileName());
        tool.start(QStringLiteral(QUANTARO_TOOL_PATH), {QStringLiteral("-")});
        if (!isFromFile) {
            tool.write(input);
            tool.closeWriteChannel();
        }
        tool.waitForFinished(-1);
        const QByteArray output = tool.readAllStandardOutput();
        if (tool.exitCode() != 0 || output.count('\n') != queryCount) {
            state.SkipWithError("the tool failed a query");
            break;
        }
        benchmark::DoNotOptimize(output);
    }
    state.SetItemsProcessed(state.iterations() * queryCount);
    state.counters["per_query_us"]
        = benchmark::Counter(double(state.iterations()) * queryCount / 1e6,
                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Standard input a pipe: one write per answer.
static void batchQueries(benchmark::State &state)
{
    runBatch(state, false);
}
BENCHMARK(batchQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

// Standard input a regular file: the answers written a block at a time.
static void batchQueriesFromFile(benchmark::State &state)
{
    runBatch(state, true);
}
BENCHMARK(batchQueriesFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
