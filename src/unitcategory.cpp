#include "unitcategory.h"
#include "unitcategory_p.h"

#include "unit_p.h"
#include "value_p.h"

#include <QDebug>

#include <limits>
#include <thread>

namespace Quantaro {

UnitCategory CategoryAnchor::category() const
{
    // The data's destructor waits for m_readers to drop to zero after clearing m_data, so
    // the data stays allocated while it is read here. A reference count already at zero
    // means the data is being destroyed: it must not come back to life.
    m_readers.fetch_add(1, std::memory_order_seq_cst);
    UnitCategory category;
    if (UnitCategoryPrivate *data = m_data.load(std::memory_order_seq_cst)) {
        int count = data->ref.loadAcquire();
        while (count > 0) {
            if (data->ref.testAndSetOrdered(count, count + 1, count)) {
                category = UnitCategoryPrivate::makeCategory(data);
                data->ref.deref();
                break;
            }
        }
    }
    m_readers.fetch_sub(1, std::memory_order_release);
    return category;
}

void CategoryAnchor::release()
{
    m_data.store(nullptr, std::memory_order_seq_cst);
    while (m_readers.load(std::memory_order_seq_cst) != 0)
        std::this_thread::yield();
}

UnitCategoryPrivate::UnitCategoryPrivate()
    : m_anchor(std::make_shared<CategoryAnchor>(this))
{ }

UnitCategoryPrivate::UnitCategoryPrivate(CategoryId id, const QString &name,
                                         const QString &description)
    : m_id(id)
    , m_name(name)
    , m_description(description)
    , m_anchor(std::make_shared<CategoryAnchor>(this))
{ }

UnitCategoryPrivate::~UnitCategoryPrivate()
{
    m_anchor->release();
}

UnitCategory UnitCategoryPrivate::makeCategory(CategoryId id, const QString &name,
                                               const QString &description)
{
    return UnitCategory(new UnitCategoryPrivate(id, name, description));
}

UnitCategory UnitCategoryPrivate::makeCategory(UnitCategoryPrivate *dd)
{
    return UnitCategory(dd);
}

UnitCategoryPrivate *UnitCategoryPrivate::get(const UnitCategory &category)
{
    return category.d.data();
}

/*!
    Registers unit under each non-empty piece of its match string (a later unit takes over a
    synonym it shares with an earlier one), under its id, and at the end of units(). The
    symbol is not a synonym unless the match string lists it.
*/
void UnitCategoryPrivate::addUnit(const Unit &unit)
{
    UnitPrivate *record = UnitPrivate::get(unit);
    if (!record)
        return;
    record->setOwningCategory(m_anchor);
    // The pieces between ';', empty ones skipped, as split() gives them, without its list.
    const QString &matchString = record->m_matchString;
    const QChar *const characters = matchString.constData();
    const int length = matchString.size();
    for (int start = 0; start < length;) {
        int end = start;
        while (end < length && characters[end] != QLatin1Char(';'))
            ++end;
        if (end > start) {
            const QString synonym(characters + start, end - start);
            m_unitMap.insert(synonym, unit);
            m_unitIndex.insert(synonym, unit);
        }
        start = end + 1;
    }
    m_idMap.insert(record->m_id, unit);
    m_units.append(unit);
}

void UnitCategoryPrivate::addCommonUnit(const Unit &unit)
{
    if (unit.isNull())
        return;
    addUnit(unit);
    m_mostCommonUnits.append(unit);
}

void UnitCategoryPrivate::addDefaultUnit(const Unit &unit)
{
    if (unit.isNull())
        return;
    addUnit(unit);
    m_mostCommonUnits.append(unit);
    m_defaultUnit = unit;
}

/*!
    A plain copy, also of derived data (which loses its overrides). The containers share
    their storage with this data until either changes; the units stay shared and go on
    naming this data as their category.
*/
UnitCategoryPrivate *UnitCategoryPrivate::clone()
{
    auto *copy = new UnitCategoryPrivate(m_id, m_name, m_description);
    copy->m_symbolStringFormat = m_symbolStringFormat;
    copy->m_defaultUnit = m_defaultUnit;
    copy->m_unitMap = m_unitMap;
    copy->m_unitIndex = m_unitIndex;
    copy->m_idMap = m_idMap;
    copy->m_units = m_units;
    copy->m_mostCommonUnits = m_mostCommonUnits;
    return copy;
}

Value UnitCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    // The records' conversions straight, without the handles' calls; a null unit answers
    // NaN both ways, as Unit::toDefault and Unit::fromDefault do.
    const UnitPrivate *from = UnitPrivate::get(ValuePrivate::unitOf(value));
    const UnitPrivate *to = UnitPrivate::get(toUnit);
    constexpr qreal noValue = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inDefault = from ? from->toDefaultUnit(ValuePrivate::numberOf(value)) : noValue;
    return Value(to ? to->fromDefaultUnit(inDefault) : noValue, toUnit);
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

void UnitCategoryPrivate::syncConversionTable(std::chrono::seconds updateSkipPeriod)
{
    Q_UNUSED(updateSkipPeriod);
}

UnitCategory::UnitCategory() = default;
UnitCategory::UnitCategory(const UnitCategory &other) = default;
UnitCategory::UnitCategory(UnitCategory &&other) noexcept = default;
UnitCategory::~UnitCategory() = default;
UnitCategory &UnitCategory::operator=(const UnitCategory &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
UnitCategory &UnitCategory::operator=(UnitCategory &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

UnitCategory::UnitCategory(UnitCategoryPrivate *dd)
    : d(dd)
{ }

bool UnitCategory::operator==(const UnitCategory &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d.constData()->m_id == other.d.constData()->m_id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

uint qHash(const UnitCategory &category, uint seed) noexcept
{
    return ::qHash(category.isNull() ? -2 : int(category.id()), seed); // no category id is -2
}

QDebug operator<<(QDebug debug, const UnitCategory &category)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Quantaro::UnitCategory(";
    if (!category.isNull())
        debug << category.id() << ", " << category.name();
    return debug << ')';
}

bool UnitCategory::isNull() const
{
    return !d;
}

CategoryId UnitCategory::id() const
{
    return d ? d.constData()->m_id : InvalidCategory;
}

QString UnitCategory::name() const
{
    return d ? d.constData()->m_name : QString();
}

QString UnitCategory::description() const
{
    return d ? d.constData()->m_description : QString();
}

Unit UnitCategory::defaultUnit() const
{
    return d ? d.constData()->m_defaultUnit : Unit();
}

// Lookups run on many threads at once: const access only, so no container ever detaches.
bool UnitCategory::hasUnit(const QString &unit) const
{
    return d && d.constData()->m_unitIndex.find(unit);
}

Unit UnitCategory::unit(const QString &s) const
{
    if (!d)
        return Unit();
    const Unit *found = d.constData()->m_unitIndex.find(s);
    return found ? *found : Unit();
}

Unit UnitCategory::unit(UnitId unitId) const
{
    return d ? d.constData()->m_idMap.value(unitId) : Unit();
}

QList<Unit> UnitCategory::units() const
{
    return d ? d.constData()->m_units : QList<Unit>();
}

QList<Unit> UnitCategory::mostCommonUnits() const
{
    return d ? d.constData()->m_mostCommonUnits : QList<Unit>();
}

QStringList UnitCategory::allUnits() const
{
    return d ? d.constData()->m_unitMap.keys() : QStringList();
}

QStringList UnitCategory::synonyms(const Unit &unit) const
{
    QStringList names;
    const UnitPrivate *record = UnitPrivate::get(unit);
    if (!d || !record)
        return names;
    // The pieces of the match string, as addUnit() registered them.
    const QString &matchString = record->m_matchString;
    const QStringView all(matchString);
    for (int start = 0; start < all.size();) {
        int end = start;
        while (end < all.size() && all.at(end) != QLatin1Char(';'))
            ++end;
        const QStringView synonym = all.mid(start, end - start);
        start = end + 1;
        if (synonym.isEmpty())
            continue;
        const Unit *found = d.constData()->m_unitIndex.find(synonym);
        if (found && *found == unit && !names.contains(synonym))
            names.append(synonym.toString());
    }
    return names;
}

Value UnitCategory::convert(const Value &value, const QString &toUnit)
{
    if (!d || !ValuePrivate::unitOf(value).isValid())
        return Value();
    const UnitCategoryPrivate *data = d.constData();
    if (toUnit.isEmpty())
        return convert(value, data->m_defaultUnit);
    const Unit *found = data->m_unitIndex.find(toUnit);
    return found ? convert(value, *found) : Value();
}

Value UnitCategory::convert(const Value &value, UnitId toUnit)
{
    if (!d || !ValuePrivate::unitOf(value).isValid())
        return Value();
    const UnitCategoryPrivate *data = d.constData();
    const auto found = data->m_idMap.constFind(toUnit);
    if (found == data->m_idMap.constEnd())
        return Value();
    return convert(value, *found);
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit)
{
    if (!d || !UnitPrivate::get(toUnit))
        return Value();
    return d->convert(value, toUnit);
}

bool UnitCategory::hasOnlineConversionTable() const
{
    return d && d.constData()->hasOnlineConversionTable();
}

void UnitCategory::syncConversionTable(std::chrono::seconds updateSkipPeriod)
{
    if (d)
        d->syncConversionTable(updateSkipPeriod);
}

void UnitCategory::addUnit(const Unit &unit)
{
    if (d)
        d->addUnit(unit);
}

void UnitCategory::addCommonUnit(const Unit &unit)
{
    if (d)
        d->addCommonUnit(unit);
}

void UnitCategory::addDefaultUnit(const Unit &unit)
{
    if (d)
        d->addDefaultUnit(unit);
}

} // namespace Quantaro
