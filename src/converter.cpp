/*
 * Answers unit and category lookups by name or id and converts values between units, building
 * categories on demand where the generated name tables allow it. A public call goes through the
 * shared ConverterPrivate to ConverterCategories, which keeps one slot per category id and fills
 * it once, from whichever thread asks first. Names come from the generated tables, from translated
 * tables made on first use, or from hash tables filled in the ConverterPrivate constructor; looser
 * matching needs a name index, also made on first use. Pointers handed between these layers point
 * into the slots and tables, so they live no longer than the converter data.
 */
#include "converter.h"
#include "converter_p.h"

#include "unit_p.h"
#include "unitcategory_p.h"
#include "value_p.h"

#include "aliases_p.h"
#include "catalogue_p.h"
#include "generatednames_p.h"
#include "nameindex_p.h"
#include "translatabletext_p.h"
#include "unitbuilder_p.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace Quantaro {

namespace {

using GeneratedNames::tables;

// NFKC leaves ASCII text unchanged, so callers use this to skip the normalising step and its
// allocation. Empty text counts as ASCII.
bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

// Owns the translated tables. m_names points at the view inside, so once published the holder must
// stay in place for as long as the categories do.
struct TranslatedTablesHolder
{
    std::unique_ptr<NameIndex::TranslatedTables> tables;
};

// In Generated mode the unit list gets its full size here and is never resized, so threads can
// later fill different elements without a lock. In the other modes the list stays empty and
// m_names null until translatedNames() runs.
ConverterCategories::ConverterCategories(Mode mode)
    : m_mode(mode)
    , m_units(mode == Mode::Generated ? size_t(tables.unitCount) : 0)
    , m_names(mode == Mode::Generated ? &tables : nullptr)
{ }

// Defined after TranslatedTablesHolder, so that type is complete where the member owning it is
// destroyed.
ConverterCategories::~ConverterCategories() = default;

// Must not be called in Generated mode, where m_names is set from the start and m_translated stays
// null. The acquire load pairs with the release store at the end of the build, so a thread that
// skips call_once still sees complete tables. The tables are made before m_fillMutex is taken,
// because category() may enter build(), which locks the same mutex; holding it earlier would
// deadlock.
const GeneratedNames::Tables &ConverterCategories::translatedNames() const
{
    if (!m_names.load(std::memory_order_acquire)) {
        std::call_once(m_translatedOnce, [this] {
            std::unique_ptr<NameIndex::TranslatedTables> translated
                = NameIndex::translatedTables([this](int id) { return category(id); });
            // Categories built before the tables get their units filled here, those built
            // after in build(): the mutex orders the two.
            const std::lock_guard<std::mutex> lock(m_fillMutex);
            // Built whole rather than resized: resize() instantiates out of line, and a
            // template of an exported type would be exported with it.
            m_units = std::vector<Unit>(size_t(translated->view.unitCount));
            // Set under the mutex, as build() takes a non-null m_translated as the sign that it
            // has to fill its category's units itself.
            m_translated.reset(new TranslatedTablesHolder {std::move(translated)});
            for (int id = 0; id < Catalogue::idCount; ++id)
                fillUnits(m_translated->tables->view, id);
            // Comes last: from this store on, other threads read the tables and units without a
            // lock.
            m_names.store(&m_translated->tables->view, std::memory_order_release);
        });
    }
    return m_translated->tables->view;
}

// Copies the units of one category to their places in m_units, which runs parallel to names.units.
// It reads the slot directly, since category() would enter the once flag that build() is already
// running under. A category not yet built, or null, is passed over. In Translated mode the caller
// holds m_fillMutex.
void ConverterCategories::fillUnits(const GeneratedNames::Tables &names, int id) const
{
    const UnitCategoryPrivate *const data = UnitCategoryPrivate::get(m_slots[id].category);
    if (!data)
        return;
    // Each thread fills the units of its own category: no two write one element.
    for (int i = 0; i < names.unitCount; ++i) {
        if (names.categoryIds[i] != id)
            continue;
        // i is the unit's place among all units, ref.index its place within its own category.
        const GeneratedNames::UnitRef &ref = names.units[i];
        if (ref.index >= 0 && ref.index < data->m_units.size())
            m_units[size_t(i)] = data->m_units.at(ref.index);
        Q_ASSERT(UnitPrivate::get(m_units[size_t(i)])->m_id == ref.unitId);
    }
}

// Fills one slot, and runs only under that slot's once flag. The steps have an order: the factory,
// then the symbols the category's index lacks, then the category itself, which has to be in the
// slot before fillUnits() reads it.
void ConverterCategories::build(int id) const
{
    Slot &slot = m_slots[id];
    const Catalogue::Entry &entry = Catalogue::entries[id];
    UnitCategory category;
    {
        // The optional makes the scope conditional while still ending it with this block, so it
        // covers the factory call and nothing after. In Generated mode the units must carry the
        // source texts, which the generated names were made from.
        std::optional<TranslatableText::SourceTextScope> sourceTexts;
        if (m_mode == Mode::Generated)
            sourceTexts.emplace();
        category = entry.makeCategory();
    }
    Q_ASSERT_X(category.id() == entry.id, entry.name, "the factory built another category");
    // Where assertions are compiled out, a category with the wrong id is treated like a null one:
    // the slot stays null and category() returns nullptr for it.
    const UnitCategoryPrivate *const data
        = category.id() == entry.id ? UnitCategoryPrivate::get(category) : nullptr;
    if (!data)
        return;
    // Gathers the symbols that the category's own index does not find, so that otherTarget() can
    // still accept them as conversion targets.
    for (const Unit &unit : data->m_units) {
        const QString symbol = unit.symbol();
        if (!symbol.isEmpty() && !data->m_unitIndex.find(symbol))
            slot.unlisted.insert(symbol, unit);
    }
    if (m_mode == Mode::Translated) {
        // The category is stored under the lock because translatedNames() may be walking the
        // slots. If that walk comes first, m_translated is set and the units are filled here; if
        // this comes first, the walk finds the category and fills them.
        const std::lock_guard<std::mutex> lock(m_fillMutex);
        slot.category = std::move(category);
        if (m_translated)
            fillUnits(m_translated->tables->view, id);
        return;
    }
    slot.category = std::move(category);
    if (m_mode == Mode::Generated)
        fillUnits(tables, id);
}

// The bit is set after build() returns, with release order, so whoever sees it also sees the
// finished slot. It is set for a null category too, meaning only that the build has run. Category
// 3 sets the value 8; ids have to stay below 64. If the factory throws, call_once leaves the flag
// open and the next call tries again.
void ConverterCategories::buildOnce(int id) const
{
    std::call_once(m_slots[id].once, [this, id] {
        build(id);
        m_built.fetch_or(quint64(1) << id, std::memory_order_release);
    });
}

// Builds the category if needed. The pointer leads into the slot and stays valid as long as this
// object; an id out of range, or a category that came out null, gives nullptr.
const UnitCategory *ConverterCategories::category(int id) const
{
    if (id < 0 || id >= Catalogue::idCount)
        return nullptr;
    const Slot &slot = builtSlot(id);
    return slot.category.isNull() ? nullptr : &slot.category;
}

// Asks without building. The range check has to come first, as shifting by a negative count or by
// 64 and more is undefined.
bool ConverterCategories::isBuilt(int id) const
{
    return id >= 0 && id < Catalogue::idCount
        && (m_built.load(std::memory_order_acquire) >> id & 1);
}

const Unit *ConverterCategories::unlistedSymbol(int id, QStringView symbol) const
{
    if (id < 0 || id >= Catalogue::idCount)
        return nullptr;
    return builtSlot(id).unlisted.find(symbol);
}

// Units by id are the same in every language: no translated table is needed.
const Unit *ConverterCategories::unitById(int unitId) const
{
    const GeneratedNames::UnitRef *const begin = tables.unitsById;
    const GeneratedNames::UnitRef *const end = begin + tables.unitByIdCount;
    // The binary search needs unitsById sorted by unit id. It stops at the first id not below the
    // wanted one, so equality is checked afterwards. Only the category owning the unit is then
    // built.
    const GeneratedNames::UnitRef *const found
        = std::lower_bound(begin, end, unitId, [](const GeneratedNames::UnitRef &ref, int id) {
              return ref.unitId < id;
          });
    if (found == end || found->unitId != unitId)
        return nullptr;
    const UnitCategory *const category = this->category(found->categoryId);
    if (!category)
        return nullptr;
    const QList<Unit> &units = UnitCategoryPrivate::get(*category)->m_units;
    return found->index < units.size() ? &units.at(found->index) : nullptr;
}

// Takes the set bits from the lowest up: for binary 1010 it builds category 1, clears that bit to
// leave 1000, builds category 3, and ends at 0.
void ConverterCategories::buildEach(quint64 categories) const
{
    for (; categories != 0; categories &= categories - 1)
        ensureBuilt(qCountTrailingZeroBits(categories));
}

// The exact and normalised steps of NameIndex::find(), on the generated tables.
NameLookup::Hit ConverterCategories::find(QStringView text, MatchKind last) const
{
    if (text.isEmpty())
        return Hit();
    const GeneratedNames::Tables &tables = names();
    const auto *const byText = tables.byText.findSlot(text);
    if (byText) {
        // List 0 of a slot holds the names spelled exactly so, list 1 those whose normalised form
        // is this text. A slot may have only the second, so an empty exact hit goes on to the
        // normalised step unless the caller stops at exact.
        const Hit exact = hitOf(tables, MatchKind::Exact, byText->value, 0);
        if (!exact.isEmpty() || last < MatchKind::Normalised)
            return exact;
    } else if (last < MatchKind::Normalised) {
        return Hit();
    }
    if (!isAscii(text)) {
        // Typing "m²" gives "m2" here, which is looked up first among the normalised forms and
        // then among the exact names.
        const QString normalised = text.toString().normalized(QString::NormalizationForm_KC);
        if (normalised != text) {
            if (const auto *const byNormalForm = tables.byText.findSlot(normalised)) {
                Hit hit = hitOf(tables, MatchKind::Normalised, byNormalForm->value, 1);
                if (hit.isEmpty())
                    hit = hitOf(tables, MatchKind::Normalised, byNormalForm->value, 0);
                if (!hit.isEmpty())
                    return hit;
            }
        }
    }
    // Covers the opposite direction: the text is already in normal form, such as "m2", and the
    // listed name is the one that differs, such as "m²".
    return byText ? hitOf(tables, MatchKind::Normalised, byText->value, 1) : Hit();
}

// ASCII characters are answered from a bitmap of two 64-bit words: "k" is 107, so word 1, bit 43.
// Others are searched for in a list.
bool ConverterCategories::canStartName(QChar c) const
{
    const GeneratedNames::Tables &tables = names();
    const ushort u = c.unicode();
    if (u < 128)
        return tables.asciiStarts[u / 64] >> (u % 64) & 1;
    return QStringView(tables.otherStarts, tables.otherStartCount).contains(c);
}

int ConverterCategories::mostWords() const
{
    return names().mostWords;
}

bool ConverterCategories::startsLongName(QStringView word, MatchKind last) const
{
    Q_UNUSED(last);
    const GeneratedNames::Tables &tables = names();
    const auto isFirstWord = [&tables](QStringView text) {
        // A bitmap of 4096 bits spares most table lookups. A hash of 5000 becomes bit 904, which
        // is word 14, bit 8. A clear bit proves the word absent; a set one may belong to another
        // word with the same remainder, so the table decides.
        const uint bit = NameTable<NameEntry>::hashOf(text) % 4096;
        if (!(tables.firstWordBits[bit / 64] >> (bit % 64) & 1))
            return false;
        const auto *const slot = tables.firstWords.findSlot(text);
        return slot && slot->value.count[0] > 0;
    };
    if (isFirstWord(word))
        return true;
    if (isAscii(word))
        return false;
    const QString normalised = word.toString().normalized(QString::NormalizationForm_KC);
    // Normalising can split a word: a no-break space becomes a plain one, so "square" and "foot"
    // joined by it turn into two words and only "square" is tested. With a space at the very
    // start, the whole text is tested.
    const int space = normalised.indexOf(QLatin1Char(' '));
    return isFirstWord(space > 0 ? QStringView(normalised).left(space) : normalised);
}

// Eager applies on request or when there are no generated names; otherwise a loaded translation
// catalogue selects Translated, and its absence Generated. When isGenerated() holds, nothing more
// is done and categories are built as calls need them. Otherwise every category is built here and
// the two lookup tables are filled, in the order synonyms, symbols, aliases, which decides who
// gets a name claimed twice.
ConverterPrivate::ConverterPrivate(Names names)
    : m_categories(std::make_shared<const ConverterCategories>(
        names == Names::Eager || tables.byText.isEmpty() ? ConverterCategories::Mode::Eager
            : TranslatableText::hasCatalogue()           ? ConverterCategories::Mode::Translated
                                                         : ConverterCategories::Mode::Generated))
    , m_categoriesKeeper(m_categories)
{
    if (m_categories->isGenerated())
        return;
    const ConverterCategories &categories = *m_categories;
    // Counted beforehand so that adding the synonyms does not make the table grow step by step.
    int synonymCount = 0;
    for (int id = 0; id < Catalogue::idCount; ++id) {
        if (const UnitCategory *category = categories.category(id))
            synonymCount += UnitCategoryPrivate::get(*category)->m_unitMap.size();
    }
    m_unitsByName.reserve(synonymCount);
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = categories.category(id);
        if (!category)
            continue;
        const UnitCategoryPrivate *data = UnitCategoryPrivate::get(*category);
        for (auto it = data->m_unitMap.constBegin(); it != data->m_unitMap.constEnd(); ++it) {
            // The first claim wins, and categories come in id order, so a name listed by
            // categories 2 and 5 goes to category 2.
            if (!m_unitsByName.find(it.key()))
                m_unitsByName.insert(it.key(), it.value());
        }
        for (auto it = data->m_idMap.constBegin(); it != data->m_idMap.constEnd(); ++it)
            m_unitsById.insert(it.key(), it.value());
    }
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = categories.category(id);
        if (!category)
            continue;
        const UnitCategoryPrivate *data = UnitCategoryPrivate::get(*category);
        for (const Unit &unit : data->m_units) {
            const QString symbol = unit.symbol();
            if (symbol.isEmpty())
                continue;
            // A symbol that its own category lists may displace an earlier claim, but only if the
            // unit now holding the name has a different symbol. If category 2 took the name as a
            // mere synonym and it is the symbol of a unit in category 5, the latter gets it. A
            // symbol its category does not list only takes a free name.
            if (const Unit *listed = data->m_unitIndex.find(symbol)) {
                if (*listed == unit && m_unitsByName.find(symbol)->symbol() != symbol)
                    m_unitsByName.insert(symbol, unit);
                continue;
            }
            if (!m_unitsByName.find(symbol))
                m_unitsByName.insert(symbol, unit);
        }
    }
    // An alias never takes a name from a category's unit (aliases_p.h).
    for (int i = 0; i < Aliases::count; ++i) {
        const QStringView name(Aliases::table[i].name);
        const auto unit = m_unitsById.constFind(int(Aliases::table[i].unit));
        if (unit != m_unitsById.constEnd() && !m_unitsByName.find(name))
            m_unitsByName.insert(name, *unit);
    }
}

