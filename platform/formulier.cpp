#include "formulier.h"

#include "berichten.h"
#include "fout.h"
#include "twips.h"
#include "vensters.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<Formulier>& LaatstActief()
{
    static QPointer<Formulier> f;
    return f;
}

struct Register {
    QHash<QString, Vensters::Fabriek> fabrieken;
    QList<QPointer<Formulier>> geladen;
    QList<QPointer<Formulier>> activatieVolgorde; // the last activated at the end
    std::function<void()> eindeHaak;
    bool beeindigd = false;
};

Register& Reg()
{
    static Register r;
    return r;
}

QString Sleutel(const QString& naam) { return naam.toLower(); }

std::function<int(const Berichten::Vraag&)>& Beantwoorder()
{
    static std::function<int(const Berichten::Vraag&)> b;
    return b;
}

// A window that may take the activation: loaded, shown and enabled.
bool KanActief(Formulier* f)
{
    return f && Reg().geladen.contains(QPointer<Formulier>(f)) && f->isVisible() && f->isEnabled();
}

// The window that takes the activation in place of `behalve`: the one activated
// last that can take it, else the last loaded that can.
Formulier* Opvolger(Formulier* behalve)
{
    const auto& volgorde = Reg().activatieVolgorde;
    for (qsizetype i = volgorde.size() - 1; i >= 0; --i)
        if (volgorde[i] != behalve && KanActief(volgorde[i])) return volgorde[i];
    const auto& geladen = Reg().geladen;
    for (qsizetype i = geladen.size() - 1; i >= 0; --i)
        if (geladen[i] != behalve && KanActief(geladen[i])) return geladen[i];
    return nullptr;
}

// After a window of ours went away, the window that becomes active gets its
// activation. The window system may choose one itself (a window manager does);
// without one (no window manager, offscreen) nothing would become active, so the
// window activated last before it, else the last loaded, takes it.
void ActiveerVolgende()
{
    if (Vensters::IsBeeindigd()) return;
    Formulier* laatst = LaatstActief();
    if (laatst && Reg().geladen.contains(QPointer<Formulier>(laatst)) && laatst->isVisible()) return;
    Formulier* volgende = qobject_cast<Formulier*>(QApplication::activeWindow());
    if (!KanActief(volgende)) volgende = Opvolger(nullptr);
    if (!volgende) return;
    volgende->VraagActivatie();
    volgende->Activeer();
}

// The open message box, kept in front of every window of ours.
QPointer<QMessageBox>& OpenBericht()
{
    static QPointer<QMessageBox> b;
    return b;
}

// Every shown window that stays in front goes back in front, after whatever
// window was shown or activated last has been raised.
void HaalVoorop()
{
    for (const auto& f : Reg().geladen)
        if (f && f->Voorop() && f->isVisible()) f->raise();
    if (OpenBericht()) OpenBericht()->raise();
}

// Runs once the unloading has finished: the closing window's own handler comes
// first, and it may have shown or enabled the window that follows.
void NaOntladen()
{
    QMetaObject::invokeMethod(qApp, &ActiveerVolgende, Qt::QueuedConnection);
}

} // namespace

// ---- Formulier

Formulier::Formulier(const QString& naam, QWidget* ouder) : QWidget(ouder, Qt::Window), m_naam(naam)
{
    setObjectName(naam);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(Twips::Standaard());
    qApp->installEventFilter(this);
}

Formulier::~Formulier()
{
    qApp->removeEventFilter(this);
    auto& lijst = Reg().geladen;
    lijst.removeAll(QPointer<Formulier>(this));
    lijst.removeAll(QPointer<Formulier>());
}

void Formulier::Registreer(QObject* besturing, const QString& naam, int index)
{
    if (besturing->objectName().isEmpty()) besturing->setObjectName(naam);
    m_volgorde.append(besturing);
    if (index < 0)
        m_enkel.insert(Sleutel(naam), besturing);
    else
        m_reeksen[Sleutel(naam)].insert(index, besturing);
}

QObject* Formulier::Besturing(const QString& naam) const
{
    const auto it = m_enkel.constFind(Sleutel(naam));
    if (it == m_enkel.constEnd())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Control '%1' not found").arg(naam));
    return it.value();
}

