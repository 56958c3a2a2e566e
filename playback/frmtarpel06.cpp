// The deal viewer: read and dealt through the card table, laid out in a fixed
// pattern (North and South one row each, East and West one row per suit, East
// pulled left until its longest row fits), and rescaled at every resize.

#include "frmtarpel06.h"

#include "bas_aftarpel.h"
#include "herschaal.h"
#include "kaarten.h"
#include "regels.h"
#include "twips.h"
#include "vensters.h"

#include <QResizeEvent>
#include <cmath>

using namespace Bas_Aftarpel;

namespace {


const char* const HandNamen[5] = {nullptr, "picKaartNoord", "picKaartOost", "picKaartZuid", "picKaartWest"};
// The face-up order of a hand: spades, hearts, clubs, diamonds.
const char* const OpenVolgorde[4] = {"lstSchoppen", "lstHarten", "lstKlaveren", "lstRuiten"};

// Layout values, twips inside picBack.
constexpr double StapX = 300;
constexpr double StapY = 300;
constexpr double NoordX = 1000, NoordY = 120;
constexpr double ZuidX = 1000, ZuidY = 4265;
constexpr double WestX = 100;
constexpr double RijY = NoordY + 1600;

} // namespace

frmTarpel06::frmTarpel06() : Formulier(QStringLiteral("frmTarpel06"))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    ZetClientGrootte(7470, 6045);

    picBack = Maak<VbPicture>(this, QStringLiteral("picBack"), 0, 0, 7275, 5880);
    picBack->ZetBorderStyle(1);
    picBack->setAutoFillBackground(true);
    picBack->setPalette(p);
    cmdTerug = Maak<VbButton>(picBack, QStringLiteral("cmdTerug"), 120, 5250, 1065, 495);
    for (int w = 1; w <= 4; ++w) {
        auto* kaart = Maak<VbPicture>(picBack, QLatin1String(HandNamen[w]), 1, 0, 0, 1005, 1485);
        kaart->ZetBorderStyle(0);
        kaart->hide();
    }
    fraSlagen = Maak<VbFrame>(picBack, QStringLiteral("fraSlagen"), 7140, 0, 100, 100);
    fraSlagen->hide();

    lstAfTarpel = Maak<VbList>(this, QStringLiteral("lstAfTarpel"), 0, 0, 1000, 1000);
    lstAfTarpel->hide();
    for (const char* naam : {"lstHand", "lstSchoppen", "lstHarten", "lstRuiten", "lstKlaveren"})
        for (int w = 1; w <= 4; ++w) {
            auto* l = Maak<VbList>(this, QLatin1String(naam), w, 0, 0, 1000, 1000);
            l->ZetSorted(true);
            l->hide();
        }

    connect(cmdTerug, &VbButton::Click, this, &frmTarpel06::cmdTerug_Click);
}

QString frmTarpel06::DealNummer(const QString& spelNaam)
{
    const QStringList velden = spelNaam.split(u' ');
    const QString veld = velden.size() > 1 ? velden[1] : spelNaam;
    qsizetype n = 0;
    while (n < veld.size() && veld[n] >= u'0' && veld[n] <= u'9') ++n;
    QString cijfers = veld.left(n);
    while (cijfers.size() > 1 && cijfers.front() == u'0') cijfers.remove(0, 1);
    return cijfers.isEmpty() ? QStringLiteral("0") : cijfers;
}

void frmTarpel06::Form_Load()
{
    Val(Label("Form", "Load"), [&] {
        move(0, 0);
        MaxFontGrootte = 11.5;
        setWindowTitle(LeesResString(13) + u' ' + DealNummer(SpelNaam));
        const double binnenB = Twips::VanPixels(width()), binnenH = Twips::VanPixels(height());
        Twips::Move(picBack, double(Twips::Div(binnenB - Twips::Width(picBack), 2)),
                    double(Twips::Div(binnenH - Twips::Height(picBack), 2)));
        cmdTerug->ZetCaption(u'&' + LeesResString(18));
        for (int i = 2; i <= 13; ++i)
            for (int w = 1; w <= 4; ++w) LaadElement(QLatin1String(HandNamen[w]), i);

        Kaarten::LeesKartenBestandIn(*this);
        Kaarten::VerdeelDeKaarten(*this);
        LegKaartenNeer();
        BewaarControlMaten(*this);
    });
}

