#pragma once
// For the preparation window's tests: a Wine prefix with the other program's sample
// deals, the window opened on it, and clicks on its card labels and grid.

#include "bas_aftarpel.h"
#include "dealhulp.h"
#include "frmtarpel03.h"
#include "regels.h"
#include "tekens.h"
#include "testhulp.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

namespace Voorbereidhulp {

inline QString ZorpVoorbeelden() { return QFINDTESTDATA("../voorbeelden/drive_c/Program Files/ZORP/spellen"); }

// A Wine prefix under the test folder; `programmaMap` "Program Files" or
// "Program Files (x86)"; an empty name makes no other program at all.
struct Wijn {
    QString prefix;
    QString zorp; // <program files>/ZORP
    QByteArray oud;
    bool hadOud = false;
    Wijn(const TestHulp::Omgeving& env, const QString& programmaMap = QStringLiteral("Program Files"))
    {
        hadOud = qEnvironmentVariableIsSet("WINEPREFIX");
        oud = qgetenv("WINEPREFIX");
        prefix = env.Pad(QStringLiteral("wine"));
        QDir().mkpath(QDir(prefix).filePath(QStringLiteral("drive_c")));
        qputenv("WINEPREFIX", prefix.toLocal8Bit());
        Bas_Aftarpel::AftarpelMap.clear();
        if (programmaMap.isEmpty()) return;
        zorp = QDir(prefix).filePath(QStringLiteral("drive_c/") + programmaMap + QStringLiteral("/ZORP"));
        TestHulp::SchrijfBestand(QDir(zorp).filePath(QStringLiteral("ZORP.exe")), "placeholder\r\n");
        QDir().mkpath(QDir(zorp).filePath(QStringLiteral("spellen")));
    }
    ~Wijn()
    {
        if (hadOud)
            qputenv("WINEPREFIX", oud);
        else
            qunsetenv("WINEPREFIX");
        Bas_Aftarpel::AftarpelMap.clear();
    }
    QString Spellen() const { return QDir(zorp).filePath(QStringLiteral("spellen")); }
    QString DealMap(const QString& naam) const { return QDir(Spellen()).filePath(naam); }
    // A sample deal of the other program copied in.
    QString Voorbeeld(const QString& naam) const
    {
        const QDir bron(QDir(ZorpVoorbeelden()).filePath(naam));
        const QString doel = DealMap(naam);
        QDir().mkpath(doel);
        for (const QString& f : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(f), QDir(doel).filePath(f));
        return doel;
    }
    // "<deal> <kind>.txt" of a deal of the other program; a null content removes it.
    void Zet(const QString& naam, const QString& soort, const QByteArray& inhoud) const
    {
        const QDir map(DealMap(naam));
        QDir().mkpath(map.path());
        const QString bestand = naam + u' ' + soort + QStringLiteral(".txt");
        for (const QString& f : map.entryList(QDir::Files))
            if (f.compare(bestand, Qt::CaseInsensitive) == 0) QFile::remove(map.filePath(f));
        if (!inhoud.isNull()) TestHulp::SchrijfBestand(map.filePath(bestand), inhoud);
    }
};

// The recorded play of a prepared sample deal, a trick line each.
inline QStringList Speelregels(const QString& kuf = QStringLiteral("KUF_Spel 001"))
{
    return Tekens::LeesRegels(QDir(Dealhulp::VoorbeeldMap()).filePath(kuf + u'/' + kuf + QStringLiteral(" aftarpel.txt")));
}

// Each test's own program folder, with the other program's Spel 001 and Spel 002.
inline void BeginVoorbereiding(std::unique_ptr<TestHulp::Omgeving>& env, std::unique_ptr<Wijn>& wijn)
{
    env = std::make_unique<TestHulp::Omgeving>();
    wijn = std::make_unique<Wijn>(*env);
    wijn->Voorbeeld(QStringLiteral("Spel 001"));
    wijn->Voorbeeld(QStringLiteral("Spel 002"));
    frmTarpel03::UitkomstVast = false;
}

inline void EindVoorbereiding(std::unique_ptr<TestHulp::Omgeving>& env, std::unique_ptr<Wijn>& wijn)
{
    Vensters::Reset();
    wijn.reset();
    env.reset();
}

inline frmTarpel03* Open()
{
    Vensters::Toon(QStringLiteral("frmTarpel03"));
    return qobject_cast<frmTarpel03*>(Vensters::Geladen(QStringLiteral("frmTarpel03")));
}

inline int Index(const VbList* l, const QString& tekst)
{
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i) == tekst) return i;
    return -1;
}

inline void Kies(VbList* l, const QString& tekst)
{
    const int i = Index(l, tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    l->ZetListIndex(i);
}

inline quint32 Kleur(const VbLabel* l) { return VbKleur::Naar(l->palette().color(QPalette::Window)); }

// The shown label of a card in its seat's hand; nullptr when the hand lacks it.
inline VbLabel* LabelVan(frmTarpel03* f, int wind, int code)
{
    const int kleur = Kaarten::KleurVanCode(code);
    const QString rang = Kaarten::RangTeken(Kaarten::RangVanCode(code));
    for (int i = 0; i <= 12; ++i) {
        VbLabel* l = f->Kaart(wind, kleur, i);
        if (Lid::Visible(l) && l->Caption() == rang) return l;
    }
    return nullptr;
}

// A click of the mouse on a card's label, as the user gives it.
inline bool KlikKaart(frmTarpel03* f, int wind, int code)
{
    VbLabel* l = LabelVan(f, wind, code);
    if (!l) return false;
    QTest::mouseClick(l, Qt::LeftButton);
    return true;
}

// A click on a grid cell.
inline void KlikCel(frmTarpel03* f, int rij, int kolom)
{
    VbFlexGrid* g = f->msfgTarpel;
    const QRect r = g->visualRect(g->model()->index(rij, kolom));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// Every trick of a recorded play clicked card by card in playing order; the lead
// of trick 1 is on the table already.
inline bool SpeelAf(frmTarpel03* f, const QStringList& regels, int vanaf = 1)
{
    for (int t = vanaf; t <= regels.size(); ++t) {
        Kaarten::Slag s;
        Kaarten::SlagFout fout;
        if (!Kaarten::LeesSlag(regels[t - 1], s, fout)) return false;
        int wind = s.leider;
        for (int i = 0; i < 4; ++i, wind = Kaarten::VolgendeWind(wind)) {
            if (t == 1 && i == 0) continue;
            if (!KlikKaart(f, wind, s.kaarten[wind - 1])) return false;
        }
    }
    return true;
}

inline QStringList Rij(frmTarpel03* f, int r)
{
    QStringList uit;
    for (int s = 1; s <= 4; ++s) uit << f->msfgTarpel->TextMatrix(r, s);
    return uit;
}

} // namespace Voorbereidhulp