const Unit *ConverterPrivate::unitByOtherName(QStringView name) const
{
    return m_categories->isGenerated() ? m_categories->unitByName(name) : m_unitsByName.find(name);
}

// For names that the index of the source unit's category did not find. An unlisted symbol goes
// before an alias, and both are sought within that category alone, so the result can be converted
// to.
const Unit *ConverterPrivate::otherTarget(const UnitPrivate &from, QStringView name) const
{
    const int categoryId = from.m_categoryId;
    const Unit *const symbol = m_categories->unlistedSymbol(categoryId, name);
    return symbol ? symbol : aliasIn(categoryId, name);
}

// The names' exact lists hold the aliases, after the units whose categories list the name.
const Unit *ConverterPrivate::aliasIn(int categoryId, QStringView name) const
{
    const NameHit hit = hasGeneratedNames() ? m_categories->find(name, MatchKind::Exact)
                                            : nameIndex().find(name, MatchKind::Exact);
    // One name can belong to units of several categories; categoryIds runs parallel to the units,
    // and the first unit in the wanted category is taken. Only the exact step is asked, so a
    // target spelled in another case is not accepted here.
    for (int i = 0; i < hit.count; ++i) {
        if (hit.categoryIds[i] == categoryId)
            return hit.first + i;
    }
    return nullptr;
}

