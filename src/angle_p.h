// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ANGLE_P_H
#define QUANTARO_ANGLE_P_H

#include "unitcategory.h"

namespace Quantaro::Angle {
UnitCategory makeCategory();
} // namespace Quantaro::Angle

#endif // QUANTARO_ANGLE_P_H
