// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_FORCE_P_H
#define QUANTARO_FORCE_P_H

#include "unitcategory.h"

namespace Quantaro::Force {
UnitCategory makeCategory();
} // namespace Quantaro::Force

#endif // QUANTARO_FORCE_P_H