const Unit *ConverterPrivate::unitById(int unitId) const
{
    if (m_categories->isGenerated())
        return m_categories->unitById(unitId);
    const auto found = m_unitsById.constFind(unitId);
    return found == m_unitsById.constEnd() ? nullptr : &*found;
}

const Converter &ConverterPrivate::processConverter()
{
    // Never destroyed: a static object's destructor, a detached thread or a plugin being
    // unloaded may still convert while the process exits, after function-local statics are
    // gone. The memory stays reachable until the process ends.
    static const Converter *const converter = new Converter;
    return *converter;
}

// The sorted names are in the source language, so a translated converter cannot use them and goes
// through its index, as does one whose sorted list is empty.
bool ConverterPrivate::readsGeneratedSorted() const
{
    return m_categories->mode() == ConverterCategories::Mode::Generated
        && GeneratedNames::sortedNames.count > 0;
}

// Makes the name tables from an eager converter whose units carry the source texts. The scope is
// opened before the converter is made, because the texts are read while the categories are built.
NameIndex::ExactTables ConverterPrivate::sourceTextTables()
{
    const TranslatableText::SourceTextScope sourceTexts;
    std::vector<UnitNameTexts> records;
    // The recorder points at a local vector, so it is set just for the construction that fills the
    // records and cleared before anything else runs.
    unitNameRecorder = &records;
    const ConverterPrivate converter(ConverterPrivate::Names::Eager);
    unitNameRecorder = nullptr;
    const NameIndex index(converter);
    NameIndex::ExactTables tables = index.exactTables();
    tables.sorted = index.builtSortedTables();
    // A category's texts serve only where each of its units, in registration order, came
    // from texts of the library's domain.
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = converter.categoryFor(id);
        if (!category)
            continue;
        const QList<Unit> &units = UnitCategoryPrivate::get(*category)->m_units;
        std::vector<NameIndex::ExactTables::Texts> rows;
        for (int i = 0; i < units.size(); ++i) {
            const UnitId unitId = UnitPrivate::get(units.at(i))->m_id;
            // Searched from the back, so if a unit was recorded more than once its latest record
            // counts.
            const auto found = std::find_if(
                records.rbegin(), records.rend(), [id, unitId](const UnitNameTexts &record) {
                    return record.categoryId == id && record.id == unitId;
                });
            // A unit fails if it has no record, if a text comes from another domain, or if the
            // recorded texts do not give the symbol and synonyms the unit has now. The first
            // failure ends the walk, leaving fewer rows than units.
            if (found == records.rend() || qstrcmp(found->symbol.domainName(), domain) != 0
                || qstrcmp(found->synonyms.domainName(), domain) != 0
                || found->symbol.toString() != units.at(i).symbol()
                || found->synonyms.toString() != UnitPrivate::get(units.at(i))->m_matchString)
                break;
            rows.push_back({{qint16(id), qint16(i), int(unitId)}, found->symbol, found->synonyms});
        }
        // All or nothing: with 12 units and a failure at the fifth, there are 4 rows and the whole
        // category is left out.
        if (int(rows.size()) != units.size())
            continue;
        tables.texts.insert(tables.texts.end(), rows.begin(), rows.end());
        // One bit for each category whose rows were added, so category 3 adds 8; an id has to be
        // below 32 to fit.
        tables.textCategories |= quint32(1) << id;
    }
    return tables;
}

