// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_PRESSURE_P_H
#define QUANTARO_PRESSURE_P_H

#include "unitcategory.h"

namespace Quantaro::Pressure {
UnitCategory makeCategory();
} // namespace Quantaro::Pressure

#endif // QUANTARO_PRESSURE_P_H
