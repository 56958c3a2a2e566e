#include "bas_aftarpel.h"

#include "berichten.h"
#include "formulier.h"
#include "padnamen.h"
#include "profiel.h"
#include "schrijven.h"
#include "systeem.h"
#include "tekens.h"
#include "vensters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

// The texts are compiled into the resources library, whose resource must be
// registered by hand.
static void LaadBronnen() { Q_INIT_RESOURCE(resources); }

namespace {

const QHash<int, QString>& Teksten()
{
    static const QHash<int, QString> tabel = [] {
        LaadBronnen();
        QHash<int, QString> t;
        QFile f(QStringLiteral(":/teksten.txt"));
        if (f.open(QIODevice::ReadOnly)) {
            const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
            for (const QString& r : regels) {
                if (r.isEmpty() || r.startsWith(u'#')) continue;
                const qsizetype tab = r.indexOf(u'\t');
                if (tab > 0) t.insert(r.left(tab).toInt(), r.mid(tab + 1));
            }
        }
        return t;
    }();
    return tabel;
}

bool& MeldtNu()
{
    static bool bezig = false;
    return bezig;
}

} // namespace

namespace Bas_Aftarpel {

void MeldFout(const QString& label, int nummer, const QString& naam)
{
    FoutInfo.FoutIn = label;
    FoutInfo.FoutNummer = nummer;
    FoutInfo.FoutNaam = naam;
    // An error while the report window itself loads only updates FoutInfo.
    if (MeldtNu() || Vensters::IsBeeindigd()) return;
    MeldtNu() = true;
    try {
        Vensters::Toon(QStringLiteral("frmTarpel08"));
    } catch (...) {
    }
    MeldtNu() = false;
}

QString LeesResString(int n)
{
    QString uit;
    Val(QStringLiteral("Bas_Aftarpel - General - LeesResString"), [&] {
        QString s = QString::number(n);
        if (s.size() < 3) s = s.rightJustified(3, u'0');
        const int nummer = (s.size() == 5 ? s : QString::number(TaalCode) + s).toInt();
        const auto it = Teksten().constFind(nummer);
        if (it == Teksten().constEnd())
            Gooi(FoutNr::ResourceNietGevonden);
        uit = it.value();
    });
    return uit;
}

QString VulIn(const QString& tekst, const QString& tilde, const QString& plus)
{
    QString uit;
    uit.reserve(tekst.size() + tilde.size() + plus.size());
    for (const QChar c : tekst) {
        if (c == u'~')
            uit += tilde;
        else if (c == u'+' && !plus.isNull())
            uit += plus;
        else
            uit += c;
    }
    return uit;
}

QString MetRegels(const QString& tekst)
{
    QString t = tekst;
    t.replace(u'|', u'\n');
    return t;
}

QString IniBestand() { return QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("standaardtarpel.ini")); }

void SchrijfINI(const QString& sectie, const QString& sleutel, const QString& waarde, const QString& bestand)
{
    Val(QStringLiteral("Bas_Aftarpel - General - SchrijfINI"),
        [&] { Profiel::SchrijfWaarde(sectie, sleutel, waarde, bestand); });
}

void LeesIni(const QString& sectie, const QString& sleutel, const QString& bestand)
{
    Val(QStringLiteral("Bas_Aftarpel - General - LeesIni"), [&] {
        IniWaarde = Profiel::LeesWaarde(sectie, sleutel, QString(), bestand, 255);
    });
}

qint16 BestaatBestand(const QString& pad)
{
    // A folder has no length of its own here: it answers as missing.
    const QFileInfo info(Padnamen::VindPad(pad));
    if (!info.exists() || !info.isFile()) return -1;
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return info.size() > 0 ? 1 : 0;
}

void MaakMappen(QString& pad)
{
    if (!pad.endsWith(u'/')) pad += u'/';
    // Every level below the root, ignoring levels that exist or cannot be made. A
    // level that exists in another letter case counts as there.
    qsizetype van = 1;
    while (van < pad.size() - 1) {
        const qsizetype streep = pad.indexOf(u'/', van);
        if (streep < 0) break;
        const QString niveau = Padnamen::VindPad(pad.left(streep));
        if (!QFileInfo(niveau).isDir()) QDir().mkdir(niveau);
        van = streep + 1;
    }
}

int GetListBoxIndex(const QListWidget* lijst, const QString& tekst, bool exact)
{
    int uit = -1;
    Val(QStringLiteral("Bas_Aftarpel - General - GetListBoxIndex"), [&] {
        if (!lijst) Gooi(FoutNr::OngeldigeAanroep);
        // The list box search works in the ANSI code page: a character that page
        // lacks is searched as "?".
        uit = Systeem::ZoekInLijst(lijst, Tekens::Van1252(Tekens::Naar1252(tekst)), exact);
    });
    return uit;
}

QString GetSpecialfolder(int nummer)
{
    QString uit;
    Val(QStringLiteral("Bas_Aftarpel - General - GetSpecialfolder"), [&] {
        const QString pad = Systeem::SpecialeMap(nummer);
        if (pad.isEmpty()) return;
        // The shell's answer: the path, a NUL and blanks up to 512 characters.
        uit = pad.left(511) + QChar(0);
        uit = uit.leftJustified(512, u' ');
    });
    return uit;
}

void MeldHersteld(const QString& titel)
{
    const QStringList hersteld = Schrijven::NeemHersteld();
    if (!hersteld.isEmpty())
        Berichten::MsgBox(hersteld.join(u'\n'), Berichten::Knoppen::OK, Berichten::Icoon::Informatie, titel);
}

void SluitAndereForms()
{
    const QList<Formulier*> geladen = Vensters::AlleGeladen();
    if (geladen.size() < 2) return;
    for (Formulier* f : geladen) {
        if (f->Naam().compare(QStringLiteral("frmTarpel01"), Qt::CaseInsensitive) == 0) continue;
        // The error report stays until the user closes it, which ends the program:
        // going back to the main window must not end it unseen.
        if (f->Naam().compare(QStringLiteral("frmTarpel08"), Qt::CaseInsensitive) == 0) continue;
        try {
            Vensters::Ontlaad(f);
        } catch (...) {
        }
        if (Vensters::IsBeeindigd()) return;
    }
}

QString BibliotheekMap()
{
    // The folder as it is on disk, should it be spelled in another letter case.
    return Padnamen::VindPad(QDir(Padnamen::ProgrammaMap()).filePath(QStringLiteral("aftarpel")));
}

} // namespace Bas_Aftarpel
