// The floor a command-line program on Qt Core stands on: a QCoreApplication that prints one
// answer and exits, linking nothing of ours. bench/instructions.sh and bench/walltime.sh
// compare the tool with it.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    std::puts("5 kJ = 1.19503 kcal");
    return 0;
}
