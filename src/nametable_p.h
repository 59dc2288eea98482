// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NAMETABLE_P_H
#define QUANTARO_NAMETABLE_P_H

#include <QString>
#include <QStringView>
#include <QVector>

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
        for (const QChar c : text) {
            hash ^= c.unicode();
            hash *= 16777619u;
        }
        return hash;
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
        Slot &slot = m_slots[slotOf(key, hash)];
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
        const Slot &slot = m_slots.constData()[slotOf(key, hashOf(key))];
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

private:
    // The slot of key, or the empty one where it would go.
    [[nodiscard]] int slotOf(QStringView key, uint hash) const
    {
        const int mask = m_slots.size() - 1;
        const Slot *const table = m_slots.constData();
        const QChar *const keys = m_keys.constData();
        const QChar *const characters = key.data();
        const qsizetype length = key.size();
        for (int i = int(hash) & mask;; i = (i + 1) & mask) {
            const Slot &slot = table[i];
            if (slot.keyOffset < 0)
                return i;
            if (slot.hash != hash || slot.keyLength != length)
                continue;
            const QChar *const text = keys + slot.keyOffset;
            qsizetype at = 0;
            while (at < length && text[at] == characters[at])
                ++at;
            if (at == length)
                return i;
        }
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

} // namespace Quantaro

#endif // QUANTARO_NAMETABLE_P_H
