// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_CONVERTER_P_H
#define QUANTARO_CONVERTER_P_H

#include "catalogue_p.h"
#include "converter.h"
#include "generatednames_p.h"
#include "nameindex_p.h"
#include "namelookup_p.h"
#include "unitcategory_p.h"

#include <QHash>
#include <QSharedData>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Quantaro {

struct TranslatedTablesHolder;
struct QueryWords;

/*!
    The categories of one converter, each built on the first call that needs it, once,
    whichever thread makes it, and never changed after. Where the names come from the
    generated tables (a language without a catalogue), the categories are built in their
    source texts whatever language is current when they are built, as they would have been
    when the converter was made, and the exact and normalised names are found in those tables:
    a name costs only its units' categories.
*/
class ConverterCategories final : public NameLookup
{
public:
    enum class Mode {
        // Every category built at once; names found by ConverterPrivate's own tables.
        Eager,
        // Names from the generated tables, categories built on use in their source texts.
        Generated,
        // Names from the generated texts translated on the first lookup, categories built on
        // use in the language current then.
        Translated,
    };
    explicit ConverterCategories(Mode mode);
    ~ConverterCategories() override;

    [[nodiscard]] Mode mode() const { return m_mode; }
    // Whether names are found in name tables rather than in every category built at once.
    [[nodiscard]] bool isGenerated() const { return m_mode != Mode::Eager; }
    // Builds the category on first use; null for an id the library has no category for.
    [[nodiscard]] const UnitCategory *category(int id) const override;
    // Whether the category has been built, without building it (for tests).
    [[nodiscard]] bool isBuilt(int id) const;
    // The unit of that category whose symbol it is where the category lists the symbol as no
    // synonym ("J/mol"), or null.
    [[nodiscard]] const Unit *unlistedSymbol(int id, QStringView symbol) const;

    // With generated names only: the unit that Converter::unit() gives, or null. Inline: it
    // is the whole of that lookup.
    [[nodiscard]] const Unit *unitByName(QStringView name) const { return unitIn(names(), name); }
    // The same in the given tables: in the source texts those are a constant, reached
    // without loading the pointer that the translated ones need.
    [[nodiscard]] const Unit *unitIn(const GeneratedNames::Tables &tables, QStringView name) const
    {
        const ConstantNameTable<NameEntry>::Slot *const slot = tables.byText.findSlot(name);
        if (!slot || slot->value.count[0] == 0)
            return nullptr;
        const int at = slot->value.first[0];
        ensureBuilt(tables.categoryIds[at]);
        return m_units.data() + at;
    }
    [[nodiscard]] const Unit *unitById(int unitId) const;

    // With generated names only, and the exact and normalised steps only.
    [[nodiscard]] Hit find(QStringView text, MatchKind last) const override;
    [[nodiscard]] bool canStartName(QChar c) const override;
    [[nodiscard]] int mostWords() const override;
    [[nodiscard]] bool startsLongName(QStringView word, MatchKind last) const override;

private:
    struct Slot
    {
        std::once_flag once;
        UnitCategory category;
        // The symbols that the category lists as no synonym, to their units.
        SynonymIndex unlisted;
    };
    void build(int id) const;
    // One word for every category's built flag: a lookup tests a bit of it rather than
    // reaching into the category's slot.
    void ensureBuilt(int id) const
    {
        if (Q_UNLIKELY(!(m_built.load(std::memory_order_acquire) >> id & 1)))
            buildOnce(id);
    }
    const Slot &builtSlot(int id) const
    {
        ensureBuilt(id);
        return m_slots[id];
    }
    [[gnu::noinline]] void buildOnce(int id) const;
    // The generated tables, or those of the translated texts, built on first use.
    const GeneratedNames::Tables &names() const
    {
        // The source texts' tables are a constant: no pointer to load.
        if (Q_LIKELY(m_mode == Mode::Generated))
            return GeneratedNames::tables;
        const GeneratedNames::Tables *const tables = m_names.load(std::memory_order_acquire);
        return Q_LIKELY(tables) ? *tables : translatedNames();
    }
    [[gnu::noinline]] const GeneratedNames::Tables &translatedNames() const;
    // Fills the units of the tables' lists that are of the category (under m_fillMutex).
    void fillUnits(const GeneratedNames::Tables &tables, int id) const;
    // Builds the categories of the units of the entry's list, and returns those units.
    Hit hitOf(const GeneratedNames::Tables &tables, MatchKind kind, const NameEntry &entry,
              int list) const
    {
        Hit hit;
        const int count = entry.count[list];
        if (count == 0)
            return hit;
        // The list's categories are the bits of its mask: one test finds them all built.
        const quint64 categories = entry.categories[list];
        if (Q_UNLIKELY((m_built.load(std::memory_order_acquire) & categories) != categories))
            buildEach(categories);
        const int first = entry.first[list];
        hit.kind = kind;
        hit.first = m_units.data() + first;
        hit.categoryIds = tables.categoryIds + first;
        hit.categories = categories;
        hit.count = count;
        return hit;
    }
    // Builds the categories whose bits are set.
    [[gnu::noinline]] void buildEach(quint64 categories) const;

