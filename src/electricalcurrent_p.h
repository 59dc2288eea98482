// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ELECTRICALCURRENT_P_H
#define QUANTARO_ELECTRICALCURRENT_P_H

#include "unitcategory.h"

namespace Quantaro::ElectricalCurrent {
UnitCategory makeCategory();
} // namespace Quantaro::ElectricalCurrent

#endif // QUANTARO_ELECTRICALCURRENT_P_H
