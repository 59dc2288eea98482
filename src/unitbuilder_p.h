// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_UNITBUILDER_P_H
#define QUANTARO_UNITBUILDER_P_H

#include "siprefix_p.h"
#include "translatabletext_p.h"
#include "unit_p.h"
#include "unitcategory_p.h"

#include <utility>
#include <vector>

namespace Quantaro {

// The texts a unit's names come from, as the factory gave them to its builder.
struct UnitNameTexts
{
    CategoryId categoryId;
    UnitId id;
    TranslatableText symbol;
    TranslatableText synonyms;
};

// Where a builder records the texts of each unit it makes: set only by the generator of the
// name tables (ConverterPrivate::sourceTextTables()), on its own thread, while it builds.
inline thread_local std::vector<UnitNameTexts> *unitNameRecorder = nullptr;

// What every unit of one category shares: the category id and the symbol-string format.
// A call renders the unit's symbol, description and synonyms in the current language, keeps
// its two amount formats unrendered, and returns the unit ready to register.
class UnitBuilder
{
public:
    UnitBuilder(CategoryId categoryId, const TranslatableText &symbolString)
        : m_categoryId(categoryId)
        , m_symbolString(symbolString)
    { }

    Unit operator()(UnitId id, qreal multiplier, const TranslatableText &symbol,
                    const TranslatableText &description, const TranslatableText &synonyms,
                    const TranslatableText &realString, const TranslatableText &integerString) const
    {
        record(id, symbol, synonyms);
        return UnitPrivate::makeUnit(m_categoryId, id, multiplier, symbol.toString(),
                                     description.toString(), synonyms.toString(), m_symbolString,
                                     realString, integerString);
    }

    // A unit of a kind with a conversion of its own; extra arguments follow the nine inputs.
    template<typename Kind, typename... Extra>
    Unit make(UnitId id, qreal multiplier, const TranslatableText &symbol,
              const TranslatableText &description, const TranslatableText &synonyms,
              const TranslatableText &realString, const TranslatableText &integerString,
              Extra &&...extra) const
    {
        record(id, symbol, synonyms);
        return UnitPrivate::makeUnit(new Kind(m_categoryId, id, multiplier, symbol.toString(),
                                              description.toString(), synonyms.toString(),
                                              m_symbolString, realString, integerString,
                                              std::forward<Extra>(extra)...));
    }

private:
    void record(UnitId id, const TranslatableText &symbol, const TranslatableText &synonyms) const
    {
        if (unitNameRecorder)
            unitNameRecorder->push_back({m_categoryId, id, symbol, synonyms});
    }

    const CategoryId m_categoryId;
    const TranslatableText m_symbolString;
};

} // namespace Quantaro

#endif // QUANTARO_UNITBUILDER_P_H
