#include "testhulp.h"

#include <QApplication>
#include <QTest>
#include <cstring>
#include <memory>

namespace TestHulp {
QList<QPair<const char*, Maker>>& Klassen()
{
    static QList<QPair<const char*, Maker>> k;
    return k;
}
}

// Runs every registered test class. A first argument that names a class runs only
// that class, with the remaining arguments (test functions, options) for it.
int main(int argc, char** argv)
{
    // CTest sets the offscreen platform for every test; TEST_QPA_PLATFORM from the
    // outer environment takes its place (xcb on a real X server with a window
    // manager).
    if (const QByteArray p = qgetenv("TEST_QPA_PLATFORM"); !p.isEmpty()) qputenv("QT_QPA_PLATFORM", p);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const char* alleen = nullptr;
    if (argc > 1)
        for (const auto& k : TestHulp::Klassen())
            if (std::strcmp(k.first, argv[1]) == 0) alleen = k.first;
    QList<char*> args(argv, argv + argc);
    if (alleen) args.removeAt(1);
    int fouten = 0;
    for (const auto& [naam, maker] : TestHulp::Klassen()) {
        if (alleen && std::strcmp(naam, alleen) != 0) continue;
        std::unique_ptr<QObject> test(maker());
        fouten += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return fouten == 0 ? 0 : 1;
}
