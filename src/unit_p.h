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
    // The two conversions as the conversion path calls them: a plain record's product and
    // quotient right here, without the virtual call, which only a unit kind with rules of its
    // own needs. Bit for bit what toDefault() and fromDefault() answer.
    qreal toDefaultUnit(qreal value) const
    {
        return m_isPlain ? value * m_multiplier : toDefault(value);
    }
    qreal fromDefaultUnit(qreal value) const
    {
        return m_isPlain ? value / m_multiplier : fromDefault(value);
    }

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
    // True when the record is a UnitPrivate itself, not a unit kind derived from it, so its
    // conversions are the multiplier's; set by makeUnit() before the record is shared.
    bool m_isPlain = false;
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
