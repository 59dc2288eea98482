#include "nameindex_p.h"

#include "converter_p.h"
#include "unitcategory.h"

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
    return SynonymIndex::hashOf(text.data(), text.size());
}

} // namespace

void UnitsByName::build(const QHash<QString, Lists> &map)
{
    size_t tableSize = 16;
    while (tableSize < 2 * size_t(map.size()))
        tableSize *= 2;
    m_slots.assign(tableSize, Slot());
    m_mask = uint(tableSize - 1);
    m_keys.clear();
    m_units.clear();
    m_categoryIds.clear();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const uint hash = hashOf(it.key());
        uint i = hash & m_mask;
        while (m_slots[i].keyOffset >= 0)
            i = (i + 1) & m_mask;
        Slot &slot = m_slots[i];
        slot.hash = hash;
        slot.keyOffset = int(m_keys.size());
        slot.keyLength = it.key().size();
        for (const QChar c : it.key())
            m_keys.push_back(char16_t(c.unicode()));
        for (int list = 0; list < 2; ++list) {
            const UnitList &units = it.value()[size_t(list)];
            slot.first[list] = int(m_units.size());
            slot.count[list] = units.size();
            for (const Unit &unit : units) {
                const int id = unit.categoryId();
                if (id >= 0 && id < 64)
                    slot.categories[list] |= quint64(1) << id;
                m_units.append(unit);
                m_categoryIds.push_back(id);
            }
        }
    }
}

const UnitsByName::Slot *UnitsByName::find(QStringView name) const
{
    if (m_slots.empty())
        return nullptr;
    const uint hash = hashOf(name);
    const auto *const characters = reinterpret_cast<const char16_t *>(name.utf16());
    const auto length = name.size();
    for (uint i = hash & m_mask;; i = (i + 1) & m_mask) {
        const Slot &slot = m_slots[i];
        if (slot.keyOffset < 0)
            return nullptr;
        if (slot.hash != hash || slot.keyLength != length)
            continue;
        const char16_t *key = m_keys.data() + slot.keyOffset;
        qsizetype at = 0;
        while (at < length && key[at] == characters[at])
            ++at;
        if (at == length)
            return &slot;
    }
}

namespace {

void add(QHash<QString, UnitsByName::Lists> &map, const QString &key, int list, const Unit &unit)
{
    UnitsByName::UnitList &units = map[key][size_t(list)];
    if (!units.contains(unit))
        units.append(unit);
}

} // namespace

