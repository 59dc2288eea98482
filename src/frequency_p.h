// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_FREQUENCY_P_H
#define QUANTARO_FREQUENCY_P_H

#include "unitcategory.h"

namespace Quantaro::Frequency {
UnitCategory makeCategory();
} // namespace Quantaro::Frequency

#endif // QUANTARO_FREQUENCY_P_H
