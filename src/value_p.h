// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_VALUE_P_H
#define QUANTARO_VALUE_P_H

#include "unit.h"
#include "value.h"

#include <QSharedData>

namespace Quantaro {

class ValuePrivate : public QSharedData
{
public:
    ValuePrivate() = default;
    ValuePrivate(qreal number, const Unit &unit)
        : m_number(number)
        , m_unit(unit)
    { }

    // The unit of a value without copying its handle (hot in conversions).
    static const Unit &unitOf(const Value &value) { return value.d.constData()->m_unit; }

    qreal m_number = 0;
    Unit m_unit;
};

} // namespace Quantaro

#endif // QUANTARO_VALUE_P_H
