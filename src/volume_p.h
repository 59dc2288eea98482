// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_VOLUME_P_H
#define QUANTARO_VOLUME_P_H

#include "unitcategory.h"

namespace Quantaro::Volume {
UnitCategory makeCategory();
} // namespace Quantaro::Volume

#endif // QUANTARO_VOLUME_P_H
