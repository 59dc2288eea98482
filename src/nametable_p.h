// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NAMETABLE_P_H
#define QUANTARO_NAMETABLE_P_H

#include <QString>
#include <QStringView>
#include <QVector>

#include <cstring>

namespace Quantaro {

/*!
    Names to values in one open-addressing table, looked up by a view of the text: the
    category's synonyms, the converter-wide lookup and the query's forgiving steps all probe
    it. The keys' characters are kept in one array, each name once. A copy shares the table
    until either side adds a name, as Qt's containers do, so a category's clone costs nothing
    until it registers units of its own.
*/
template<typename Value>
class NameTable
{
public:
    struct Slot
    {
        uint hash = 0;
        // Offset and length of the key in the table's characters; the offset is -1 in an
        // empty slot.
        int keyOffset = -1;
        int keyLength = 0;
        Value value {};
    };

    // FNV-1a over the UTF-16 code units: a few instructions a character for names this short.
    static uint hashOf(QStringView text)
    {
        uint hash = 2166136261u;
        for (const QChar c : text)
            hash = (hash ^ c.unicode()) * 16777619u;
        return hash;
    }

    // The slot of key in table (a power of two in size, mask one less, at most half full),
    // or the empty one where it would go; keys holds the characters the slots point into.
    // The one probing code of every table, also of those laid out at compile time. It walks
    // the slots by pointer, wrapping at the end, rather than masking an index each step.
    [[nodiscard]] static const Slot *probe(const Slot *table, int mask, const QChar *keys,
                                           QStringView key, uint hash)
    {
        const QChar *const characters = key.data();
        const qsizetype length = key.size();
        const Slot *const end = table + mask + 1;
        const Slot *slot = table + (hash & uint(mask));
        while (slot->keyOffset >= 0
               && (slot->hash != hash || slot->keyLength != length
                   || !isSameText(keys + slot->keyOffset, characters, length))) {
            if (++slot == end)
                slot = table;
        }
        return slot;
    }

    // Whether the length code units at a and b are the same: four at a time, then two, then
    // one, as most names are a few characters long and the hashes matched already.
    [[nodiscard]] static bool isSameText(const QChar *a, const QChar *b, qsizetype length)
    {
        for (; length >= 4; length -= 4, a += 4, b += 4) {
            quint64 x;
            quint64 y;
            std::memcpy(&x, a, sizeof x);
            std::memcpy(&y, b, sizeof y);
            if (x != y)
                return false;
        }
        if (length >= 2) {
            quint32 x;
            quint32 y;
            std::memcpy(&x, a, sizeof x);
            std::memcpy(&y, b, sizeof y);
            if (x != y)
                return false;
            length -= 2;
            a += 2;
            b += 2;
        }
        return length == 0 || *a == *b;
    }

    [[nodiscard]] int size() const { return m_size; }

    // Sizes the table for count names at once instead of growing it step by step.
    void reserve(int count)
    {
        int tableSize = 16;
        while (tableSize < 2 * count)
            tableSize *= 2;
        if (tableSize > m_slots.size())
            rehash(tableSize);
    }

    // The value of key; a new key gets a default value, and *added tells which it was.
    Value &insert(QStringView key, bool *added = nullptr)
    {
        if ((m_size + 1) * 2 > m_slots.size())
            rehash(qMax(64, m_slots.size() * 4)); // few rebuilds while a table fills
        const uint hash = hashOf(key);
        Slot &slot = m_slots[int(slotOf(key, hash) - m_slots.constData())];
        const bool isNew = slot.keyOffset < 0;
        if (isNew) {
            slot.hash = hash;
            slot.keyOffset = m_keys.size();
            slot.keyLength = int(key.size());
            m_keys.append(key.data(), int(key.size()));
            ++m_size;
        }
        if (added)
            *added = isNew;
        return slot.value;
    }

