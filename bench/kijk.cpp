// Driver: screenshots of the preparation window along the whole road.
#include "bas_aftarpel.h"
#include "berichten.h"
#include "frmtarpel01.h"
#include "frmtarpel03.h"
#include "padnamen.h"
#include "plaatjes.h"
#include "regels.h"
#include "tekens.h"
#include "vensterlijst.h"
#include "vensters.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QScreen>
#include <cstdio>

using namespace Kaarten;
// Looks the window up afresh on each call, so it may be used only once the click on cmdNieuwSpel
// has opened it.
static frmTarpel03* F() { return qobject_cast<frmTarpel03*>(Vensters::Geladen("frmTarpel03")); }
static void Foto(const char* naam)
{
    // Several passes, because handling one event can post others, such as a repaint after a layout
    // change. The folder /tmp/kijk must exist already: save() does not make it.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    F()->grab().save(QStringLiteral("/tmp/kijk/%1.png").arg(naam));
}
static VbLabel* Lbl(int w, int code)
{
    // A label's index does not tell its rank, so the 13 places of one hand and suit are searched
    // for a visible label with the right caption. A card no longer shown gives nullptr, which Klik
    // prints before the walk goes on.
    for (int i = 0; i <= 12; ++i) {
        VbLabel* l = F()->Kaart(w, KleurVanCode(code), i);
        if (l->isVisible() && l->Caption() == RangTeken(RangVanCode(code))) return l;
    }
    return nullptr;
}
static void Klik(int w, int code) { if (auto* l = Lbl(w, code)) QTest::mouseClick(l, Qt::LeftButton); else printf("no label %d %d\n", w, code); }

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    Padnamen::ZetProgrammaMap(tmp.path());
    qputenv("WINEPREFIX", QByteArray(QUORVENIX_VOORBEELDEN "/.."));
    Plaatjes::MaakPlaatjes();
    RegistreerVensters();
    Berichten::ZetBeantwoorder([](const Berichten::Vraag& v) { printf("BERICHT [%s]: %s\n", qPrintable(v.titel), qPrintable(v.tekst)); return 6; });
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    auto* hoofd = qobject_cast<frmTarpel01*>(Vensters::Geladen("frmTarpel01"));
    QTest::mouseClick(hoofd->cmdNieuwSpel, Qt::LeftButton);
    Foto("1_leeg");
    F()->lstZORP->ZetListIndex(0);
    Foto("2_gekozen");
    const QStringList regels = Tekens::LeesRegels(QUORVENIX_VOORBEELDEN "/KUF_Spel 001/KUF_Spel 001 aftarpel.txt");
    std::vector<std::pair<int,int>> kaarten;
    // Flattens the tricks into playing order: from the leader, w follows VolgendeWind four times,
    // and w-1 is the index because winds count from 1. Card i of trick t so lands at 4 * (t - 1) +
    // i, with i from 0.
    for (const QString& r : regels) { Slag s; SlagFout f; LeesSlag(r, s, f); int w = s.leider; for (int i = 0; i < 4; ++i, w = VolgendeWind(w)) kaarten.push_back({w, s.kaarten[w-1]}); }
    Klik(3, 2213); // wrong turn
    Berichten::ZetBeantwoorder({});
    // Armed before the click, since a modal box would hold Klik up in its own event loop. The
    // timer fires inside that loop, takes the picture and closes the box so that Klik can return.
    QTimer::singleShot(400, [] {
        QApplication::primaryScreen()->grabWindow(0).save("/tmp/kijk/2b_bekennen.png");
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    Klik(1, 2206); // spade while diamonds held
    Berichten::ZetBeantwoorder([](const Berichten::Vraag& v) { printf("BERICHT [%s]: %s\n", qPrintable(v.titel), qPrintable(v.tekst)); return 6; });
    for (int n = 1; n < 10; ++n) Klik(kaarten[n].first, kaarten[n].second);
    Klik(kaarten[9].first, kaarten[9].second); // take back the last card
    Foto("3_terug");
    // Starts at 9 again because that card was just taken back; 51 is the last of the 52.
    for (int n = 9; n < 52; ++n) Klik(kaarten[n].first, kaarten[n].second);
    Foto("4_klaar");
    QTest::mouseClick(F()->cmdOpslaan, Qt::LeftButton);
    F()->lstAfTarpel->ZetListIndex(0);
    Foto("5_heropend");
    auto* g = F()->msfgTarpel;
    // Item views take mouse events on their viewport, so the click goes there, at the centre of
    // the cell.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(5, 2)).center());
    Foto("6_slag5");
    // Four full tricks are 16 cards, so index 16 is the lead of trick 5. The six clicks play that
    // trick and the first two cards of trick 6.
    for (int n = 16; n < 22; ++n) Klik(kaarten[n].first, kaarten[n].second);
    Foto("7_verder");
    return 0;
}
