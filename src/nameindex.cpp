#include "nameindex_p.h"

#include "aliases_p.h"
#include "catalogue_p.h"
#include "unitcategory.h"
#include "unit_p.h"
#include "translatabletext_p.h"
#include "unitcategory_p.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Quantaro {

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// An ASCII text in lower case, shared with text where it has no capitals, as toLower() gives.
QString asciiLower(const QString &text)
{
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    const QChar *upper = begin;
    while (upper != end && (upper->unicode() < 'A' || upper->unicode() > 'Z'))
        ++upper;
    if (upper == end)
        return text;
    QString lower = text;
    for (QChar *c = lower.data() + (upper - begin); c != lower.data() + lower.size(); ++c) {
        if (c->unicode() >= 'A' && c->unicode() <= 'Z')
            *c = QChar(ushort(c->unicode() + ('a' - 'A')));
    }
    return lower;
}

QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

quint64 characterBits(const char16_t *text, int length)
{
    quint64 bits = 0;
    for (int i = 0; i < length; ++i)
        bits |= quint64(1) << (text[i] % 64);
    return bits;
}

/*!
    Edit distance of a and b with transpositions of neighbours (optimal string alignment), or
    limit + 1 as soon as it must exceed limit. The three rows are the caller's, reused.
*/
int distance(const char16_t *a, int m, const char16_t *b, int n, int limit, std::vector<int> &rows)
{
    if (std::abs(m - n) > limit)
        return limit + 1;
    const size_t width = size_t(n) + 1;
    rows.resize(3 * width);
    int *twoBack = rows.data();
    int *previous = twoBack + width;
    int *current = previous + width;
    for (int j = 0; j <= n; ++j)
        previous[j] = j;
    for (int i = 1; i <= m; ++i) {
        current[0] = i;
        int rowMinimum = i;
        for (int j = 1; j <= n; ++j) {
            const bool same = a[i - 1] == b[j - 1];
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, twoBack[j - 2] + 1);
            current[j] = best;
            rowMinimum = std::min(rowMinimum, best);
        }
        if (rowMinimum > limit)
            return limit + 1;
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[n];
}

// How far a suggestion may be: none but variants for one letter, one edit for short names.
int editLimit(int length)
{
    if (length <= 1)
        return 0;
    if (length <= 4)
        return 1;
    return std::max(2, length / 3);
}

} // namespace

QString NameIndex::folded(const QString &text)
{
    if (isAscii(text))
        return text.toLower();
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

namespace {

uint hashOf(QStringView text)
{
    return NameTable<UnitsByName::Entry>::hashOf(text);
}

} // namespace

void UnitsByName::reserve(int count)
{
    m_table.reserve(count);
    m_building.reserve(size_t(count));
}

int UnitsByName::add(QStringView key, int list, const Unit &unit)
{
    bool added = false;
    Entry &entry = m_table.insert(key, &added);
    if (added) {
        entry.first[0] = int(m_building.size());
        m_building.emplace_back();
    }
    UnitList &units = m_building[size_t(entry.first[0])][size_t(list)];
    if (!units.contains(unit)) {
        units.append(unit);
        ++m_unitCount;
    }
    return entry.first[0];
}

void UnitsByName::finish()
{
    m_units.clear();
    m_categoryIds.clear();
    m_units.reserve(m_unitCount);
    m_categoryIds.reserve(size_t(m_unitCount));
    m_table.forEachValue([this](QStringView, Entry &entry) {
        const Lists &lists = m_building[size_t(entry.first[0])];
        for (int list = 0; list < 2; ++list) {
            const UnitList &units = lists[size_t(list)];
            entry.first[list] = int(m_units.size());
            entry.count[list] = units.size();
            for (const Unit &unit : units) {
                const int id = unit.categoryId();
                if (id >= 0 && id < 64)
                    entry.categories[list] |= quint64(1) << id;
                m_units.append(unit);
                m_categoryIds.push_back(id);
            }
        }
    });
    std::vector<Lists>().swap(m_building);
}

namespace {

void addStart(QChar c, quint64 *asciiStarts, QString &otherStarts)
{
    if (c.unicode() < 128)
        asciiStarts[c.unicode() / 64] |= quint64(1) << (c.unicode() % 64);
    else if (!otherStarts.contains(c))
        otherStarts.append(c);
}

} // namespace

NameIndex::NameIndex(const NameSource &converter)
    : m_generatedSorted(converter.readsGeneratedSorted())
    , m_categories(Catalogue::idCount)
{
    for (int id = 0; id < Catalogue::idCount; ++id) {
        if (const UnitCategory *const category = converter.sourceCategory(id))
            m_categories[id] = *category;
    }
    // The exact and normalised steps only: what an exact query needs.
    int synonymCount = 0;
    for (const UnitCategory &category : qAsConst(m_categories)) {
        if (const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category))
            synonymCount += data->m_unitMap.size() + data->m_units.size() / 8;
    }
    m_listed.reserve(size_t(synonymCount + Aliases::count));
    for (const UnitCategory &category : qAsConst(m_categories)) {
        const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category);
        if (!data)
            continue;
        const int categoryId = int(category.id());
        const auto list = [this, categoryId](const QString &name, const Unit &unit) {
            if (name.isEmpty() || unit.isNull())
                return;
            bool isAsciiName = true;
            int spaces = 0;
            for (const QChar c : name) {
                isAsciiName = isAsciiName && c.unicode() < 0x80;
                spaces += c == QLatin1Char(' ');
            }
            m_listed.push_back({name, unit, categoryId, isAsciiName, spaces, -1});
        };
        // The synonyms in order, as allUnits() lists them.
        for (auto it = data->m_unitMap.constBegin(); it != data->m_unitMap.constEnd(); ++it)
            list(it.key(), it.value());
        // The symbols that the converter knows beside the category's synonyms.
        for (const Unit &unit : data->m_units) {
            const QString symbol = unit.symbol();
            const Unit *const unlisted = converter.unlistedSymbol(categoryId, symbol);
            if (unlisted && *unlisted == unit)
                list(symbol, unit);
        }
    }
    // Most names are their own normal form; a few names have several words.
    m_byText.reserve(int(m_listed.size() + m_listed.size() / 4 + Aliases::count));
    m_firstWords.reserve(int(m_listed.size() / 8));
    const auto index = [this](Listed &name) {
        const QString &text = name.text;
        // Only the keys a step can find that an earlier step has not already looked up:
        // ASCII is its own normal form, and a name without spaces loses none.
        name.key = m_byText.add(text, 0, name.unit);
        addStart(text.at(0), m_asciiStarts, m_otherStarts);
        QString normalised;
        if (name.isAscii) {
            const ushort c = text.at(0).unicode();
            addStart(QChar(c >= 'A' && c <= 'Z' ? ushort(c + ('a' - 'A')) : c), m_asciiStarts,
                     m_otherStarts);
        } else {
            normalised = text.normalized(QString::NormalizationForm_KC);
            if (normalised != text)
                m_byText.add(normalised, 1, name.unit);
            addStart(normalised.toCaseFolded().at(0), m_asciiStarts, m_otherStarts);
        }
        m_mostWords = std::max(m_mostWords, name.spaces + 1);
        if (name.spaces == 0 && name.isAscii)
            return;
        for (const QString *form : std::initializer_list<const QString *> {&text, &normalised}) {
            const int formSpace = form->indexOf(QLatin1Char(' '));
            if (formSpace <= 0)
                continue;
            const QStringView word = QStringView(*form).left(formSpace);
            m_firstWords.add(word, 0, name.unit);
            const uint bit = hashOf(word) % 4096;
            m_firstWordBits[bit / 64] |= quint64(1) << (bit % 64);
        }
    };
    for (Listed &name : m_listed)
        index(name);
    // The aliases after every category's names, so that a name some category has keeps its
    // units first; an alias whose category has the name already would change what the name
    // means there, and is left out.
    // Each category's unit ids are a block of a thousand: the block tells the category.
    std::array<const UnitCategoryPrivate *, 64> categoryOfBlock {};
    for (const UnitCategory &category : qAsConst(m_categories)) {
        const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category);
        if (data && !data->m_units.isEmpty()) {
            const int block = UnitPrivate::get(data->m_units.first())->m_id / 1000;
            if (block >= 0 && block < int(categoryOfBlock.size()))
                categoryOfBlock[size_t(block)] = data;
        }
    }
    for (int i = 0; i < Aliases::count; ++i) {
        const QStringView text(Aliases::table[i].name);
        Q_ASSERT_X(isAscii(text) && !text.contains(QLatin1Char(' ')), "NameIndex",
                   "an alias is ASCII without spaces");
        const UnitId unitId = Aliases::table[i].unit;
        const int block = unitId / 1000;
        const UnitCategoryPrivate *const data = block >= 0 && block < int(categoryOfBlock.size())
            ? categoryOfBlock[size_t(block)]
            : nullptr;
        const auto found
            = data ? data->m_idMap.constFind(unitId) : QMap<UnitId, Unit>::const_iterator();
        const bool isKnown = data && found != data->m_idMap.constEnd();
        const int categoryId = isKnown ? int(found->categoryId()) : -1;
        const auto isOfCategory
            = [categoryId](const Unit &unit) { return int(unit.categoryId()) == categoryId; };
        const UnitsByName::Lists *const lists = m_byText.listsOf(text);
        if (categoryId < 0
            || (lists
                && (std::any_of((*lists)[0].cbegin(), (*lists)[0].cend(), isOfCategory)
                    || std::any_of((*lists)[1].cbegin(), (*lists)[1].cend(), isOfCategory)))) {
            m_refusedAliases.append(text.toString());
            continue;
        }
        m_listed.push_back({text.toString(), *found, categoryId, true, 0, -1, true});
        index(m_listed.back());
    }
    m_byText.forEachList([&converter](QStringView key, UnitsByName::Lists &lists) {
        UnitsByName::UnitList &listed = lists[0];
        UnitsByName::UnitList &normalised = lists[1];
        // An exact name resolves as the converter resolves it.
        if (listed.size() > 1) {
            const Unit *resolved = converter.resolvedName(key);
            const int at = resolved ? listed.indexOf(*resolved) : -1;
            if (at > 0)
                std::rotate(listed.begin(), listed.begin() + at, listed.begin() + at + 1);
        }
        // A text whose normal form is listed as typed ("m２" is "m2") finds that name's
        // units before those of names with the same normal form ("m²").
        if (!listed.isEmpty() && !normalised.isEmpty()) {
            UnitsByName::UnitList units = listed;
            for (const Unit &unit : qAsConst(normalised)) {
                if (!units.contains(unit))
                    units.append(unit);
            }
            normalised = units;
        }
    });
    m_byText.finish();
    m_firstWords.finish();
}