QObject* Formulier::Element(const QString& naam, int index) const
{
    const auto it = m_reeksen.constFind(Sleutel(naam));
    if (it == m_reeksen.constEnd())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Control '%1' not found").arg(naam));
    const auto el = it->constFind(index);
    if (el == it->constEnd())
        Gooi(FoutNr::ElementBestaatNiet,
             QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return el.value();
}

bool Formulier::HeeftElement(const QString& naam, int index) const
{
    const auto it = m_reeksen.constFind(Sleutel(naam));
    return it != m_reeksen.constEnd() && it->contains(index);
}

QList<QObject*> Formulier::Besturingen() const
{
    QList<QObject*> uit;
    uit.reserve(m_volgorde.size());
    for (const auto& c : m_volgorde) uit.append(c.data());
    return uit;
}

int Formulier::LBound(const QString& naam) const
{
    const auto it = m_reeksen.constFind(Sleutel(naam));
    if (it == m_reeksen.constEnd() || it->isEmpty())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Control '%1' not found").arg(naam));
    return it->firstKey();
}

int Formulier::UBound(const QString& naam) const
{
    const auto it = m_reeksen.constFind(Sleutel(naam));
    if (it == m_reeksen.constEnd() || it->isEmpty())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Control '%1' not found").arg(naam));
    return it->lastKey();
}

QObject* Formulier::LaadElement(const QString& naam, int index)
{
    const auto it = m_reeksen.find(Sleutel(naam));
    if (it == m_reeksen.end() || it->isEmpty())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Control '%1' not found").arg(naam));
    if (it->contains(index)) Gooi(FoutNr::ElementBestaatAl);
    QObject* bron = it->first();
    QWidget* ouder = qobject_cast<QWidget*>(bron) ? qobject_cast<QWidget*>(bron)->parentWidget() : nullptr;
    QWidget* nieuw = nullptr;
    if (auto* p = qobject_cast<VbPicture*>(bron)) {
        auto* k = new VbPicture(ouder);
        k->ZetBorderStyle(p->BorderStyle());
        k->ZetAutoSize(p->AutoSize());
        if (p->Picture() != 0 && !p->pixmap().isNull()) k->ZetPicture(p->pixmap(), p->Picture());
        nieuw = k;
    } else if (auto* l = qobject_cast<VbLabel*>(bron)) {
        auto* k = new VbLabel(ouder);
        k->ZetLettertype(l->FontName(), l->FontSize(), l->FontBold());
        k->setPalette(l->palette());
        k->setAutoFillBackground(l->autoFillBackground());
        k->setAlignment(l->alignment());
        k->ZetBorderStyle(l->BorderStyle());
        if (l->AutoSize()) k->ZetAutoSize(true);
        k->setWordWrap(l->wordWrap());
        k->ZetCaption(l->Caption());
        nieuw = k;
    } else {
        Gooi(FoutNr::EigenschapOnbekend);
    }
    nieuw->setObjectName(bron->objectName());
    nieuw->setEnabled(static_cast<QWidget*>(bron)->isEnabled());
    auto* bw = static_cast<QWidget*>(bron);
    Twips::Move(nieuw, Twips::Left(bw), Twips::Top(bw), Twips::Width(bw), Twips::Height(bw));
    nieuw->hide();
    it->insert(index, nieuw);
    m_volgorde.append(nieuw);
    return nieuw;
}

void Formulier::GooiLidOnbekend() { Gooi(FoutNr::EigenschapOnbekend); }

double Formulier::ScaleWidth() const { return Twips::VanPixels(width()); }

void Formulier::ZetClientGrootte(double breedte, double hoogte)
{
    resize(Twips::NaarPixels(breedte), Twips::NaarPixels(hoogte));
}

void Formulier::Centreer()
{
    const double w = Twips::VanPixels(frameGeometry().width());
    const double h = Twips::VanPixels(frameGeometry().height());
    move(Twips::NaarPixels(double(Twips::Div(Twips::SchermBreedte() - w, 2))),
         Twips::NaarPixels(double(Twips::Div(Twips::SchermHoogte() - h, 2))));
}

void Formulier::ZetVoorop(bool aan)
{
    m_voorop = aan;
    // A window manager keeps it in front of the full-screen player; without one
    // the window is raised again whenever another window of ours comes up.
    // Changing a flag hides a shown window.
    const bool zichtbaar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, aan);
    if (zichtbaar) show();
}

void Formulier::Laad()
{
    if (m_geladen) return;
    m_geladen = true;
    Form_Load();
}

void Formulier::Activeer()
{
    if (LaatstActief() == this) return;
    LaatstActief() = this;
    auto& volgorde = Reg().activatieVolgorde;
    volgorde.removeAll(QPointer<Formulier>(this));
    volgorde.removeAll(QPointer<Formulier>());
    volgorde.append(this);
    Form_Activate();
}

void Formulier::VraagActivatie()
{
    raise();
    if (isActiveWindow()) return;
    // A window manager may carry a request out twice (its own activation of a
    // new window, then the request) and late; a user does not click a window a
    // second after it came up to choose it over the one the program showed next.
    m_eigenVerzoek = QDeadlineTimer(1000);
    activateWindow();
}

