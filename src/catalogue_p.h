// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_CATALOGUE_P_H
#define QUANTARO_CATALOGUE_P_H

#include "unit.h"
#include "unitcategory.h"

// Every category the library builds, one line each, in CategoryId order: the namespace of its
// factory and the id that factory's category carries. The converter, the catalogue test and
// the benchmarks all walk this list, so a new category is its two files plus one line here.
// clang-format off
#define QUANTARO_FOR_EACH_CATEGORY(F) \
    F(Length,               LengthCategory) \
    F(Area,                 AreaCategory) \
    F(Volume,               VolumeCategory) \
    F(Temperature,          TemperatureCategory) \
    F(Velocity,             VelocityCategory) \
    F(Mass,                 MassCategory) \
    F(Pressure,             PressureCategory) \
    F(Energy,               EnergyCategory) \
    F(Currency,             CurrencyCategory) \
    F(Power,                PowerCategory) \
    F(Time,                 TimeCategory) \
    F(FuelEfficiency,       FuelEfficiencyCategory) \
    F(Density,              DensityCategory) \
    F(Acceleration,         AccelerationCategory) \
    F(Angle,                AngleCategory) \
    F(Frequency,            FrequencyCategory) \
    F(Force,                ForceCategory) \
    F(ThermalConductivity,  ThermalConductivityCategory) \
    F(ThermalFlux,          ThermalFluxCategory) \
    F(ThermalGeneration,    ThermalGenerationCategory) \
    F(Voltage,              VoltageCategory) \
    F(ElectricalCurrent,    ElectricalCurrentCategory) \
    F(ElectricalResistance, ElectricalResistanceCategory) \
    F(Permeability,         PermeabilityCategory) \
    F(BinaryData,           BinaryDataCategory)
// clang-format on

namespace Quantaro {

// The same declarations as each category's own header, so the list above needs no include.
#define QUANTARO_DECLARE_FACTORY(Namespace, Id) \
    namespace Namespace { \
    UnitCategory makeCategory(); \
    }
QUANTARO_FOR_EACH_CATEGORY(QUANTARO_DECLARE_FACTORY)
#undef QUANTARO_DECLARE_FACTORY

namespace Catalogue {

struct Entry
{
    const char *name; // the factory's namespace, for tests and benchmarks
    CategoryId id;
    UnitCategory (*makeCategory)();
};

#define QUANTARO_CATALOGUE_ENTRY(Namespace, Id) {#Namespace, Id, &Namespace::makeCategory},
inline constexpr Entry entries[] = {QUANTARO_FOR_EACH_CATEGORY(QUANTARO_CATALOGUE_ENTRY)};
#undef QUANTARO_CATALOGUE_ENTRY

// Category ids run from 0 to the last one without a gap.
inline constexpr int idCount = BinaryDataCategory + 1;

} // namespace Catalogue
} // namespace Quantaro

#endif // QUANTARO_CATALOGUE_P_H
