// Times the key string parser on long strings of one character: unclosed "(" and
// "{", and for comparison plain letters and modifiers, at 1, 2 and 4 MiB.
//
//   bench_sleutels [--rondes 3] [--kib 1024,2048,4096]
//
// Per string: the parse alone (median and worst of the runs, milliseconds), the
// events queued, and the time per character, which stays flat when the time grows
// linearly with the string.

#include "benchhulp.h"
#include "msendinput.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <cstdio>

using namespace Benchhulp;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("3")});
    opties.addOption({QStringLiteral("kib"), QStringLiteral("sizes in KiB, comma-separated"), QStringLiteral("lijst"),
                      QStringLiteral("1024,2048,4096")});
    opties.process(app);
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());
    QList<qsizetype> maten;
    for (const QString& s : opties.value(QStringLiteral("kib")).split(u',', Qt::SkipEmptyParts))
        if (s.toLongLong() > 0) maten << qsizetype(s.toLongLong()) * 1024;

    std::printf("%-10s %8s %12s %22s %12s\n", "string", "KiB", "events", "parse ms (med/max)", "ns a char");
    for (const QChar teken : {QChar(u'('), QChar(u'{'), QChar(u'a'), QChar(u'+')}) {
        for (const qsizetype n : maten) {
            const QString toetsen(n, teken);
            QList<double> tijden;
            qsizetype events = 0;
            for (int r = 0; r < rondes; ++r) {
                QElapsedTimer klok;
                klok.start();
                events = MSendInput::ParseKeyString(toetsen).events.size();
                tijden << Ms(klok);
            }
            std::printf("%-10s %8lld %12lld %13.1f / %6.1f %12.1f\n", qPrintable(QString(4, teken)),
                        static_cast<long long>(n / 1024), static_cast<long long>(events), Mediaan(tijden),
                        Grootste(tijden), Mediaan(tijden) * 1e6 / double(n));
        }
    }
    return 0;
}