bool Formulier::event(QEvent* e)
{
    // The window activated last being active again counts nothing.
    if (e->type() == QEvent::WindowActivate && LaatstActief() == this) m_eigenVerzoek = QDeadlineTimer();
    if (e->type() == QEvent::WindowActivate && LaatstActief() != this) {
        // The window system carries out a request of ours after the program has
        // asked for another window (two shown at once): that one stays.
        const bool laat = !m_eigenVerzoek.hasExpired();
        QMetaObject::invokeMethod(
            this,
            [this, laat] {
                if (Vensters::IsBeeindigd() || !isVisible() || !isActiveWindow()) return;
                Formulier* laatst = LaatstActief();
                if (!isEnabled()) {
                    // A window disabled by another of ours passes the activation on to
                    // it, as the owner of a modal window does.
                    if (Formulier* ander = Opvolger(this)) {
                        ander->VraagActivatie();
                        if (ander != laatst) ander->Activeer();
                    }
                    return;
                }
                if (laatst == this) return;
                if (laat) {
                    if (laatst && KanActief(laatst)) laatst->VraagActivatie();
                    return;
                }
                // Only a change from another window of ours counts; coming back from
                // another program or a message box leaves LaatstActief as it was.
                // The user chose this window: requests of ours still on their way
                // are overtaken.
                for (const auto& f : Reg().geladen)
                    if (f) f->m_eigenVerzoek = QDeadlineTimer();
                Activeer();
            },
            Qt::QueuedConnection);
    }
    if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && !m_voorop)
        QMetaObject::invokeMethod(qApp, &HaalVoorop, Qt::QueuedConnection);
    // A press seen before the window lost the keyboard does not count for a release
    // that comes after it is back.
    if (e->type() == QEvent::WindowDeactivate) m_escapeGezien = false;
    return QWidget::event(e);
}

bool Formulier::BehandelToets(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape || e->isAutoRepeat()) return false;
    if (e->type() == QEvent::KeyPress) {
        m_escapeGezien = true;
        return false;
    }
    if (e->type() == QEvent::KeyRelease && m_escapeGezien) {
        m_escapeGezien = false;
        Form_KeyUp(27, 0);
        return true;
    }
    return false;
}

bool Formulier::eventFilter(QObject* obj, QEvent* e)
{
    // Key preview: a key released in any control of this window reaches the window.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && obj != this) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (w && w->window() == this) {
            // Windows receive the event once, at the focused widget.
            return BehandelToets(static_cast<QKeyEvent*>(e));
        }
    }
    return QWidget::eventFilter(obj, e);
}

void Formulier::keyPressEvent(QKeyEvent* e)
{
    if (!BehandelToets(e)) QWidget::keyPressEvent(e);
}

void Formulier::keyReleaseEvent(QKeyEvent* e)
{
    if (!BehandelToets(e)) QWidget::keyReleaseEvent(e);
}

void Formulier::closeEvent(QCloseEvent* e)
{
    // The close box: the window decides in Form_QueryUnload; it is unloaded after.
    e->ignore();
    if (Vensters::IsBeeindigd()) return;
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel || Vensters::IsBeeindigd()) return;
    if (Vensters::Geladen(m_naam) == this) {
        Reg().geladen.removeAll(QPointer<Formulier>(this));
        if (LaatstActief() == this) LaatstActief() = nullptr;
        hide();
        deleteLater();
        if (Vensters::AlleGeladen().isEmpty())
            Vensters::Einde();
        else
            NaOntladen();
    }
}

// ---- the window registry

