// The yardstick of the command line's start: a bare Qt Core program that prints one line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::puts(qPrintable(QCoreApplication::arguments().join(QLatin1Char(' '))));
    return 0;
}