NameIndex::ExactTables NameIndex::exactTables() const
{
    ExactTables tables;
    tables.byText = m_byText.table();
    tables.firstWords = m_firstWords.table();
    std::copy(std::begin(m_firstWordBits), std::end(m_firstWordBits), tables.firstWordBits);
    std::copy(std::begin(m_asciiStarts), std::end(m_asciiStarts), tables.asciiStarts);
    tables.otherStarts = m_otherStarts;
    tables.mostWords = m_mostWords;
    tables.refusedAliases = m_refusedAliases;
    // Each unit by its place in its category's registration order.
    QHash<const UnitPrivate *, int> indexOf;
    for (const UnitCategory &category : m_categories) {
        const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category);
        if (!data)
            continue;
        for (int i = 0; i < data->m_units.size(); ++i) {
            const Unit &unit = data->m_units.at(i);
            indexOf.insert(UnitPrivate::get(unit), i);
            tables.unitsById.push_back(
                {qint16(category.id()), qint16(i), int(UnitPrivate::get(unit)->m_id)});
        }
    }
    std::sort(tables.unitsById.begin(), tables.unitsById.end(),
              [](const GeneratedNames::UnitRef &a, const GeneratedNames::UnitRef &b) {
                  return a.unitId < b.unitId;
              });
    const UnitsByName::Units all = m_byText.allUnits();
    for (int i = 0; i < all.count; ++i) {
        const Unit &unit = all.first[i];
        tables.units.push_back({qint16(unit.categoryId()),
                                qint16(indexOf.value(UnitPrivate::get(unit), -1)),
                                int(UnitPrivate::get(unit)->m_id)});
        tables.categoryIds.push_back(all.categoryIds[i]);
    }
    return tables;
}

namespace {

using NameSlot = NameTable<NameEntry>::Slot;

/*!
    The slots of a name table whose keys are views of one array of characters, which grows
    while the table fills: a slot keeps the offset of its key, and the slots come out as a
    ConstantNameTable over the array reads them. Probed by NameTable's code.
*/
class SlotTable
{
public:
    explicit SlotTable(int count)
    {
        int tableSize = 16;
        while (tableSize < 2 * count)
            tableSize *= 2;
        m_slots.resize(size_t(tableSize));
    }

