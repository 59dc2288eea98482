// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_VALUE_P_H
#define QUANTARO_VALUE_P_H

#include "unit.h"
#include "value.h"

#include <QSharedData>

#include <cstddef>

namespace Quantaro {

class ValuePrivate final : public QSharedData
{
public:
    // Every conversion makes a value and most drop one: the blocks come from a small cache
    // per thread rather than from the general allocator (blockcache.cpp tells how).
    static void *operator new(std::size_t size);
    static void operator delete(void *block) noexcept;

    ValuePrivate() = default;
    ValuePrivate(qreal number, const Unit &unit)
        : m_number(number)
        , m_unit(unit)
    { }

    // The unit of a value without copying its handle (hot in conversions).
    static const Unit &unitOf(const Value &value) { return value.d.constData()->m_unit; }
    static qreal numberOf(const Value &value) { return value.d.constData()->m_number; }

    qreal m_number = 0;
    Unit m_unit;
};

} // namespace Quantaro

#endif // QUANTARO_VALUE_P_H
