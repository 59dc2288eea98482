// The layout every fuzz target reads: 8 bytes of qreal (NaN, infinities and denormals
// included), 4 bytes of id, then a UTF-8 string (invalid sequences included).
#ifndef QUANTARO_FUZZ_FUZZINPUT_H
#define QUANTARO_FUZZ_FUZZINPUT_H

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

struct FuzzInput
{
    double number = 0;
    qint32 id = 0;
    QString text;

    FuzzInput(const uint8_t *data, size_t size)
    {
        if (size >= sizeof number) {
            std::memcpy(&number, data, sizeof number);
            data += sizeof number;
            size -= sizeof number;
        }
        if (size >= sizeof id) {
            std::memcpy(&id, data, sizeof id);
            data += sizeof id;
            size -= sizeof id;
        }
        text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    }
};

#endif // QUANTARO_FUZZ_FUZZINPUT_H