    /*!
        The slot of key, whose characters may be anywhere. A new key gets a default value and
        offset as its place in characters, where the caller puts it if *added says so.
    */
    NameSlot &insert(QStringView key, const std::vector<char16_t> &characters, int offset,
                     bool *added)
    {
        if ((m_size + 1) * 2 > int(m_slots.size()))
            grow();
        const uint hash = NameTable<NameEntry>::hashOf(key);
        const NameSlot *const found = NameTable<NameEntry>::probe(
            m_slots.data(), int(m_slots.size()) - 1,
            reinterpret_cast<const QChar *>(characters.data()), key, hash);
        NameSlot &slot = m_slots[size_t(found - m_slots.data())];
        *added = slot.keyOffset < 0;
        if (*added) {
            slot.hash = hash;
            slot.keyOffset = offset;
            slot.keyLength = int(key.size());
            ++m_size;
        }
        return slot;
    }

    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] std::vector<NameSlot> &slotArray() { return m_slots; }

private:
    void grow()
    {
        std::vector<NameSlot> table(m_slots.size() * 2);
        const size_t mask = table.size() - 1;
        for (const NameSlot &slot : m_slots) {
            if (slot.keyOffset < 0)
                continue;
            size_t i = slot.hash & mask;
            while (table[i].keyOffset >= 0)
                i = (i + 1) & mask;
            table[i] = slot;
        }
        m_slots.swap(table);
    }

    std::vector<NameSlot> m_slots;
    int m_size = 0;
};

bool sameText(const char16_t *a, int aLength, const char16_t *b, int bLength)
{
    return aLength == bLength && std::equal(a, a + aLength, b);
}

} // namespace

