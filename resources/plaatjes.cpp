#include "plaatjes.h"

#include "fout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Suit order of the card codes: 0 schoppen, 1 harten, 2 ruiten, 3 klaveren.
constexpr int Schoppen = 0;
constexpr int Harten = 1;
constexpr int Ruiten = 2;
constexpr int Klaveren = 3;

constexpr int KaartBreedte = 104;
constexpr int KaartHoogte = 156;
constexpr int KleinBreedte = 65;
constexpr int KleinHoogte = 97;

constexpr int EersteKaart = 2201;
constexpr int Achterkant = 2253;
constexpr int EersteKleineKaart = 2101;

QColor KaartRood() { return QColor(0xD0, 0x02, 0x1B); }
QColor KaartZwart() { return QColor(0x11, 0x11, 0x11); }
QColor RandGrijs() { return QColor(0x9A, 0x9A, 0x9A); }

bool IsRood(int kleur) { return kleur == Harten || kleur == Ruiten; }
QColor KleurVan(int kleur) { return IsRood(kleur) ? KaartRood() : KaartZwart(); }

QImage NieuwBeeld(int breedte, int hoogte, const QColor& achtergrond = Qt::transparent)
{
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(achtergrond);
    return beeld;
}

// ---------------------------------------------------------------------------
// Suit shapes, in a unit box centred on (0, 0) (x and y from -0.5 to 0.5).

// Boolean path operations flatten curves to about half a unit, so the
// unit shapes are joined at a large scale and scaled back afterwards.
QPainterPath Verenigd(const QPainterPath& a, const QPainterPath& b)
{
    constexpr qreal schaal = 150;
    const QTransform op = QTransform::fromScale(schaal, schaal);
    const QTransform neer = QTransform::fromScale(1 / schaal, 1 / schaal);
    return neer.map(op.map(a).united(op.map(b)));
}

QPainterPath MaakHart()
{
    QPainterPath p;
    p.moveTo(0, -0.25);
    p.arcTo(QRectF(-0.5, -0.5, 0.5, 0.5), 0, 180);
    p.cubicTo(-0.5, 0.05, -0.12, 0.28, 0, 0.5);
    p.cubicTo(0.12, 0.28, 0.5, 0.05, 0.5, -0.25);
    p.arcTo(QRectF(0, -0.5, 0.5, 0.5), 0, 180);
    p.closeSubpath();
    return p;
}