NameIndex::NameIndex(const ConverterPrivate &converter)
    : m_categories(converter.m_categories)
{
    struct Entry
    {
        QString name;
        QString caseFolded;
        int tier;
        int categoryId;
        bool isAscii;
    };
    QHash<QString, int> entryByName;
    std::vector<Entry> entries;
    // List 0 by the name as listed, list 1 by the normal form of names that differ from it.
    QHash<QString, UnitsByName::Lists> byText;
    // List 0 by the case-folded name, list 1 by that without spaces.
    QHash<QString, UnitsByName::Lists> byFolded;
    QHash<QString, UnitsByName::Lists> firstWords;

    for (const UnitCategory &category : qAsConst(m_categories)) {
        if (category.isNull())
            continue;
        const QList<Unit> common = category.mostCommonUnits();
        QVector<QPair<QString, Unit>> names;
        const QStringList synonyms = category.allUnits();
        for (const QString &synonym : synonyms)
            names.append(qMakePair(synonym, category.unit(synonym)));
        // The symbols that the converter knows beside the category's synonyms.
        const QList<Unit> units = category.units();
        for (const Unit &unit : units) {
            const auto unlisted
                = converter.m_unitsBySymbol.constFind(qMakePair(int(category.id()), unit.symbol()));
            if (unlisted != converter.m_unitsBySymbol.constEnd() && *unlisted == unit)
                names.append(qMakePair(unit.symbol(), unit));
        }
        for (const auto &name : qAsConst(names)) {
            if (name.first.isEmpty() || name.second.isNull())
                continue;
            // Only the keys a step can find that an earlier step has not already looked up:
            // ASCII is its own normal form, and a name without spaces loses none.
            const bool isAsciiName = isAscii(name.first);
            const QString caseFolded = folded(name.first);
            add(byText, name.first, 0, name.second);
            if (!isAsciiName) {
                const QString normalised = name.first.normalized(QString::NormalizationForm_KC);
                if (normalised != name.first)
                    add(byText, normalised, 1, name.second);
            }
            add(byFolded, caseFolded, 0, name.second);
            const int space = caseFolded.indexOf(QLatin1Char(' '));
            if (space > 0) {
                add(byFolded, withoutSpaces(caseFolded), 1, name.second);
                add(firstWords, caseFolded.left(space), 1, name.second);
                for (const QString &form :
                     {name.first, name.first.normalized(QString::NormalizationForm_KC)}) {
                    const int formSpace = form.indexOf(QLatin1Char(' '));
                    if (formSpace <= 0)
                        continue;
                    add(firstWords, form.left(formSpace), 0, name.second);
                    const uint bit = hashOf(QStringView(form).left(formSpace)) % 4096;
                    m_firstWordBits[bit / 64] |= quint64(1) << (bit % 64);
                }
            }
            m_mostWords = std::max(m_mostWords, int(name.first.count(QLatin1Char(' '))) + 1);
            for (const QChar c : {name.first.at(0), caseFolded.at(0)}) {
                if (c.unicode() < 128)
                    m_asciiStarts[c.unicode() / 64] |= quint64(1) << (c.unicode() % 64);
                else if (!m_otherStarts.contains(c))
                    m_otherStarts.append(c);
            }
            const int tier = common.contains(name.second) ? 0 : 1;
            const auto known = entryByName.constFind(name.first);
            if (known == entryByName.constEnd()) {
                entryByName.insert(name.first, int(entries.size()));
                entries.push_back({name.first, caseFolded, tier, int(category.id()), isAsciiName});
            } else {
                Entry &entry = entries[size_t(known.value())];
                entry.tier = std::min(entry.tier, tier);
            }
        }
    }
    for (auto it = byText.begin(); it != byText.end(); ++it) {
        UnitsByName::UnitList &listed = it.value()[0];
        UnitsByName::UnitList &normalised = it.value()[1];
        // An exact name resolves as the converter resolves it.
        const Unit *resolved = converter.m_unitsByName.find(it.key());
        const int at = resolved ? listed.indexOf(*resolved) : -1;
        if (at > 0)
            std::rotate(listed.begin(), listed.begin() + at, listed.begin() + at + 1);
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
    }
    m_byText.build(byText);
    m_byFolded.build(byFolded);
    m_firstWords.build(firstWords);

    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        if (a.name.size() != b.name.size())
            return a.name.size() < b.name.size();
        if (a.categoryId != b.categoryId)
            return a.categoryId < b.categoryId;
        // ASCII names fold to lower case: their folded forms compare as the names would
        // ignoring case, and much faster.
        const int order = a.isAscii && b.isAscii ? a.caseFolded.compare(b.caseFolded)
                                                 : a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    m_names.reserve(entries.size());
    for (const Entry &entry : entries) {
        const QString &caseFolded = entry.caseFolded;
        Name name;
        name.text = entry.name;
        name.offset = int(m_foldedChars.size());
        name.length = caseFolded.size();
        for (const QChar c : caseFolded)
            m_foldedChars.push_back(char16_t(c.unicode()));
        name.characters = characterBits(m_foldedChars.data() + name.offset, name.length);
        const int index = int(m_names.size());
        m_names.push_back(name);
        m_namesByPrefix[caseFolded.left(1)].push_back(index);
        if (caseFolded.size() >= 2)
            m_namesByPrefix[caseFolded.left(2)].push_back(index);
    }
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
    const UnitsByName::Slot *const byFolded
        = m_byFolded.find(foldedKey(text, isAsciiText, buffer, caseFolded));
    if (found(MatchKind::CaseFolded, m_byFolded.units(byFolded, 0))
        || last < MatchKind::SpacesRemoved)
        return hit;
    // The spaces the name has and the text lacks: "l/100km", not "K W" for kW.
    found(MatchKind::SpacesRemoved, m_byFolded.units(byFolded, 1));
    return hit;
}

bool NameIndex::startsLongName(QStringView word, MatchKind last) const
{
    // Exact and normalised names start with the word as typed, where it is ASCII.
    const bool isAsciiWord = isAscii(word);
    if (last <= MatchKind::Normalised && isAsciiWord) {
        const uint bit = hashOf(word) % 4096;
        return (m_firstWordBits[bit / 64] >> (bit % 64) & 1)
            && m_firstWords.units(m_firstWords.find(word), 0).count > 0;
    }
    QVarLengthArray<QChar, 64> buffer;
    QString caseFolded;
    return m_firstWords
               .units(m_firstWords.find(foldedKey(word, isAsciiWord, buffer, caseFolded)), 1)
               .count
        > 0;
}

