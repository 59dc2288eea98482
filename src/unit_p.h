// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_UNIT_P_H
#define QUANTARO_UNIT_P_H

#include "numbertext_p.h"
#include "translatabletext_p.h"
#include "unit.h"

#include <QSharedData>
#include <QString>

#include <memory>

namespace Quantaro {

class CategoryAnchor;

// The shared record behind Unit. Unit kinds with a conversion of their own derive from it.
class UnitPrivate : public QSharedData
{
public:
    UnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                const QString &description, const QString &matchString,
                const TranslatableText &symbolString, const TranslatableText &realString,
                const TranslatableText &integerString);
    virtual ~UnitPrivate();

    virtual qreal toDefault(qreal value) const;
    virtual qreal fromDefault(qreal value) const;
    qreal unitMultiplier() const { return m_multiplier; }

    static Unit makeUnit(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                         const QString &description, const QString &matchString,
                         const TranslatableText &symbolString, const TranslatableText &realString,
                         const TranslatableText &integerString);
    // Takes a share of a record the caller made, typically of a derived kind.
    static Unit makeUnit(UnitPrivate *dd);
    // The record of a unit, or null for the null unit; no reference is taken.
    static UnitPrivate *get(const Unit &unit) { return unit.d.data(); }

    // Written by the category that registers the record; never owning.
    void setOwningCategory(std::shared_ptr<const CategoryAnchor> anchor);
    UnitCategory owningCategory() const;

    const CategoryId m_categoryId;
    const UnitId m_id;
    const qreal m_multiplier;
    const QString m_symbol;
    const QString m_description;
    const QString m_matchString;
    const TranslatableText m_symbolString;
    const TranslatableText m_realString;
    const TranslatableText m_integerString;

private:
    std::shared_ptr<const CategoryAnchor> m_owningCategory;
};

} // namespace Quantaro

#endif // QUANTARO_UNIT_P_H
