// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_THERMALFLUX_P_H
#define QUANTARO_THERMALFLUX_P_H

#include "unitcategory.h"

namespace Quantaro::ThermalFlux {
UnitCategory makeCategory();
} // namespace Quantaro::ThermalFlux

#endif // QUANTARO_THERMALFLUX_P_H
