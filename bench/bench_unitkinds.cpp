// Conversions through the unit kinds with rules of their own (photon wavelength, Beaufort,
// reciprocal fuel economy) beside a plain one, and building the three categories that hold them.
// Temperature scales and decibel levels too, with their two categories.
// Target on the reference machine: a conversion with resolved units at most 60 ns.
#include "energy_p.h"
#include "fuelefficiency_p.h"
#include "power_p.h"
#include "temperature_p.h"
#include "unitcategory.h"
#include "velocity_p.h"

#include <benchmark/benchmark.h>

using namespace Quantaro;

namespace {

// Times one conversion for all the benchmarks below. The category is built as an argument, before
// the loop, so its cost is left out. Both ids must belong to that category, or the loop would not
// time a real conversion.
void convertResolved(benchmark::State &state, UnitCategory category, UnitId from, UnitId to,
                     qreal amount)
{
    const Value value(amount, category.unit(from));
    const Unit target = category.unit(to);
    for (auto _ : state)
        benchmark::DoNotOptimize(category.convert(value, target));
}

} // namespace

// The plain case to compare the others with: one factor, 5 kJ to about 1.195 kcal.
static void convertKilojouleToKilocalorie(benchmark::State &state)
{
    convertResolved(state, Energy::makeCategory(), Kilojoule, Kilocalorie, 5.0);
}
BENCHMARK(convertKilojouleToKilocalorie);

// Energy is inversely proportional to wavelength, so no single factor will do: read in nanometres,
// 500 gives about 1239.84 / 500 = 2.48 eV.
static void convertPhotonWavelengthToElectronvolt(benchmark::State &state)
{
    convertResolved(state, Energy::makeCategory(), PhotonWavelength, Electronvolt, 500.0);
}
BENCHMARK(convertPhotonWavelengthToElectronvolt);

// Beaufort numbers do not grow in proportion to speed; 10 m/s lies in force 5.
static void convertMeterPerSecondToBeaufort(benchmark::State &state)
{
    convertResolved(state, Velocity::makeCategory(), MeterPerSecond, Beaufort, 10.0);
}
BENCHMARK(convertMeterPerSecondToBeaufort);

// Distance per volume becomes volume per distance, so the amount is a divisor: 235.215 / 33 is
// about 7.13 l/100 km.
static void convertMpgToLitersPer100Km(benchmark::State &state)
{
    convertResolved(state, FuelEfficiency::makeCategory(), MilePerUsGallon, LitersPer100Kilometers,
                    33.0);
}
BENCHMARK(convertMpgToLitersPer100Km);

// The same source and amount as above, but both units are distance per volume, so a factor is
// enough: about 14.03 km/l. The pair shows what the reciprocal costs.
static void convertMpgToKmpl(benchmark::State &state)
{
    convertResolved(state, FuelEfficiency::makeCategory(), MilePerUsGallon, KilometrePerLitre,
                    33.0);
}
BENCHMARK(convertMpgToKmpl);

// Needs an offset besides the factor: 37 * 1.8 + 32 = 98.6.
static void convertCelsiusToFahrenheit(benchmark::State &state)
{
    convertResolved(state, Temperature::makeCategory(), Celsius, Fahrenheit, 37.0);
}
BENCHMARK(convertCelsiusToFahrenheit);

// Takes a logarithm: 10 * log10(2000 mW) is about 33.01 dBm.
static void convertWattToDecibelMilliwatt(benchmark::State &state)
{
    convertResolved(state, Power::makeCategory(), Watt, DecibelMilliwatt, 2.0);
}
BENCHMARK(convertWattToDecibelMilliwatt);

// The way back takes a power of ten instead: 33 dBm is 10^3.3 mW, about 1.995 W.
static void convertDecibelMilliwattToWatt(benchmark::State &state)
{
    convertResolved(state, Power::makeCategory(), DecibelMilliwatt, Watt, 33.0);
}
BENCHMARK(convertDecibelMilliwattToWatt);

// This and the builders below time the factories that convertResolved() leaves out, including the
// destruction of each returned category.
static void buildEnergy(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Energy::makeCategory());
}
BENCHMARK(buildEnergy);

static void buildVelocity(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Velocity::makeCategory());
}
BENCHMARK(buildVelocity);

static void buildFuelEfficiency(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FuelEfficiency::makeCategory());
}
BENCHMARK(buildFuelEfficiency);

static void buildTemperature(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Temperature::makeCategory());
}
BENCHMARK(buildTemperature);

static void buildPower(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Power::makeCategory());
}
BENCHMARK(buildPower);

BENCHMARK_MAIN();
