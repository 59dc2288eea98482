#include "nameindex_p.h"

#include "converter_p.h"
#include "unitcategory.h"

#include <algorithm>
#include <cstdlib>

namespace Quantaro {

namespace {

bool isAscii(const QString &text)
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

void NameIndex::add(QHash<QString, QVector<Unit>> &map, const QString &key, const Unit &unit)
{
    QVector<Unit> &units = map[key];
    if (!units.contains(unit))
        units.append(unit);
}

NameIndex::NameIndex(const Converter &converter)
{
    struct Entry
    {
        QString name;
        int tier;
        int categoryId;
    };
    QHash<QString, int> entryByName;
    std::vector<Entry> entries;

    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &category : categories) {
        const QList<Unit> common = category.mostCommonUnits();
        QVector<QPair<QString, Unit>> names;
        const QStringList synonyms = category.allUnits();
        for (const QString &synonym : synonyms)
            names.append(qMakePair(synonym, category.unit(synonym)));
        // The converter finds a symbol that the category lists as no synonym.
        const QList<Unit> units = category.units();
        for (const Unit &unit : units) {
            if (!unit.symbol().isEmpty() && !category.hasUnit(unit.symbol()))
                names.append(qMakePair(unit.symbol(), unit));
        }
        for (const auto &name : qAsConst(names)) {
            if (name.first.isEmpty() || name.second.isNull())
                continue;
            // Only the keys a step can find that an earlier step has not already looked up:
            // ASCII is its own normal form, and a name without spaces loses none.
            const bool isAsciiName = isAscii(name.first);
            const QString caseFolded = folded(name.first);
            add(m_exact, name.first, name.second);
            if (!isAsciiName) {
                const QString normalised = name.first.normalized(QString::NormalizationForm_KC);
                if (normalised != name.first)
                    add(m_normalised, normalised, name.second);
            }
            add(m_folded, caseFolded, name.second);
            if (caseFolded.contains(QLatin1Char(' ')))
                add(m_spaceless, withoutSpaces(caseFolded), name.second);
            m_mostWords = std::max(m_mostWords, int(name.first.count(QLatin1Char(' '))) + 1);
            for (const QChar c : {name.first.at(0), caseFolded.at(0)}) {
                if (!m_starts.contains(c))
                    m_starts.append(c);
            }
            const int tier = common.contains(name.second) ? 0 : 1;
            const auto known = entryByName.constFind(name.first);
            if (known == entryByName.constEnd()) {
                entryByName.insert(name.first, int(entries.size()));
                entries.push_back({name.first, tier, int(category.id())});
            } else {
                Entry &entry = entries[size_t(known.value())];
                entry.tier = std::min(entry.tier, tier);
            }
        }
    }
    // An exact name resolves as the converter resolves it.
    for (auto it = m_exact.begin(); it != m_exact.end(); ++it) {
        const Unit resolved = converter.unit(it.key());
        const int at = it.value().indexOf(resolved);
        if (at > 0)
            it.value().move(at, 0);
    }

    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        if (a.name.size() != b.name.size())
            return a.name.size() < b.name.size();
        if (a.categoryId != b.categoryId)
            return a.categoryId < b.categoryId;
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    m_names.reserve(entries.size());
    for (const Entry &entry : entries) {
        const QString caseFolded = folded(entry.name);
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

NameIndex::Hit NameIndex::find(const QString &text, MatchKind last) const
{
    Hit hit;
    if (text.isEmpty())
        return hit;
    auto found = m_exact.constFind(text);
    if (found != m_exact.constEnd()) {
        hit.kind = MatchKind::Exact;
        hit.units = found.value();
        return hit;
    }
    if (last < MatchKind::Normalised)
        return hit;
    const QString normalised
        = isAscii(text) ? text : text.normalized(QString::NormalizationForm_KC);
    if (normalised != text) {
        // The normal form may be a name as listed ("m２" is "m2"), or the normal form of
        // another listed name ("m²" is "m2" too).
        const auto listed = m_exact.constFind(normalised);
        if (listed != m_exact.constEnd())
            hit.units = listed.value();
        const auto other = m_normalised.constFind(normalised);
        if (other != m_normalised.constEnd()) {
            for (const Unit &unit : other.value()) {
                if (!hit.units.contains(unit))
                    hit.units.append(unit);
            }
        }
        if (!hit.units.isEmpty()) {
            hit.kind = MatchKind::Normalised;
            return hit;
        }
    }
    found = m_normalised.constFind(text);
    if (found != m_normalised.constEnd()) {
        hit.kind = MatchKind::Normalised;
        hit.units = found.value();
        return hit;
    }
    if (last < MatchKind::CaseFolded)
        return hit;
    const QString caseFolded = folded(text);
    found = m_folded.constFind(caseFolded);
    if (found != m_folded.constEnd()) {
        hit.kind = MatchKind::CaseFolded;
        hit.units = found.value();
        return hit;
    }
    if (last < MatchKind::SpacesRemoved)
        return hit;
    // The spaces the name has and the text lacks: "l/100km", not "K W" for kW.
    found = m_spaceless.constFind(caseFolded);
    if (found != m_spaceless.constEnd()) {
        hit.kind = MatchKind::SpacesRemoved;
        hit.units = found.value();
    }
    return hit;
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
        if (int(best.size()) < count)
            best.push_back(i);
    }
    for (const int i : best)
        result.append(m_names[size_t(i)].text);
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
    return m_starts.contains(c);
}

const NameIndex &ConverterPrivate::nameIndex(const Converter &owner) const
{
    std::call_once(m_nameIndexOnce,
                   [this, &owner] { m_nameIndex = std::make_shared<const NameIndex>(owner); });
    return *m_nameIndex;
}

UnitMatch Converter::match(const QString &text) const
{
    const NameIndex::Hit hit = d.constData()->nameIndex(*this).find(text);
    UnitMatch result;
    // Past the exact step, ignoring case must not choose between units.
    if (hit.units.isEmpty()
        || (hit.units.size() > 1
            && (hit.kind == MatchKind::CaseFolded || hit.kind == MatchKind::SpacesRemoved)))
        return result;
    result.unit = hit.units.first();
    result.kind = hit.kind;
    return result;
}

QList<Unit> Converter::candidates(const QString &text) const
{
    const NameIndex::Hit hit = d.constData()->nameIndex(*this).find(text);
    return QList<Unit>(hit.units.cbegin(), hit.units.cend());
}

QStringList Converter::suggestions(const QString &text, int count) const
{
    return d.constData()->nameIndex(*this).suggestions(text, count);
}

QStringList Converter::completions(const QString &prefix, int count) const
{
    return d.constData()->nameIndex(*this).completions(prefix, count);
}

} // namespace Quantaro