QPainterPath MaakRuit()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.2, 0.41, 0);
    p.quadTo(0.16, 0.2, 0, 0.5);
    p.quadTo(-0.16, 0.2, -0.41, 0);
    p.quadTo(-0.16, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath MaakSchoppen()
{
    QPainterPath blad;
    blad.moveTo(0, -0.5);
    blad.cubicTo(-0.3, -0.36, -0.5, -0.22, -0.5, 0.08);
    blad.arcTo(QRectF(-0.5, -0.17, 0.5, 0.5), 180, 180);
    blad.arcTo(QRectF(0, -0.17, 0.5, 0.5), 180, 180);
    blad.cubicTo(0.5, -0.22, 0.3, -0.36, 0, -0.5);
    blad.closeSubpath();

    QPainterPath steel;
    // The stem starts above the notch between the lobes so that it closes it.
    steel.moveTo(-0.04, -0.05);
    steel.quadTo(-0.04, 0.4, -0.21, 0.5);
    steel.lineTo(0.21, 0.5);
    steel.quadTo(0.04, 0.4, 0.04, -0.05);
    steel.closeSubpath();
    return Verenigd(blad, steel);
}

QPainterPath MaakKlaveren()
{
    constexpr qreal r = 0.235;
    auto cirkel = [](QPointF midden, qreal straal) {
        QPainterPath c;
        c.addEllipse(midden, straal, straal);
        return c;
    };
    QPainterPath steel;
    steel.moveTo(-0.04, 0.0);
    steel.quadTo(-0.04, 0.4, -0.21, 0.5);
    steel.lineTo(0.21, 0.5);
    steel.quadTo(0.04, 0.4, 0.04, 0.0);
    steel.closeSubpath();

    QPainterPath klaver = Verenigd(cirkel({0, -0.5 + r}, r), cirkel({-0.5 + r, 0.08}, r));
    klaver = Verenigd(klaver, cirkel({0.5 - r, 0.08}, r));
    klaver = Verenigd(klaver, cirkel({0, 0.02}, 0.13));
    return Verenigd(klaver, steel);
}

const QPainterPath& SymboolPad(int kleur)
{
    static const std::array<QPainterPath, 4> paden = {
        MaakSchoppen(), MaakHart(), MaakRuit(), MaakKlaveren()};
    return paden[static_cast<size_t>(kleur)];
}

void TekenSymbool(QPainter& p, int kleur, QPointF midden, qreal grootte, bool omgekeerd = false)
{
    QTransform t;
    t.translate(midden.x(), midden.y());
    if (omgekeerd)
        t.rotate(180);
    t.scale(grootte, grootte);
    const QTransform oud = p.worldTransform();
    p.setWorldTransform(t, true);
    p.fillPath(SymboolPad(kleur), KleurVan(kleur));
    p.setWorldTransform(oud);
}

// ---------------------------------------------------------------------------
// Text as outlines, normalised to cap height 1 with the baseline at y = 0 and
// the ink starting at x = 0, so it can be fitted into any box.

struct Tekst {
    QPainterPath pad;
    qreal breedte = 0; // ink width in cap heights
};

Tekst MaakTekst(const QFont& font, const QString& tekst)
{
    QPainterPath h;
    h.addText(0, 0, font, QStringLiteral("H"));
    const qreal kap = -h.boundingRect().top();
    if (kap <= 0)
        return {}; // no usable font: leave the text out rather than divide by zero

    QPainterPath ruw;
    ruw.addText(0, 0, font, tekst);
    const QRectF b = ruw.boundingRect();
    QTransform t;
    t.scale(1 / kap, 1 / kap);
    t.translate(-b.left(), 0);
    return {t.map(ruw), b.width() / kap};
}

// Draws the text centred on midX with its baseline on basislijn and cap height
// hoogte. When it is wider than maxBreedte it is first narrowed, down to
// minKnijp of its width, and after that made smaller as a whole.
void TekenTekst(QPainter& p, const Tekst& tekst, qreal midX, qreal basislijn, qreal hoogte,
                qreal maxBreedte, const QBrush& kleur, qreal minKnijp = 0.6)
{
    qreal sx = hoogte;
    qreal sy = hoogte;
    const qreal breedte = tekst.breedte * hoogte;
    if (breedte > maxBreedte) {
        const qreal verhouding = maxBreedte / breedte;
        sx = hoogte * verhouding;
        if (verhouding < minKnijp)
            sy = hoogte * verhouding / minKnijp;
    }
    QTransform t;
    t.translate(midX - tekst.breedte * sx / 2, basislijn);
    t.scale(sx, sy);
    const QTransform oud = p.worldTransform();
    p.setWorldTransform(t, true);
    p.fillPath(tekst.pad, kleur);
    p.setWorldTransform(oud);
}

// Bold, large enough that the outlines are precise; the first family that is
// installed is used.
QFont Lettertype(const QStringList& families, QFont::StyleHint soort)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(soort);
    f.setPixelSize(100);
    f.setBold(true);
    return f;
}