    // The slot of key, or null where the table does not know it.
    [[nodiscard]] const Slot *findSlot(QStringView key) const
    {
        if (m_size == 0)
            return nullptr;
        const Slot &slot = *slotOf(key, hashOf(key));
        return slot.keyOffset < 0 ? nullptr : &slot;
    }
    [[nodiscard]] const Value *find(QStringView key) const
    {
        const Slot *const slot = findSlot(key);
        return slot ? &slot->value : nullptr;
    }

    [[nodiscard]] QStringView keyOf(const Slot &slot) const
    {
        return QStringView(m_keys.constData() + slot.keyOffset, slot.keyLength);
    }

    template<typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.keyOffset >= 0)
                visit(keyOf(slot), slot.value);
        }
    }
    template<typename Visit>
    void forEachValue(Visit visit)
    {
        for (Slot &slot : m_slots) {
            if (slot.keyOffset >= 0)
                visit(keyOf(slot), slot.value);
        }
    }

    // The slots and characters as laid out, for writing them out as a constant table.
    [[nodiscard]] const QVector<Slot> &slotTable() const { return m_slots; }
    [[nodiscard]] const QString &keys() const { return m_keys; }

private:
    [[nodiscard]] const Slot *slotOf(QStringView key, uint hash) const
    {
        return probe(m_slots.constData(), m_slots.size() - 1, m_keys.constData(), key, hash);
    }

    void rehash(int tableSize)
    {
        QVector<Slot> table(tableSize);
        const int mask = tableSize - 1;
        Slot *const into = table.data();
        // The keys stay where they are; a table still shared with a copy is copied from.
        for (const Slot &slot : qAsConst(m_slots)) {
            if (slot.keyOffset < 0)
                continue;
            int i = int(slot.hash) & mask;
            while (into[i].keyOffset >= 0)
                i = (i + 1) & mask;
            into[i] = slot;
        }
        m_slots.swap(table);
    }

    QVector<Slot> m_slots; // a power of two in size, at most half full, or empty
    QString m_keys; // every key, one after another
    int m_size = 0;
};

/*!
    A name table laid out at compile time (a generated source writes its slots and
    characters), probed by the same code as NameTable. Empty (one empty slot) until given its
    arrays.
*/
template<typename Value>
class ConstantNameTable
{
public:
    using Slot = typename NameTable<Value>::Slot;

    constexpr ConstantNameTable() = default;
    // slotCount is a power of two, the table at most half full.
    constexpr ConstantNameTable(const Slot *slotArray, int slotCount, const char16_t *keys)
        : m_slots(slotArray)
        , m_mask(slotCount - 1)
        , m_keys(keys)
    { }

    [[nodiscard]] bool isEmpty() const { return m_slots == noSlots; }
    [[nodiscard]] const Slot *findSlot(QStringView key) const
    {
        const QChar *const keys = reinterpret_cast<const QChar *>(m_keys);
        const Slot &slot
            = *NameTable<Value>::probe(m_slots, m_mask, keys, key, NameTable<Value>::hashOf(key));
        return slot.keyOffset < 0 ? nullptr : &slot;
    }
    [[nodiscard]] QStringView keyOf(const Slot &slot) const
    {
        return QStringView(m_keys + slot.keyOffset, slot.keyLength);
    }
    template<typename Visit>
    void forEach(Visit visit) const
    {
        for (int i = 0; i <= m_mask; ++i) {
            if (m_slots[i].keyOffset >= 0)
                visit(keyOf(m_slots[i]), m_slots[i].value);
        }
    }

private:
    // The table of no names: one empty slot, where every probe ends at once, so a lookup
    // needs no test for a table that was never given its arrays.
    static constexpr Slot noSlots[1] = {};
    const Slot *m_slots = noSlots;
    int m_mask = 0;
    const char16_t *m_keys = nullptr;
};

} // namespace Quantaro

#endif // QUANTARO_NAMETABLE_P_H
