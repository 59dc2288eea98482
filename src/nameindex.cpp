#include "nameindex_p.h"

#include "catalogue_p.h"
#include "converter_p.h"
#include "unitcategory.h"
#include "unit_p.h"
#include "translatabletext_p.h"
#include "unitbuilder_p.h"
#include "unitcategory_p.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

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

// Whether the converter's categories are built in their source texts, whose sorted names
// are generated.
bool readsGeneratedSorted(const ConverterPrivate &converter)
{
    return converter.m_categories->mode() == ConverterCategories::Mode::Generated
        && GeneratedNames::sortedNames.count > 0;
}

void addStart(QChar c, quint64 *asciiStarts, QString &otherStarts)
{
    if (c.unicode() < 128)
        asciiStarts[c.unicode() / 64] |= quint64(1) << (c.unicode() % 64);
    else if (!otherStarts.contains(c))
        otherStarts.append(c);
}

} // namespace

NameIndex::NameIndex(const ConverterPrivate &converter)
    : m_generatedSorted(readsGeneratedSorted(converter))
    , m_categories(Catalogue::idCount)
{
    for (int id = 0; id < Catalogue::idCount; ++id) {
        if (const UnitCategory *const category = converter.categoryFor(id))
            m_categories[id] = *category;
    }
    // The exact and normalised steps only: what an exact query needs.
    int synonymCount = 0;
    for (const UnitCategory &category : qAsConst(m_categories)) {
        if (const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(category))
            synonymCount += data->m_unitMap.size() + data->m_units.size() / 8;
    }
    m_listed.reserve(size_t(synonymCount));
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
            const Unit *const unlisted = converter.m_categories->unlistedSymbol(categoryId, symbol);
            if (unlisted && *unlisted == unit)
                list(symbol, unit);
        }
    }
    // Most names are their own normal form; a few names have several words.
    m_byText.reserve(int(m_listed.size() + m_listed.size() / 4));
    m_firstWords.reserve(int(m_listed.size() / 8));
    for (Listed &name : m_listed) {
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
            continue;
        for (const QString *form : std::initializer_list<const QString *> {&text, &normalised}) {
            const int formSpace = form->indexOf(QLatin1Char(' '));
            if (formSpace <= 0)
                continue;
            const QStringView word = QStringView(*form).left(formSpace);
            m_firstWords.add(word, 0, name.unit);
            const uint bit = hashOf(word) % 4096;
            m_firstWordBits[bit / 64] |= quint64(1) << (bit % 64);
        }
    }
    m_byText.forEachList([&converter](QStringView key, UnitsByName::Lists &lists) {
        UnitsByName::UnitList &listed = lists[0];
        UnitsByName::UnitList &normalised = lists[1];
        // An exact name resolves as the converter resolves it.
        if (listed.size() > 1) {
            const Unit *resolved = converter.unitByName(key);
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

// The units of a name in two lists while building, by their number among all units.
struct RefLists
{
    QVarLengthArray<int, 2> lists[2];
};

// UnitsByName::add() for units by number.
void addRef(NameTable<int> &table, std::vector<RefLists> &lists, QStringView key, int list,
            int unit)
{
    bool added = false;
    int &at = table.insert(key, &added);
    if (added) {
        at = int(lists.size());
        lists.emplace_back();
    }
    QVarLengthArray<int, 2> &units = lists[size_t(at)].lists[list];
    if (!units.contains(unit))
        units.append(unit);
}

// UnitsByName::finish() for units by number: the entries in slot order, each list a run.
void finishRefs(const NameTable<int> &table, const std::vector<RefLists> &lists,
                const std::vector<GeneratedNames::UnitRef> &all, NameTable<NameEntry> &into,
                std::vector<GeneratedNames::UnitRef> *units, std::vector<int> *categoryIds)
{
    into.reserve(table.size());
    table.forEach([&](QStringView key, int at) {
        NameEntry &entry = into.insert(key);
        for (int list = 0; list < 2; ++list) {
            const QVarLengthArray<int, 2> &refs = lists[size_t(at)].lists[list];
            entry.first[list] = units ? int(units->size()) : 0;
            entry.count[list] = refs.size();
            for (const int unit : refs) {
                const int id = all[size_t(unit)].categoryId;
                if (id >= 0 && id < 64)
                    entry.categories[list] |= quint64(1) << id;
                if (units) {
                    units->push_back(all[size_t(unit)]);
                    categoryIds->push_back(id);
                }
            }
        }
    });
}

} // namespace

std::unique_ptr<NameIndex::TranslatedTables>
NameIndex::translatedTables(const std::function<const UnitCategory *(int)> &category)
{
    using GeneratedNames::UnitRef;
    const GeneratedNames::Texts &texts = GeneratedNames::texts;
    // Every unit by number, with its symbol, and each category's synonyms to units as its
    // registration leaves them (a later unit takes a synonym over).
    std::vector<UnitRef> all;
    std::vector<QString> symbols;
    std::vector<std::pair<int, int>> unitsOfCategory(static_cast<size_t>(Catalogue::idCount),
                                                     {0, 0});
    std::vector<NameTable<int>> synonymsOf(static_cast<size_t>(Catalogue::idCount));
    all.reserve(size_t(texts.count));
    symbols.reserve(size_t(texts.count));
    int text = 0;
    for (int id = 0; id < Catalogue::idCount; ++id) {
        unitsOfCategory[size_t(id)].first = int(all.size());
        NameTable<int> &synonyms = synonymsOf[size_t(id)];
        const auto add
            = [&](const UnitRef &ref, const QString &symbol, const QString &matchString) {
                  const int number = int(all.size());
                  all.push_back(ref);
                  symbols.push_back(symbol);
                  const QChar *const characters = matchString.constData();
                  const int length = matchString.size();
                  for (int start = 0; start < length;) {
                      int end = start;
                      while (end < length && characters[end] != QLatin1Char(';'))
                          ++end;
                      if (end > start)
                          synonyms.insert(QStringView(characters + start, end - start)) = number;
                      start = end + 1;
                  }
              };
        while (text < texts.count && texts.units[text].categoryId < id)
            ++text;
        if (texts.categories >> id & 1) {
            for (; text < texts.count && texts.units[text].categoryId == id; ++text) {
                const GeneratedNames::UnitTexts &unit = texts.units[text];
                add({unit.categoryId, unit.index, unit.unitId},
                    TranslatableText(domain, unit.symbolContext, unit.symbol).toString(),
                    TranslatableText(domain, unit.synonymsContext, unit.synonyms).toString());
            }
        } else if (const UnitCategory *const built = category(id)) {
            const QList<Unit> &units = UnitCategoryPrivate::get(*built)->m_units;
            for (int i = 0; i < units.size(); ++i) {
                const UnitPrivate *const unit = UnitPrivate::get(units.at(i));
                add({qint16(id), qint16(i), int(unit->m_id)}, units.at(i).symbol(),
                    unit->m_matchString);
            }
        }
        unitsOfCategory[size_t(id)].second = int(all.size());
    }

    // The converter's resolution, as ConverterPrivate resolves built categories.
    NameTable<int> resolved;
    std::vector<NameTable<int>> unlistedOf(static_cast<size_t>(Catalogue::idCount));
    for (int id = 0; id < Catalogue::idCount; ++id) {
        synonymsOf[size_t(id)].forEach([&resolved](QStringView name, int unit) {
            bool added = false;
            int &at = resolved.insert(name, &added);
            if (added)
                at = unit;
        });
    }
    for (int id = 0; id < Catalogue::idCount; ++id) {
        for (int unit = unitsOfCategory[size_t(id)].first;
             unit < unitsOfCategory[size_t(id)].second; ++unit) {
            const QString &symbol = symbols[size_t(unit)];
            if (symbol.isEmpty())
                continue;
            if (const int *listed = synonymsOf[size_t(id)].find(symbol)) {
                int &at = resolved.insert(symbol);
                if (*listed == unit && symbols[size_t(at)] != symbol)
                    at = unit;
                continue;
            }
            unlistedOf[size_t(id)].insert(symbol) = unit;
            bool added = false;
            int &at = resolved.insert(symbol, &added);
            if (added)
                at = unit;
        }
    }

    // The names as NameIndex lists them: each category's synonyms in order, then the symbols
    // it lists as none.
    // The texts are views of the symbols and the synonym tables' keys, which stay put now.
    struct Listed
    {
        QStringView text;
        int unit;
        bool isAscii;
        int spaces;
    };
    std::vector<Listed> listed;
    listed.reserve(all.size() * 5);
    const auto list = [&listed](QStringView name, int unit) {
        if (name.isEmpty())
            return;
        bool isAsciiName = true;
        int spaces = 0;
        for (const QChar c : name) {
            isAsciiName = isAsciiName && c.unicode() < 0x80;
            spaces += c == QLatin1Char(' ');
        }
        listed.push_back({name, unit, isAsciiName, spaces});
    };
    for (int id = 0; id < Catalogue::idCount; ++id) {
        std::vector<std::pair<QStringView, int>> synonyms;
        synonyms.reserve(size_t(synonymsOf[size_t(id)].size()));
        synonymsOf[size_t(id)].forEach(
            [&synonyms](QStringView name, int unit) { synonyms.emplace_back(name, unit); });
        // QString's order, by UTF-16 code units, as the category's ordered map has it.
        std::sort(synonyms.begin(), synonyms.end(),
                  [](const std::pair<QStringView, int> &a, const std::pair<QStringView, int> &b) {
                      return std::lexicographical_compare(
                          a.first.utf16(), a.first.utf16() + a.first.size(), b.first.utf16(),
                          b.first.utf16() + b.first.size());
                  });
        for (const auto &synonym : synonyms)
            list(synonym.first, synonym.second);
        for (int unit = unitsOfCategory[size_t(id)].first;
             unit < unitsOfCategory[size_t(id)].second; ++unit) {
            const int *const unlisted = unlistedOf[size_t(id)].find(symbols[size_t(unit)]);
            if (unlisted && *unlisted == unit)
                list(symbols[size_t(unit)], unit);
        }
    }

    // The exact and normalised steps of the constructor, on numbers for units.
    auto tables = std::make_unique<TranslatedTables>();
    NameTable<int> byText;
    std::vector<RefLists> byTextLists;
    NameTable<int> firstWords;
    std::vector<RefLists> firstWordLists;
    int mostWords = 1;
    byText.reserve(int(listed.size() + listed.size() / 4));
    byTextLists.reserve(listed.size() + listed.size() / 4);
    firstWords.reserve(int(listed.size() / 8));
    for (const Listed &name : listed) {
        const QStringView text = name.text;
        addRef(byText, byTextLists, text, 0, name.unit);
        addStart(text.at(0), tables->asciiStarts, tables->otherStarts);
        QString normalised;
        if (name.isAscii) {
            const ushort c = text.at(0).unicode();
            addStart(QChar(c >= 'A' && c <= 'Z' ? ushort(c + ('a' - 'A')) : c), tables->asciiStarts,
                     tables->otherStarts);
        } else {
            normalised = text.toString().normalized(QString::NormalizationForm_KC);
            if (normalised != text)
                addRef(byText, byTextLists, normalised, 1, name.unit);
            addStart(normalised.toCaseFolded().at(0), tables->asciiStarts, tables->otherStarts);
        }
        mostWords = std::max(mostWords, name.spaces + 1);
        if (name.spaces == 0 && name.isAscii)
            continue;
        for (const QStringView form : {text, QStringView(normalised)}) {
            const qsizetype formSpace = form.indexOf(QLatin1Char(' '));
            if (formSpace <= 0)
                continue;
            const QStringView word = form.left(formSpace);
            addRef(firstWords, firstWordLists, word, 0, name.unit);
            const uint bit = hashOf(word) % 4096;
            tables->firstWordBits[bit / 64] |= quint64(1) << (bit % 64);
        }
    }
    byText.forEach([&](QStringView key, int at) {
        QVarLengthArray<int, 2> &exact = byTextLists[size_t(at)].lists[0];
        QVarLengthArray<int, 2> &normalisedUnits = byTextLists[size_t(at)].lists[1];
        if (exact.size() > 1) {
            const int *const unit = resolved.find(key);
            const int position = unit ? exact.indexOf(*unit) : -1;
            if (position > 0)
                std::rotate(exact.begin(), exact.begin() + position, exact.begin() + position + 1);
        }
        if (!exact.isEmpty() && !normalisedUnits.isEmpty()) {
            QVarLengthArray<int, 2> units = exact;
            for (const int unit : qAsConst(normalisedUnits)) {
                if (!units.contains(unit))
                    units.append(unit);
            }
            normalisedUnits = units;
        }
    });
    tables->units.reserve(all.size() * 6);
    tables->categoryIds.reserve(all.size() * 6);
    finishRefs(byText, byTextLists, all, tables->byText, &tables->units, &tables->categoryIds);
    finishRefs(firstWords, firstWordLists, all, tables->firstWords, nullptr, nullptr);

    const GeneratedNames::Tables &generated = GeneratedNames::tables;
    GeneratedNames::Tables &view = tables->view;
    const auto viewOf = [](const NameTable<NameEntry> &table) {
        return table.size() == 0 ? ConstantNameTable<NameEntry>()
                                 : ConstantNameTable<NameEntry>(
                                     table.slotTable().constData(), table.slotTable().size(),
                                     reinterpret_cast<const char16_t *>(table.keys().utf16()));
    };
    view.byText = viewOf(tables->byText);
    view.units = tables->units.data();
    view.categoryIds = tables->categoryIds.data();
    view.unitCount = int(tables->units.size());
    view.firstWords = viewOf(tables->firstWords);
    view.firstWordBits = tables->firstWordBits;
    view.asciiStarts = tables->asciiStarts;
    view.otherStarts = reinterpret_cast<const char16_t *>(tables->otherStarts.utf16());
    view.otherStartCount = tables->otherStarts.size();
    view.mostWords = mostWords;
    view.unitsById = generated.unitsById;
    view.unitByIdCount = generated.unitByIdCount;
    return tables;
}

NameIndex::ExactTables NameIndex::sourceTextTables()
{
    const TranslatableText::SourceTextScope sourceTexts;
    std::vector<UnitNameTexts> records;
    unitNameRecorder = &records;
    const ConverterPrivate converter(ConverterPrivate::Names::Eager);
    unitNameRecorder = nullptr;
    const NameIndex index(converter);
    ExactTables tables = index.exactTables();
    tables.sorted = index.builtSortedTables();
    // A category's texts serve only where each of its units, in registration order, came
    // from texts of the library's domain.
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = converter.categoryFor(id);
        if (!category)
            continue;
        const QList<Unit> &units = UnitCategoryPrivate::get(*category)->m_units;
        std::vector<ExactTables::Texts> rows;
        for (int i = 0; i < units.size(); ++i) {
            const UnitId unitId = UnitPrivate::get(units.at(i))->m_id;
            const auto found = std::find_if(
                records.rbegin(), records.rend(), [id, unitId](const UnitNameTexts &record) {
                    return record.categoryId == id && record.id == unitId;
                });
            if (found == records.rend() || qstrcmp(found->symbol.domainName(), domain) != 0
                || qstrcmp(found->synonyms.domainName(), domain) != 0
                || found->symbol.toString() != units.at(i).symbol()
                || found->synonyms.toString() != UnitPrivate::get(units.at(i))->m_matchString)
                break;
            rows.push_back({{qint16(id), qint16(i), int(unitId)}, found->symbol, found->synonyms});
        }
        if (int(rows.size()) != units.size())
            continue;
        tables.texts.insert(tables.texts.end(), rows.begin(), rows.end());
        tables.textCategories |= quint32(1) << id;
    }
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
        const int tier = name.unit.categoryId() == name.categoryId
                && std::find(common.cbegin(), common.cend(), int(UnitPrivate::get(name.unit)->m_id))
                    != common.cend()
            ? 0
            : 1;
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

} // namespace

NameIndex::Hit NameIndex::find(QStringView text, MatchKind last) const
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
    if (found(MatchKind::Exact, m_byText.units(byText, 0)) || last < MatchKind::Normalised)
        return hit;
    // ASCII is its own normal form, and the common case: no copy is made for it.
    const bool isAsciiText = isAscii(text);
    if (!isAsciiText) {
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
    if (found(MatchKind::Normalised, m_byText.units(byText, 1)) || last < MatchKind::CaseFolded)
        return hit;
    QVarLengthArray<QChar, 64> buffer;
    QString caseFolded;
    const UnitsByName &folded = foldedKeys().byFolded;
    const UnitsByName::Slot *const byFolded
        = folded.find(foldedKey(text, isAsciiText, buffer, caseFolded));
    if (found(MatchKind::CaseFolded, folded.units(byFolded, 0)) || last < MatchKind::SpacesRemoved)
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

QStringList NameIndex::suggestions(const ConverterPrivate &converter, const QString &text,
                                   int count)
{
    return readsGeneratedSorted(converter) ? suggestionsIn(GeneratedNames::sortedNames, text, count)
                                           : converter.nameIndex().suggestions(text, count);
}

QStringList NameIndex::completions(const ConverterPrivate &converter, const QString &prefix,
                                   int count)
{
    return readsGeneratedSorted(converter)
        ? completionsIn(GeneratedNames::sortedNames, prefix, count)
        : converter.nameIndex().completions(prefix, count);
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
