// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_POWER_P_H
#define QUANTARO_POWER_P_H

#include "unitcategory.h"

namespace Quantaro::Power {
UnitCategory makeCategory();
} // namespace Quantaro::Power

#endif // QUANTARO_POWER_P_H
