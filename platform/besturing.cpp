#include "besturing.h"

#include "fout.h"
#include "padnamen.h"
#include "twips.h"

#include "../resources/plaatjes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <algorithm>

namespace Lid {

QString Tag(const QObject* c) { return c->property("vbTag").toString(); }
void ZetTag(QObject* c, const QString& tag) { c->setProperty("vbTag", tag); }

void ZOrder(QWidget* w) { w->raise(); }

void SetFocus(QWidget* w)
{
    if (w->isHidden() || !w->isEnabled())
        Gooi(5, QStringLiteral("Invalid procedure call or argument"));
    w->setFocus(Qt::OtherFocusReason);
}

bool Visible(const QWidget* w) { return !w->isHidden(); }

} // namespace Lid

// ---- VbLabel

VbLabel::VbLabel(QWidget* ouder) : QLabel(ouder)
{
    setTextFormat(Qt::PlainText);
    setFont(Twips::Standaard());
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::ZetCaption(const QString& tekst)
{
    m_caption = tekst;
    setText(tekst);
    PasGrootteAan();
}

void VbLabel::ZetAutoSize(bool aan)
{
    m_autoSize = aan;
    setWordWrap(!aan);
    PasGrootteAan();
}

void VbLabel::PasGrootteAan()
{
    if (!m_autoSize) return;
    const QFontMetrics fm(font());
    const QStringList regels = m_caption.split(u'\n');
    int breed = 0;
    for (const QString& r : regels) breed = std::max(breed, fm.horizontalAdvance(r));
    const int rand = m_rand ? 2 * frameWidth() : 0;
    const int hoog = fm.height() * int(std::max<qsizetype>(1, regels.size()));
    Twips::ZetWidth(this, Twips::VanPixels(breed + rand));
    Twips::ZetHeight(this, Twips::VanPixels(hoog + rand));
}

void VbLabel::ZetBorderStyle(int stijl)
{
    m_rand = stijl;
    setFrameStyle(stijl ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    PasGrootteAan();
}

void VbLabel::ZetForeColor(const QColor& kleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kleur);
    setPalette(p);
}

QColor VbLabel::ForeColor() const { return palette().color(QPalette::WindowText); }

void VbLabel::ZetBackColor(const QColor& kleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kleur);
    setPalette(p);
    setAutoFillBackground(true);
}

void VbLabel::ZetFontSize(double punten) { ZetLettertype(m_fontNaam, punten, m_vet); }

void VbLabel::ZetLettertype(const QString& naam, double punten, bool vet)
{
    m_fontNaam = naam;
    m_punten = punten;
    m_vet = vet;
    setFont(Twips::Lettertype(naam, punten, vet));
    PasGrootteAan();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

// ---- VbPicture

VbPicture::VbPicture(QWidget* ouder) : QLabel(ouder)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZetBorderStyle(1);
}

void VbPicture::ZetPicture(int nummer)
{
    if (nummer == 0) { WisPicture(); return; }
    ZetPicture(Plaatjes::Plaatje(nummer), nummer);
}

void VbPicture::ZetPicture(const QPixmap& beeld, int nummer)
{
    m_nummer = nummer;
    setPixmap(beeld);
    if (m_autoSize) {
        const int rand = m_rand ? 2 : 0;
        Twips::ZetWidth(this, Twips::VanPixels(beeld.width() + rand));
        Twips::ZetHeight(this, Twips::VanPixels(beeld.height() + rand));
    }
}

void VbPicture::WisPicture()
{
    m_nummer = 0;
    clear();
}