std::unique_ptr<NameIndex::TranslatedTables>
NameIndex::translatedTables(const std::function<const UnitCategory *(int)> &category,
                            const GeneratedNames::Texts &texts)
{
    using GeneratedNames::UnitRef;
    auto tables = std::make_unique<TranslatedTables>();
    std::vector<char16_t> &characters = tables->keys;

    // Every unit by number, in category and registration order, with the texts of its symbol
    // and synonyms: as gettext gives them where generated texts serve, else as the built
    // category has them.
    struct Source
    {
        const char *symbol;
        const char *synonyms;
        QString builtSymbol;
        QString builtSynonyms;
    };
    std::vector<UnitRef> all;
    std::vector<Source> sources;
    all.reserve(size_t(texts.count));
    sources.reserve(size_t(texts.count));
    std::vector<int> firstUnitOf(size_t(Catalogue::idCount) + 1, 0);
    size_t length = 0;
    int text = 0;
    for (int id = 0; id < Catalogue::idCount; ++id) {
        firstUnitOf[size_t(id)] = int(all.size());
        while (text < texts.count && texts.units[text].categoryId < id)
            ++text;
        if (texts.categories >> id & 1) {
            for (; text < texts.count && texts.units[text].categoryId == id; ++text) {
                const GeneratedNames::UnitTexts &unit = texts.units[text];
                const char *const symbol
                    = TranslatableText(domain, unit.symbolContext, unit.symbol).toUtf8();
                const char *const synonyms
                    = TranslatableText(domain, unit.synonymsContext, unit.synonyms).toUtf8();
                length += std::strlen(symbol) + std::strlen(synonyms);
                all.push_back({unit.categoryId, unit.index, unit.unitId});
                sources.push_back({symbol, synonyms, QString(), QString()});
            }
        } else if (const UnitCategory *const built = category(id)) {
            const QList<Unit> &units = UnitCategoryPrivate::get(*built)->m_units;
            for (int i = 0; i < units.size(); ++i) {
                const UnitPrivate *const unit = UnitPrivate::get(units.at(i));
                all.push_back({qint16(id), qint16(i), int(unit->m_id)});
                sources.push_back({nullptr, nullptr, units.at(i).symbol(), unit->m_matchString});
                length += size_t(sources.back().builtSymbol.size())
                    + size_t(sources.back().builtSynonyms.size());
            }
        }
    }
    firstUnitOf[size_t(Catalogue::idCount)] = int(all.size());

    // The texts, each once, in one array that the keys are views of.
    struct Span
    {
        int offset;
        int length;
    };
    std::vector<Span> symbols(all.size());
    std::vector<Span> synonymTexts(all.size());
    characters.resize(length);
    {
        char16_t *out = characters.data();
        const auto put = [&characters, &out](const char *utf8, const QString &built) {
            char16_t *const start = out;
            out = utf8 ? decodeUtf8(utf8, out)
                       : std::copy(built.utf16(), built.utf16() + built.size(), out);
            return Span {int(start - characters.data()), int(out - start)};
        };
        for (size_t unit = 0; unit < all.size(); ++unit) {
            const Source &source = sources[unit];
            symbols[unit] = put(source.symbol, source.builtSymbol);
            synonymTexts[unit] = put(source.synonyms, source.builtSynonyms);
        }
        characters.resize(size_t(out - characters.data()));
    }
    std::vector<Source>().swap(sources);

    /*
        Each category's names as the category resolves them (a later unit takes a synonym
        over; a symbol listed as no synonym is the last unit's of that symbol), one claim per
        category that has the name, in category order: the units of the name's exact list.
    */
    struct Key
    {
        int offset;
        int length;
        int firstClaim;
        int lastClaim;
        // The units of names of other text whose normal form this is, in listing order.
        QVarLengthArray<int, 2> normalised;
    };
    struct Claim
    {
        int key;
        int categoryId;
        int unit;
        bool isSynonym;
        int next;
        // An alias takes no part in resolving the name: it comes after the categories' units.
        bool isAlias = false;
    };
    std::vector<Key> keys;
    std::vector<Claim> claims;
    keys.reserve(all.size() * 6);
    claims.reserve(all.size() * 6);
    SlotTable byText(int(all.size()) * 6);
    // The key of the text at offset in the characters, added where new.
    const auto keyAt = [&](int offset, int length) {
        bool added = false;
        NameSlot &slot = byText.insert(QStringView(characters.data() + offset, length), characters,
                                       offset, &added);
        if (added) {
            slot.value.first[0] = int(keys.size());
            keys.push_back({offset, length, -1, -1, {}});
        }
        return slot.value.first[0];
    };
    const auto claim = [&keys, &claims](int key, int categoryId, int unit, bool isSynonym,
                                        bool isAlias = false) {
        const int number = int(claims.size());
        claims.push_back({key, categoryId, unit, isSynonym, -1, isAlias});
        Key &claimed = keys[size_t(key)];
        if (claimed.lastClaim >= 0)
            claims[size_t(claimed.lastClaim)].next = number;
        else
            claimed.firstClaim = number;
        claimed.lastClaim = number;
    };
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const int first = firstUnitOf[size_t(id)];
        const int end = firstUnitOf[size_t(id) + 1];
        for (int unit = first; unit < end; ++unit) {
            const Span synonyms = synonymTexts[size_t(unit)];
            const char16_t *const begin = characters.data() + synonyms.offset;
            for (int start = 0; start < synonyms.length;) {
                int stop = start;
                while (stop < synonyms.length && begin[stop] != u';')
                    ++stop;
                if (stop > start) {
                    const int key = keyAt(synonyms.offset + start, stop - start);
                    const int last = keys[size_t(key)].lastClaim;
                    if (last >= 0 && claims[size_t(last)].categoryId == id)
                        claims[size_t(last)].unit = unit;
                    else
                        claim(key, id, unit, true);
                }
                start = stop + 1;
            }
        }
        for (int unit = first; unit < end; ++unit) {
            const Span symbol = symbols[size_t(unit)];
            if (symbol.length == 0)
                continue;
            const int key = keyAt(symbol.offset, symbol.length);
            const int last = keys[size_t(key)].lastClaim;
            if (last < 0 || claims[size_t(last)].categoryId != id)
                claim(key, id, unit, false);
            else if (!claims[size_t(last)].isSynonym)
                claims[size_t(last)].unit = unit;
        }
    }

    // The first words of names of several words, and the units of those names.
    SlotTable firstWords(int(claims.size()) / 8);
    std::vector<QVarLengthArray<int, 2>> wordUnits;
    const auto addWord = [&](int offset, int length, int unit) {
        bool added = false;
        NameSlot &slot = firstWords.insert(QStringView(characters.data() + offset, length),
                                           characters, offset, &added);
        if (added) {
            slot.value.first[0] = int(wordUnits.size());
            wordUnits.emplace_back();
        }
        QVarLengthArray<int, 2> &units = wordUnits[size_t(slot.value.first[0])];
        if (!units.contains(unit))
            units.append(unit);
    };
    // Every claim is a name as NameIndex lists it, with the unit the claim ends with; only
    // the order of names of other than ASCII can tell (in the units of a normal form that
    // several names share, and in otherStarts), and those are put in order below.
    int mostWords = 1;
    std::vector<int> others;
    for (int number = 0; number < int(claims.size()); ++number) {
        const Claim &name = claims[size_t(number)];
        const Key &key = keys[size_t(name.key)];
        const char16_t *const name16 = characters.data() + key.offset;
        bool isAsciiName = true;
        int spaces = 0;
        int firstSpace = -1;
        for (int i = 0; i < key.length; ++i) {
            isAsciiName = isAsciiName && name16[i] < 0x80;
            if (name16[i] == u' ') {
                ++spaces;
                if (firstSpace < 0)
                    firstSpace = i;
            }
        }
        mostWords = std::max(mostWords, spaces + 1);
        if (!isAsciiName) {
            others.push_back(number);
            continue;
        }
        const char16_t c = name16[0];
        addStart(QChar(c), tables->asciiStarts, tables->otherStarts);
        addStart(QChar(c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c), tables->asciiStarts,
                 tables->otherStarts);
        if (firstSpace > 0)
            addWord(key.offset, firstSpace, name.unit);
    }
    // In listing order: by category, its synonyms in QString's order (by UTF-16 code units,
    // as the category's ordered map has them), then the symbols it lists as none by unit.
    const auto textOf = [&characters, &keys](const Claim &name) {
        const Key &key = keys[size_t(name.key)];
        return QStringView(characters.data() + key.offset, key.length);
    };
    std::sort(others.begin(), others.end(), [&claims, &textOf](int a, int b) {
        const Claim &x = claims[size_t(a)];
        const Claim &y = claims[size_t(b)];
        if (x.categoryId != y.categoryId)
            return x.categoryId < y.categoryId;
        if (x.isSynonym != y.isSynonym)
            return x.isSynonym;
        if (!x.isSynonym)
            return x.unit < y.unit;
        const QStringView p = textOf(x);
        const QStringView q = textOf(y);
        return std::lexicographical_compare(p.utf16(), p.utf16() + p.size(), q.utf16(),
                                            q.utf16() + q.size());
    });
    for (const int number : others) {
        const Claim &name = claims[size_t(number)];
        const int offset = keys[size_t(name.key)].offset;
        const QStringView name16 = textOf(name);
        const qsizetype space = name16.indexOf(QLatin1Char(' '));
        addStart(name16.at(0), tables->asciiStarts, tables->otherStarts);
        const QString normalised = name16.toString().normalized(QString::NormalizationForm_KC);
        addStart(normalised.toCaseFolded().at(0), tables->asciiStarts, tables->otherStarts);
        if (space > 0)
            addWord(offset, int(space), name.unit);
        if (normalised == name16)
            continue;
        // The normal form is a key of its own, its characters kept once too.
        bool added = false;
        NameSlot &slot = byText.insert(normalised, characters, int(characters.size()), &added);
        if (added) {
            slot.value.first[0] = int(keys.size());
            keys.push_back({slot.keyOffset, slot.keyLength, -1, -1, {}});
            characters.insert(characters.end(), normalised.utf16(),
                              normalised.utf16() + normalised.size());
        }
        const int normalisedOffset = slot.keyOffset;
        QVarLengthArray<int, 2> &units = keys[size_t(slot.value.first[0])].normalised;
        if (!units.contains(name.unit))
            units.append(name.unit);
        const int normalisedSpace = normalised.indexOf(QLatin1Char(' '));
        if (normalisedSpace > 0)
            addWord(normalisedOffset, normalisedSpace, name.unit);
    }

    // The aliases after every category's names, as NameIndex lists them, and left out where
    // it leaves them out.
    // A unit's place among all of them, from its category and its place in the category, which
    // are the same in every language.
    const auto positionOf = [&all, &firstUnitOf](int unitId) {
        const UnitRef *const begin = GeneratedNames::tables.unitsById;
        const UnitRef *const end = begin + GeneratedNames::tables.unitByIdCount;
        const UnitRef *const found = std::lower_bound(
            begin, end, unitId, [](const UnitRef &ref, int id) { return ref.unitId < id; });
        if (found == end || found->unitId != unitId || found->categoryId < 0
            || found->categoryId >= Catalogue::idCount)
            return -1;
        const int position = firstUnitOf[size_t(found->categoryId)] + found->index;
        return position < firstUnitOf[size_t(found->categoryId) + 1]
                && all[size_t(position)].unitId == unitId
            ? position
            : -1;
    };
    for (int i = 0; i < Aliases::count; ++i) {
        const QStringView text(Aliases::table[i].name);
        const int unit = positionOf(int(Aliases::table[i].unit));
        if (unit < 0)
            continue;
        const int categoryId = all[size_t(unit)].categoryId;
        bool added = false;
        NameSlot &slot = byText.insert(text, characters, int(characters.size()), &added);
        if (added) {
            slot.value.first[0] = int(keys.size());
            keys.push_back({slot.keyOffset, slot.keyLength, -1, -1, {}});
            characters.insert(characters.end(), text.utf16(), text.utf16() + text.size());
        }
        const int key = slot.value.first[0];
        bool isTaken = false;
        for (int at = keys[size_t(key)].firstClaim; at >= 0 && !isTaken;
             at = claims[size_t(at)].next)
            isTaken = claims[size_t(at)].categoryId == categoryId;
        for (const int normalised : keys[size_t(key)].normalised)
            isTaken = isTaken || all[size_t(normalised)].categoryId == categoryId;
        if (isTaken)
            continue;
        claim(key, categoryId, unit, true, true);
        const char16_t c = text.at(0).unicode();
        addStart(QChar(c), tables->asciiStarts, tables->otherStarts);
        addStart(QChar(c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c), tables->asciiStarts,
                 tables->otherStarts);
    }

    // Each key's lists as runs of the units, the converter's resolution first.
    const auto isSymbolOf = [&characters, &symbols](int unit, const Key &key) {
        const Span symbol = symbols[size_t(unit)];
        return sameText(characters.data() + symbol.offset, symbol.length,
                        characters.data() + key.offset, key.length);
    };
    tables->units.reserve(claims.size() + claims.size() / 8);
    tables->categoryIds.reserve(claims.size() + claims.size() / 8);
    const auto putList
        = [&tables, &all](NameEntry &entry, int list, const QVarLengthArray<int, 4> &units) {
              entry.first[list] = int(tables->units.size());
              entry.count[list] = units.size();
              for (const int unit : units) {
                  const int id = all[size_t(unit)].categoryId;
                  if (id >= 0 && id < 64)
                      entry.categories[list] |= quint64(1) << id;
                  tables->units.push_back(all[size_t(unit)]);
                  tables->categoryIds.push_back(id);
              }
          };
    for (NameSlot &slot : byText.slotArray()) {
        if (slot.keyOffset < 0)
            continue;
        const Key &key = keys[size_t(slot.value.first[0])];
        QVarLengthArray<int, 4> exact;
        // The converter resolves a name to the lowest category's synonym, unless a category
        // that lists it has it as its unit's symbol. Without any synonym it takes the first
        // unit whose symbol the name is: that is of the lowest category, whose claim is first
        // already (with its last such unit, or the first is the last).
        int resolved = -1;
        int lowest = -1;
        for (int at = key.firstClaim; at >= 0; at = claims[size_t(at)].next) {
            const Claim &name = claims[size_t(at)];
            exact.append(name.unit);
            if (!name.isSynonym || name.isAlias || resolved >= 0)
                continue;
            if (lowest < 0)
                lowest = name.unit;
            if (isSymbolOf(name.unit, key))
                resolved = name.unit;
        }
        if (resolved < 0)
            resolved = lowest;
        if (exact.size() > 1 && resolved >= 0) {
            const int position
                = int(std::find(exact.begin(), exact.end(), resolved) - exact.begin());
            if (position > 0 && position < exact.size())
                std::rotate(exact.begin(), exact.begin() + position, exact.begin() + position + 1);
        }
        // A text whose normal form is listed as typed finds that name's units first.
        QVarLengthArray<int, 4> normalised;
        if (!key.normalised.isEmpty()) {
            if (!exact.isEmpty())
                normalised = exact;
            for (const int unit : key.normalised) {
                if (!normalised.contains(unit))
                    normalised.append(unit);
            }
        }
        NameEntry entry;
        putList(entry, 0, exact);
        putList(entry, 1, normalised);
        slot.value = entry;
    }
    for (NameSlot &slot : firstWords.slotArray()) {
        if (slot.keyOffset < 0)
            continue;
        const QVarLengthArray<int, 2> &units = wordUnits[size_t(slot.value.first[0])];
        NameEntry entry;
        entry.count[0] = units.size();
        for (const int unit : units) {
            const int id = all[size_t(unit)].categoryId;
            if (id >= 0 && id < 64)
                entry.categories[0] |= quint64(1) << id;
        }
        slot.value = entry;
        const uint bit = slot.hash % 4096;
        tables->firstWordBits[bit / 64] |= quint64(1) << (bit % 64);
    }

    const GeneratedNames::Tables &generated = GeneratedNames::tables;
    GeneratedNames::Tables &view = tables->view;
    const char16_t *const keyCharacters = characters.data();
    const auto viewOf = [keyCharacters](SlotTable &table, std::vector<NameSlot> &into) {
        into.swap(table.slotArray());
        return table.size() == 0
            ? ConstantNameTable<NameEntry>()
            : ConstantNameTable<NameEntry>(into.data(), int(into.size()), keyCharacters);
    };
    view.byText = viewOf(byText, tables->byText);
    view.units = tables->units.data();
    view.categoryIds = tables->categoryIds.data();
    view.unitCount = int(tables->units.size());
    view.firstWords = viewOf(firstWords, tables->firstWords);
    view.firstWordBits = tables->firstWordBits;
    view.asciiStarts = tables->asciiStarts;
    view.otherStarts = reinterpret_cast<const char16_t *>(tables->otherStarts.utf16());
    view.otherStartCount = tables->otherStarts.size();
    view.mostWords = mostWords;
    view.unitsById = generated.unitsById;
    view.unitByIdCount = generated.unitByIdCount;
    return tables;
}

