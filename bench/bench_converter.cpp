// The converter as programs use it: construction, every factory, lookups on the largest
// category (energy: 95 synonyms), conversions and rendering.
// Targets on the reference machine: a converter in at most 1 ms and at most 1 MiB of heap,
// a synonym lookup at most 100 ns, a conversion with resolved units at most 60 ns.
#include "catalogue_p.h"
#include "converter.h"
#include "energy_p.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

using namespace Quantaro;

static void constructConverter(benchmark::State &state)
{
    size_t heap = 0;
    for (auto _ : state) {
        // Read after the previous iteration's converter is gone and before the new one exists, so
        // the difference below is what one live converter holds, not what it allocated and freed
        // on the way.
        const size_t before = mallinfo2().uordblks;
        const Converter converter;
        // Overwritten each time, so the counter reports the last iteration; one-off allocations of
        // the first construction drop out once there are more.
        heap = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(converter);
    }
    // Bytes to KiB: the 1 MiB target reads as 1024 here.
    state.counters["heap_KiB"] = double(heap) / 1024;
}
BENCHMARK(constructConverter)->Unit(benchmark::kMicrosecond);

// The factory arrives as an extra argument that RegisterBenchmark() below passes on after state.
static void buildCategory(benchmark::State &state, UnitCategory (*factory)())
{
    for (auto _ : state)
        benchmark::DoNotOptimize(factory());
}
// One benchmark per factory of the registry, named after its namespace.
[[maybe_unused]] static const bool everyFactory = [] {
    // This runs during static initialization, before main() starts the benchmarks, so the entries
    // must already be usable at that point.
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        // The temporary string lives until the end of this statement, which is enough because the
        // library keeps its own copy of the name.
        benchmark::RegisterBenchmark((std::string("buildCategory/") + entry.name).c_str(),
                                     buildCategory, entry.makeCategory);
    }
    return true;
}();

static void lookupBySynonym(benchmark::State &state, const char *name)
{
    const UnitCategory energy = Energy::makeCategory();
    const QString synonym = QString::fromUtf8(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.unit(synonym));
}
BENCHMARK_CAPTURE(lookupBySynonym, hit, "kilocalories")->ThreadRange(1, 8);
// Shares its first eleven letters with the hit, so a comparison of the two cannot stop at the
// first letter.
BENCHMARK_CAPTURE(lookupBySynonym, miss, "kilocalorie per mole");

static void lookupById(benchmark::State &state)
{
    const UnitCategory energy = Energy::makeCategory();
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.unit(Kilocalorie));
}
BENCHMARK(lookupById);

// Looks up the same text as the hit above, but through the whole converter: the gap between the
// two is the cost of not knowing the category.
static void converterLookupBySynonym(benchmark::State &state)
{
    const Converter converter;
    const QString synonym = QStringLiteral("kilocalories");
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.unit(synonym));
}
BENCHMARK(converterLookupBySynonym);

static void convertResolved(benchmark::State &state)
{
    UnitCategory energy = Energy::makeCategory();
    const Value value(5, energy.unit(Kilojoule));
    const Unit target = energy.unit(Kilocalorie);
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.convert(value, target));
}
BENCHMARK(convertResolved)->ThreadRange(1, 8);

// Only the target is resolved inside the loop; the source unit is already part of the value.
static void convertByName(benchmark::State &state)
{
    UnitCategory energy = Energy::makeCategory();
    const Value value(5, energy.unit(Kilojoule));
    const QString target = QStringLiteral("kcal");
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.convert(value, target));
}
BENCHMARK(convertByName);

static void convertById(benchmark::State &state)
{
    UnitCategory energy = Energy::makeCategory();
    const Value value(5, energy.unit(Kilojoule));
    for (auto _ : state)
        benchmark::DoNotOptimize(energy.convert(value, Kilocalorie));
}
BENCHMARK(convertById);

// The counterpart of convertByName without a category chosen beforehand. Each thread builds its
// own converter, so no Converter object is shared between them.
static void converterConvertByName(benchmark::State &state)
{
    const Converter converter;
    const Value value(5, converter.unit(Kilojoule));
    const QString target = QStringLiteral("kcal");
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(value, target));
}
BENCHMARK(converterConvertByName)->ThreadRange(1, 8);

static void valueToString(benchmark::State &state)
{
    // About 1.194229, a number with a long fraction to format; valueToStringWhole takes 2 for
    // comparison.
    const Value value(5000 / 4186.8, Kilocalorie);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.toString());
}
BENCHMARK(valueToString);

static void valueToStringWhole(benchmark::State &state)
{
    const Value value(2, Kilocalorie);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.toString());
}
BENCHMARK(valueToStringWhole);

static void valueToSymbolString(benchmark::State &state)
{
    const Value value(5000 / 4186.8, Kilocalorie);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.toSymbolString());
}
BENCHMARK(valueToSymbolString);

BENCHMARK_MAIN();
