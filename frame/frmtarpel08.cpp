#include "frmtarpel08.h"

#include "adressen.h"
#include "bas_aftarpel.h"
#include "berichten.h"
#include "systeem.h"
#include "twips.h"
#include "vensters.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <algorithm>

using namespace Bas_Aftarpel;

namespace {
// Pictures of the report window in the picture store.
constexpr int PlaatjeVerrast[2] = {103, 104};
// Room kept beside a value's text in its label.
constexpr int Speling = 4;

// The width of a value's widest line, its own line breaks kept.
int BreedsteRegel(const VbLabel* l)
{
    int breed = 0;
    for (QString regel : l->Caption().split(u'\n')) {
        if (regel.endsWith(u'\r')) regel.chop(1);
        breed = std::max(breed, l->fontMetrics().horizontalAdvance(regel));
    }
    return breed;
}

// The lines a value takes in its label: its own line breaks, and a line too wide
// wrapped after a blank, or inside a word that is wider than the label.
QStringList Regels(const VbLabel* l)
{
    const QString& waarde = l->Caption();
    const QList<int> begins = Systeem::RegelBegins(waarde, l->font(), std::max(1, l->width() - Speling));
    QStringList uit;
    for (qsizetype i = 0; i < begins.size(); ++i) {
        const int eind = i + 1 < begins.size() ? begins[i + 1] : int(waarde.size());
        QString regel = waarde.mid(begins[i], eind - begins[i]);
        if (regel.endsWith(u'\n')) regel.chop(1);
        if (regel.endsWith(u'\r')) regel.chop(1);
        uit << regel;
    }
    return uit;
}
}

frmTarpel08::frmTarpel08() : Formulier(QStringLiteral("frmTarpel08"))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    ZetClientGrootte(8940, 2850);
    // The report must be seen, also over the full-screen player.
    ZetVoorop(true);

    picShow = Maak<VbPicture>(this, QStringLiteral("picShow"), 150, 240, 2100, 1920);
    picShow->ZetBorderStyle(0);
    // These two stay hidden and only hold the pictures; Form_Load and the timer copy their pixmaps
    // into picShow.
    for (int i = 0; i < 2; ++i) {
        picSurprice[i] = new VbPicture(this);
        picSurprice[i]->hide();
        picSurprice[i]->ZetPicture(PlaatjeVerrast[i]);
        Registreer(picSurprice[i], QStringLiteral("picSurprice"), i);
    }
    const double links[6] = {2760, 2760, 2760, 2760, 2760, 2760};
    // The first three tops serve lblFoutInfo as well, so a caption and its value share a line.
    // Index 4 stands above those rows, 3 and 5 below them.
    const double boven[6] = {720, 990, 1260, 1620, 300, 2400};
    for (int i = 0; i < 6; ++i) {
        lblWatWaar[i] = Maak<VbLabel>(this, QStringLiteral("lblWatWaar"), i, links[i], boven[i], i == 3 ? 6120 : 5600,
                                      i == 3 ? 555 : 225);
        lblWatWaar[i]->ZetBorderStyle(1);
    }
    lblWatWaar[4]->ZetForeColor(Qt::red);
    const double infoLinks[3] = {3810, 3780, 3780};
    for (int i = 0; i < 3; ++i) {
        // Each value ends 60 twips before the design width of 8940: the first is 8940 - 3810 - 60
        // = 5070 wide, the other two 5100.
        lblFoutInfo[i] = Maak<VbLabel>(this, QStringLiteral("lblFoutInfo"), i, infoLinks[i], boven[i],
                                       8940 - infoLinks[i] - 60, 225);
        lblFoutInfo[i]->ZetBorderStyle(1);
        lblFoutInfo[i]->ZetForeColor(Qt::red);
        lblFoutInfo[i]->setWordWrap(false);
    }
    cmdAfsluiten = Maak<VbButton>(this, QStringLiteral("cmdAfsluiten"), 120, 2280, 2145, 495);
    cmdInterNet = Maak<VbButton>(this, QStringLiteral("cmdInterNet"), 6690, 2280, 2145, 495);
    timPic = new VbTimer(this);
    timPic->ZetInterval(750);
    Registreer(timPic, QStringLiteral("timPic"));

    connect(timPic, &VbTimer::Timer, this, &frmTarpel08::timPic_Timer);
    connect(cmdAfsluiten, &VbButton::Click, this, &frmTarpel08::cmdAfsluiten_Click);
    connect(cmdInterNet, &VbButton::Click, this, &frmTarpel08::cmdInterNet_Click);
}

