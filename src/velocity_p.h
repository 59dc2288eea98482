// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_VELOCITY_P_H
#define QUANTARO_VELOCITY_P_H

#include "unitcategory.h"

namespace Quantaro::Velocity {
UnitCategory makeCategory();
} // namespace Quantaro::Velocity

#endif // QUANTARO_VELOCITY_P_H
