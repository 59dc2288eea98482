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

/*!
    What a name index is built from: a converter's categories, each built on the first call
    that needs it, and the converter's resolution of names. The converter implements it, so
    the index needs nothing of the converter but this.
*/
class NameSource
{
public:
    // The category with that id, built if it was not, or null.
    [[nodiscard]] virtual const UnitCategory *sourceCategory(int id) const = 0;
    // The unit Converter::unit() gives for that name, or null.
    [[nodiscard]] virtual const Unit *resolvedName(QStringView name) const = 0;
    // The unit of that category whose symbol it is where the category lists the symbol as no
    // synonym, or null.
    [[nodiscard]] virtual const Unit *unlistedSymbol(int categoryId, QStringView symbol) const = 0;
    // Whether the categories are built in their source texts, whose sorted names are generated.
    [[nodiscard]] virtual bool readsGeneratedSorted() const = 0;

protected:
    NameSource() = default;
    ~NameSource() = default;
};

} // namespace Quantaro

#endif // QUANTARO_NAMELOOKUP_P_H
