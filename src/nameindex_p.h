// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NAMEINDEX_P_H
#define QUANTARO_NAMEINDEX_P_H

#include "catalogue_p.h"
#include "translatabletext_p.h"
#include "unitcategory_p.h"
#include "generatednames_p.h"
#include "namelookup_p.h"
#include "nametable_p.h"
#include "unitcategory.h"
#include "unitmatch.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <functional>
#include <memory>
#include <atomic>
#include <mutex>
#include <vector>

namespace Quantaro {

/*!
    Names to units in one name table, filled once and then only read. Each name has two lists
    of units, those of two steps that look the same text up, so one probe serves both. A
    lookup takes a view of the text, so the query parser finds names inside the typed text
    without copying them; the units of a list keep the order they were given in.
*/
class UnitsByName
{
public:
    struct Units
    {
        const Unit *first = nullptr;
        // The category id of each unit, and all of them as a set of bits (those under 64).
        const int *categoryIds = nullptr;
        quint64 categories = 0;
        int count = 0;
    };
    // Most names have one unit, a few two or three: the lists are kept inline while building.
    using UnitList = QVarLengthArray<Unit, 2>;
    using Lists = std::array<UnitList, 2>;

    // While building, first[0] is the index of the name's lists.
    using Entry = NameEntry;
    using Slot = NameTable<Entry>::Slot;

    // Building: adds unit to list of key, once, in the order given. Returns the number of
    // the key, below size(): the keys are numbered as they come.
    int add(QStringView key, int list, const Unit &unit);
    // Sizes the table for count keys at once instead of growing it step by step.
    void reserve(int count);
    // The lists of every key added so far, for a last reordering before finish().
    template<typename Visit>
    void forEachList(Visit visit)
    {
        m_table.forEachValue([this, &visit](QStringView key, Entry &entry) {
            visit(key, m_building[size_t(entry.first[0])]);
        });
    }
    // Building: the lists of key so far, or null where it was not added.
    [[nodiscard]] const Lists *listsOf(QStringView key) const
    {
        const Slot *const slot = m_table.findSlot(key);
        return slot ? &m_building[size_t(slot->value.first[0])] : nullptr;
    }
    // Lays the lists out for lookups and ends building.
    void finish();

    // The slot of name, or null where the table does not know it.
    [[nodiscard]] const Slot *find(QStringView name) const { return m_table.findSlot(name); }
    [[nodiscard]] int size() const { return m_table.size(); }
    [[nodiscard]] const NameTable<Entry> &table() const { return m_table; }
    // Every list's units one after another, as the entries' first and count index them.
    [[nodiscard]] Units allUnits() const
    {
        return {m_units.constData(), m_categoryIds.data(), 0, m_units.size()};
    }
    // List 0 or 1 of a slot; empty for the null slot.
    [[nodiscard]] Units units(const Slot *slot, int list) const
    {
        if (!slot)
            return Units();
        const Entry &entry = slot->value;
        return {m_units.constData() + entry.first[list], m_categoryIds.data() + entry.first[list],
                entry.categories[list], entry.count[list]};
    }

private:
    NameTable<Entry> m_table;
    // While building, the lists of each key, in the order the keys came.
    std::vector<Lists> m_building;
    int m_unitCount = 0;
    QVector<Unit> m_units;
    std::vector<int> m_categoryIds;
};

/*!
    Every name of every category of one converter, and the converter's aliases after them
    (aliases_p.h), for the lookups that forgive what people type, and for suggestions and
    completion. Each part is built on the first call that needs
    it, once, whichever thread makes it, and then only read: the exact and normalised names
    with the index, the case-folded and space-free keys on the first lookup that goes that far,
    the sorted names for suggestions and completion on the first of those. Where the converter
    reads the generated names, the sorted names are the generated ones, and a converter's
    suggestions and completion need no index at all.
*/
class NameIndex final : public NameLookup
{
public:
    // Builds every category of the converter that source is.
    explicit NameIndex(const NameSource &source);

    [[nodiscard]] Hit find(QStringView text,
                           MatchKind last = MatchKind::SpacesRemoved) const override;
    // The same from the step first on: from CaseFolded, what a name reads as ignoring its
    // case, also where it is exact ("c", the speed of light, is also "C", degrees Celsius).
    [[nodiscard]] Hit findFrom(QStringView text, MatchKind first, MatchKind last) const;
    [[nodiscard]] QStringList suggestions(const QString &text, int count) const;
    [[nodiscard]] QStringList completions(const QString &prefix, int count) const;
    // The same from the generated sorted names, for a converter that reads the generated
    // names: no index and no category is built.
    [[nodiscard]] static QStringList generatedSuggestions(const QString &text, int count);
    [[nodiscard]] static QStringList generatedCompletions(const QString &prefix, int count);
    [[nodiscard]] bool canStartName(QChar c) const override;
    [[nodiscard]] int mostWords() const override { return m_mostWords; }
    [[nodiscard]] bool startsLongName(QStringView word, MatchKind last) const override;
    [[nodiscard]] const UnitCategory *category(int id) const override
    {
        return categoryAt(m_categories, id);
    }

    /*!
        The sorted names and the prefix table as plain rows (GeneratedNames::SortedNames
        without the texts, which are the keys of the exact table): what the generator writes
        out as GeneratedNames::sortedNames, and what its test compares them with.
    */
    struct SortedTables
    {
        std::vector<GeneratedNames::SortedName> names;
        std::vector<char16_t> folded;
        std::vector<GeneratedNames::UnitKey> units;
        NameTable<GeneratedNames::NameRun> byPrefix;
        std::vector<int> prefixNames;
    };
    // The sorted names as this index builds them from its categories, built now if they
    // are not yet, even where it reads the generated ones.
    [[nodiscard]] const SortedTables &builtSortedTables() const;