void NameIndex::buildFolded() const
{
    Folded &folded = m_folded;
    folded.forms.reserve(m_listed.size());
    folded.byFolded.reserve(int(m_listed.size() + m_listed.size() / 4));
    folded.firstWords.reserve(int(m_listed.size() / 8));
    for (const Listed &name : m_listed) {
        folded.forms.push_back(name.isAscii ? asciiLower(name.text) : NameIndex::folded(name.text));
        const QString &caseFolded = folded.forms.back();
        folded.byFolded.add(caseFolded, 0, name.unit);
        // An ASCII name folds to as many spaces as it has.
        const int space
            = name.isAscii && name.spaces == 0 ? -1 : caseFolded.indexOf(QLatin1Char(' '));
        if (space > 0) {
            folded.byFolded.add(withoutSpaces(caseFolded), 1, name.unit);
            folded.firstWords.add(QStringView(caseFolded).left(space), 0, name.unit);
        }
    }
    folded.byFolded.finish();
    folded.firstWords.finish();
}

const NameIndex::Folded &NameIndex::foldedKeys() const
{
    if (!m_foldedBuilt.load(std::memory_order_acquire)) {
        std::call_once(m_foldedOnce, [this] {
            buildFolded();
            m_foldedBuilt.store(true, std::memory_order_release);
        });
    }
    return m_folded;
}

