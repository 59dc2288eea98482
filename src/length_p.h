// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_LENGTH_P_H
#define QUANTARO_LENGTH_P_H

#include "unitcategory.h"

namespace Quantaro::Length {
UnitCategory makeCategory();
} // namespace Quantaro::Length

#endif // QUANTARO_LENGTH_P_H
