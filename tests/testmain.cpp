#include "testhulp.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace TestHulp {
QList<QPair<const char*, Maker>>& Klassen()
{
    static QList<QPair<const char*, Maker>> k;
    return k;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int fouten = 0;
    for (const auto& [naam, maker] : TestHulp::Klassen()) {
        std::unique_ptr<QObject> test(maker());
        fouten += QTest::qExec(test.get(), argc, argv);
    }
    return fouten == 0 ? 0 : 1;
}