QStringList NameIndex::suggestions(const QString &text, int count) const
{
    QStringList result;
    if (count <= 0 || text.isEmpty())
        return result;
    const QString caseFolded = folded(text);
    const auto *chars = reinterpret_cast<const char16_t *>(caseFolded.utf16());
    const int length = caseFolded.size();
    const quint64 bits = characterBits(chars, length);
    int limit = editLimit(length);
    std::vector<int> rows;
    std::vector<int> best;
    int bestDistance = limit + 1;
    for (int i = 0; i < int(m_names.size()); ++i) {
        const Name &name = m_names[size_t(i)];
        // Each edit removes at most one of the text's characters.
        if (std::abs(name.length - length) > limit
            || int(qPopulationCount(bits & ~name.characters)) > limit)
            continue;
        const int d
            = distance(chars, length, m_foldedChars.data() + name.offset, name.length, limit, rows);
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
            const QString &name = m_names[size_t(best[k])].text;
            const QString spelled
                = isAscii(name) ? name : name.normalized(QString::NormalizationForm_KC);
            const int n = spelled.size();
            const int d = distance(typedChars, typed.size(),
                                   reinterpret_cast<const char16_t *>(spelled.utf16()), n,
                                   typed.size() + n, rows);
            byTypedDistance.emplace_back(d, int(k));
        }
        std::sort(byTypedDistance.begin(), byTypedDistance.end());
    } else if (!best.empty()) {
        byTypedDistance.emplace_back(0, 0);
    }
    // A name's units are those its exact lookup finds, in every category.
    std::vector<bool> isKept(best.size(), false);
    QVarLengthArray<const Unit *, 16> named;
    for (const auto &candidate : byTypedDistance) {
        const QString &name = m_names[size_t(best[size_t(candidate.second)])].text;
        const UnitsByName::Units units = m_byText.units(m_byText.find(name), 0);
        const auto isNamed = [&named](const Unit &unit) {
            return std::any_of(named.cbegin(), named.cend(),
                               [&unit](const Unit *other) { return *other == unit; });
        };
        if (std::any_of(units.first, units.first + units.count, isNamed))
            continue;
        isKept[size_t(candidate.second)] = true;
        for (int i = 0; i < units.count; ++i)
            named.append(units.first + i);
    }
    for (size_t k = 0; k < best.size() && result.size() < count; ++k) {
        if (isKept[k])
            result.append(m_names[size_t(best[k])].text);
    }
    return result;
}

QStringList NameIndex::completions(const QString &prefix, int count) const
{
    QStringList result;
    if (count == 0)
        return result;
    const auto wanted = [count, &result] { return count < 0 || result.size() < count; };
    const QString caseFolded = folded(prefix);
    if (caseFolded.isEmpty()) {
        for (size_t i = 0; i < m_names.size() && wanted(); ++i)
            result.append(m_names[i].text);
        return result;
    }
    const auto names = m_namesByPrefix.constFind(caseFolded.left(2));
    if (names == m_namesByPrefix.constEnd())
        return result;
    const auto *chars = reinterpret_cast<const char16_t *>(caseFolded.utf16());
    const int length = caseFolded.size();
    // The index holds the first two characters; the rest are compared.
    const int known = std::min(length, 2);
    for (const int i : names.value()) {
        if (!wanted())
            break;
        const Name &name = m_names[size_t(i)];
        if (name.length >= length
            && std::equal(chars + known, chars + length,
                          m_foldedChars.data() + name.offset + known))
            result.append(name.text);
    }
    return result;
}

bool NameIndex::canStartName(QChar c) const
{
    if (c.unicode() < 128)
        return m_asciiStarts[c.unicode() / 64] >> (c.unicode() % 64) & 1;
    return m_otherStarts.contains(c);
}

const std::shared_ptr<const NameIndex> &ConverterPrivate::sharedNameIndex() const
{
    // Once built, the index is reached without std::call_once, which costs a call and
    // thread-local writes every time.
    if (m_nameIndexBuilt.load(std::memory_order_acquire))
        return m_nameIndex;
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

UnitMatch Converter::match(const QString &text) const
{
    const NameIndex::Hit hit = d.constData()->nameIndex().find(text);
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
    const NameIndex::Hit hit = d.constData()->nameIndex().find(text);
    return QList<Unit>(hit.begin(), hit.end());
}

QStringList Converter::suggestions(const QString &text, int count) const
{
    return d.constData()->nameIndex().suggestions(text, count);
}

QStringList Converter::completions(const QString &prefix, int count) const
{
    return d.constData()->nameIndex().completions(prefix, count);
}

} // namespace Quantaro
