// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_THERMALGENERATION_P_H
#define QUANTARO_THERMALGENERATION_P_H

#include "unitcategory.h"

namespace Quantaro::ThermalGeneration {
UnitCategory makeCategory();
} // namespace Quantaro::ThermalGeneration

#endif // QUANTARO_THERMALGENERATION_P_H