void NameIndex::buildSorted() const
{
    const std::vector<QString> &forms = foldedKeys().forms;
    struct Entry
    {
        int listed;
        int tier;
        // Of the name's first listing, read by the order without going back to it.
        int length;
        int categoryId;
        bool isAscii;
    };
    std::vector<Entry> entries;
    entries.reserve(m_listed.size());
    // The entry of each name, by its key in the exact table: a name of several categories
    // is one entry, of the best tier.
    std::vector<int> entryByKey(size_t(m_byText.size()), -1);
    // The ids of each category's most common units: a name's unit is of the category that
    // lists it, so its id alone tells it from the others.
    std::vector<std::vector<int>> commonIds(size_t(m_categories.size()));
    for (const UnitCategory &category : m_categories) {
        if (const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category)) {
            for (const Unit &unit : data->m_mostCommonUnits) {
                if (!unit.isNull() && unit.categoryId() == category.id())
                    commonIds[size_t(category.id())].push_back(int(UnitPrivate::get(unit)->m_id));
            }
        }
    }
    for (size_t i = 0; i < m_listed.size(); ++i) {
        const Listed &name = m_listed[i];
        const std::vector<int> &common = commonIds[size_t(name.categoryId)];
        // The categories' own names before the aliases, which only add spellings to them.
        const bool isCommon = name.unit.categoryId() == name.categoryId
            && std::find(common.cbegin(), common.cend(), int(UnitPrivate::get(name.unit)->m_id))
                != common.cend();
        const int tier = name.isAlias ? 2 : isCommon ? 0 : 1;
        int &entry = entryByKey[size_t(name.key)];
        if (entry < 0) {
            entry = int(entries.size());
            entries.push_back({int(i), tier, int(name.text.size()), name.categoryId, name.isAscii});
        } else {
            entries[size_t(entry)].tier = std::min(entries[size_t(entry)].tier, tier);
        }
    }
    // Names of one length compare by their characters; QString's comparisons are made for
    // long strings.
    const auto compareEqualLength = [](const QString &a, const QString &b) {
        const QChar *x = a.constData();
        const QChar *y = b.constData();
        for (const QChar *const end = x + a.size(); x != end; ++x, ++y) {
            if (*x != *y)
                return x->unicode() < y->unicode() ? -1 : 1;
        }
        return 0;
    };
    std::sort(entries.begin(), entries.end(),
              [this, &forms, &compareEqualLength](const Entry &a, const Entry &b) {
                  if (a.tier != b.tier)
                      return a.tier < b.tier;
                  if (a.length != b.length)
                      return a.length < b.length;
                  if (a.categoryId != b.categoryId)
                      return a.categoryId < b.categoryId;
                  const QString &aText = m_listed[size_t(a.listed)].text;
                  const QString &bText = m_listed[size_t(b.listed)].text;
                  // ASCII names fold to lower case: their folded forms compare as the names
                  // would ignoring case, and much faster.
                  const int order = a.isAscii && b.isAscii
                      ? compareEqualLength(forms[size_t(a.listed)], forms[size_t(b.listed)])
                      : aText.compare(bText, Qt::CaseInsensitive);
                  return order != 0 ? order < 0 : compareEqualLength(aText, bText) < 0;
              });
    SortedTables &tables = m_sorted.tables;
    tables.names.reserve(entries.size());
    tables.folded.reserve(8 * entries.size());
    tables.units.reserve(entries.size() + entries.size() / 4);
    tables.byPrefix.reserve(int(entries.size() / 4));
    for (const Entry &entry : entries) {
        const QString &caseFolded = forms[size_t(entry.listed)];
        // The name's text is its key in the exact table, and its units those it finds there.
        const UnitsByName::Slot *const slot = m_byText.find(m_listed[size_t(entry.listed)].text);
        const UnitsByName::Units units = m_byText.units(slot, 0);
        GeneratedNames::SortedName name;
        name.textOffset = slot->keyOffset;
        name.textLength = slot->keyLength;
        name.foldedOffset = int(tables.folded.size());
        name.foldedLength = caseFolded.size();
        for (const QChar c : caseFolded)
            tables.folded.push_back(char16_t(c.unicode()));
        name.characters
            = characterBits(tables.folded.data() + name.foldedOffset, name.foldedLength);
        name.firstUnit = int(tables.units.size());
        name.unitCount = units.count;
        for (int i = 0; i < units.count; ++i) {
            const Unit &unit = units.first[i];
            tables.units.push_back({int(unit.categoryId()), int(UnitPrivate::get(unit)->m_id)});
        }
        tables.names.push_back(name);
        ++tables.byPrefix.insert(QStringView(caseFolded).left(1)).count;
        if (caseFolded.size() >= 2)
            ++tables.byPrefix.insert(QStringView(caseFolded).left(2)).count;
    }
    // Each prefix's names one run, in the order of the names.
    int runs = 0;
    tables.byPrefix.forEachValue([&runs](QStringView, GeneratedNames::NameRun &run) {
        run.first = runs;
        runs += run.count;
        run.count = 0;
    });
    tables.prefixNames.resize(size_t(runs));
    for (int i = 0; i < int(tables.names.size()); ++i) {
        const GeneratedNames::SortedName &name = tables.names[size_t(i)];
        const QStringView caseFolded(tables.folded.data() + name.foldedOffset, name.foldedLength);
        for (int length = 1; length <= std::min(2, name.foldedLength); ++length) {
            GeneratedNames::NameRun &run = tables.byPrefix.insert(caseFolded.left(length));
            tables.prefixNames[size_t(run.first + run.count++)] = i;
        }
    }

    GeneratedNames::SortedNames &view = m_sorted.view;
    view.names = tables.names.data();
    view.count = int(tables.names.size());
    view.texts = reinterpret_cast<const char16_t *>(m_byText.table().keys().utf16());
    view.folded = tables.folded.data();
    view.units = tables.units.data();
    const QVector<NameTable<GeneratedNames::NameRun>::Slot> &prefixSlots
        = tables.byPrefix.slotTable();
    view.byPrefix = prefixSlots.isEmpty()
        ? ConstantNameTable<GeneratedNames::NameRun>()
        : ConstantNameTable<GeneratedNames::NameRun>(
            prefixSlots.constData(), prefixSlots.size(),
            reinterpret_cast<const char16_t *>(tables.byPrefix.keys().utf16()));
    view.prefixNames = tables.prefixNames.data();
}

const NameIndex::Sorted &NameIndex::builtSorted() const
{
    if (!m_sortedBuilt.load(std::memory_order_acquire)) {
        std::call_once(m_sortedOnce, [this] {
            buildSorted();
            m_sortedBuilt.store(true, std::memory_order_release);
        });
    }
    return m_sorted;
}

const NameIndex::SortedTables &NameIndex::builtSortedTables() const
{
    return builtSorted().tables;
}

const GeneratedNames::SortedNames &NameIndex::sortedNames() const
{
    return m_generatedSorted ? GeneratedNames::sortedNames : builtSorted().view;
}

