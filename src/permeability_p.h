// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_PERMEABILITY_P_H
#define QUANTARO_PERMEABILITY_P_H

#include "unitcategory.h"

namespace Quantaro::Permeability {
UnitCategory makeCategory();
} // namespace Quantaro::Permeability

#endif // QUANTARO_PERMEABILITY_P_H
