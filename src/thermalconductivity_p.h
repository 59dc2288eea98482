// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_THERMALCONDUCTIVITY_P_H
#define QUANTARO_THERMALCONDUCTIVITY_P_H

#include "unitcategory.h"

namespace Quantaro::ThermalConductivity {
UnitCategory makeCategory();
} // namespace Quantaro::ThermalConductivity

#endif // QUANTARO_THERMALCONDUCTIVITY_P_H