    /*!
        The exact and normalised parts of the index as plain rows: what the generator writes
        out as GeneratedNames::tables, and what its test compares them with.
    */
    struct ExactTables
    {
        NameTable<NameEntry> byText;
        std::vector<GeneratedNames::UnitRef> units;
        std::vector<int> categoryIds;
        NameTable<NameEntry> firstWords;
        quint64 firstWordBits[64];
        quint64 asciiStarts[2];
        QString otherStarts;
        int mostWords;
        // Every unit of every category, by unit id.
        std::vector<GeneratedNames::UnitRef> unitsById;
        // The texts of the names of each unit of the categories in textCategories, in
        // category and registration order.
        struct Texts
        {
            GeneratedNames::UnitRef unit;
            TranslatableText symbol;
            TranslatableText synonyms;
        };
        std::vector<Texts> texts;
        quint32 textCategories = 0;
        // The sorted names, filled by ConverterPrivate::sourceTextTables() only; their texts are
        // byText's keys.
        SortedTables sorted;
        // The aliases left out because their unit's category has the name already, or has no
        // unit of that id: the generator refuses to write tables without them.
        QStringList refusedAliases;
    };
    [[nodiscard]] ExactTables exactTables() const;
    /*!
        The generated tables' part for the current language: the names of generated texts
        translated now, and of the categories without such texts, built by category(id), as
        an index of every category built now would hold them. The view points into the
        object. The texts are the generated ones but in tests.
    */
    struct TranslatedTables
    {
        // The characters of every key: each translated text once, as gettext gave it, and
        // the normal forms that differ from their names.
        std::vector<char16_t> keys;
        std::vector<NameTable<NameEntry>::Slot> byText;
        std::vector<GeneratedNames::UnitRef> units;
        std::vector<int> categoryIds;
        std::vector<NameTable<NameEntry>::Slot> firstWords;
        quint64 firstWordBits[64] = {};
        quint64 asciiStarts[2] = {};
        QString otherStarts;
        GeneratedNames::Tables view;
    };
    [[nodiscard]] static std::unique_ptr<TranslatedTables>
    translatedTables(const std::function<const UnitCategory *(int)> &category,
                     const GeneratedNames::Texts &texts = GeneratedNames::texts);

    // Whether the case-folded keys, or the sorted names, have been built (for tests); the
    // generated sorted names are never built.
    [[nodiscard]] bool hasFoldedKeys() const
    {
        return m_foldedBuilt.load(std::memory_order_acquire);
    }
    [[nodiscard]] bool hasSortedNames() const
    {
        return m_sortedBuilt.load(std::memory_order_acquire);
    }

    // NFKC-normalised and case-folded; ASCII takes a short way.
    [[nodiscard]] static QString folded(const QString &text);

private:
    // A name as a category lists it (or a symbol the converter knows beside them, or an
    // alias), with its unit; one per category that has it.
    struct Listed
    {
        QString text;
        Unit unit;
        int categoryId;
        bool isAscii;
        int spaces;
        // The number of the name's key in the exact table.
        int key;
        // A converter-wide alias (aliases_p.h), listed after every category's names.
        bool isAlias = false;
    };
    // The keys of the steps that ignore case.
    struct Folded
    {
        // By the case-folded name, then by the case-folded form without spaces of names with
        // them.
        UnitsByName byFolded;
        // The case-folded first words of names with several, with the units of those names.
        UnitsByName firstWords;
        // The folded form of each listed name, in the order of m_listed.
        std::vector<QString> forms;
    };
    struct Sorted
    {
        SortedTables tables;
        GeneratedNames::SortedNames view;
    };

    const Folded &foldedKeys() const;
    [[nodiscard]] bool foldsTo(QStringView text, const Listed &listed) const;
    // The generated sorted names where the converter reads generated names, else those built
    // on first use.
    const GeneratedNames::SortedNames &sortedNames() const;
    const Sorted &builtSorted() const;
    void buildSorted() const;
    void buildFolded() const;
    static QStringList suggestionsIn(const GeneratedNames::SortedNames &sorted, const QString &text,
                                     int count);
    static QStringList completionsIn(const GeneratedNames::SortedNames &sorted,
                                     const QString &prefix, int count);

    std::vector<Listed> m_listed;
    // By the name as listed, then by the normal form of names that differ from it, with the
    // units of a name listed in that form first.
    UnitsByName m_byText;
    // The first words of names with several, as listed and in normal form.
    UnitsByName m_firstWords;
    // A bit for the hash of each of those words: most words that start no such name are told
    // by one bit.
    quint64 m_firstWordBits[64] = {};
    // The first characters of names, as listed and case-folded: ASCII ones by bit, the few
    // others in a string.
    quint64 m_asciiStarts[2] = {};
    QString m_otherStarts;
    int m_mostWords = 1;
    // Whether the converter reads the generated names: its categories are built in their
    // source texts, whose sorted names are generated.
    bool m_generatedSorted = false;
    // The aliases not listed, as ExactTables::refusedAliases.
    QStringList m_refusedAliases;
    // The converter's table, indexed by CategoryId and shared with it: a query keeps the
    // categories through the index.
    QVector<UnitCategory> m_categories;

    // Built on first use; once built, reached without std::call_once, which costs a call and
    // thread-local writes every time.
    mutable Folded m_folded;
    mutable std::once_flag m_foldedOnce;
    mutable std::atomic<bool> m_foldedBuilt {false};
    mutable Sorted m_sorted;
    mutable std::once_flag m_sortedOnce;
    mutable std::atomic<bool> m_sortedBuilt {false};
};

} // namespace Quantaro

#endif // QUANTARO_NAMEINDEX_P_H