void frmTarpel06::LegKaartenNeer()
{
    // Each seat's cards per suit row in the face-up order, high to low; an entry
    // that is no card (an unfinished recording) is not shown.
    QList<int> rijen[5][4];
    int aantal[5] = {0, 0, 0, 0, 0};
    for (int w = 1; w <= 4; ++w)
        for (int r = 0; r < 4; ++r) {
            const VbList* lijst = Geef<VbList>(QLatin1String(OpenVolgorde[r]), w);
            for (int e = lijst->ListCount() - 1; e >= 0 && aantal[w] < 13; --e) {
                const double code = Kaarten::KaartWaarde(lijst->List(e));
                if (code != std::floor(code) || std::abs(code) > 1e6 || !Kaarten::IsKaartCode(int(code))) continue;
                rijen[w][r] << int(code);
                ++aantal[w];
            }
        }
    const auto kaart = [this](int w, int i) { return Geef<VbPicture>(QLatin1String(HandNamen[w]), i); };
    // Card k is the face of picture k; a picture without a card shows nothing.
    for (int w = 1; w <= 4; ++w) {
        int k = 0;
        for (int r = 0; r < 4; ++r)
            for (int code : rijen[w][r]) kaart(w, ++k)->ZetPicture(code - 100);
        for (int i = k + 1; i <= 13; ++i) kaart(w, i)->WisPicture();
    }

    for (int i = 1; i <= 13; ++i) Twips::Move(kaart(1, i), NoordX + StapX * i, NoordY);

    // East: shifted left one step at a time until every row ends clear of the
    // trick record's edge; a later row is not laid out in a failing attempt.
    const VbPicture* noord10 = kaart(1, 10);
    double x0 = Twips::Left(noord10) + Twips::Width(noord10);
    const double grens = Twips::Left(fraSlagen) - 128;
    const double breedte = Twips::Width(kaart(2, 1));
    for (bool past = false; !past;) {
        past = true;
        int k = 0;
        for (int r = 0; r < 4 && past; ++r) {
            const qsizetype n = rijen[2][r].size();
            for (qsizetype j = 1; j <= n; ++j) Twips::Move(kaart(2, ++k), x0 + StapX * double(j), RijY + StapY * r);
            if (x0 + StapX * double(n) + breedte > grens) {
                x0 -= StapX;
                past = false;
            }
        }
    }

    for (int i = 1; i <= 13; ++i) Twips::Move(kaart(3, i), ZuidX + StapX * i, ZuidY);

    int k = 0;
    for (int r = 0; r < 4; ++r)
        for (qsizetype j = 1; j <= rijen[4][r].size(); ++j)
            Twips::Move(kaart(4, ++k), WestX + StapX * double(j), RijY + StapY * r);

    // Later pictures lie on earlier ones: each card leaves 300 twips of the one
    // before it in view, and each suit row the top of the row above.
    for (int i = 1; i <= 13; ++i)
        for (int w = 1; w <= 4; ++w) {
            VbPicture* p = kaart(w, i);
            if (i > aantal[w]) {
                p->hide();
                continue;
            }
            Lid::ZOrder(p);
            p->show();
        }
}

void frmTarpel06::Form_Resize() { HerschaalControls(*this); }

void frmTarpel06::resizeEvent(QResizeEvent* e)
{
    Formulier::resizeEvent(e);
    Form_Resize();
}

void frmTarpel06::changeEvent(QEvent* e)
{
    Formulier::changeEvent(e);
    // Minimizing and restoring count as resizes.
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmTarpel06::cmdTerug_Click()
{
    Val(Label("cmdTerug", "Click"), [&] {
        bool cancel = false;
        Form_QueryUnload(cancel, 1);
    });
}

void frmTarpel06::Form_KeyUp(int toets, int shift)
{
    Q_UNUSED(shift)
    Val(Label("Form", "KeyUp"), [&] {
        if (toets != 27) return;
        bool cancel = false;
        Form_QueryUnload(cancel, 1);
    });
}

void frmTarpel06::Form_QueryUnload(bool& cancel, int modus)
{
    Q_UNUSED(cancel)
    Q_UNUSED(modus)
    // Unloading asks once more; the first question does the work.
    if (m_sluit) return;
    m_sluit = true;
    Val(Label("Form", "QueryUnload"), [&] {
        Formulier* editor = AanroepForm == 5 ? Vensters::Geladen(QStringLiteral("frmTarpel05")) : nullptr;
        if (editor) editor->setEnabled(true);
        // The window system's choice, else the window activated before, is activated
        // next: the editor, now enabled again.
        Vensters::Ontlaad(this);
    });
    m_sluit = false;
}
