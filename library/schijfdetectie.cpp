#include "schijfdetectie.h"

#include "bas_aftarpel.h"
#include "formulier.h"
#include "schijven.h"

namespace Bas_Aftarpel {

QString GetDriveStrings()
{
    QString uit;
    Val(QStringLiteral("Bas_Aftarpel - General - GetDriveStrings"), [&] {
        QString s;
        for (const Schijven::Volume& v : Schijven::Volumes()) {
            // A root holding a NUL could not be told from the end of the list.
            if (v.wortel.contains(QChar(0))) continue;
            s += v.wortel;
            s += QChar(0);
        }
        if (!s.isEmpty()) s += QChar(0);
        uit = s;
    });
    return uit;
}

void DisplyDriveTypes(Formulier& venster, const QString& driveStrings)
{
    Val(QStringLiteral("Bas_Aftarpel - General - DisplyDriveTypes"), [&] {
        if (driveStrings.isEmpty()) return;
        // Every root's type and label from one reading of the mounts.
        const Schijven::EenLezing lezing;
        auto* types = venster.Geef<VbList>(QStringLiteral("lstDriveType"));
        auto* namen = venster.Geef<VbList>(QStringLiteral("lstDriveNaam"));
        types->Clear();
        namen->Clear();
        // Roots are mount points of any length: each runs to its NUL.
        qsizetype pos = 0;
        while (pos < driveStrings.size() && driveStrings[pos] != QChar(0)) {
            qsizetype eind = driveStrings.indexOf(QChar(0), pos);
            if (eind < 0) eind = driveStrings.size();
            types->AddItem(driveStrings.mid(pos, eind - pos));
            pos = eind + 1;
        }
        // One type name for the whole pass: a drive that leaves it keeps the one before.
        QString typeNaam;
        for (int i = 0; i < types->ListCount(); ++i) {
            const QString root = types->List(i);
            const QString label = Schijven::LabelVan(root);
            WatVoorDriveType(root, typeNaam);
            namen->AddItem(root + QStringLiteral(" [") + typeNaam + QStringLiteral("] ") + label);
        }
    });
}

void WatVoorDriveType(const QString& root, QString& typeNaam)
{
    Val(QStringLiteral("Bas_Aftarpel - General - WatVoorDriveType"), [&] {
        switch (Schijven::TypeVan(root)) {
        case Schijven::Verwisselbaar: {
            // The floppy letters never count as a stick.
            const bool diskette = root.size() >= 2 && root[1] == u':' &&
                                  (root[0].toUpper() == u'A' || root[0].toUpper() == u'B');
            if (!diskette) typeNaam = QStringLiteral("USB-Drive");
            break;
        }
        case Schijven::Vast: typeNaam = QStringLiteral("Vaste schijf"); break;
        case Schijven::Extern: typeNaam = QStringLiteral("Extern"); break;
        case Schijven::CdRom: typeNaam = QStringLiteral("CD/DVD"); break;
        case Schijven::RamDisk: typeNaam = QStringLiteral("Ram disk"); break;
        default: typeNaam = QStringLiteral("Onbekend"); break;
        }
    });
}

} // namespace Bas_Aftarpel
