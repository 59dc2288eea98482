#include "unit.h"
#include "unit_p.h"

#include "numbertext_p.h"

#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QDebug>
#include <QPair>

#include <cmath>
#include <limits>
#include <typeinfo>

namespace Quantaro {

UnitPrivate::UnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                         const QString &description, const QString &matchString,
                         const TranslatableText &symbolString, const TranslatableText &realString,
                         const TranslatableText &integerString)
    : m_categoryId(categoryId)
    , m_id(id)
    , m_multiplier(multiplier)
    , m_symbol(symbol)
    , m_description(description)
    , m_matchString(matchString)
    , m_symbolString(symbolString)
    , m_realString(realString)
    , m_integerString(integerString)
{ }

UnitPrivate::~UnitPrivate() = default;

qreal UnitPrivate::toDefault(qreal value) const
{
    return value * m_multiplier;
}

qreal UnitPrivate::fromDefault(qreal value) const
{
    return value / m_multiplier;
}

Unit UnitPrivate::makeUnit(CategoryId categoryId, UnitId id, qreal multiplier,
                           const QString &symbol, const QString &description,
                           const QString &matchString, const TranslatableText &symbolString,
                           const TranslatableText &realString,
                           const TranslatableText &integerString)
{
    return makeUnit(new UnitPrivate(categoryId, id, multiplier, symbol, description, matchString,
                                    symbolString, realString, integerString));
}

Unit UnitPrivate::makeUnit(UnitPrivate *dd)
{
    if (dd) // null makes the null unit
        dd->m_isPlain = typeid(*dd) == typeid(UnitPrivate);
    return Unit(dd);
}

void UnitPrivate::setOwningCategory(std::shared_ptr<const CategoryAnchor> anchor)
{
    m_owningCategory = std::move(anchor);
}

UnitCategory UnitPrivate::owningCategory() const
{
    return m_owningCategory ? m_owningCategory->category() : UnitCategory();
}

Unit::Unit() = default;
Unit::Unit(const Unit &other) = default;
Unit::Unit(Unit &&other) noexcept = default;
Unit::~Unit() = default;
Unit &Unit::operator=(const Unit &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Unit &Unit::operator=(Unit &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

Unit::Unit(UnitPrivate *dd)
    : d(dd)
{ }

bool Unit::operator==(const Unit &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d.constData() == other.d.constData()
        || (d->m_id == other.d->m_id && d->m_categoryId == other.d->m_categoryId);
}

uint qHash(const Unit &unit, uint seed) noexcept
{
    if (unit.isNull())
        return ::qHash(-2, seed); // no category id is -2
    return ::qHash(qMakePair(int(unit.categoryId()), int(unit.id())), seed);
}

QDebug operator<<(QDebug debug, const Unit &unit)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Quantaro::Unit(";
    if (!unit.isNull())
        debug << unit.id() << ", " << unit.symbol();
    return debug << ')';
}

bool Unit::isNull() const
{
    return !d;
}

bool Unit::isValid() const
{
    return d;
}

UnitId Unit::id() const
{
    return d ? d.constData()->m_id : InvalidUnit;
}

CategoryId Unit::categoryId() const
{
    return d ? d.constData()->m_categoryId : InvalidCategory;
}

QString Unit::symbol() const
{
    return d ? d.constData()->m_symbol : QString();
}

QString Unit::description() const
{
    return d ? d.constData()->m_description : QString();
}

UnitCategory Unit::category() const
{
    return d ? d.constData()->owningCategory() : UnitCategory();
}

/*!
    A null unit answers NaN both ways: an amount in no unit has no value in any other, and
    NaN carries that through any arithmetic instead of passing for a real amount.
*/
qreal Unit::toDefault(qreal value) const
{
    return d ? d.constData()->toDefaultUnit(value) : std::numeric_limits<qreal>::quiet_NaN();
}

qreal Unit::fromDefault(qreal value) const
{
    return d ? d.constData()->fromDefaultUnit(value) : std::numeric_limits<qreal>::quiet_NaN();
}

namespace {

// Whole numbers that fit a qint64 pick the integer format, and its plural form by amount.
bool isWholeAmount(qreal number)
{
    return number >= -9223372036854775808.0 && number < 9223372036854775808.0
        && std::trunc(number) == number;
}

} // namespace

/*!
    Renders number through the unit's real-amount format, or through its integer format when
    number is whole and fits a qint64 ("1 kilojoule", "2 kilojoules"). The number follows the
    default QLocale and the arguments of QString::arg(double): precision -1 means six digits.
    The null unit renders as an empty string. Precisions above 1074 count as 1074, and field
    widths beyond 4096 either way as 4096.
*/
QString Unit::toString(qreal number, int fieldWidth, char format, int precision,
                       const QChar &fillChar) const
{
    if (!d)
        return QString();
    const UnitPrivate *record = d.constData();
    const QString text = numberText(number, fieldWidth, format, precision, fillChar);
    const QString pattern = isWholeAmount(number) && !record->m_integerString.isEmpty()
        ? record->m_integerString.cachedString(qint64(number))
        : record->m_realString.cachedString();
    return formatText(pattern, text);
}

/*!
    Renders number and the unit's symbol through the category's symbol-string format
    ("6.1415 m"). The null unit renders as an empty string.
*/
QString Unit::toSymbolString(qreal number, int fieldWidth, char format, int precision,
                             const QChar &fillChar) const
{
    if (!d)
        return QString();
    const UnitPrivate *record = d.constData();
    const QString text = numberText(number, fieldWidth, format, precision, fillChar);
    return formatText(record->m_symbolString.cachedString(), text, record->m_symbol);
}

} // namespace Quantaro
