// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ENERGY_P_H
#define QUANTARO_ENERGY_P_H

#include "unitcategory.h"

namespace Quantaro::Energy {
UnitCategory makeCategory();
} // namespace Quantaro::Energy

#endif // QUANTARO_ENERGY_P_H
