// Times the line cutter on texts without a blank: 1 KiB, 64 KiB and 1 MiB of
// letters in the player's hidden 5325-twip box, cut into a window's list.
//
//   bench_knippen [--rondes 5]
//
// Per size: putting the text into the box, the line starts alone, and the whole
// cut into the list (median and worst of the runs, milliseconds).

#include "benchhulp.h"
#include "besturing.h"
#include "formulier.h"
#include "knip_tekst.h"
#include "systeem.h"
#include "twips.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <cstdio>

using namespace Benchhulp;

namespace {

// The window that receives the lines: window number 5 by name.
class Ontvanger : public Formulier {
public:
    Ontvanger() : Formulier(QStringLiteral("frmTarpel05"))
    {
        lijst = Maak<VbList>(this, QStringLiteral("lstKnipTekst"), 0, 0, 1000, 1000);
        vak = Maak<VbTextBox>(this, QStringLiteral("txtKnipTekst"), 0, 0, 5325, 1000);
        vak->hide();
    }
    VbList* lijst;
    VbTextBox* vak;
};

// Letters without a blank, a short alphabet over and over.
QString Tekst(qsizetype n)
{
    static const QString letters = QStringLiteral("schoppenvrouwharten");
    QString t;
    t.reserve(n);
    while (t.size() < n) t += letters;
    t.truncate(n);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addOption({QStringLiteral("rondes"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("5")});
    opties.process(app);
    const int rondes = std::max(1, opties.value(QStringLiteral("rondes")).toInt());

    Vensters::Registreer(QStringLiteral("frmTarpel05"), [] { return new Ontvanger; });
    auto* w = static_cast<Ontvanger*>(Vensters::Geef(QStringLiteral("frmTarpel05")));
    // Fonts are loaded once per process: not part of any figure.
    Systeem::RegelBegins(Tekst(64), w->vak->font(), w->vak->RegelBreedte());

    std::printf("%-8s %8s %22s %22s %22s\n", "text", "lines", "into the box (med/max)", "line starts (med/max)",
                "whole cut (med/max)");
    for (const qsizetype n : {qsizetype(1024), qsizetype(64 * 1024), qsizetype(1024 * 1024)}) {
        const QString tekst = Tekst(n);
        QList<double> inVak, begins, knip;
        int regels = 0;
        for (int r = 0; r < rondes; ++r) {
            QElapsedTimer klok;
            klok.start();
            w->vak->ZetText(tekst);
            inVak << Ms(klok);
            klok.restart();
            regels = int(Systeem::RegelBegins(tekst, w->vak->font(), w->vak->RegelBreedte()).size());
            begins << Ms(klok);
            w->lijst->Clear();
            klok.restart();
            Knip_Tekst::KnipDeTekst(w->vak, 5);
            knip << Ms(klok);
        }
        std::printf("%-8s %8d %13.1f / %6.1f %13.1f / %6.1f %13.1f / %6.1f\n",
                    qPrintable(n >= 1024 * 1024 ? QStringLiteral("1 MiB") : QStringLiteral("%1 KiB").arg(n / 1024)),
                    regels, Mediaan(inVak), Grootste(inVak), Mediaan(begins), Grootste(begins), Mediaan(knip),
                    Grootste(knip));
    }
    Vensters::Reset();
    return 0;
}
