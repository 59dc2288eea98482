// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_ALIASES_P_H
#define QUANTARO_ALIASES_P_H

#include "unit.h"

namespace Quantaro::Aliases {

/*!
    A name the converter knows for a unit beside its category's synonyms: spellings that a
    category's fixed synonym list cannot take ("kohm" for kΩ) and CLDR's unit identifiers
    ("kilometer-per-hour", "speed-kilometer-per-hour"). Every name is ASCII without spaces,
    and no unit's category already lists it. Where another category has the name, the alias
    comes after that category's unit: Converter::unit() still gives that unit, and a query
    reads the alias where its category fits ("1 kn in mph", though "kn" is the kuna).
*/
struct Alias
{
    const char16_t *name;
    UnitId unit;
};

extern const Alias table[];
extern const int count;

} // namespace Quantaro::Aliases

#endif // QUANTARO_ALIASES_P_H
