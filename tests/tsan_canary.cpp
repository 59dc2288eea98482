// A check on tests/tsan.supp, not on quantaro: a deliberate data race that ThreadSanitizer
// must report under the project's suppressions. One thread grows a Qt value, so Qt Core
// reallocates it (realloc called from inside libQt5Core), while the main thread reads it with
// no lock. A suppression that silences what Qt Core does in general (called_from_lib, or a
// pattern on Qt's allocation or append functions) hides this race, and with it the same race
// in quantaro's own code; the CTest test then fails, because the report it expects is missing.
//
//   tsan_canary qstring | qbytearray | qlist
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr int appends = 1 << 16;

// Grows value in a thread of its own while this thread reads it; read(value) touches only
// what Qt Core's reallocation writes (the header and the first element), never what the
// growing thread writes itself, so Qt Core's part is the only one a report can come from.
template<typename Value, typename Grow, typename Read>
int race(Value &value, Grow grow, Read read)
{
    std::thread grower([&] {
        for (int i = 0; i < appends; ++i)
            grow(value);
    });
    // However the two threads interleave, nothing orders these reads against the growth.
    long seen = 0;
    for (int i = 0; i < appends; ++i)
        seen += read(value);
    grower.join();
    std::printf("no race reported (read %ld)\n", seen);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "qstring") == 0) {
        QString text(1, QLatin1Char('x'));
        return race(
            text, [](QString &s) { s.append(QLatin1Char('x')); },
            [](const QString &s) { return long(s.size()) + s.at(0).unicode(); });
    }
    if (std::strcmp(argv[1], "qbytearray") == 0) {
        QByteArray bytes("x");
        return race(
            bytes, [](QByteArray &b) { b.append('x'); },
            [](const QByteArray &b) { return long(b.size()) + b.at(0); });
    }
    if (std::strcmp(argv[1], "qlist") == 0) {
        QList<int> list {1};
        return race(
            list, [](QList<int> &l) { l.append(1); },
            [](const QList<int> &l) { return long(l.size()) + l.isDetached(); });
    }
    return 2;
}
