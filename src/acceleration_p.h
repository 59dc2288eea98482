// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ACCELERATION_P_H
#define QUANTARO_ACCELERATION_P_H

#include "unitcategory.h"

namespace Quantaro::Acceleration {
UnitCategory makeCategory();
} // namespace Quantaro::Acceleration

#endif // QUANTARO_ACCELERATION_P_H
