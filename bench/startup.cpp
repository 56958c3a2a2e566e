// Start-up of the main window for libraries of many deal folders.
//
//   bench_startup [--runs 7] [--sizes 100,1000,10000]
//
// Two measurements per library size, each over several runs (min and median):
//  - in process: the main window loaded, shown and activated (its list filled),
//    then until its first paint;
//  - whole process, when built with xcb and run with a display (xvfb-run -a):
//    a copy of the program started in the library's folder (so that folder is its
//    program folder), timed from the start until its window on the X server holds
//    the finished picture of the window, read back from outside with GetImage.
//    The program itself is not told anything.
//
// Run it under the platform to be measured, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_startup

#include "benchhulp.h"
#include "frmtarpel01.h"
#include "netwerk.h"
#include "padnamen.h"
#include "plaatjes.h"
#include "systeem.h"
#include "vensterlijst.h"
#include "vensters.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#ifdef QUORVENIX_MET_XCB
#include <poll.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

using namespace Benchhulp;

namespace {

// "min / median" of the runs, in ms.
QString MinEnMediaan(const QList<double>& ms)
{
    return QStringLiteral("%1 / %2").arg(Kleinste(ms), 0, 'f', 1).arg(Mediaan(ms), 0, 'f', 1);
}

// A library of n deal folders, each holding one small deal file.
bool MaakBibliotheek(const QString& programmaMap, int n)
{
    const QDir bieb(QDir(programmaMap).filePath(QStringLiteral("aftarpel")));
    if (!QDir().mkpath(bieb.path())) return false;
    // The copy of the program started here checks for updates on this machine
    // only: a port nobody listens on, so it finds none at once.
    QFile ini(QDir(programmaMap).filePath(QStringLiteral("standaardtarpel.ini")));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("[Standaard]\r\nAdresVersieBestand=http://127.0.0.1:9/actueleversie.txt\r\n") < 0)
        return false;
    for (int i = 1; i <= n; ++i) {
        const QString naam = (i % 3 ? QStringLiteral("KUF_Spel %1") : QStringLiteral("Spel %1"))
                                 .arg(i, 5, 10, QLatin1Char('0'));
        if (!bieb.mkdir(naam)) return false;
        QFile f(QDir(bieb.filePath(naam)).filePath(naam + QStringLiteral(" Contract.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write("3SA Zuid\r\n") < 0) return false;
    }
    return true;
}

struct BinnenRonde {
    double gevuld = 0;  // load, show and activation: the list is filled
    double geverfd = 0; // until the window's first paint
};

BinnenRonde MeetBinnen(const QString& programmaMap, int verwacht)
{
    Vensters::Reset();
    RegistreerVensters();
    Vensters::ZetEindeHaak([] {});
    Padnamen::ZetProgrammaMap(programmaMap);
    // The window's own start, not the network: bench_update times the check.
    Netwerk::ZetVerbondenVoorTest(false);

    BinnenRonde r;
    QElapsedTimer t;
    t.start();
    Vensters::Toon(QStringLiteral("frmTarpel01"));
    r.gevuld = Ms(t);
    auto* f = qobject_cast<frmTarpel01*>(Vensters::Geladen(QStringLiteral("frmTarpel01")));
    if (!f || f->lstSpellen->ListCount() != verwacht) {
        std::fprintf(stderr, "the list holds %d deals, not %d\n", f ? f->lstSpellen->ListCount() : -1, verwacht);
        return {};
    }
    WachtOpVerf(f, t, 5000);
    r.geverfd = Ms(t);
    Vensters::Reset();
    return r;
}

#ifdef QUORVENIX_MET_XCB

// Watches the X server for the program's window from outside.
class XWachter {
public:
    XWachter()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &masker);
        m_pid = Atoom("_NET_WM_PID");
        xcb_flush(m_c);
        m_goed = true;
    }
    ~XWachter()
    {
        if (m_c) xcb_disconnect(m_c);
    }
    bool Goed() const { return m_goed; }

    // The window of the process once it is mapped, 0 after the deadline.
    xcb_window_t WachtOpVenster(qint64 pid, const QElapsedTimer& t, qint64 totMs)
    {
        while (t.elapsed() < totMs) {
            xcb_generic_event_t* e = xcb_poll_for_event(m_c);
            if (!e) {
                pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
                poll(&p, 1, 1);
                continue;
            }
            xcb_window_t w = 0;
            if ((e->response_type & ~0x80) == XCB_MAP_NOTIFY) w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            std::free(e);
            if (w && PidVan(w) == pid) return w;
        }
        return 0;
    }

    QByteArray Beeld(xcb_window_t w)
    {
        auto* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
        if (!g) return {};
        const uint16_t breed = g->width, hoog = g->height;
        std::free(g);
        auto* b = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, breed, hoog, ~0u), nullptr);
        if (!b) return {};
        QByteArray uit(reinterpret_cast<const char*>(xcb_get_image_data(b)), xcb_get_image_data_length(b));
        std::free(b);
        return uit;
    }

