// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_DENSITY_P_H
#define QUANTARO_DENSITY_P_H

#include "unitcategory.h"

namespace Quantaro::Density {
UnitCategory makeCategory();
} // namespace Quantaro::Density

#endif // QUANTARO_DENSITY_P_H