void VbPicture::ZetBorderStyle(int stijl)
{
    m_rand = stijl;
    setFrameStyle(stijl ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void VbPicture::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit Click();
}

void VbPicture::paintEvent(QPaintEvent* e)
{
    // A picture shows as it is, also in a disabled frame, where Qt would grey it.
    if (isEnabled() || pixmap().isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const int m = margin();
    style()->drawItemPixmap(&p, contentsRect().adjusted(m, m, -m, -m), int(alignment()), pixmap());
}

// ---- VbTextBox

VbTextBox::VbTextBox(QWidget* ouder) : QPlainTextEdit(ouder)
{
    setFont(Twips::Standaard());
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    // Tab and Shift+Tab move the focus on, as in every box of the program: a
    // keyboard user leaves the box, and no tab character gets into the text.
    setTabChangesFocus(true);
    // Typing replaces the text that code set.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { setProperty("vbRuweTekst", QVariant()); });
    connect(this, &QPlainTextEdit::textChanged, this, &VbTextBox::Change);
}

QString VbTextBox::Text() const
{
    if (m_teTonen) return property("vbRuweTekst").toString();
    // The box gives its lines back ended by CR LF, the line end of the deal files.
    QString t = toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return property("vbRuweTekst").isValid() ? property("vbRuweTekst").toString() : t;
}

void VbTextBox::ZetText(const QString& tekst)
{
    // Keep the exact text (a lone CR included) for reading back; show it with line breaks.
    setProperty("vbRuweTekst", tekst);
    // A hidden box (the cutter's) lays its text out only once it is shown: a
    // long text is laid out once, by the cutter, not twice.
    m_teTonen = isHidden();
    if (!m_teTonen) ToonTekst();
    emit Change();
}

void VbTextBox::ToonTekst()
{
    m_teTonen = false;
    QString getoond = property("vbRuweTekst").toString();
    getoond.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    getoond.replace(u'\r', u'\n');
    const QSignalBlocker blok(this);
    setPlainText(getoond);
    if (m_gecentreerd) ZetGecentreerd(true);
}

void VbTextBox::showEvent(QShowEvent* e)
{
    if (m_teTonen) ToonTekst();
    QPlainTextEdit::showEvent(e);
}

void VbTextBox::ZetBorderStyle(int stijl)
{
    m_rand = stijl;
    setFrameStyle(stijl ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void VbTextBox::ZetFontSize(double punten) { ZetLettertype(m_fontNaam, punten); }

void VbTextBox::ZetLettertype(const QString& naam, double punten, bool vet)
{
    m_fontNaam = naam;
    m_punten = punten;
    setFont(Twips::Lettertype(naam, punten, vet));
}

void VbTextBox::ZetGecentreerd(bool aan)
{
    m_gecentreerd = aan;
    QTextOption o = document()->defaultTextOption();
    o.setAlignment(aan ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(o);
}

int VbTextBox::RegelBreedte() const
{
    const int rand = m_rand ? 2 : 0;
    return std::max(1, Twips::NaarPixels(Twips::Width(this)) - rand - 2 * int(document()->documentMargin()));
}

void VbTextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    emit GotFocus();
}

// ---- VbList

VbList::VbList(QWidget* ouder) : QListWidget(ouder)
{
    setFont(Twips::Standaard());
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of text in one font; the view need not measure each
    // of thousands of entries.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VbList::VolgKeuze);
    // Rows inserted or removed above the chosen entry move it.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { m_index = GekozenRij(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { m_index = GekozenRij(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_index = GekozenRij(); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A click on the entry already chosen raises Click as well; a click that
        // changed the entry raised it already.
        if (row(item) == m_rijVoorDruk && row(item) == m_index && !m_zetten) emit Click();
    });
}

VbList::~VbList()
{
    // The model goes with the view's children, after this object has stopped
    // being a list: its last signals must not reach it.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(selectionModel(), nullptr, this, nullptr);
}

int VbList::GekozenRij() const
{
    const QModelIndexList gekozen = selectionModel()->selectedIndexes();
    return gekozen.isEmpty() ? -1 : gekozen.first().row();
}

void VbList::VolgKeuze()
{
    const int nieuw = GekozenRij();
    if (nieuw == m_index) return;
    m_index = nieuw;
    if (!m_zetten) emit Click();
}

void VbList::focusInEvent(QFocusEvent* e)
{
    // Taking the focus gives the view a current row of its own; with nothing
    // chosen the list keeps none, so the first arrow key chooses the first entry.
    const bool zonderRij = !currentIndex().isValid();
    QListWidget::focusInEvent(e);
    if (zonderRij && m_index < 0 && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void VbList::mousePressEvent(QMouseEvent* e)
{
    m_rijVoorDruk = m_index;
    QListWidget::mousePressEvent(e);
}

void VbList::AddItem(const QString& tekst)
{
    if (!m_gesorteerd) {
        addItem(tekst);
        return;
    }
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(item(mid)->text(), tekst, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    insertItem(lo, tekst);
}

void VbList::Clear()
{
    m_zetten = true;
    clear();
    m_index = -1;
    m_zetten = false;
}

QString VbList::List(int index) const
{
    if (index < 0 || index >= count()) Gooi(381, QStringLiteral("Invalid property array index"));
    return item(index)->text();
}

void VbList::ZetListIndex(int index)
{
    if (index < -1 || index >= count()) Gooi(380, QStringLiteral("Invalid property value"));
    if (index == -1) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

QString VbList::Text() const { return m_index >= 0 && m_index < count() ? item(m_index)->text() : QString(); }

void VbList::RemoveItem(int index)
{
    if (index < 0 || index >= count()) Gooi(5);
    // Removing the chosen entry leaves nothing chosen, without a Click.
    m_zetten = true;
    const bool gekozen = index == m_index;
    delete takeItem(index);
    if (gekozen) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_index = GekozenRij();
    m_zetten = false;
}

// ---- buttons, check boxes, frames, scroll bars

VbButton::VbButton(QWidget* ouder) : QPushButton(ouder)
{
    setFont(Twips::Standaard());
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &VbButton::Click);
}

void VbButton::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

VbCheck::VbCheck(QWidget* ouder) : QCheckBox(ouder)
{
    setFont(Twips::Standaard());
    connect(this, &QCheckBox::toggled, this, &VbCheck::Click);
}

void VbCheck::ZetValue(int waarde) { setChecked(waarde != 0); }

VbFrame::VbFrame(QWidget* ouder) : QGroupBox(ouder) { setFont(Twips::Standaard()); }

void VbFrame::ZetBackColor(const QColor& kleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kleur);
    setPalette(p);
    setAutoFillBackground(true);
}

void VbFrame::paintEvent(QPaintEvent* e)
{
    QGroupBox::paintEvent(e);
    // The style shades a frame's inside; a frame that fills its background shows
    // its own colour there, inside the border line.
    if (!autoFillBackground()) return;
    QStyleOptionGroupBox optie;
    initStyleOption(&optie);
    // The border line lies 1 pixel above the contents and 1 pixel inside the
    // widget's left edge, on its right and bottom edges; it stays, everything
    // inside it takes the colour.
    const QRect inhoud = style()->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxContents, this);
    const QRect binnen(QPoint(2, inhoud.top()), QPoint(width() - 2, height() - 2));
    QPainter p(this);
    p.setClipRegion(e->region());
    p.fillRect(binnen, palette().color(QPalette::Window));
}

VbScroll::VbScroll(QWidget* ouder) : QScrollBar(Qt::Vertical, ouder)
{
    // In the Tab chain, so the keyboard steps it with the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, &VbScroll::Change);
}

void VbScroll::ZetValue(int v)
{
    if (v == value()) return;
    setValue(v);
}

void VbScroll::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    // The style draws no mark on a focused scroll bar: a keyboard user sees it here.
    if (!hasFocus()) return;
    QStyleOptionFocusRect optie;
    optie.initFrom(this);
    optie.rect = rect().adjusted(1, 1, -1, -1);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &optie, &p, this);
}

void VbScroll::ZetMin(int v) { setMinimum(v); }
void VbScroll::ZetMax(int v) { setMaximum(v); }

// ---- folder and file lists

void VbDirList::ZetPath(const QString& pad)
{
    m_pad = pad;
    Refresh();
}

void VbDirList::Refresh()
{
    QDir map(m_pad);
    if (!map.exists() || !QFileInfo(m_pad).isReadable()) {
        m_lijst.clear();
        Gooi(FoutNr::PadNietGevonden);
    }
    // One pass over the folder and a sort by name, case ignored: a library of
    // thousands of deals is listed without a file-info object for each.
    QStringList namen;
    QDirIterator it(m_pad, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        namen.append(it.fileName());
    }
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    m_lijst.clear();
    m_lijst.reserve(namen.size());
    for (const QString& n : namen) m_lijst.append(Padnamen::InMap(m_pad, n));
}

QString VbDirList::List(int index) const
{
    if (index < 0 || index >= m_lijst.size()) Gooi(381, QStringLiteral("Invalid property array index"));
    return m_lijst[index];
}

void VbFileList::ZetPath(const QString& pad)
{
    m_pad = pad;
    Refresh();
}

void VbFileList::Refresh()
{
    QDir map(m_pad);
    m_lijst.clear();
    if (!map.exists()) Gooi(FoutNr::PadNietGevonden);
    m_lijst = map.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString VbFileList::List(int index) const
{
    if (index < 0 || index >= m_lijst.size()) Gooi(381, QStringLiteral("Invalid property array index"));
    return m_lijst[index];
}