namespace Vensters {

void Registreer(const QString& naam, Fabriek fabriek) { Reg().fabrieken.insert(Sleutel(naam), std::move(fabriek)); }

bool IsGeregistreerd(const QString& naam) { return Reg().fabrieken.contains(Sleutel(naam)); }

void Schrap(const QString& naam) { Reg().fabrieken.remove(Sleutel(naam)); }

Formulier* Geladen(const QString& naam)
{
    for (const auto& f : Reg().geladen)
        if (f && f->Naam().compare(naam, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

Formulier* Geef(const QString& naam)
{
    if (Formulier* f = Geladen(naam)) return f;
    const auto it = Reg().fabrieken.constFind(Sleutel(naam));
    if (it == Reg().fabrieken.constEnd())
        Gooi(FoutNr::BesturingNietGevonden, QStringLiteral("Form '%1' not found").arg(naam));
    Formulier* f = (*it)();
    Reg().geladen.append(f);
    f->Laad();
    return f;
}

QList<Formulier*> AlleGeladen()
{
    QList<Formulier*> uit;
    for (const auto& f : Reg().geladen)
        if (f) uit.append(f);
    return uit;
}

void Toon(Formulier* f)
{
    if (!f || IsBeeindigd()) return;
    f->show();
    f->VraagActivatie();
    f->Activeer();
}

void Toon(const QString& naam)
{
    Formulier* f = Geef(naam);
    if (!IsBeeindigd()) Toon(f);
}

bool Ontlaad(Formulier* f)
{
    if (!f) return true;
    if (!Reg().geladen.contains(QPointer<Formulier>(f))) return true;
    bool cancel = false;
    f->Form_QueryUnload(cancel, 1);
    if (cancel) return false;
    // Form_QueryUnload may have ended the program or unloaded the window itself.
    if (Reg().geladen.removeAll(QPointer<Formulier>(f)) > 0) {
        if (LaatstActief() == f) LaatstActief() = nullptr;
        f->hide();
        f->deleteLater();
        // The program ends when no window remains loaded.
        if (AlleGeladen().isEmpty())
            Einde();
        else
            NaOntladen();
    }
    return true;
}

bool Ontlaad(const QString& naam) { return Ontlaad(Geladen(naam)); }

void Einde()
{
    if (Reg().beeindigd) return;
    Reg().beeindigd = true;
    for (const auto& f : Reg().geladen)
        if (f) f->hide();
    if (Reg().eindeHaak)
        Reg().eindeHaak();
    else
        QCoreApplication::exit(0);
}

bool IsBeeindigd() { return Reg().beeindigd; }

void ZetEindeHaak(std::function<void()> haak) { Reg().eindeHaak = std::move(haak); }

void Reset()
{
    // Each destructor takes its window off the list: walk a copy.
    const QList<QPointer<Formulier>> alle = Reg().geladen;
    Reg().geladen.clear();
    for (const auto& f : alle)
        if (f) delete f.data();
    // Windows already unloaded wait for the event loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Reg().activatieVolgorde.clear();
    Reg().beeindigd = false;
    LaatstActief() = nullptr;
}

} // namespace Vensters

// ---- message boxes

namespace Berichten {

QWidget* Eigenaar()
{
    QWidget* ouder = nullptr;
    for (const auto& f : Reg().geladen)
        if (f && f->Voorop() && f->isVisible()) ouder = f;
    return ouder;
}

int MsgBox(const QString& tekst, Knoppen knoppen, Icoon icoon, const QString& titel)
{
    const Vraag v{tekst, knoppen, icoon, titel};
    if (Beantwoorder()) return Beantwoorder()(v);
    // The owner may go while the box is open: the box is not on the stack.
    QPointer<QMessageBox> box = new QMessageBox(Eigenaar());
    box->setTextFormat(Qt::PlainText);
    box->setText(tekst);
    box->setWindowTitle(titel);
    switch (icoon) {
    case Icoon::Informatie: box->setIcon(QMessageBox::Information); break;
    case Icoon::Vraag: box->setIcon(QMessageBox::Question); break;
    case Icoon::Uitroep: box->setIcon(QMessageBox::Warning); break;
    case Icoon::Kritiek: box->setIcon(QMessageBox::Critical); break;
    }
    QPushButton* ja = nullptr;
    if (knoppen == Knoppen::JaNee) {
        ja = box->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        auto* nee = box->addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        box->setDefaultButton(ja);
        box->setEscapeButton(nee);
    } else {
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    const QPointer<QMessageBox> vorige = OpenBericht();
    OpenBericht() = box;
    box->exec();
    OpenBericht() = vorige;
    if (!box) return knoppen == Knoppen::JaNee ? vbNo : vbOK;
    const bool jaGekozen = ja && box->clickedButton() == ja;
    delete box.data();
    if (knoppen == Knoppen::JaNee) return jaGekozen ? vbYes : vbNo;
    return vbOK;
}

void ZetBeantwoorder(std::function<int(const Vraag&)> beantwoorder) { Beantwoorder() = std::move(beantwoorder); }

} // namespace Berichten

VbList* Formulier::VerborgenLijst(const QString& naam, int index, bool gesorteerd)
{
    auto* l = new VbList(this);
    l->ZetSorted(gesorteerd);
    l->hide();
    Registreer(l, naam, index);
    return l;
}

VbLabel* Formulier::MaakOpschrift(QWidget* ouder, const QString& naam, int index, double l, double t, double w,
                                  double h, const QString& caption)
{
    auto* c = Maak<VbLabel>(ouder, naam, index, l, t, w, h);
    c->setWordWrap(false);
    c->ZetCaption(caption);
    return c;
}

VbButton* Formulier::MaakFocusKnop(double l, double t, double w, double h)
{
    auto* knop = Maak<VbButton>(this, QStringLiteral("cmdFocus"), l, t, w, h);
    // Code gives it the focus; Tab and Shift+Tab pass it by.
    knop->setFocusPolicy(Qt::ClickFocus);
    return knop;
}

QString Formulier::Label(const char* besturing, const char* gebeurtenis) const
{
    return QStringLiteral("%1 - %2 - %3").arg(m_naam, QLatin1String(besturing), QLatin1String(gebeurtenis));
}