void frmTarpel08::Form_Load()
{
    // The error that opened the window; a text missing below must not replace it.
    const FoutInfoRecord eerste = FoutInfo;
    setWindowTitle(LeesResString(95));
    cmdAfsluiten->ZetCaption(u'&' + LeesResString(7));
    cmdInterNet->ZetCaption(u'&' + LeesResString(97));
    for (int i = 0; i < 3; ++i) lblWatWaar[i]->ZetCaption(LeesResString(91 + i));
    lblFoutInfo[0]->ZetCaption(eerste.FoutIn);
    lblFoutInfo[1]->ZetCaption(QString::number(eerste.FoutNummer, 'g', 15));
    lblFoutInfo[2]->ZetCaption(eerste.FoutNaam);
    for (auto* l : lblWatWaar) l->ZetBorderStyle(0);
    for (auto* l : lblFoutInfo) l->ZetBorderStyle(0);
    // The values stand where the layout puts them, unless a caption before them runs
    // into them in the font we have: then the three move right together.
    double opschuiven = 0;
    for (int i = 0; i < 3; ++i) {
        const int breedte = lblWatWaar[i]->fontMetrics().horizontalAdvance(lblWatWaar[i]->Caption()) + Speling;
        opschuiven = std::max(opschuiven, Twips::Left(lblWatWaar[i]) + Twips::VanPixels(breedte) -
                                              Twips::Left(lblFoutInfo[i]));
    }
    if (opschuiven > 0)
        for (auto* l : lblFoutInfo) {
            Twips::ZetLeft(l, Twips::Left(l) + opschuiven);
            Twips::ZetWidth(l, std::max(0.0, Twips::Width(l) - opschuiven));
        }
    // A value longer than its line widens the window (within the screen), so the
    // whole label, number and text show; the right-hand button keeps its place at
    // the right edge.
    double breder = 0;
    for (auto* l : lblFoutInfo)
        breder = std::max(breder, Twips::VanPixels(BreedsteRegel(l) + Speling) - Twips::Width(l));
    // The frame is known once the window is shown: room for one is kept.
    const int kader = std::max(frameGeometry().width() - width(), 40);
    const double rest = Twips::SchermBreedte() - Twips::VanPixels(kader) - ScaleWidth();
    breder = std::min(breder, std::max(0.0, rest));
    if (breder > 0) {
        ZetClientGrootte(ScaleWidth() + breder, Twips::VanPixels(height()));
        for (auto* l : lblFoutInfo) Twips::ZetWidth(l, Twips::Width(l) + breder);
        Twips::ZetLeft(cmdInterNet, Twips::Left(cmdInterNet) + breder);
    }
    if (WebsiteBereikbaar) {
        lblWatWaar[3]->ZetCaption(MetRegels(LeesResString(89)));
    } else {
        lblWatWaar[3]->ZetCaption(MetRegels(LeesResString(90)));
        lblWatWaar[5]->ZetCaption(LeesResString(96));
        cmdInterNet->hide();
    }
    for (int i : {3, 4, 5}) Twips::ZetLeft(lblWatWaar[i], Twips::Left(lblWatWaar[1]));
    lblWatWaar[4]->ZetCaption(LeesResString(94));
    picShow->ZetPicture(picSurprice[1]->pixmap(), picSurprice[1]->Picture());
    // What is still too long at the screen's width wraps onto more lines, and
    // every line of a value gets its height; all that stands below moves down. The
    // label shows the lines, its caption stays the value.
    double lager = 0;
    for (int i = 0; i < 3; ++i) {
        VbLabel* l = lblFoutInfo[i];
        if (lager > 0)
            for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(lblWatWaar[i])})
                Twips::ZetTop(w, Twips::Top(w) + lager);
        const QStringList regels = Regels(l);
        if (regels.size() < 2) continue;
        l->setText(regels.join(u'\n'));
        const double hoger = Twips::VanPixels(l->heightForWidth(l->width())) - Twips::Height(l);
        if (hoger <= 0) continue;
        Twips::ZetHeight(l, Twips::Height(l) + hoger);
        lager += hoger;
    }
    if (lager > 0) {
        for (QWidget* w : {static_cast<QWidget*>(lblWatWaar[3]), static_cast<QWidget*>(lblWatWaar[5]),
                           static_cast<QWidget*>(cmdAfsluiten), static_cast<QWidget*>(cmdInterNet)})
            Twips::ZetTop(w, Twips::Top(w) + lager);
        ZetClientGrootte(ScaleWidth(), Twips::VanPixels(height()) + lager);
    }
    Centreer();
}

