#include "profiel.h"

#include "padnamen.h"
#include "tekens.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// One line of the file, its line end kept apart so that a rewrite gives back every
// line we do not change byte for byte.
struct Regel {
    QByteArray tekst;
    QByteArray einde; // "\r\n", "\n", "\r", or empty for a last line without one
};

enum class Gelezen { Ontbreekt, Gelezen, Onleesbaar };

Gelezen LeesRuweRegels(const QString& bestand, QList<Regel>& regels)
{
    const QString echt = Padnamen::VindPad(bestand);
    const QFileInfo info(echt);
    if (!info.exists()) return Gelezen::Ontbreekt;
    if (!info.isFile() || info.size() > Tekens::MaxBestandsGrootte) return Gelezen::Onleesbaar;
    QFile f(echt);
    if (!f.open(QIODevice::ReadOnly)) return Gelezen::Onleesbaar;
    const QByteArray data = f.read(Tekens::MaxBestandsGrootte + 1);
    if (data.size() > Tekens::MaxBestandsGrootte) return Gelezen::Onleesbaar;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n') continue;
        const qsizetype eind = i;
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        regels.append({data.mid(begin, eind - begin), data.mid(eind, i + 1 - eind)});
        begin = i + 1;
    }
    if (begin < data.size()) regels.append({data.mid(begin), QByteArray()});
    return Gelezen::Gelezen;
}

// The section name when the line is a section head, else a null string. A "[" without
// a closing "]" is no head, as with the system's own reader.
QString SectieVan(const QByteArray& regel)
{
    const QString t = Tekens::Van1252(regel).trimmed();
    if (!t.startsWith(u'[')) return {};
    const qsizetype eind = t.lastIndexOf(u']');
    if (eind < 0) return {};
    return t.mid(1, eind - 1).trimmed();
}

bool SleutelVan(const QByteArray& regel, QString* sleutel, QString* waarde)
{
    const QString t = Tekens::Van1252(regel);
    const qsizetype is = t.indexOf(u'=');
    if (is < 0) return false;
    *sleutel = t.left(is).trimmed();
    if (waarde) *waarde = t.mid(is + 1).trimmed();
    return true;
}

bool Gelijk(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a key lives: the first section of that name only, as the system reads it.
struct Plek {
    qsizetype sectie = -1;        // line of the head
    qsizetype laatsteRegel = -1;  // last line of the section that is not blank
    qsizetype sleutel = -1;       // line of the key
};

Plek Zoek(const QList<Regel>& regels, const QString& sectie, const QString& sleutel)
{
    Plek p;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString s = SectieVan(regels[i].tekst);
        if (!s.isNull()) {
            if (p.sectie >= 0) break;
            if (Gelijk(s, sectie)) p.sectie = p.laatsteRegel = i;
            continue;
        }
        if (p.sectie < 0) continue;
        if (!regels[i].tekst.trimmed().isEmpty()) p.laatsteRegel = i;
        QString k;
        if (p.sleutel < 0 && SleutelVan(regels[i].tekst, &k, nullptr) && Gelijk(k, sleutel)) p.sleutel = i;
    }
    return p;
}

} // namespace

namespace Profiel {

QString LeesWaarde(const QString& sectie, const QString& sleutel, const QString& standaard,
                   const QString& bestand, int buflengte)
{
    QList<Regel> regels;
    QString uit = standaard;
    if (LeesRuweRegels(bestand, regels) == Gelezen::Gelezen) {
        const Plek p = Zoek(regels, sectie.trimmed(), sleutel.trimmed());
        QString k, w;
        if (p.sleutel >= 0 && SleutelVan(regels[p.sleutel].tekst, &k, &w)) {
            // The profile functions drop one pair of enclosing quotes.
            if (w.size() >= 2 && (w.front() == u'"' || w.front() == u'\'') && w.back() == w.front())
                w = w.mid(1, w.size() - 2);
            uit = w;
        }
    }
    if (buflengte > 0 && uit.size() > buflengte - 1) uit.truncate(buflengte - 1);
    return uit;
}

bool SchrijfWaarde(const QString& sectie, const QString& sleutel, const QString& waarde,
                   const QString& bestand)
{
    QList<Regel> regels;
    // A file we cannot read whole is never rewritten: that would lose its other lines.
    if (LeesRuweRegels(bestand, regels) == Gelezen::Onleesbaar) return false;

    // A line end inside the value would start lines of its own in the file.
    QString schoon = waarde;
    for (QChar& c : schoon)
        if (c == u'\r' || c == u'\n') c = u' ';
    const QByteArray nieuw = Tekens::Naar1252(sleutel.trimmed() + u'=' + schoon.trimmed());
    const QByteArray crlf("\r\n");
    auto sluitAf = [&](qsizetype i) {
        if (i >= 0 && regels[i].einde.isEmpty()) regels[i].einde = crlf;
    };

    const Plek p = Zoek(regels, sectie.trimmed(), sleutel.trimmed());
    if (p.sleutel >= 0) {
        // The key keeps the spelling it has in the file.
        QString bestaand;
        SleutelVan(regels[p.sleutel].tekst, &bestaand, nullptr);
        regels[p.sleutel].tekst = Tekens::Naar1252(bestaand + u'=' + schoon.trimmed());
    } else if (p.sectie >= 0) {
        sluitAf(p.laatsteRegel);
        regels.insert(p.laatsteRegel + 1, {nieuw, crlf});
    } else {
        sluitAf(regels.size() - 1);
        regels.append({Tekens::Naar1252(u'[' + sectie.trimmed() + u']'), crlf});
        regels.append({nieuw, crlf});
    }
    QByteArray data;
    for (const Regel& r : regels) data += r.tekst + r.einde;
    try {
        Tekens::SchrijfBytes(bestand, data);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace Profiel