private:
    xcb_atom_t Atoom(const char* naam)
    {
        auto* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(naam)), naam), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }
    qint64 PidVan(xcb_window_t w)
    {
        auto* r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (r && xcb_get_property_value_length(r) == 4) pid = *static_cast<uint32_t*>(xcb_get_property_value(r));
        std::free(r);
        return pid;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = 0;
    bool m_goed = false;
};

// From the process start until its window shows the finished picture, in ms; the
// first call (referentie empty) waits for the window to settle and keeps that
// picture. -1 when the window did not come.
double MeetProces(const QString& programma, XWachter& x, QByteArray& referentie)
{
    QProcess p;
    p.setProgram(programma);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start();
    if (!p.waitForStarted(5000)) return -1;
    double ms = -1;
    if (const xcb_window_t w = x.WachtOpVenster(p.processId(), t, 20000)) {
        if (referentie.isEmpty()) {
            QThread::msleep(1500);
            referentie = x.Beeld(w);
        } else {
            while (t.elapsed() < 20000) {
                if (x.Beeld(w) == referentie) {
                    ms = Ms(t);
                    break;
                }
                QThread::usleep(500);
            }
        }
    }
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

#endif

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser opties;
    opties.addHelpOption();
    opties.addOption({QStringLiteral("runs"), QStringLiteral("Runs per size."), QStringLiteral("n"), QStringLiteral("7")});
    opties.addOption({QStringLiteral("sizes"), QStringLiteral("Library sizes."), QStringLiteral("lijst"),
                      QStringLiteral("100,1000,10000")});
    opties.process(app);
    const int runs = std::max(1, opties.value(QStringLiteral("runs")).toInt());
    QList<int> maten;
    for (const QString& s : opties.value(QStringLiteral("sizes")).split(u',')) maten << s.toInt();

    // As main() does before it shows the main window.
    Plaatjes::MaakPlaatjes();

    std::printf("platform %s, %d runs a size, times in ms (min / median)\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%8s | %-24s | %-24s | %-24s\n", "deals", "in process: list filled", "in process: first paint",
                "whole process: on screen");
#ifdef QUORVENIX_MET_XCB
    const bool metScherm = QGuiApplication::platformName() == u"xcb";
    XWachter x;
#endif
    for (const int n : maten) {
        QTemporaryDir map;
        if (!map.isValid() || !MaakBibliotheek(map.path(), n)) {
            std::fprintf(stderr, "cannot make a library of %d deals\n", n);
            return 1;
        }
        QList<double> gevuld, geverfd, proces;
        MeetBinnen(map.path(), n); // warm the file system cache and the code
        for (int r = 0; r < runs; ++r) {
            const BinnenRonde b = MeetBinnen(map.path(), n);
            gevuld << b.gevuld;
            geverfd << b.geverfd;
        }
        // The copy started below would otherwise be a second copy and end at once.
        Systeem::HoudEnigeKopie(QString());
        QString procesTekst = QStringLiteral("(needs xcb and a display)");
#ifdef QUORVENIX_MET_XCB
        if (metScherm && x.Goed()) {
            const QString kopie = QDir(map.path()).filePath(QStringLiteral("quorvenix"));
            QFile::copy(QStringLiteral(QUORVENIX_PROGRAMMA), kopie);
            QByteArray referentie;
            MeetProces(kopie, x, referentie);
            for (int r = 0; r < runs && !referentie.isEmpty(); ++r) {
                const double ms = MeetProces(kopie, x, referentie);
                if (ms >= 0) proces << ms;
            }
            procesTekst = proces.isEmpty() ? QStringLiteral("(no window)") : MinEnMediaan(proces);
        }
#endif
        std::printf("%8d | %-24s | %-24s | %-24s\n", n, qPrintable(MinEnMediaan(gevuld)),
                    qPrintable(MinEnMediaan(geverfd)), qPrintable(procesTekst));
        std::fflush(stdout);
    }
    Padnamen::ZetProgrammaMap(QString());
    return 0;
}
