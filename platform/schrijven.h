#pragma once
// Every write of the program goes through these two writers: a whole file, and a
// whole deal folder. Both build under a temporary name of their own in the target
// folder and take the real name in one rename, so a kill at any moment leaves the
// old file or folder or the new one, whole. Both work relative to folder handles
// opened without following a link, replace a link by an entry of their own, refuse
// a read-only file or folder (error 75, the old one whole) and create with the
// modes the user's umask gives.
//
// The temporaries share one hidden prefix; every listing and copy leaves them out
// and RuimOp sweeps them away (ours only, by their exact form) before a write.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace Schrijven {

// The hidden prefix of every temporary of ours. A temporary name is this prefix,
// the process and a counter: under 32 bytes, whatever the name it stands for.
inline constexpr char Voorvoegsel[] = ".~qvx-";

// True for a name of the exact form our writers give a temporary (the prefix, the
// process, "-", the counter, and for a mark its ending). A user's name that only
// begins with the prefix is not one.
bool IsTijdelijk(const QString& naam);

// A name as bytes on disk and back. A name that is not UTF-8 keeps each stray byte
// as a lone surrogate U+DC80..U+DCFF, so every name of a folder can be listed,
// copied and renamed and comes back to the same bytes.
QByteArray NaarBytes(const QString& naam);
QString VanBytes(const QByteArray& bytes);

// What a folder put aside left behind, and the folder in sight that holds it.
struct Rest {
    QStringList namen;
    QString map;
};

// An open folder. Opened by path (the last component must not be a link) or as an
// entry of another open folder (no link followed); what is written through it
// stays in the folder that was opened, whatever is renamed on the way to it.
class Map {
public:
    Map() = default;
    // Throws VbFout 76 when there is no such folder, 75 when it is a link or no folder.
    static Map Open(const QString& pad);
    // The folder entry `naam` (exact name), opened without following a link.
    // Throws 76 when missing, 75 when it is a link or no folder.
    Map OpenIn(const QString& naam) const;
    // The entry `naam` of this folder, made when it is missing (mode from the umask),
    // then opened as OpenIn does.
    Map MaakIn(const QString& naam) const;

    Map(Map&& ander) noexcept;
    Map& operator=(Map&& ander) noexcept;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;
    ~Map();

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    // The path it was opened by, for messages.
    const QString& Pad() const { return m_pad; }
    QString PadVan(const QString& naam) const;

    // The exact name of the entry equal to `naam` when case is ignored (the exact
    // name first), or an empty string. The folder is read again only when it changed
    // since, other than by our writers through this handle.
    QString Vind(const QString& naam) const;
    // The names of the plain files (not hidden, no links, no temporaries of ours),
    // in name order with letter case ignored. Every name the file system holds,
    // whatever its bytes.
    QStringList Bestanden() const;
    // The names of the folders (not hidden, no links), in the same order.
    QStringList Mappen() const;
    // The names of the links (not hidden), in the same order.
    QStringList Links() const;
    // The whole content of plain file `naam` (no link followed). Throws 53 when it
    // is missing, 75 when it is a link or cannot be read, 7 when larger than `grens`.
    QByteArray Lees(const QString& naam, qint64 grens) const;
    // Plain file `naam` opened for reading, no link followed; -1 when it cannot be.
    int OpenBestand(const QString& naam) const;
    // Removes entry `naam`: a file, or a link as the link itself (never what it
    // points at). A missing entry is no error; throws 75 when it cannot go.
    void Wis(const QString& naam) const;

private:
    friend QStringList RuimOp(const Map& map);
    friend Rest RondAf(const Map& ouder, const QByteArray& opzij);
    friend QByteArray ZetOpzij(const Map& ouder, const QString& naam, const QStringList& namen,
                               const QList<QPair<QString, QString>>& kopieen);
    friend void HernoemMap(const Map& ouder, const QString& oud, const QString& nieuw,
                           const std::function<QString(const QString&)>& bestandsNaam);
    friend class Bestand;
    friend class DealMap;
    Map(int fd, QString pad) : m_fd(fd), m_pad(std::move(pad)) {}
    void Onthoud(const QString& naam) const;
    // A change of our own to the folder: the name it added, if any, joins the names
    // read, and the folder's time as it stands now counts as read.
    void Eigen(const QString& erbij = QString()) const;
    int m_fd = -1;
    QString m_pad;
    // Names by their case-folded form, read at the first Vind that needs them.
    mutable QHash<QString, QString> m_namen;
    mutable QSet<QString> m_alle; // every name read, as it stands

