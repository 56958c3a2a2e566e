#pragma once
// A made-up machine for the drive layer: a mounts file, a folder of block devices
// with their removable flags and a folder of labels, all in a temporary folder.

#include "schijven.h"
#include "testhulp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace Machinehulp {

struct Machine {
    QTemporaryDir map;
    QByteArray mounts;

    Machine()
    {
        QDir(map.path()).mkpath(QStringLiteral("block"));
        QDir(map.path()).mkpath(QStringLiteral("by-label"));
        Schrijf();
    }
    ~Machine() { Schijven::ZetBronnen({}, {}, {}); }

    QString Pad(const QString& rel) const { return QDir(map.path()).filePath(rel); }

    // The mounts file escapes blanks and backslashes as octal.
    static QByteArray Veld(const QString& s)
    {
        QByteArray uit;
        for (const char c : s.toUtf8()) {
            if (c == ' ') uit += "\\040";
            else if (c == '\\') uit += "\\134";
            else uit += c;
        }
        return uit;
    }

    void Mount(const QString& bron, const QString& wortel, const QString& soort)
    {
        mounts += Veld(bron) + ' ' + Veld(wortel) + ' ' + soort.toUtf8() + " rw,relatime 0 0\n";
        Schrijf();
    }
    void Ontkoppel() { mounts.clear(); Schrijf(); }

    // A disk with its removable flag, or a partition of a disk (no flag of its own).
    void Schijf(const QString& naam, bool verwisselbaar)
    {
        TestHulp::SchrijfBestand(Pad(QStringLiteral("block/%1/removable").arg(naam)), verwisselbaar ? "1\n" : "0\n");
    }
    void Deel(const QString& naam) { TestHulp::SchrijfBestand(Pad(QStringLiteral("block/%1/partition").arg(naam)), "1\n"); }
    // udev's link name: blanks as \x20.
    void Label(const QString& linknaam, const QString& apparaat)
    {
        QFile::link(QStringLiteral("../../%1").arg(apparaat), Pad(QStringLiteral("by-label/%1").arg(linknaam)));
    }

    void Schrijf()
    {
        TestHulp::SchrijfBestand(Pad(QStringLiteral("mounts")), mounts);
        Schijven::ZetBronnen(Pad(QStringLiteral("mounts")), Pad(QStringLiteral("block")), Pad(QStringLiteral("by-label")));
    }

    // A folder standing as a mounted USB stick: removable disk sdX with one
    // partition, labelled, mounted at the folder.
    QString Stick(const QString& naam, const QString& schijf, const QString& label)
    {
        const QString wortel = Pad(naam);
        QDir().mkpath(wortel);
        Schijf(schijf, true);
        Deel(schijf + u'1');
        if (!label.isEmpty()) Label(label, schijf + u'1');
        Mount(QStringLiteral("/dev/%1").arg(schijf + u'1'), wortel, QStringLiteral("vfat"));
        return wortel;
    }
};

// A real small file system over a folder, where the machine allows it (root).
struct EchteMount {
    QString pad;
    bool gelukt = false;
    EchteMount(const QString& map, const char* opties)
    {
        gelukt = ::mount("tmpfs", QFile::encodeName(map).constData(), "tmpfs", 0, opties) == 0;
        if (gelukt) pad = map;
    }
    void Alleenlezen()
    {
        if (gelukt)
            ::mount("tmpfs", QFile::encodeName(pad).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
    }
    ~EchteMount()
    {
        if (gelukt) ::umount2(QFile::encodeName(pad).constData(), MNT_DETACH);
    }
};

} // namespace Machinehulp
