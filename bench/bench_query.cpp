// Text in, answer out: parsing a query and converting it, a miss with its suggestions, and
// completion of a two-letter prefix over every category. The converter's name index is built
// before timing. Targets on the reference machine: parsing "5 kJ in kcal" at most 1,500
// instructions beyond the conversion itself, a miss with suggestions at most 50 us, the
// completions of a two-letter prefix at most 5 us.
#include "converter.h"
#include "query.h"

#include <benchmark/benchmark.h>

using namespace Quantaro;

namespace {

const Converter &readyConverter()
{
    static const Converter converter = [] {
        Converter built;
        benchmark::DoNotOptimize(built.match(QStringLiteral("kJ")));
        return built;
    }();
    return converter;
}

} // namespace

// The conversion alone, with both units resolved by name: the baseline of the next one.
static void convertByName(benchmark::State &state)
{
    const Converter &converter = readyConverter();
    const QString kJ = QStringLiteral("kJ");
    const QString kcal = QStringLiteral("kcal");
    for (auto _ : state) {
        const Value value(5, converter.unit(kJ));
        benchmark::DoNotOptimize(converter.convert(value, kcal));
    }
}
BENCHMARK(convertByName);

static void parseAndConvert(benchmark::State &state, const char *query)
{
    const Converter &converter = readyConverter();
    const QString text = QString::fromUtf8(query);
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        const Query parsed = converter.parse(text, locale);
        benchmark::DoNotOptimize(parsed.results());
    }
}
BENCHMARK_CAPTURE(parseAndConvert, oneTarget, "5 kJ in kcal");
BENCHMARK_CAPTURE(parseAndConvert, sumToSeveralTargets, "5 ft 3 in in cm, m, mm");

// A typo: every reading of the query fails, and the unknown name gets its suggestions.
static void missWithSuggestions(benchmark::State &state)
{
    const Converter &converter = readyConverter();
    const QString text = QStringLiteral("5 kilometr in m");
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        const Query query = converter.parse(text, locale);
        benchmark::DoNotOptimize(converter.suggestions(query.errorText(), 3));
    }
    state.SetLabel(converter.suggestions(QStringLiteral("kilometr"), 3)
                       .join(QLatin1String(", "))
                       .toStdString());
}
BENCHMARK(missWithSuggestions)->Unit(benchmark::kMicrosecond);

static void suggestionsForAShortName(benchmark::State &state)
{
    const Converter &converter = readyConverter();
    const QString text = QStringLiteral("lbz");
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.suggestions(text, 3));
}
BENCHMARK(suggestionsForAShortName)->Unit(benchmark::kMicrosecond);

static void completeTwoLetters(benchmark::State &state)
{
    const Converter &converter = readyConverter();
    const QString prefix = QStringLiteral("ki");
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.completions(prefix, 10));
}
BENCHMARK(completeTwoLetters)->Unit(benchmark::kMicrosecond);

// The first call builds the index: the cost a program pays once per converter.
static void buildNameIndex(benchmark::State &state)
{
    for (auto _ : state) {
        const Converter converter;
        benchmark::DoNotOptimize(converter.match(QStringLiteral("kJ")));
    }
}
BENCHMARK(buildNameIndex)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