    const Mode m_mode;
    // A bit for each category built, set once its slot is complete.
    static_assert(Catalogue::idCount <= 64, "a category id is a bit of one word");
    mutable std::atomic<quint64> m_built {0};
    mutable Slot m_slots[Catalogue::idCount];
    // The units of the tables' lists, each filled when its category is built (or, for a
    // category built before the translated tables, when they are).
    mutable std::vector<Unit> m_units;
    // The tables names() gives, once there are any.
    mutable std::atomic<const GeneratedNames::Tables *> m_names {nullptr};
    mutable std::once_flag m_translatedOnce;
    mutable std::unique_ptr<TranslatedTablesHolder> m_translated;
    mutable std::mutex m_fillMutex;
};

class ConverterPrivate final : public QSharedData, public NameSource
{
public:
    enum class Names {
        // Generated names where the current language has no catalogue, else Eager.
        Decide,
        // Every category built now, in the current language, and the names resolved from them.
        Eager,
    };
    explicit ConverterPrivate(Names names = Names::Decide);

    static const ConverterPrivate *get(const Converter &converter)
    {
        return converter.d.constData();
    }

    // Built on first use; thread-safe. Serves Value's constructors and convertTo().
    static const Converter &processConverter();

    // The category with that id, built on first use, or null; no handle is copied.
    const UnitCategory *categoryFor(CategoryId id) const { return m_categories->category(id); }
    const UnitCategory *categoryFor(int id) const { return m_categories->category(id); }
    // Whether the category has been built, without building it (for tests).
    bool isCategoryBuilt(int id) const { return m_categories->isBuilt(id); }
    bool hasGeneratedNames() const { return m_categories->isGenerated(); }

    // The unit of that synonym, resolved as the class documentation says, or null. The
    // source texts' tables inline, the rest out of line: the common lookup then saves and
    // restores few registers.
    const Unit *unitByName(QStringView name) const
    {
        const ConverterCategories &categories = *m_categories;
        if (Q_LIKELY(categories.mode() == ConverterCategories::Mode::Generated))
            return categories.unitIn(GeneratedNames::tables, name);
        return unitByOtherName(name);
    }
    [[gnu::noinline]] const Unit *unitByOtherName(QStringView name) const;
    const Unit *unitById(int unitId) const;
    // The unit of that category that the name is an alias of (aliases_p.h), or null.
    [[nodiscard]] const Unit *aliasIn(int categoryId, QStringView name) const;
    // What Converter::convert() finds by a name that the category of the unit from does not
    // list: the unit whose symbol it is, else whose alias; null for neither. Out of line, and
    // given the unit rather than its category's id, which the common path then need not keep.
    [[nodiscard, gnu::noinline]] const Unit *otherTarget(const UnitPrivate &from,
                                                         QStringView name) const;

    // What the name index reads.
    [[nodiscard]] const UnitCategory *sourceCategory(int id) const override
    {
        return categoryFor(id);
    }
    [[nodiscard]] const Unit *resolvedName(QStringView name) const override
    {
        return unitByName(name);
    }
    [[nodiscard]] const Unit *unlistedSymbol(int categoryId, QStringView symbol) const override
    {
        return m_categories->unlistedSymbol(categoryId, symbol);
    }
    [[nodiscard]] bool readsGeneratedSorted() const override;
    // The exact tables and sorted names of every category built in its source texts, with each
    // unit's texts, as the name generator writes them out and the tests compare them.
    [[nodiscard]] static NameIndex::ExactTables sourceTextTables();

    // Keeps the categories, and the units the generated names found, alive.
    std::shared_ptr<const ConverterCategories> m_categories;
    // The same share, in the type a query keeps, so a parse copies no pointer of its own.
    std::shared_ptr<const void> m_categoriesKeeper;
    // Where the names are not generated: every synonym of every category, resolved as the
    // class documentation says, then the aliases no category has, and every unit by id.
    SynonymIndex m_unitsByName;
    QHash<int, Unit> m_unitsById;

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

    // The words of a query besides its numbers and names (queryparser.cpp), in the language
    // the converter's categories are in: read on the first query that needs them, once.
    const QueryWords &queryWords() const;
    mutable std::once_flag m_queryWordsOnce;
    mutable std::shared_ptr<const QueryWords> m_queryWords;
    // The same words once read, found without a call.
    mutable std::atomic<const QueryWords *> m_queryWordsRead {nullptr};
};

} // namespace Quantaro

#endif // QUANTARO_CONVERTER_P_H
