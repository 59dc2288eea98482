// The checks of the documentation's examples (see cmake/QuantaroDocExamples.cmake).
#ifndef QUANTARO_DOCCHECK_H
#define QUANTARO_DOCCHECK_H

#include <QDebug>
#include <QString>

#include <cstdio>
#include <set>
#include <string>

namespace QuantaroDoc {

inline int &failures()
{
    static int count = 0;
    return count;
}

// The checks that ran, by place: a check the example skips (a branch not taken) is a fault.
inline std::set<std::string> &checked()
{
    static std::set<std::string> places;
    return places;
}

// Compares value as qDebug() prints it with the result the example's comment states.
template<typename T>
void check(const T &value, const char *expected, const char *where)
{
    checked().insert(where);
    QString printed;
    QDebug(&printed) << value;
    printed = printed.trimmed();
    if (printed == QString::fromUtf8(expected)) {
        std::printf("%s: %s\n", where, expected);
        return;
    }
    std::fprintf(stderr, "%s: the example says %s, the library gives %s\n", where, expected,
                 printed.toUtf8().constData());
    ++failures();
}

// The exit status: the example's own, else failure when any result differed or any of its
// checks did not run.
inline int finish(int code, std::size_t checks)
{
    if (code != 0) {
        std::fprintf(stderr, "the example returned %d\n", code);
        return code;
    }
    if (checked().size() != checks) {
        std::fprintf(stderr, "%zu of the example's %zu commented results were not reached\n",
                     checks - checked().size(), checks);
        return 1;
    }
    return failures() == 0 ? 0 : 1;
}

} // namespace QuantaroDoc

#endif // QUANTARO_DOCCHECK_H
