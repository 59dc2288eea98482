// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_UNITCATEGORY_P_H
#define QUANTARO_UNITCATEGORY_P_H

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

// Synonym to unit in one open-addressing table: a lookup hashes the name once and in the
// common case compares one key; registering allocates nothing per synonym beyond growing
// the table (the key's string is shared with the ordered map). Copies share the table until
// one of them registers, which detaches that copy's table; lookups only read.
class SynonymIndex
{
public:
    // Replaces the unit of a synonym already present.
    void insert(const QString &synonym, const Unit &unit);
    // Sizes the table for count synonyms at once instead of growing it step by step.
    void reserve(int count);
    // The unit registered under synonym, or null.
    const Unit *find(const QString &synonym) const;
    int size() const { return m_size; }

    // FNV-1a over the UTF-16 code units: a few instructions a character for names this
    // short. The name index keys its tables by it too.
    static uint hashOf(const QChar *characters, qsizetype length)
    {
        uint hash = 2166136261u;
        for (qsizetype i = 0; i < length; ++i) {
            hash ^= characters[i].unicode();
            hash *= 16777619u;
        }
        return hash;
    }

    template<typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (!slot.key.isNull())
                visit(slot.key, slot.unit);
        }
    }

private:
    struct Slot
    {
        QString key; // null in an empty slot
        Unit unit;
        uint hash = 0;
    };

    void rebuild(int tableSize);
    void insert(QVector<Slot> &into, QString synonym, uint hash, Unit unit);

    QVector<Slot> m_slots; // a power of two in size, at most half full, or empty
    int m_size = 0;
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

} // namespace Quantaro

#endif // QUANTARO_UNITCATEGORY_P_H
