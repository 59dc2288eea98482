// Uses the process-wide converter while the process exits, in the two ways a program can:
//   exitconverter static   a static object's destructor converts after main() returns
//   exitconverter thread   a detached thread keeps converting while main() returns
// Prints the last result it saw and exits 0; reading freed memory crashes it instead.
#include "value.h"

#include <QString>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace Quantaro;

namespace {

double convertOnce()
{
    return Value(5, QStringLiteral("kJ")).convertTo(QStringLiteral("kcal")).number();
}

struct ConvertsWhenDestroyed
{
    ~ConvertsWhenDestroyed()
    {
        std::printf("%.6g\n", convertOnce());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "static") == 0) {
        // Constructed after the first use of the converter, so destroyed before it would be.
        static ConvertsWhenDestroyed late;
        return Value(1, QStringLiteral("kJ")).isValid() ? 0 : 1;
    }
    if (std::strcmp(argv[1], "thread") == 0) {
        static std::atomic<int> conversions {0};
        std::thread([] {
            for (;;) {
                if (convertOnce() > 0)
                    conversions.fetch_add(1, std::memory_order_release);
            }
        }).detach();
        // Acquire: what the thread set up for its first conversions (Qt's among it) happens
        // before main() returns and the statics go, as only the conversions still running
        // may overlap the exit.
        while (conversions.load(std::memory_order_acquire) < 100)
            std::this_thread::yield();
        std::printf("converting\n");
        return 0;
    }
    return 2;
}
