#include "vensterhulp.h"

#include "bestanden.h"
#include "padnamen.h"
#include "vensters.h"

namespace Vensterhulp {

void MaakWit(QWidget* venster)
{
    const auto wit = [](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    wit(venster);
    for (QWidget* w : venster->findChildren<QWidget*>())
        if (qobject_cast<VbFrame*>(w) || qobject_cast<VbLabel*>(w) || qobject_cast<VbCheck*>(w) ||
            qobject_cast<VbButton*>(w))
            wit(w);
}

void VulMetMappen(VbList* lijst, VbDirList* mappen, const QString& map, bool aflopend)
{
    mappen->ZetPath(map);
    lijst->Clear();
    const int n = mappen->ListCount();
    lijst->setUpdatesEnabled(false);
    for (int k = 0; k < n; ++k) {
        const QString volledig = mappen->List(aflopend ? n - 1 - k : k);
        const QString naam = volledig.section(u'/', -1);
        if (Padnamen::IsVeiligeNaam(naam) && !Bestanden::IsKoppeling(volledig)) lijst->AddItem(naam);
    }
    lijst->setUpdatesEnabled(true);
}

void ZetHoofdvensterAan()
{
    if (Formulier* f = Vensters::Geladen(QStringLiteral("frmTarpel01"))) f->setEnabled(true);
}

QString GekozenSpel()
{
    Formulier* f = Vensters::Geef(QStringLiteral("frmTarpel01"));
    return f->Geef<VbList>(QStringLiteral("lstSpellen"))->Text();
}

} // namespace Vensterhulp
