// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_TEMPERATURE_P_H
#define QUANTARO_TEMPERATURE_P_H

#include "unitcategory.h"

namespace Quantaro::Temperature {
UnitCategory makeCategory();
} // namespace Quantaro::Temperature

#endif // QUANTARO_TEMPERATURE_P_H
