// Lookups and conversions on one small category (acceleration).
// Targets on the reference machine: a synonym lookup at most 100 ns, a conversion with
// resolved units at most 60 ns.
#include "acceleration_p.h"
#include "unitcategory.h"

#include <benchmark/benchmark.h>

using namespace Quantaro;

static void lookupBySynonymHit(benchmark::State &state)
{
    // The clock starts when the loop over state begins, so building the category and the string is
    // not measured, only unit().
    const UnitCategory category = Acceleration::makeCategory();
    const QString name = QStringLiteral("ft/s2");
    // DoNotOptimize() makes the result count as used; without it the compiler could drop the
    // lookup.
    for (auto _ : state)
        benchmark::DoNotOptimize(category.unit(name));
}
// Runs with 1, 2, 4 and 8 threads. Each thread enters the function itself and so builds its own
// category.
BENCHMARK(lookupBySynonymHit)->ThreadRange(1, 8);

static void lookupBySynonymMiss(benchmark::State &state)
{
    const UnitCategory category = Acceleration::makeCategory();
    const QString name = QStringLiteral("furlongs per fortnight squared");
    for (auto _ : state)
        benchmark::DoNotOptimize(category.unit(name));
}
BENCHMARK(lookupBySynonymMiss);

static void lookupById(benchmark::State &state)
{
    const UnitCategory category = Acceleration::makeCategory();
    for (auto _ : state)
        benchmark::DoNotOptimize(category.unit(StandardGravity));
}
BENCHMARK(lookupById);

static void convertResolved(benchmark::State &state)
{
    UnitCategory category = Acceleration::makeCategory();
    const Value value(1.0, category.unit(StandardGravity));
    const Unit target = category.unit(FeetPerSecondSquared);
    for (auto _ : state)
        benchmark::DoNotOptimize(category.convert(value, target));
}
BENCHMARK(convertResolved)->ThreadRange(1, 8);

// The conversion of convertResolved with its target given as text, so each call has to resolve the
// name too. The difference between the two times is the price of that.
static void convertByName(benchmark::State &state)
{
    UnitCategory category = Acceleration::makeCategory();
    const Value value(1.0, category.unit(StandardGravity));
    const QString target = QStringLiteral("ft/s2");
    for (auto _ : state)
        benchmark::DoNotOptimize(category.convert(value, target));
}
BENCHMARK(convertByName);

static void buildCategory(benchmark::State &state)
{
    // The returned category is a temporary, so each iteration pays for destroying it as well as
    // for building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(Acceleration::makeCategory());
}
BENCHMARK(buildCategory);

BENCHMARK_MAIN();
