// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_VOLTAGE_P_H
#define QUANTARO_VOLTAGE_P_H

#include "unitcategory.h"

namespace Quantaro::Voltage {
UnitCategory makeCategory();
} // namespace Quantaro::Voltage

#endif // QUANTARO_VOLTAGE_P_H
