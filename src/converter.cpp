#include "converter.h"
#include "converter_p.h"

#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include "catalogue_p.h"
#include "nameindex_p.h"

namespace Quantaro {

ConverterPrivate::ConverterPrivate()
    : m_categories(Catalogue::idCount)
{
    for (const Catalogue::Entry &entry : Catalogue::entries) {
        UnitCategory category = entry.makeCategory();
        Q_ASSERT_X(category.id() == entry.id, entry.name, "the factory built another category");
        if (category.id() == entry.id)
            m_categories[entry.id] = std::move(category);
    }
    int synonymCount = 0;
    for (const UnitCategory &category : qAsConst(m_categories))
        synonymCount
            += category.isNull() ? 0 : UnitCategoryPrivate::get(category)->m_unitMap.size();
    m_unitsByName.reserve(synonymCount);
    // First the lowest CategoryId claims each synonym.
    for (const UnitCategory &category : qAsConst(m_categories)) {
        const UnitCategoryPrivate *data = UnitCategoryPrivate::get(category);
        if (!data)
            continue;
        for (auto it = data->m_unitMap.constBegin(); it != data->m_unitMap.constEnd(); ++it) {
            if (!m_unitsByName.find(it.key()))
                m_unitsByName.insert(it.key(), it.value());
        }
        for (auto it = data->m_idMap.constBegin(); it != data->m_idMap.constEnd(); ++it)
            m_unitsById.insert(it.key(), it.value());
    }
    // Every symbol a list shows can be typed back. A unit claims its own symbol where its
    // category lists it; where the category lists it as no synonym ("J/mol", "W/m²"), the
    // converter still knows it, and the category's own lookups stay as they are.
    for (const UnitCategory &category : qAsConst(m_categories)) {
        const UnitCategoryPrivate *data = UnitCategoryPrivate::get(category);
        if (!data)
            continue;
        for (const Unit &unit : data->m_units) {
            const QString symbol = unit.symbol();
            if (symbol.isEmpty())
                continue;
            if (const Unit *listed = data->m_unitIndex.find(symbol)) {
                if (*listed == unit && m_unitsByName.find(symbol)->symbol() != symbol)
                    m_unitsByName.insert(symbol, unit);
                continue;
            }
            m_unitsBySymbol.insert(qMakePair(int(category.id()), symbol), unit);
            if (!m_unitsByName.find(symbol))
                m_unitsByName.insert(symbol, unit);
        }
    }
}

const UnitCategory *ConverterPrivate::categoryFor(CategoryId id) const
{
    return categoryAt(m_categories, id);
}

const Converter &ConverterPrivate::processConverter()
{
    // Never destroyed: a static object's destructor, a detached thread or a plugin being
    // unloaded may still convert while the process exits, after function-local statics are
    // gone. The memory stays reachable until the process ends.
    static const Converter *const converter = new Converter;
    return *converter;
}

const std::shared_ptr<const NameIndex> &ConverterPrivate::sharedNameIndex() const
{
    // Once built, the index is reached without std::call_once, which costs a call and
    // thread-local writes every time.
    if (m_nameIndexBuilt.load(std::memory_order_acquire))
        return m_nameIndex;
    std::call_once(m_nameIndexOnce, [this] {
        m_nameIndex = std::make_shared<const NameIndex>(*this);
        m_nameIndexBuilt.store(true, std::memory_order_release);
    });
    return m_nameIndex;
}

const NameIndex &ConverterPrivate::nameIndex() const
{
    return *sharedNameIndex();
}

Converter::Converter()
    : d(new ConverterPrivate)
{ }
Converter::Converter(const Converter &other) = default;
Converter::Converter(Converter &&other) noexcept = default;
Converter::~Converter() = default;
Converter &Converter::operator=(const Converter &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Converter &Converter::operator=(Converter &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    const UnitCategory *category = d.constData()->categoryFor(categoryId);
    return category ? *category : UnitCategory();
}

UnitCategory Converter::category(const QString &name) const
{
    const QVector<UnitCategory> &categories = d.constData()->m_categories;
    for (const UnitCategory &category : categories) {
        if (!category.isNull() && category.name() == name)
            return category;
    }
    for (const UnitCategory &category : categories) {
        if (!category.isNull() && category.name().compare(name, Qt::CaseInsensitive) == 0)
            return category;
    }
    return UnitCategory();
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    return category(this->unit(unit).categoryId());
}

QList<UnitCategory> Converter::categories() const
{
    QList<UnitCategory> result;
    for (const UnitCategory &category : d.constData()->m_categories) {
        if (!category.isNull())
            result.append(category);
    }
    return result;
}

Unit Converter::unit(const QString &unit) const
{
    const Unit *found = d.constData()->m_unitsByName.find(unit);
    return found ? *found : Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    return d.constData()->m_unitsById.value(unitId);
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    const CategoryId categoryId = ValuePrivate::unitOf(value).categoryId();
    const UnitCategory *category = d.constData()->categoryFor(categoryId);
    if (!category)
        return Value();
    if (toUnit.isEmpty())
        return mutableCategory(*category).convert(value, toUnit);
    // One lookup in the category's index; a name it does not know may still be one of its
    // units' symbols.
    const Unit *target = UnitCategoryPrivate::get(*category)->m_unitIndex.find(toUnit);
    if (!target) {
        const auto &bySymbol = d.constData()->m_unitsBySymbol;
        const auto found = bySymbol.constFind(qMakePair(int(categoryId), toUnit));
        if (found == bySymbol.constEnd())
            return Value();
        target = &*found;
    }
    return mutableCategory(*category).convert(value, *target);
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    const UnitCategory *category
        = d.constData()->categoryFor(ValuePrivate::unitOf(value).categoryId());
    return category ? mutableCategory(*category).convert(value, toUnit) : Value();
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    const Unit &fromUnit = ValuePrivate::unitOf(value);
    if (!fromUnit.isValid() || toUnit.isNull() || toUnit.categoryId() != fromUnit.categoryId())
        return Value();
    const UnitCategory *category = d.constData()->categoryFor(fromUnit.categoryId());
    return category ? mutableCategory(*category).convert(value, toUnit) : Value();
}

UnitMatch Converter::match(const QString &text) const
{
    const NameIndex::Hit hit = d.constData()->nameIndex().find(text);
    UnitMatch result;
    // Past the exact step, ignoring case must not choose between units.
    if (hit.isEmpty()
        || (hit.count > 1
            && (hit.kind == MatchKind::CaseFolded || hit.kind == MatchKind::SpacesRemoved)))
        return result;
    result.unit = *hit.first;
    result.kind = hit.kind;
    return result;
}

QList<Unit> Converter::candidates(const QString &text) const
{
    const NameIndex::Hit hit = d.constData()->nameIndex().find(text);
    return QList<Unit>(hit.begin(), hit.end());
}

QStringList Converter::suggestions(const QString &text, int count) const
{
    return d.constData()->nameIndex().suggestions(text, count);
}

QStringList Converter::completions(const QString &prefix, int count) const
{
    return d.constData()->nameIndex().completions(prefix, count);
}

} // namespace Quantaro
