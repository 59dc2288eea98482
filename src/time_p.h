// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_TIME_P_H
#define QUANTARO_TIME_P_H

#include "unitcategory.h"

namespace Quantaro::Time {
UnitCategory makeCategory();
} // namespace Quantaro::Time

#endif // QUANTARO_TIME_P_H
