// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ELECTRICALRESISTANCE_P_H
#define QUANTARO_ELECTRICALRESISTANCE_P_H

#include "unitcategory.h"

namespace Quantaro::ElectricalResistance {
UnitCategory makeCategory();
} // namespace Quantaro::ElectricalResistance

#endif // QUANTARO_ELECTRICALRESISTANCE_P_H
