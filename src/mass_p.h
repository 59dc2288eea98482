// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_MASS_P_H
#define QUANTARO_MASS_P_H

#include "unitcategory.h"

namespace Quantaro::Mass {
UnitCategory makeCategory();
} // namespace Quantaro::Mass

#endif // QUANTARO_MASS_P_H
