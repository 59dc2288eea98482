// What the fuzz targets read from their bytes. Random bytes almost never spell a unit name,
// so a name is one of the synonyms the categories know, chosen by two bytes, then changed
// by a mutation that the next bytes pick: the fuzzer explores the names the library
// actually holds and their near misses, not only noise.
#ifndef QUANTARO_FUZZ_FUZZINPUT_H
#define QUANTARO_FUZZ_FUZZINPUT_H

#include "converter.h"
#include "unitcategory.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes, read front to back; once they run out every field reads as zero.
class FuzzBytes
{
public:
    FuzzBytes(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    { }

    template<typename T>
    T take()
    {
        T value {};
        if (m_size >= sizeof value) {
            std::memcpy(&value, m_data, sizeof value);
            m_data += sizeof value;
            m_size -= sizeof value;
        }
        return value;
    }

    [[nodiscard]] bool atEnd() const { return m_size == 0; }

    // All that is left, as UTF-8 (invalid sequences included).
    QString rest()
    {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(m_data), int(m_size));
        m_data += m_size;
        m_size = 0;
        return text;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
};

// Every synonym of every category, in category order.
inline const QStringList &allSynonyms()
{
    static const QStringList synonyms = [] {
        QStringList names;
        const QList<Quantaro::UnitCategory> categories = Quantaro::Converter().categories();
        for (const Quantaro::UnitCategory &category : categories)
            names += category.allUnits();
        return names;
    }();
    return synonyms;
}

// The same number to the bit, or NaN both: what two routes to one conversion must give.
inline bool isSameNumber(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One synonym (2 bytes choose it), then a mutation (1 byte) at a position (1 byte) that
// inserts, replaces or appends text, the text alone being one of the choices.
struct FuzzName
{
    quint16 synonym = 0;
    quint8 mutation = 0;
    quint8 position = 0;

    explicit FuzzName(FuzzBytes &bytes)
        : synonym(bytes.take<quint16>())
        , mutation(bytes.take<quint8>())
        , position(bytes.take<quint8>())
    { }

    [[nodiscard]] QString apply(const QString &text) const
    {
        const QStringList &synonyms = allSynonyms();
        QString name = synonyms.isEmpty() ? QString() : synonyms.at(synonym % synonyms.size());
        const int at = position % (name.size() + 1);
        switch (mutation % 8) {
        case 0: // as it is
            break;
        case 1:
            name.insert(at, text);
            break;
        case 2:
            name.replace(at, 1, text);
            break;
        case 3:
            name = name.left(at) + text;
            break;
        case 4:
            name = text;
            break;
        case 5:
            name = position % 2 ? name.toUpper() : name.toLower();
            break;
        case 6:
            name.remove(at, 1);
            break;
        case 7: // a second word
            name += QLatin1Char(' ') + text;
            break;
        }
        return name;
    }
};

// The layout of the library's targets: 8 bytes of qreal (NaN, infinities and denormals
// included), 4 bytes of id, then a name as above whose text is the rest.
struct FuzzInput
{
    double number = 0;
    qint32 id = 0;
    QString text;

    FuzzInput(const uint8_t *data, size_t size)
    {
        FuzzBytes bytes(data, size);
        number = bytes.take<double>();
        id = bytes.take<qint32>();
        const FuzzName name(bytes);
        text = name.apply(bytes.rest());
    }
};

#endif // QUANTARO_FUZZ_FUZZINPUT_H