const std::shared_ptr<const NameIndex> &ConverterPrivate::sharedNameIndex() const
{
    // Once built, the index is reached without std::call_once, which costs a call and
    // thread-local writes every time.
    if (m_nameIndexBuilt.load(std::memory_order_acquire))
        return m_nameIndex;
    // The flag is stored after the pointer, with release order, so the quick path above never sees
    // a half-made index. NameIndex reads this object while it is being made and must not ask for
    // the name index itself, as entering the same once flag again would deadlock.
    std::call_once(m_nameIndexOnce, [this] {
        m_nameIndex = std::make_shared<const NameIndex>(*this);
        m_nameIndexBuilt.store(true, std::memory_order_release);
    });
    return m_nameIndex;
}

const NameIndex &ConverterPrivate::nameIndex() const
{
    return *sharedNameIndex();
}

// Copies of a converter share this data. The calls below read it through constData(), which does
// not detach.
Converter::Converter()
    : d(new ConverterPrivate)
{ }
Converter::Converter(const Converter &other) = default;
Converter::Converter(Converter &&other) noexcept = default;
Converter::~Converter() = default;
Converter &Converter::operator=(const Converter &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Converter &Converter::operator=(Converter &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    const UnitCategory *category = d.constData()->categoryFor(categoryId);
    return category ? *category : UnitCategory();
}

// Compares exactly over all categories before ignoring case, so an exact match in a later category
// beats a looser one in an earlier. The search builds categories as it goes, up to the one that
// matches.
UnitCategory Converter::category(const QString &name) const
{
    const ConverterPrivate *const data = d.constData();
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = data->categoryFor(id);
        if (category && category->name() == name)
            return *category;
    }
    for (int id = 0; id < Catalogue::idCount; ++id) {
        const UnitCategory *const category = data->categoryFor(id);
        if (category && category->name().compare(name, Qt::CaseInsensitive) == 0)
            return *category;
    }
    return UnitCategory();
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    return category(this->unit(unit).categoryId());
}

