#include "value.h"
#include "value_p.h"

#include "blockcache_p.h"

#include "converter.h"
#include "converter_p.h"

#include <charconv>
#include <cmath>

namespace Quantaro {

void *ValuePrivate::operator new(std::size_t size)
{
    // ValuePrivate is final: size is always that of the blocks of its kind.
    return allocateBlock(BlockKind::Value, size);
}

void ValuePrivate::operator delete(void *block) noexcept
{
    releaseBlock(BlockKind::Value, block);
}

Value::Value()
    : d(new ValuePrivate)
{ }

Value::Value(qreal number, const Unit &unit)
    : d(new ValuePrivate(number, unit))
{ }

Value::Value(qreal number, UnitId unitId)
    : Value()
{
    const Unit unit = ConverterPrivate::processConverter().unit(unitId);
    if (unit.isValid())
        *this = Value(number, unit);
}

Value::Value(qreal number, const QString &unitName)
    : Value()
{
    const Unit unit = ConverterPrivate::processConverter().unit(unitName);
    if (unit.isValid())
        *this = Value(number, unit);
}

Value::Value(const Value &other) = default;
// Shares instead of stealing: a moved-from value keeps its data, so every call on it stays
// safe (a stolen pointer would leave it without any).
Value::Value(Value &&other) noexcept
    : d(other.d)
{ }
Value::~Value() = default;
Value &Value::operator=(const Value &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Value &Value::operator=(Value &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

bool Value::operator==(const Value &other) const
{
    const ValuePrivate *data = d.constData();
    const ValuePrivate *otherData = other.d.constData();
    return data->m_number == otherData->m_number && data->m_unit == otherData->m_unit;
}

QDebug operator<<(QDebug debug, const Value &value)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Quantaro::Value(";
    if (value.isValid())
        debug << value.number() << ", " << value.unit().symbol();
    return debug << ')';
}

bool Value::isValid() const
{
    return d.constData()->m_unit.isValid();
}

qreal Value::number() const
{
    return d.constData()->m_number;
}

Unit Value::unit() const
{
    return d.constData()->m_unit;
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    const ValuePrivate *data = d.constData();
    return data->m_unit.toString(data->m_number, fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision,
                              const QChar &fillChar) const
{
    const ValuePrivate *data = d.constData();
    return data->m_unit.toSymbolString(data->m_number, fieldWidth, format, precision, fillChar);
}

/*!
    Rounds to the nearest number with that many decimals, deciding on the exact decimal
    expansion of the stored double: 2.675, stored as 2.67499999..., rounds to 2.67, and an
    exact tie goes to the even digit (0.125 to 0.12, 2.5 to 2), as printf rounds.
    Infinities and NaN stay as they are, and so does every number once decimals reaches 341:
    a double has no significant digit beyond that.
*/
Value &Value::round(uint decimals)
{
    const qreal number = d.constData()->m_number;
    if (!std::isfinite(number) || decimals >= 341)
        return *this;
    // The exact, correctly rounded expansion, whatever the C locale's decimal point: at most
    // 309 digits before the point and 340 after it.
    char buffer[700];
    const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, number,
                                                       std::chars_format::fixed, int(decimals));
    qreal rounded = number;
    std::from_chars(buffer, printed.ptr, rounded);
    d->m_number = rounded;
    return *this;
}

Value Value::convertTo(const Unit &unit) const
{
    return ConverterPrivate::processConverter().convert(*this, unit);
}

Value Value::convertTo(UnitId unitId) const
{
    return ConverterPrivate::processConverter().convert(*this, unitId);
}

Value Value::convertTo(const QString &unitName) const
{
    return ConverterPrivate::processConverter().convert(*this, unitName);
}

} // namespace Quantaro