QFont IndexLetter()
{
    return Lettertype({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Arial Narrow"),
                       QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                      QFont::SansSerif);
}

QFont VetteSchreefletter()
{
    return Lettertype({QStringLiteral("P052"), QStringLiteral("Palatino Linotype"),
                       QStringLiteral("Palatino"), QStringLiteral("C059"), QStringLiteral("Georgia"),
                       QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman")},
                      QFont::Serif);
}

QString RangLetter(int rang)
{
    switch (rang) {
    case 14: return QStringLiteral("A");
    case 13: return QStringLiteral("H");
    case 12: return QStringLiteral("V");
    case 11: return QStringLiteral("B");
    default: return QString::number(rang);
    }
}

// Small shapes recur on many cards (pips, indices). Each is rendered once for
// every position it takes within a pixel and then copied, which is far cheaper
// than filling its outline again.
class Stempels {
public:
    // teken(painter, midden, omgekeerd) draws the shape centred on midden and
    // within straal of it; omgekeerd turns it 180 degrees.
    template <typename Tekenaar>
    void Zet(QPainter& p, quint32 soort, QPointF midden, int straal, bool omgekeerd, Tekenaar teken)
    {
        const QTransform w = p.worldTransform();
        const bool gedraaid = w.m11() == -1 && w.m22() == -1 && w.m12() == 0 && w.m21() == 0;
        if (w.type() > QTransform::TxTranslate && !gedraaid) {
            teken(p, midden, omgekeerd);
            return;
        }
        const QPointF c = w.map(midden);
        const bool om = omgekeerd != gedraaid;
        const qreal x0 = std::floor(c.x());
        const qreal y0 = std::floor(c.y());
        const int fx = qRound((c.x() - x0) * 4); // position within the pixel, in quarters
        const int fy = qRound((c.y() - y0) * 4);
        const quint64 sleutel = (quint64(soort) << 8) | (quint64(om) << 6) | quint64(fx << 3) | quint64(fy);
        auto it = m_beelden.constFind(sleutel);
        if (it == m_beelden.cend()) {
            QImage beeld = NieuwBeeld(2 * straal + 2, 2 * straal + 2);
            QPainter bp(&beeld);
            bp.setRenderHint(QPainter::Antialiasing);
            teken(bp, QPointF(straal + fx / 4.0, straal + fy / 4.0), om);
            bp.end();
            it = m_beelden.insert(sleutel, beeld);
        }
        p.setWorldTransform(QTransform());
        p.drawImage(QPoint(int(x0) - straal, int(y0) - straal), *it);
        p.setWorldTransform(w);
    }

private:
    QHash<quint64, QImage> m_beelden;
};

constexpr quint32 Soort(int wat, int a, int b, int c)
{
    return quint32(wat) << 24 | quint32(a) << 16 | quint32(b) << 8 | quint32(c);
}

// A white card with rounded corners and a thin grey border.
QImage LegeKaart(int breedte, int hoogte, qreal straal)
{
    QImage beeld = NieuwBeeld(breedte, hoogte);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(RandGrijs(), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, breedte - 1, hoogte - 1), straal, straal);
    return beeld;
}

// What every card needs, made once per drawing run.
struct Voorraad {
    std::array<Tekst, 15> index; // by rank 2..14
    std::array<Tekst, 15> hof;   // court letters, by rank 11..13
    Stempels stempels;
    QImage legeKaart = LegeKaart(KaartBreedte, KaartHoogte, 7);
    QImage legeKleineKaart = LegeKaart(KleinBreedte, KleinHoogte, 5);
    Voorraad()
    {
        const QFont indexFont = IndexLetter();
        const QFont hofFont = VetteSchreefletter();
        for (int rang = 2; rang <= 14; ++rang)
            index[static_cast<size_t>(rang)] = MaakTekst(indexFont, RangLetter(rang));
        for (int rang = 11; rang <= 13; ++rang)
            hof[static_cast<size_t>(rang)] = MaakTekst(hofFont, RangLetter(rang));
    }
};

void Pip(QPainter& p, Voorraad& v, int kleur, QPointF midden, qreal grootte, bool omgekeerd = false)
{
    v.stempels.Zet(p, Soort(1, kleur, qRound(grootte * 4), 0), midden, int(std::ceil(grootte / 2)) + 1,
                   omgekeerd, [&](QPainter& q, QPointF m, bool om) { TekenSymbool(q, kleur, m, grootte, om); });
}

// ---------------------------------------------------------------------------

struct IndexMaat {
    int ontwerp; // 0 large card, 1 small card
    qreal midX, boven, letterHoogte, maxBreedte, symboolY, symboolGrootte;
};

// Index top-left, and the same turned bottom-right.
void TekenIndex(QPainter& p, Voorraad& v, int kleur, int rang, const IndexMaat& m, int breedte, int hoogte)
{
    const QColor c = KleurVan(kleur);
    const Tekst& tekst = v.index[static_cast<size_t>(rang)];
    const int straal = int(std::ceil(std::max(m.letterHoogte, m.maxBreedte) / 2)) + 2;
    const qreal h = m.letterHoogte;
    const qreal maxB = m.maxBreedte;
    for (int kant = 0; kant < 2; ++kant) {
        const QTransform oud = p.worldTransform();
        if (kant == 1) {
            p.translate(breedte, hoogte);
            p.rotate(180);
        }
        v.stempels.Zet(p, Soort(2, rang, IsRood(kleur), m.ontwerp), QPointF(m.midX, m.boven + h / 2), straal,
                       false, [&](QPainter& q, QPointF mid, bool om) {
                           q.translate(mid);
                           if (om)
                               q.rotate(180);
                           TekenTekst(q, tekst, 0, h / 2, h, maxB, c, 0.5);
                       });
        Pip(p, v, kleur, QPointF(m.midX, m.symboolY), m.symboolGrootte);
        p.setWorldTransform(oud);
    }
}

// Pip centres of the number cards, in a 104 x 156 card; whole pixels and
// symmetric, so the copied pips stay crisp.
QList<QPointF> PipPosities(int rang)
{
    constexpr qreal L = 29, M = 52, R = 75;
    constexpr qreal boven = 27, onder = 129, mid = 78;
    constexpr qreal rij1 = 61, rij2 = 95;                 // the four rows of the 9 and 10
    constexpr qreal tussenBoven = 52, tussenOnder = 104;  // centre pips of the 7 and 8
    constexpr qreal tienBoven = 44, tienOnder = 112;      // centre pips of the 10
    switch (rang) {
    case 2: return {{M, boven}, {M, onder}};
    case 3: return {{M, boven}, {M, mid}, {M, onder}};
    case 4: return {{L, boven}, {R, boven}, {L, onder}, {R, onder}};
    case 5: return {{L, boven}, {R, boven}, {M, mid}, {L, onder}, {R, onder}};
    case 6: return {{L, boven}, {R, boven}, {L, mid}, {R, mid}, {L, onder}, {R, onder}};
    case 7: return {{L, boven}, {R, boven}, {M, tussenBoven}, {L, mid}, {R, mid}, {L, onder}, {R, onder}};
    case 8:
        return {{L, boven}, {R, boven}, {M, tussenBoven}, {L, mid}, {R, mid},
                {M, tussenOnder}, {L, onder}, {R, onder}};
    case 9:
        return {{L, boven}, {R, boven}, {L, rij1}, {R, rij1}, {M, mid},
                {L, rij2}, {R, rij2}, {L, onder}, {R, onder}};
    case 10:
        return {{L, boven}, {R, boven}, {M, tienBoven}, {L, rij1}, {R, rij1},
                {L, rij2}, {R, rij2}, {M, tienOnder}, {L, onder}, {R, onder}};
    default: return {};
    }
}

// The framed centre panel of a court card: cream field, outer line in the
// suit colour, a gold band with a blue line inside.
void TekenHofPaneel(QPainter& p, const QRectF& paneel, int kleur)
{
    p.setPen(QPen(KleurVan(kleur), 1));
    p.setBrush(QColor(0xFF, 0xF7, 0xE1));
    p.drawRect(paneel);
    p.setPen(QPen(QColor(0xDD, 0xA8, 0x1E), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(paneel.adjusted(2.75, 2.75, -2.75, -2.75));
    p.setPen(QPen(QColor(0x24, 0x47, 0x9A), 1));
    p.drawRect(paneel.adjusted(5, 5, -5, -5));
}

QImage GroteKaart(Voorraad& v, int kleur, int rang)
{
    QImage beeld = v.legeKaart.copy();
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    TekenIndex(p, v, kleur, rang, {0, 11, 6, 15, 15, 29, 11}, KaartBreedte, KaartHoogte);

    const QPointF midden(KaartBreedte / 2.0, KaartHoogte / 2.0);
    if (rang == 14) {
        TekenSymbool(p, kleur, midden, kleur == Schoppen ? 58 : 50);
    } else if (rang >= 11) {
        const QRectF paneel(20.5, 16.5, 63, 123);
        TekenHofPaneel(p, paneel, kleur);
        // Upper half upright, lower half turned, like a real court card.
        for (int helft = 0; helft < 2; ++helft) {
            const QTransform oud = p.worldTransform();
            if (helft == 1) {
                p.translate(KaartBreedte, KaartHoogte);
                p.rotate(180);
            }
            Pip(p, v, kleur, QPointF(32, 28), 9);
            Pip(p, v, kleur, QPointF(72, 28), 9);
            TekenTekst(p, v.hof[static_cast<size_t>(rang)], midden.x(), 61, 26, 36, KleurVan(kleur));
            Pip(p, v, kleur, QPointF(midden.x(), 69), 8);
            p.setWorldTransform(oud);
        }
        p.setPen(QPen(QColor(0x24, 0x47, 0x9A), 1));
        p.drawLine(QPointF(paneel.left() + 5, midden.y()), QPointF(paneel.right() - 5, midden.y()));
    } else {
        for (const QPointF& pip : PipPosities(rang))
            Pip(p, v, kleur, pip, 18, pip.y() > midden.y());
    }
    return beeld;
}

QImage KleineKaart(Voorraad& v, int kleur, int rang)
{
    QImage beeld = v.legeKleineKaart.copy();
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    TekenIndex(p, v, kleur, rang, {1, 8.5, 4, 12, 12, 22.5, 9}, KleinBreedte, KleinHoogte);

    const QPointF midden(KleinBreedte / 2.0, KleinHoogte / 2.0);
    if (rang >= 11 && rang <= 13) {
        TekenHofPaneel(p, QRectF(15.5, 15.5, 34, 66), kleur);
        Pip(p, v, kleur, midden, 20);
    } else {
        Pip(p, v, kleur, midden, rang == 14 ? 34 : 28);
    }
    return beeld;
}

QImage KaartAchterkant()
{
    QImage beeld = LegeKaart(KaartBreedte, KaartHoogte, 7);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF veld(6, 6, KaartBreedte - 12, KaartHoogte - 12);
    QPainterPath vorm;
    vorm.addRoundedRect(veld, 4, 4);
    p.fillPath(vorm, QColor(0x1A, 0x35, 0x80));

    p.save();
    p.setClipPath(vorm);
    constexpr qreal stap = 9;
    const qreal h = veld.height();
    // Double lattice lines: a light wide one with a dark thin one on top.
    const QPen licht(QColor(0x7F, 0x9C, 0xE0), 2.2);
    const QPen donker(QColor(0x10, 0x25, 0x5E), 0.8);
    for (const QPen& pen : {licht, donker}) {
        p.setPen(pen);
        for (qreal x = veld.left() - h; x < veld.right() + h; x += stap) {
            p.drawLine(QPointF(x, veld.top()), QPointF(x + h, veld.bottom()));
            p.drawLine(QPointF(x, veld.bottom()), QPointF(x + h, veld.top()));
        }
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawRoundedRect(veld.adjusted(3, 3, -3, -3), 2.5, 2.5);
    p.setPen(QPen(QColor(0x0E, 0x20, 0x50), 1));
    p.drawRoundedRect(veld.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    return beeld;
}

// The suit and no-trump symbols stand beside text in Verdana 12 (the bidding box,
// the contract and lead lines), each placed a pixel below the top of its text: on
// a white ground like the labels beside them, so a black symbol stands out on the
// dark cloth, and with their foot on that text's baseline, so "3SA" reads as one
// bid.
QFont NaastTekst()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(16); // 12 points at 96 dpi
    return f;
}

qreal Basislijn(int hoogte)
{
    return std::min<qreal>(hoogte, std::round(QFontMetricsF(NaastTekst()).ascent()) - 1);
}

QImage Kleursymbool(int kleur)
{
    QImage beeld = NieuwBeeld(14, 14, Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr qreal grootte = 12;
    TekenSymbool(p, kleur, QPointF(7, Basislijn(14) - grootte / 2 - 0.5), grootte);
    return beeld;
}

QImage SansAtout()
{
    QImage beeld = NieuwBeeld(23, 18, Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    QFont letter = Lettertype({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif);
    letter.setBold(false);
    const qreal kap = QFontMetricsF(NaastTekst()).capHeight();
    TekenTekst(p, MaakTekst(letter, QStringLiteral("SA")), 11.5, Basislijn(17), kap, 21, KaartZwart(), 0.7);
    return beeld;
}

QImage Logo()
{
    QImage beeld = NieuwBeeld(208, 54, Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor groen(0x0C, 0x5C, 0x38);

    QLinearGradient verloop(0, 8, 0, 34);
    verloop.setColorAt(0, QColor(0x17, 0x80, 0x50));
    verloop.setColorAt(1, QColor(0x07, 0x40, 0x26));
    // Slanted by shearing the upright face: one font less to load at start.
    p.setTransform(QTransform(1, 0, -0.2, 1, 0.2 * 31, 0));
    TekenTekst(p, MaakTekst(VetteSchreefletter(), QStringLiteral("Quorvenix Gruvel")), 104, 31, 23, 194,
               verloop, 0.82);
    p.resetTransform();

    p.setPen(QPen(groen, 1));
    p.drawLine(QPointF(12, 44.5), QPointF(74, 44.5));
    p.drawLine(QPointF(134, 44.5), QPointF(196, 44.5));
    const int volgorde[] = {Schoppen, Harten, Ruiten, Klaveren};
    for (int i = 0; i < 4; ++i)
        TekenSymbool(p, volgorde[i], QPointF(83 + 14 * i, 44.5), 10);
    return beeld;
}

QImage Maker()
{
    QImage beeld = NieuwBeeld(110, 110, Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF midden(55, 55);

    QRadialGradient vilt(midden - QPointF(12, 14), 62);
    vilt.setColorAt(0, QColor(0x3B, 0xA0, 0x68));
    vilt.setColorAt(1, QColor(0x0A, 0x4A, 0x2A));
    p.setPen(QPen(QColor(0xD4, 0xA0, 0x17), 4));
    p.setBrush(vilt);
    p.drawEllipse(midden, 45, 45);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(midden, 39.5, 39.5);

    TekenTekst(p, MaakTekst(VetteSchreefletter(), QStringLiteral("Q")), 55, 71, 40, 56, Qt::white);

    // The four suits sit on the gold ring.
    const QPointF plekken[] = {{55, 10}, {100, 55}, {55, 100}, {10, 55}};
    const int kleuren[] = {Schoppen, Harten, Klaveren, Ruiten};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0xD4, 0xA0, 0x17), 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(plekken[i], 7.5, 7.5);
        TekenSymbool(p, kleuren[i], plekken[i], 9);
    }
    return beeld;
}

// The error window blinks between these two: a startled card, then the same
// card with its eyes squeezed shut.
QImage Foutgezicht(bool ogenDicht)
{
    QImage beeld = NieuwBeeld(140, 128, Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, ogenDicht ? 40 : 28));
    p.drawEllipse(QPointF(70, 119), ogenDicht ? 30 : 34, 4.5);

    p.save();
    p.translate(70, 60);
    p.rotate(ogenDicht ? 9 : -9);

    p.setPen(QPen(RandGrijs(), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-33, -46, 66, 92), 7, 7);
    TekenSymbool(p, Harten, QPointF(-24, -37), 9);
    TekenSymbool(p, Harten, QPointF(24, 37), 9, true);

    const QColor inkt(0x22, 0x22, 0x22);
    p.setBrush(QColor(0xFF, 0x9E, 0xAE, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-20, 8), 5.5, 3.5);
    p.drawEllipse(QPointF(20, 8), 5.5, 3.5);

    if (ogenDicht) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(inkt, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int kant : {-1, 1}) {
            // A squeezed eye: ">" on the left, "<" on the right.
            QPainterPath oog;
            oog.moveTo(kant * 17, -14);
            oog.lineTo(kant * 9, -9);
            oog.lineTo(kant * 17, -4);
            p.drawPath(oog);
        }
        QPainterPath mond;
        mond.moveTo(-12, 22);
        mond.cubicTo(-8, 16, -4, 16, 0, 21);
        mond.cubicTo(4, 26, 8, 26, 12, 20);
        p.drawPath(mond);

        // Sweat drop.
        QPainterPath druppel;
        druppel.moveTo(27, -30);
        druppel.cubicTo(30, -24, 33, -20, 33, -17);
        druppel.arcTo(QRectF(21, -23, 12, 12), 0, -180);
        druppel.cubicTo(21, -20, 24, -24, 27, -30);
        p.setPen(QPen(QColor(0x2C, 0x6F, 0xC0), 1));
        p.setBrush(QColor(0x9C, 0xD0, 0xFF));
        p.drawPath(druppel);
    } else {
        for (int kant : {-1, 1}) {
            p.setPen(QPen(inkt, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(kant * 13, -9), 7, 8.5);
            p.setPen(Qt::NoPen);
            p.setBrush(inkt);
            p.drawEllipse(QPointF(kant * 13, -8), 3.2, 3.2);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(kant * 13 + 1.2, -9.3), 1.1, 1.1);
            // Raised, worried brows.
            p.setPen(QPen(inkt, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(kant * 7, -23), QPointF(kant * 19, -20));
        }
        p.setPen(QPen(inkt, 1.5));
        p.setBrush(QColor(0x7A, 0x10, 0x1E));
        p.drawEllipse(QPointF(0, 22), 5, 6.5);
    }
    p.restore();

    if (!ogenDicht) {
        // Alarm strokes above the card.
        p.setPen(QPen(KaartRood(), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(108, 14), QPointF(116, 6));
        p.drawLine(QPointF(112, 22), QPointF(123, 18));
        p.drawLine(QPointF(32, 14), QPointF(24, 6));
        p.drawLine(QPointF(28, 22), QPointF(17, 18));
    }
    return beeld;
}

// ---------------------------------------------------------------------------

struct Opslag {
    QHash<int, QPixmap> plaatjes;
    bool klaar = false;
};

Opslag& DeOpslag()
{
    static Opslag opslag;
    return opslag;
}

// Pixmaps must go before the application does; a later application draws anew.
void Opruimen()
{
    DeOpslag().plaatjes.clear();
    DeOpslag().klaar = false;
}

bool IsKaartNummer(int nummer, int eerste) { return nummer >= eerste && nummer < eerste + 52; }

} // namespace

namespace Plaatjes {

void MaakPlaatjes()
{
    Opslag& opslag = DeOpslag();
    if (opslag.klaar)
        return;
    Q_ASSERT_X(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), "MaakPlaatjes",
               "needs a QGuiApplication");

    QHash<int, QPixmap>& h = opslag.plaatjes;
    h.reserve(120);
    Voorraad voorraad;
    for (int kleur = 0; kleur < 4; ++kleur) {
        for (int rang = 2; rang <= 14; ++rang) {
            const int code = EersteKaart + 13 * kleur + (rang - 2);
            h.insert(code, QPixmap::fromImage(GroteKaart(voorraad, kleur, rang)));
            h.insert(code - 100, QPixmap::fromImage(KleineKaart(voorraad, kleur, rang)));
        }
    }
    h.insert(Achterkant, QPixmap::fromImage(KaartAchterkant()));

    h.insert(106, QPixmap::fromImage(Kleursymbool(Klaveren)));
    h.insert(107, QPixmap::fromImage(Kleursymbool(Ruiten)));
    h.insert(108, QPixmap::fromImage(Kleursymbool(Harten)));
    h.insert(109, QPixmap::fromImage(Kleursymbool(Schoppen)));
    h.insert(110, QPixmap::fromImage(SansAtout()));

    h.insert(101, QPixmap::fromImage(Logo()));
    h.insert(102, QPixmap::fromImage(Maker()));
    h.insert(103, QPixmap::fromImage(Foutgezicht(false)));
    h.insert(104, QPixmap::fromImage(Foutgezicht(true)));

    opslag.klaar = true;
    qAddPostRoutine(Opruimen);
}

const QPixmap& Plaatje(int nummer)
{
    if (!BestaatPlaatje(nummer))
        Gooi(FoutNr::ResourceNietGevonden);
    MaakPlaatjes();
    return *DeOpslag().plaatjes.constFind(nummer);
}

bool BestaatPlaatje(int nummer)
{
    return IsKaartNummer(nummer, EersteKaart) || IsKaartNummer(nummer, EersteKleineKaart) ||
           nummer == Achterkant || (nummer >= 101 && nummer <= 104) || (nummer >= 106 && nummer <= 110);
}

} // namespace Plaatjes