// Builds whatever categories are still unbuilt and returns them in id order, leaving out null
// ones.
QList<UnitCategory> Converter::categories() const
{
    QList<UnitCategory> result;
    for (int id = 0; id < Catalogue::idCount; ++id) {
        if (const UnitCategory *const category = d.constData()->categoryFor(id))
            result.append(*category);
    }
    return result;
}

Unit Converter::unit(const QString &unit) const
{
    // A view of the characters as they are: a null name is an empty one, found by no lookup.
    const Unit *found = d.constData()->unitByName(QStringView(unit.constData(), unit.size()));
    return found ? *found : Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    const Unit *found = d.constData()->unitById(unitId);
    return found ? *found : Unit();
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    // The record's category id, without a call through the exported accessor.
    const UnitPrivate *const from = UnitPrivate::get(ValuePrivate::unitOf(value));
    // A value without a unit gets InvalidCategory, for which no category is found, so the return
    // below also guarantees that from is not null in the rest of the method.
    const CategoryId categoryId = from ? from->m_categoryId : InvalidCategory;
    const UnitCategory *category = d.constData()->categoryFor(categoryId);
    if (!category)
        return Value();
    if (toUnit.isEmpty())
        return mutableCategory(*category).convert(value, toUnit);
    // One lookup in the category's index; a name it does not know may still be one of its
    // units' symbols.
    UnitCategoryPrivate *const data = UnitCategoryPrivate::get(*category);
    const QStringView name(toUnit.constData(), toUnit.size());
    const Unit *target = data->m_unitIndex.find(name);
    if (!target) {
        target = d.constData()->otherTarget(*from, name);
        if (!target)
            return Value();
    }
    // A category with no conversion of its own converts through the records' multipliers,
    // as UnitCategoryPrivate::convert() does, without the virtual call; the others convert
    // as UnitCategory::convert() has them for a unit they hold.
    if (typeid(*data) == typeid(UnitCategoryPrivate)) {
        const qreal number = ValuePrivate::numberOf(value);
        return Value(UnitPrivate::get(*target)->fromDefaultUnit(from->toDefaultUnit(number)),
                     *target);
    }
    return data->convert(value, *target);
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    const UnitCategory *category
        = d.constData()->categoryFor(ValuePrivate::unitOf(value).categoryId());
    return category ? mutableCategory(*category).convert(value, toUnit) : Value();
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    const Unit &fromUnit = ValuePrivate::unitOf(value);
    // Units of different categories give a null Value, decided by id before the category is
    // fetched.
    if (!fromUnit.isValid() || toUnit.isNull() || toUnit.categoryId() != fromUnit.categoryId())
        return Value();
    const UnitCategory *category = d.constData()->categoryFor(fromUnit.categoryId());
    return category ? mutableCategory(*category).convert(value, toUnit) : Value();
}