QString frmTarpel08::RapportTekst() const
{
    // Caption and value are joined without a separator, so any space between them must be in the
    // caption text itself. Captions hold the full value even where the label wraps.
    return lblWatWaar[0]->Caption() + lblFoutInfo[0]->Caption() + QStringLiteral("\r\n") +
           lblWatWaar[1]->Caption() + lblFoutInfo[1]->Caption() + QStringLiteral("\r\n") +
           lblWatWaar[2]->Caption() + lblFoutInfo[2]->Caption();
}

void frmTarpel08::ZetKlembord()
{
    // A clipboard that cannot be had leaves the window as it is.
    if (QClipboard* k = QGuiApplication::clipboard()) {
        k->clear();
        k->setText(RapportTekst());
    }
}

void frmTarpel08::Form_Activate()
{
    // Runs at each activation, so returning to this window replaces whatever was copied in the
    // meantime.
    ZetKlembord();
    Lid::ZetTag(picShow, QStringLiteral("1"));
    timPic->ZetEnabled(true);
}

void frmTarpel08::timPic_Timer()
{
    // The tag names the picture to show next. After activation the first tick shows picture 1 and
    // sets 150 ms; the next shows picture 0 and sets 1500 ms. From then on picture 0 stays for
    // 1500 ms and picture 1 flashes for 150 ms. With any other tag nothing changes.
    const QString tag = Lid::Tag(picShow);
    if (tag == u"0") {
        picShow->ZetPicture(picSurprice[0]->pixmap(), picSurprice[0]->Picture());
        Lid::ZetTag(picShow, QStringLiteral("1"));
        timPic->ZetInterval(1500);
    } else if (tag == u"1") {
        picShow->ZetPicture(picSurprice[1]->pixmap(), picSurprice[1]->Picture());
        Lid::ZetTag(picShow, QStringLiteral("0"));
        timPic->ZetInterval(150);
    }
}

void frmTarpel08::cmdInterNet_Click()
{
    // Puts the report back on the clipboard in case something else was copied since activation, so
    // it can be pasted on the page.
    ZetKlembord();
    QDesktopServices::openUrl(QUrl(Adressen::AdresMeldingPagina));
}

void frmTarpel08::cmdAfsluiten_Click()
{
    // Stopped first, so that no tick swaps pictures while the message is up.
    timPic->ZetEnabled(false);
    Berichten::MsgBox(MetRegels(LeesResString(98)), Berichten::Knoppen::OK, Berichten::Icoon::Informatie,
                      LeesResString(1));
    Vensters::Einde();
}

void frmTarpel08::Form_QueryUnload(bool& cancel, int modus)
{
    // cancel is left untouched, so this handler does not refuse the close, and every modus is
    // treated alike.
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    Vensters::Einde();
}