    mutable bool m_gelezen = false;
    mutable qint64 m_stand[2] = {0, 0}; // the folder's change time when it was read
    mutable bool m_geveegd = false;
};

// Removes our own temporaries (files and folders of the exact form) in the folder
// and finishes the folders put aside (as RondAf). Failures are passed over: a
// leftover that cannot go now goes at a later sweep. A folder put aside is never
// removed unless the deal that took its place stands; one whose mark names nothing
// is brought back into sight as "Hersteld" (a number added when taken). Returns the
// names folders were brought back under that way. The writers sweep a folder once
// per handle, before their first write into it.
QStringList RuimOp(const Map& map);
// The recovered names of every sweep since the last call, for the user.
QStringList NeemHersteld();

// Moves folder `naam` of `ouder` aside under a temporary name, marked with the
// names of what takes its place (`namen`, its own first). The mark and the folder
// holding it are on the disk before the step, the folder again after it. Until
// RondAf a kill is mended by the next sweep: when none of the names stands the
// folder goes back under its own, else it is finished as RondAf does. Throws 75
// when it cannot (61 when the disk is full), the folder where it was. `kopieen`
// names files of it that went along as copies (old name, new name): each old one
// goes once its copy stands with the same bytes in the deal that took its place.
QByteArray ZetOpzij(const Map& ouder, const QString& naam, const QStringList& namen,
                    const QList<QPair<QString, QString>>& kopieen = {});
// Finishes a folder put aside once its replacement stands: what it holds moves
// into the first of its names that stands (an entry of the same file, or of the
// same name in any letter case, there wins) and the folder goes. When none stands
// it goes back under its own name. What cannot move stays in sight: in the folder
// put back under its own name when that is free, else under "<name> hersteld";
// their names are returned with that folder.
Rest RondAf(const Map& ouder, const QByteArray& opzij);

// A whole file written under a temporary name, taking its real name at Bewaar.
// The file replaced is the existing file of that name whatever its letter case
// (its own name kept); a link of that name is replaced by a file of our own, never
// followed. The destructor of a file that was not kept removes the temporary.
class Bestand {
public:
    // Sweeps the folder, then refuses (75) a read-only file or folder and creates
    // the temporary. Throws 75 or 61 (disk full) when it cannot.
    Bestand(const Map& map, const QString& naam);
    ~Bestand();
    Bestand(const Bestand&) = delete;
    Bestand& operator=(const Bestand&) = delete;

    // Throws 61 when the disk is full, 75 on any other failure.
    void Schrijf(const char* data, qint64 lengte);
    void Schrijf(const QByteArray& data) { Schrijf(data.constData(), data.size()); }
    // Flushes to the disk (with `opSchijf`) and renames over the old file.
    void Bewaar(bool opSchijf = true);
    // The open temporary, e.g. for fchmod before Bewaar.
    int Fd() const { return m_fd; }
    // The real name it takes.
    const QString& Naam() const { return m_naam; }

private:
    const Map& m_map;
    QString m_naam;
    QByteArray m_tijdelijk;
    int m_fd = -1;
};

// Writes a whole file at once, through Bestand.
void SchrijfBestand(const Map& map, const QString& naam, const QByteArray& bytes, bool opSchijf = true);
// The same for a path: its folder opened as Map::Open does (a missing folder is 75).
void SchrijfBestand(const QString& pad, const QByteArray& bytes, bool opSchijf = true);

