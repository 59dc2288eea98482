// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_UNITCATEGORY_P_H
#define QUANTARO_UNITCATEGORY_P_H

#include "nametable_p.h"
#include "translatabletext_p.h"
#include "unitcategory.h"

#include <QList>
#include <QMap>
#include <QVector>
#include <QSharedData>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

namespace Quantaro {

// The weak link from a unit record to the category data that registered it. The data
// clears it when it is destroyed; category() takes a share only while the data still has
// one, so a unit outliving its category (even racing its last release) answers null.
class CategoryAnchor
{
public:
    explicit CategoryAnchor(UnitCategoryPrivate *data)
        : m_data(data)
    { }
    CategoryAnchor(const CategoryAnchor &) = delete;
    CategoryAnchor &operator=(const CategoryAnchor &) = delete;

    UnitCategory category() const;
    // Called from the data's destructor: once it returns, no reader touches the data.
    void release();

private:
    std::atomic<UnitCategoryPrivate *> m_data;
    mutable std::atomic<int> m_readers {0};
};

// Synonym to unit in one name table: a lookup hashes the name once and in the common case
// compares one key. Copies share the table until one of them registers, which detaches that
// copy's table; lookups only read.
class SynonymIndex
{
public:
    // Replaces the unit of a synonym already present.
    void insert(QStringView synonym, const Unit &unit) { m_table.insert(synonym) = unit; }
    // Sizes the table for count synonyms at once instead of growing it step by step.
    void reserve(int count) { m_table.reserve(count); }
    // The unit registered under synonym, or null.
    const Unit *find(QStringView synonym) const { return m_table.find(synonym); }
    int size() const { return m_table.size(); }

    template<typename Visit>
    void forEach(Visit visit) const
    {
        m_table.forEach(
            [&visit](QStringView synonym, const Unit &unit) { visit(synonym.toString(), unit); });
    }

private:
    NameTable<Unit> m_table;
};

// The shared data behind UnitCategory: the registry of units and the conversion hooks.
class UnitCategoryPrivate : public QSharedData
{
public:
    UnitCategoryPrivate();
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    virtual ~UnitCategoryPrivate();
    // A copy would share the anchor its units point back through, and destroying the copy
    // would cut the original's units loose. clone() is the one way to copy.
    UnitCategoryPrivate(const UnitCategoryPrivate &) = delete;
    UnitCategoryPrivate &operator=(const UnitCategoryPrivate &) = delete;

    static UnitCategory makeCategory(CategoryId id, const QString &name,
                                     const QString &description);
    // Hands data the caller made (possibly of a derived class) to a new handle.
    static UnitCategory makeCategory(UnitCategoryPrivate *dd);
    // The data behind a handle, or null for the null category; no reference is taken.
    static UnitCategoryPrivate *get(const UnitCategory &category);

    // The three registration tiers: listed, common and default. A null unit is ignored.
    void addUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addDefaultUnit(const Unit &unit);

    // Plain UnitCategoryPrivate data sharing this one's units and containers.
    UnitCategoryPrivate *clone();

    bool operator==(const UnitCategoryPrivate &other) const { return m_id == other.m_id; }
    bool operator!=(const UnitCategoryPrivate &other) const { return m_id != other.m_id; }

    virtual Value convert(const Value &value, const Unit &toUnit);
    virtual bool hasOnlineConversionTable() const;
    virtual void syncConversionTable(std::chrono::seconds updateSkipPeriod);

    CategoryId m_id = InvalidCategory;
    QString m_name;
    QString m_description;
    TranslatableText m_symbolStringFormat;
    Unit m_defaultUnit;
    // Ordered: allUnits() lists its keys, and registration decides every synonym here.
    QMap<QString, Unit> m_unitMap;
    // The same synonyms and units as m_unitMap, for lookups by name in constant time.
    // Registration writes both; a clone's first registration detaches its own copy.
    SynonymIndex m_unitIndex;
    QMap<UnitId, Unit> m_idMap;
    QList<Unit> m_units;
    QList<Unit> m_mostCommonUnits;

private:
    const std::shared_ptr<CategoryAnchor> m_anchor;
};

// The conversions are not const on the handle, but they only read: a converter's
// categories, and the name index's copies of them, are never modified after they are built.
inline UnitCategory &mutableCategory(const UnitCategory &category)
{
    return const_cast<UnitCategory &>(category);
}

// The category with that id in a table indexed by CategoryId, or null; no handle is copied.
inline const UnitCategory *categoryAt(const QVector<UnitCategory> &categories, int id)
{
    if (id < 0 || id >= categories.size() || categories.at(id).isNull())
        return nullptr;
    return categories.constData() + id;
}

} // namespace Quantaro

#endif // QUANTARO_UNITCATEGORY_P_H
