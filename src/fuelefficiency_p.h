// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_FUELEFFICIENCY_P_H
#define QUANTARO_FUELEFFICIENCY_P_H

#include "unitcategory.h"

namespace Quantaro::FuelEfficiency {
UnitCategory makeCategory();
} // namespace Quantaro::FuelEfficiency

#endif // QUANTARO_FUELEFFICIENCY_P_H
