// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_CONVERTER_P_H
#define QUANTARO_CONVERTER_P_H

#include "converter.h"
#include "unitcategory_p.h"

#include <QHash>
#include <QPair>
#include <QSharedData>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

namespace Quantaro {

class NameIndex;

// The conversions are not const on the handle, but they only read: the converter's
// categories, and the name index's copies of them, are never modified after construction.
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

class ConverterPrivate : public QSharedData
{
public:
    ConverterPrivate();

    static const ConverterPrivate *get(const Converter &converter)
    {
        return converter.d.constData();
    }

    // Built on first use; thread-safe. Serves Value's constructors and convertTo().
    static const Converter &processConverter();

    // The category with that id, or null; no handle is copied.
    const UnitCategory *categoryFor(CategoryId id) const;

    // Indexed by CategoryId; null where the library has no such category.
    QVector<UnitCategory> m_categories;
    // Every synonym of every category, resolved as the class documentation says.
    SynonymIndex m_unitsByName;
    QHash<int, Unit> m_unitsById;
    // Symbols that their category lists as no synonym, by category id and symbol.
    QHash<QPair<int, QString>, Unit> m_unitsBySymbol;

    // Forgiving lookups, suggestions and completion (NameIndex, nameindex.cpp): the index is
    // built on the first call that needs it, once, whichever thread makes it.
    const NameIndex &nameIndex() const;
    // The same, for what must keep the index and the units it holds alive.
    const std::shared_ptr<const NameIndex> &sharedNameIndex() const;
    // Whether the index has been built, without building it (for tests).
    bool hasNameIndex() const { return m_nameIndexBuilt.load(std::memory_order_acquire); }
    mutable std::once_flag m_nameIndexOnce;
    mutable std::shared_ptr<const NameIndex> m_nameIndex;
    mutable std::atomic<bool> m_nameIndexBuilt {false};
};

} // namespace Quantaro

#endif // QUANTARO_CONVERTER_P_H
