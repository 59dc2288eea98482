// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NAMELOOKUP_P_H
#define QUANTARO_NAMELOOKUP_P_H

#include "unit.h"
#include "unitcategory.h"
#include "unitmatch.h"

#include <QChar>
#include <QStringView>

namespace Quantaro {

// The units a step of a lookup found, in the order of resolution, one per category. They
// point into the lookup's own storage, which outlives every hit.
struct NameHit
{
    MatchKind kind = MatchKind::NoMatch;
    const Unit *first = nullptr;
    const int *categoryIds = nullptr;
    quint64 categories = 0;
    int count = 0;

    [[nodiscard]] bool isEmpty() const { return count == 0; }
    [[nodiscard]] const Unit *begin() const { return first; }
    [[nodiscard]] const Unit *end() const { return first + count; }
};

/*!
    What the query parser asks of names: the name index answers every step; the converter's
    generated names (converter_p.h) answer the exact and normalised ones without building the
    index, or any category but those of the units found.
*/
class NameLookup
{
public:
    using Hit = NameHit;

    NameLookup() = default;
    NameLookup(const NameLookup &) = delete;
    NameLookup &operator=(const NameLookup &) = delete;
    virtual ~NameLookup() = default;

    // The units of the first step that finds any; exact names resolve as Converter::unit().
    // Steps after last are not tried.
    [[nodiscard]] virtual Hit find(QStringView text, MatchKind last) const = 0;
    // Whether a name may start with c: a number glued to anything else is a bad number.
    [[nodiscard]] virtual bool canStartName(QChar c) const = 0;
    // No name has more words than this.
    [[nodiscard]] virtual int mostWords() const = 0;
    // Whether some name of several words may start with word, by the steps up to last: most
    // windows of several words of a query can be passed over without looking them up.
    [[nodiscard]] virtual bool startsLongName(QStringView word, MatchKind last) const = 0;
    // The converter's category of that id, or null.
    [[nodiscard]] virtual const UnitCategory *category(int id) const = 0;
};

} // namespace Quantaro

#endif // QUANTARO_NAMELOOKUP_P_H
