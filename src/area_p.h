// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_AREA_P_H
#define QUANTARO_AREA_P_H

#include "unitcategory.h"

namespace Quantaro::Area {
UnitCategory makeCategory();
} // namespace Quantaro::Area

#endif // QUANTARO_AREA_P_H