// A whole deal folder, built in a temporary folder beside it and then renamed into
// place when new, or exchanged with the old folder in one step when it replaces
// one (the old one then removed). A file of the old folder that is not written is
// carried over when NeemOver is called. The folder replaced is the existing entry
// of that name whatever its letter case, its own name kept.
class DealMap {
public:
    // Sweeps `ouder` and creates the temporary folder. Refuses (75) a read-only
    // `ouder`, and an existing entry of the name that is a link, no folder or
    // read-only.
    DealMap(const Map& ouder, const QString& naam);
    ~DealMap();
    DealMap(const DealMap&) = delete;
    DealMap& operator=(const DealMap&) = delete;

    // True when a folder of the name is there (it will be replaced).
    bool Bestaat() const { return m_oud.IsOpen(); }
    // The existing folder (open only when Bestaat()).
    const Map& Oud() const { return m_oud; }
    // The folder's name as it will stand: the existing name when it replaces one.
    const QString& Naam() const { return m_naam; }

    // A file of the new folder. Its name is the old folder's file of that name
    // whatever its case; a read-only old file of that name is refused (75).
    void Zet(const QString& bestand, const QByteArray& bytes);
    // Copies plain file `bestand` of `bron` (no link followed) as file `naar`.
    void Kopieer(const Map& bron, const QString& bestand, const QString& naar);
    // Carries every entry of the old folder not yet written into the new one: plain
    // files (hidden ones too) with their modes, links as the same links, folders
    // with all they hold. Refuses (75) one it cannot carry (a device, a pipe, an
    // unreadable file), naming it. Bewaar does it when the caller did not.
    void NeemOver();
    // Names written or carried over so far, as they stand in the new folder.
    const QStringList& Geschreven() const { return m_geschreven; }
    // Flushes every file (with `opSchijf`, and always where the old folder steps
    // aside), renames the folder into place or exchanges it with the old one, then
    // removes the old one. Throws 58 when a new name was taken meanwhile, 75 when
    // the exchange or a flush fails (the old deal whole) and when something of the
    // old folder stayed behind (named, with the folder in sight that holds it).
    void Bewaar(bool opSchijf = true);

private:
    QString NaamVoor(const QString& bestand) const;
    const Map& m_ouder;
    QString m_naam;
    Map m_oud;
    QByteArray m_tijdelijk;
    Map m_werk;
    QStringList m_geschreven;
    bool m_overgenomen = false;
    bool m_bewaard = false;
};

// A deal folder renamed with its files: folder `oud` of `ouder` becomes `nieuw`,
// each plain file of it taking the name `bestandsNaam` gives. The renamed folder is
// built beside the old one from links to the same files (copies of them where the
// file system has no hard links, flushed before the next step); then the old folder is
// put aside (ZetOpzij) and the new one takes its name, and what else the old one
// held (hidden entries, folders, links) follows it. A kill, or a file that cannot
// go along, leaves the deal as it was or renamed, never half and never twice.
// Throws 58 when a name is taken (a folder of the new name in any letter case, or
// two files that would take one name), 75 when a file cannot go along; what could
// not follow once the deal has its new name is reported with where it stayed.
void HernoemMap(const Map& ouder, const QString& oud, const QString& nieuw,
                const std::function<QString(const QString&)>& bestandsNaam);

// Tests hook each step of the writers ("tijdelijk", "geschreven", "op schijf",
// "hernoemd", "gewisseld", "opgeruimd"): the hook may throw or end the process.
// An empty function removes it. With an old folder moved aside instead of exchanged
// there is a step "opzij" between the two renames.
void ZetStapHaak(std::function<void(const char* stap)> haak);
// Tests take the way of a file system that cannot exchange two folders.
void ZetZonderWissel(bool aan);
// Tests take the way of a file system that knows no rename flags at all (exFAT
// through FUSE): no exchange, no kernel refusal to replace, and no hard links.
void ZetZonderVlaggen(bool aan);

} // namespace Schrijven