namespace {

// The generated names answer the exact and normalised steps without building the index.
NameHit findName(const ConverterPrivate *data, QStringView text)
{
    if (data->hasGeneratedNames()) {
        const NameHit hit = data->m_categories->find(text, MatchKind::Normalised);
        if (!hit.isEmpty())
            return hit;
    }
    // Reached when the quicker steps found nothing, or without generated names. Looser steps such
    // as ignoring case are found only in the index, so the first miss pays for building it.
    return data->nameIndex().find(text);
}

} // namespace

// An exact or normalised hit with several units yields the first of them. If case was ignored or
// spaces were removed, two units give an empty match, while candidates() still returns both.
UnitMatch Converter::match(const QString &text) const
{
    const NameHit hit = findName(d.constData(), text);
    UnitMatch result;
    // Past the exact step, ignoring case must not choose between units.
    if (hit.isEmpty()
        || (hit.count > 1
            && (hit.kind == MatchKind::CaseFolded || hit.kind == MatchKind::SpacesRemoved)))
        return result;
    result.unit = *hit.first;
    result.kind = hit.kind;
    return result;
}

QList<Unit> Converter::candidates(const QString &text) const
{
    const NameHit hit = findName(d.constData(), text);
    return QList<Unit>(hit.begin(), hit.end());
}

QStringList Converter::suggestions(const QString &text, int count) const
{
    const ConverterPrivate *const data = d.constData();
    // The generated sorted names spare building the index just to offer suggestions; completions()
    // chooses in the same way.
    return data->readsGeneratedSorted() ? NameIndex::generatedSuggestions(text, count)
                                        : data->nameIndex().suggestions(text, count);
}

QStringList Converter::completions(const QString &prefix, int count) const
{
    const ConverterPrivate *const data = d.constData();
    return data->readsGeneratedSorted() ? NameIndex::generatedCompletions(prefix, count)
                                        : data->nameIndex().completions(prefix, count);
}

} // namespace Quantaro