namespace {

// A case-folded key for text: ASCII text is lowered into buffer, without a copy on the heap.
QStringView foldedKey(QStringView text, bool isAsciiText, QVarLengthArray<QChar, 64> &buffer,
                      QString &folded)
{
    if (isAsciiText) {
        buffer.resize(int(text.size()));
        for (int i = 0; i < buffer.size(); ++i) {
            const ushort c = text.at(i).unicode();
            buffer[i] = QChar(c >= 'A' && c <= 'Z' ? ushort(c + ('a' - 'A')) : c);
        }
        return QStringView(buffer.constData(), buffer.size());
    }
    folded = NameIndex::folded(text.toString());
    return folded;
}

// Whether text has ASCII letters of both cases: then its case is as the person typed it.
bool isMixedCase(QStringView text)
{
    bool lower = false;
    bool upper = false;
    for (const QChar c : text) {
        lower = lower || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        upper = upper || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    }
    return lower && upper;
}

// A word name: a synonym that is not the unit's symbol, of at least four lower-case letters
// (and spaces). Symbols carry capitals or are short; a word's case says nothing.
bool isWordName(const QString &name, const Unit &unit)
{
    if (name.size() < 4 || name == unit.symbol())
        return false;
    for (const QChar c : name) {
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// The letters that, as typed, mean something else in a symbol than in their other case: the
// SI prefix symbols (Y Z E P T G M and y z a f p n m c d h k, with R Q r q) and the letters
// of the unit symbols (m g s t l L b B A N J W C V F S T H). Upper-case K is not among them:
// no prefix is written K, and the kelvin is never typed before another symbol.
bool caseMatters(QChar c)
{
    static const QString letters = QStringLiteral("YZEPTGMRQyzafpnmcdhkrqgstlLbBANJWCVFSH");
    return letters.contains(c);
}

} // namespace

// Whether mixed-case text may be read as the listed name it equals ignoring case: always
// as a word name; as a symbol only where each letter it changes is one whose case means
// nothing else, and never where the text reads as a prefix before a name as listed ("Mbar"
// is the megabar, not the millibar).
bool NameIndex::foldsTo(QStringView text, const Listed &listed) const
{
    for (const QChar prefix : QStringLiteral("YZEPTGMRQ")) {
        if (text.size() > 1 && text.at(0) == prefix
            && m_byText.units(m_byText.find(text.mid(1)), 0).count > 0)
            return false;
    }
    if (isWordName(listed.text, listed.unit))
        return true;
    if (listed.text.size() != text.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != listed.text.at(i) && caseMatters(text.at(i)))
            return false;
    }
    return true;
}

NameIndex::Hit NameIndex::find(QStringView text, MatchKind last) const
{
    return findFrom(text, MatchKind::Exact, last);
}

NameIndex::Hit NameIndex::findFrom(QStringView text, MatchKind first, MatchKind last) const
{
    Hit hit;
    const auto found = [&hit](MatchKind kind, UnitsByName::Units units) {
        if (units.count == 0)
            return false;
        hit.kind = kind;
        hit.first = units.first;
        hit.categoryIds = units.categoryIds;
        hit.categories = units.categories;
        hit.count = units.count;
        return true;
    };
    if (text.isEmpty())
        return hit;
    const UnitsByName::Slot *const byText = m_byText.find(text);
    if ((first <= MatchKind::Exact && found(MatchKind::Exact, m_byText.units(byText, 0)))
        || last < MatchKind::Normalised)
        return hit;
    // ASCII is its own normal form, and the common case: no copy is made for it.
    const bool isAsciiText = isAscii(text);
    if (!isAsciiText && first <= MatchKind::Normalised) {
        const QString normalised = text.toString().normalized(QString::NormalizationForm_KC);
        if (normalised != text) {
            // The normal form may be a name as listed ("m２" is "m2"), or the normal form of
            // other listed names ("m²" is "m2" too).
            const UnitsByName::Slot *const byNormalForm = m_byText.find(normalised);
            if (found(MatchKind::Normalised, m_byText.units(byNormalForm, 1))
                || found(MatchKind::Normalised, m_byText.units(byNormalForm, 0)))
                return hit;
        }
    }
    if ((first <= MatchKind::Normalised && found(MatchKind::Normalised, m_byText.units(byText, 1)))
        || last < MatchKind::CaseFolded)
        return hit;
    QVarLengthArray<QChar, 64> buffer;
    QString caseFolded;
    const UnitsByName &folded = foldedKeys().byFolded;
    const UnitsByName::Slot *const byFolded
        = folded.find(foldedKey(text, isAsciiText, buffer, caseFolded));
    const UnitsByName::Units byCase = folded.units(byFolded, 0);
    if (byCase.count > 0 && isAsciiText && isMixedCase(text)) {
        // Mixed case is information: only the names the text may fold to are read.
        const QStringView key(buffer.constData(), buffer.size());
        const std::vector<QString> &forms = foldedKeys().forms;
        int allowed = -1;
        int allowedCount = 0;
        for (size_t i = 0; i < m_listed.size(); ++i) {
            if (forms[i] != key || !foldsTo(text, m_listed[i]))
                continue;
            for (int j = 0; j < byCase.count; ++j) {
                if (byCase.first[j] == m_listed[i].unit && j != allowed) {
                    allowed = j;
                    ++allowedCount;
                    break;
                }
            }
        }
        if (allowedCount == byCase.count)
            found(MatchKind::CaseFolded, byCase);
        else if (allowedCount == 1)
            found(MatchKind::CaseFolded,
                  {byCase.first + allowed, byCase.categoryIds + allowed,
                   byCase.categoryIds[allowed] < 64 ? quint64(1) << byCase.categoryIds[allowed] : 0,
                   1});
        // Else the case the person typed refuses every reading, also without the spaces.
        return hit;
    }
    if (found(MatchKind::CaseFolded, byCase) || last < MatchKind::SpacesRemoved)
        return hit;
    // The spaces the name has and the text lacks: "l/100km", not "K W" for kW.
    found(MatchKind::SpacesRemoved, folded.units(byFolded, 1));
    return hit;
}

bool NameIndex::startsLongName(QStringView word, MatchKind last) const
{
    const bool isAsciiWord = isAscii(word);
    if (last <= MatchKind::Normalised) {
        // Exact and normalised names start with the word as typed, or with its normal form.
        const auto isFirstWord = [this](QStringView text) {
            const uint bit = hashOf(text) % 4096;
            return (m_firstWordBits[bit / 64] >> (bit % 64) & 1)
                && m_firstWords.units(m_firstWords.find(text), 0).count > 0;
        };
        if (isFirstWord(word))
            return true;
        if (isAsciiWord)
            return false;
        const QString normalised = word.toString().normalized(QString::NormalizationForm_KC);
        const int space = normalised.indexOf(QLatin1Char(' '));
        return isFirstWord(space > 0 ? QStringView(normalised).left(space) : normalised);
    }
    QVarLengthArray<QChar, 64> buffer;
    QString caseFolded;
    const UnitsByName &firstWords = foldedKeys().firstWords;
    return firstWords.units(firstWords.find(foldedKey(word, isAsciiWord, buffer, caseFolded)), 0)
               .count
        > 0;
}

namespace {

QString textOf(const GeneratedNames::SortedNames &sorted, const GeneratedNames::SortedName &name)
{
    return QString(reinterpret_cast<const QChar *>(sorted.texts + name.textOffset),
                   name.textLength);
}

} // namespace

// What asks for nothing builds nothing.
QStringList NameIndex::suggestions(const QString &text, int count) const
{
    return count <= 0 || text.isEmpty() ? QStringList() : suggestionsIn(sortedNames(), text, count);
}

QStringList NameIndex::completions(const QString &prefix, int count) const
{
    return count == 0 ? QStringList() : completionsIn(sortedNames(), prefix, count);
}

QStringList NameIndex::generatedSuggestions(const QString &text, int count)
{
    return suggestionsIn(GeneratedNames::sortedNames, text, count);
}

QStringList NameIndex::generatedCompletions(const QString &prefix, int count)
{
    return completionsIn(GeneratedNames::sortedNames, prefix, count);
}

QStringList NameIndex::suggestionsIn(const GeneratedNames::SortedNames &sorted, const QString &text,
                                     int count)
{
    QStringList result;
    if (count <= 0 || text.isEmpty())
        return result;
    const GeneratedNames::SortedName *const names = sorted.names;
    const QString caseFolded = folded(text);
    const auto *chars = reinterpret_cast<const char16_t *>(caseFolded.utf16());
    const int length = caseFolded.size();
    const quint64 bits = characterBits(chars, length);
    int limit = editLimit(length);
    std::vector<int> rows;
    std::vector<int> best;
    int bestDistance = limit + 1;
    for (int i = 0; i < sorted.count; ++i) {
        const GeneratedNames::SortedName &name = names[i];
        // Each edit removes at most one of the text's characters.
        if (std::abs(name.foldedLength - length) > limit
            || int(qPopulationCount(bits & ~name.characters)) > limit)
            continue;
        const int d = distance(chars, length, sorted.folded + name.foldedOffset, name.foldedLength,
                               limit, rows);
        if (d > limit)
            continue;
        // Only the closest names: a nearer one drops those found before it.
        if (d < bestDistance) {
            best.clear();
            bestDistance = d;
            limit = d;
        }
        best.push_back(i);
    }
    // Each unit once: "kilometer" and "kilometre" are one suggestion. Of the names of a unit,
    // the one closest to the text as typed, case and all, is kept ("mll" gets "ml", "mLL"
    // gets "mL"); of equals, the first in the order of the names.
    std::vector<std::pair<int, int>> byTypedDistance;
    byTypedDistance.reserve(best.size());
    if (best.size() > 1) {
        const QString typed = isAscii(text) ? text : text.normalized(QString::NormalizationForm_KC);
        const auto *typedChars = reinterpret_cast<const char16_t *>(typed.utf16());
        for (size_t k = 0; k < best.size(); ++k) {
            const GeneratedNames::SortedName &name = names[best[k]];
            const QStringView listed(sorted.texts + name.textOffset, name.textLength);
            QString normalised;
            if (!isAscii(listed))
                normalised = listed.toString().normalized(QString::NormalizationForm_KC);
            const QStringView spelled = normalised.isNull() ? listed : QStringView(normalised);
            const int n = int(spelled.size());
            const int d
                = distance(typedChars, typed.size(), spelled.utf16(), n, typed.size() + n, rows);
            byTypedDistance.emplace_back(d, int(k));
        }
        std::sort(byTypedDistance.begin(), byTypedDistance.end());
    } else if (!best.empty()) {
        byTypedDistance.emplace_back(0, 0);
    }
    // A name's units are those its exact lookup finds, in every category.
    std::vector<bool> isKept(best.size(), false);
    QVarLengthArray<const GeneratedNames::UnitKey *, 16> named;
    for (const auto &candidate : byTypedDistance) {
        const GeneratedNames::SortedName &name = names[best[size_t(candidate.second)]];
        const GeneratedNames::UnitKey *const units = sorted.units + name.firstUnit;
        const auto isNamed = [&named](const GeneratedNames::UnitKey &unit) {
            return std::any_of(
                named.cbegin(), named.cend(), [&unit](const GeneratedNames::UnitKey *other) {
                    return other->categoryId == unit.categoryId && other->unitId == unit.unitId;
                });
        };
        if (std::any_of(units, units + name.unitCount, isNamed))
            continue;
        isKept[size_t(candidate.second)] = true;
        for (int i = 0; i < name.unitCount; ++i)
            named.append(units + i);
    }
    for (size_t k = 0; k < best.size() && result.size() < count; ++k) {
        if (isKept[k])
            result.append(textOf(sorted, names[best[k]]));
    }
    return result;
}

QStringList NameIndex::completionsIn(const GeneratedNames::SortedNames &sorted,
                                     const QString &prefix, int count)
{
    QStringList result;
    if (count == 0)
        return result;
    const auto wanted = [count, &result] { return count < 0 || result.size() < count; };
    const QString caseFolded = folded(prefix);
    if (caseFolded.isEmpty()) {
        for (int i = 0; i < sorted.count && wanted(); ++i)
            result.append(textOf(sorted, sorted.names[i]));
        return result;
    }
    // The table holds the first two characters; the rest are compared.
    const auto *const slot = sorted.byPrefix.findSlot(QStringView(caseFolded).left(2));
    if (!slot)
        return result;
    const auto *chars = reinterpret_cast<const char16_t *>(caseFolded.utf16());
    const int length = caseFolded.size();
    const int known = std::min(length, 2);
    const int *const first = sorted.prefixNames + slot->value.first;
    for (const int *at = first; at != first + slot->value.count && wanted(); ++at) {
        const GeneratedNames::SortedName &name = sorted.names[*at];
        if (name.foldedLength >= length
            && std::equal(chars + known, chars + length, sorted.folded + name.foldedOffset + known))
            result.append(textOf(sorted, name));
    }
    return result;
}

bool NameIndex::canStartName(QChar c) const
{
    if (c.unicode() < 128)
        return m_asciiStarts[c.unicode() / 64] >> (c.unicode() % 64) & 1;
    return m_otherStarts.contains(c);
}

} // namespace Quantaro
