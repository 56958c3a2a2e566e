#include "testhulp.h"

#include "bas_aftarpel.h"
#include "berichten.h"
#include "fout.h"
#include "netwerk.h"
#include "padnamen.h"
#include "systeem.h"
#include "vensters.h"
#include "vensterlijst.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace TestHulp {

QList<QPair<const char*, Maker>>& Klassen();

int Registreer(const char* naam, Maker maker)
{
    Klassen().append({naam, std::move(maker)});
    return int(Klassen().size());
}

Omgeving::Omgeving()
{
    Vensters::Reset();
    RegistreerVensters();
    Padnamen::ZetProgrammaMap(map.path());
    Bas_Aftarpel::FoutInfo = {};
    Bas_Aftarpel::TaalCode = 10;
    Bas_Aftarpel::IniWaarde.clear();
    Bas_Aftarpel::WebsiteBereikbaar = false;
    // No test asks the system for a connection; a test that wants one says so.
    Netwerk::ZetVerbondenVoorTest(false);
    Bas_Aftarpel::SpelMap.clear();
    Bas_Aftarpel::DoelMap.clear();
    Bas_Aftarpel::SpelNaam.clear();
    // The hook captures this object, so it must be removed before the object dies; the destructor
    // does that.
    Berichten::ZetBeantwoorder([this](const Berichten::Vraag& v) {
        berichten.append(v.tekst);
        titels.append(v.titel);
        vragen.append(v);
        // A message with only an OK button gets OK whatever the test has set; every other question
        // gets the one value in antwoord.
        return v.knoppen == Berichten::Knoppen::OK ? int(Berichten::vbOK) : antwoord;
    });
    Vensters::ZetEindeHaak([this] { ++eindes; });
}

Omgeving::~Omgeving()
{
    // Windows close while the hooks still stand, so a message raised during closing is still
    // logged here.
    Vensters::Reset();
    Systeem::HoudEnigeKopie(QString());
    Berichten::ZetBeantwoorder({});
    Vensters::ZetEindeHaak({});
    Netwerk::ZetVerbondenVoorTest(false);
    Padnamen::ZetProgrammaMap(QString());
}

QString Omgeving::Pad(const QString& rel) const { return QDir(map.path()).filePath(rel); }

bool WachtTotActief(QWidget* w)
{
    if (!QTest::qWaitForWindowActive(w)) return false;
    QCoreApplication::processEvents();
    return true;
}

void KlikAlsGebruiker(QWidget* w, QPoint plek)
{
    // On X11 the click goes through the X server, which needs screen coordinates; --sync waits for
    // the pointer to arrive before the click.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint p = w->mapToGlobal(plek);
        const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                                          QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
        if (rc == 0) return;
        qWarning("xdotool: %d", rc);
    }
    // Reached on other platforms and when xdotool fails: the window is activated, but no click is
    // sent.
    w->activateWindow();
}

QList<QWidget*> TabRonde(QWidget* w, bool terug, int hoogstens)
{
    QList<QWidget*> ronde;
    QWidget* begin = QApplication::focusWidget();
    if (!begin || begin->window() != w) return ronde;
    for (int i = 0; i < hoogstens; ++i) {
        QWidget* nu = QApplication::focusWidget();
        if (!nu) break;
        QTest::keyClick(nu, Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        nu = QApplication::focusWidget();
        if (!nu) break;
        ronde << nu;
        if (nu == begin) break;
    }
    return ronde;
}

QList<QWidget*> TabBaar(QWidget* w)
{
    QList<QWidget*> uit;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() &&
            c->window() == w)
            uit << c;
    return uit;
}

void SchrijfBestand(const QString& pad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray LeesBestand(const QString& pad)
{
    QFile f(pad);
    // A file that cannot be opened gives the same result as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int FoutVan(const std::function<void()>& doe)
{
    try {
        doe();
    } catch (const VbFout& f) {
        return f.Nummer;
    }
    // 0 means that no VbFout was thrown; exceptions of other types pass through to the caller.
    return 0;
}

} // namespace TestHulp
