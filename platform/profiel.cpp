#include "profiel.h"

#include "padnamen.h"
#include "tekens.h"

#include <QFile>
#include <QList>

namespace {

// One line of the file as bytes, without its line end.
QList<QByteArray> LeesRuweRegels(const QString& bestand, bool* gelukt)
{
    QList<QByteArray> regels;
    QFile f(Padnamen::VindPad(bestand));
    if (!f.open(QIODevice::ReadOnly)) {
        if (gelukt) *gelukt = !f.exists();
        return regels;
    }
    if (gelukt) *gelukt = true;
    const QByteArray data = f.read(Tekens::MaxBestandsGrootte);
    qsizetype begin = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            regels.append(data.mid(begin, i - begin));
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
            begin = i + 1;
        }
    }
    if (begin < data.size()) regels.append(data.mid(begin));
    return regels;
}

// The section name when the line is a section head, else a null string.
QString SectieVan(const QByteArray& regel)
{
    const QString t = Tekens::Van1252(regel).trimmed();
    if (!t.startsWith(u'[')) return {};
    const qsizetype eind = t.indexOf(u']');
    return (eind < 0 ? t.mid(1) : t.mid(1, eind - 1)).trimmed();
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

} // namespace

namespace Profiel {

QString LeesWaarde(const QString& sectie, const QString& sleutel, const QString& standaard,
                   const QString& bestand, int buflengte)
{
    const QList<QByteArray> regels = LeesRuweRegels(bestand, nullptr);
    bool inSectie = false;
    QString uit = standaard;
    for (const QByteArray& r : regels) {
        const QString s = SectieVan(r);
        if (!s.isNull()) { inSectie = Gelijk(s, sectie.trimmed()); continue; }
        if (!inSectie) continue;
        QString k, w;
        if (SleutelVan(r, &k, &w) && Gelijk(k, sleutel.trimmed())) {
            // The profile functions drop one pair of enclosing quotes.
            if (w.size() >= 2 && ((w.front() == u'"' && w.back() == u'"') ||
                                  (w.front() == u'\'' && w.back() == u'\'')))
                w = w.mid(1, w.size() - 2);
            uit = w;
            break;
        }
    }
    if (buflengte > 0 && uit.size() > buflengte - 1) uit.truncate(buflengte - 1);
    return uit;
}

bool SchrijfWaarde(const QString& sectie, const QString& sleutel, const QString& waarde,
                   const QString& bestand)
{
    bool leesbaar = true;
    QList<QByteArray> regels = LeesRuweRegels(bestand, &leesbaar);
    if (!leesbaar) return false;
    const QByteArray nieuw = Tekens::Naar1252(sleutel.trimmed() + u'=' + waarde.trimmed());

    qsizetype sectieRegel = -1, laatsteInSectie = -1, sleutelRegel = -1;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString s = SectieVan(regels[i]);
        if (!s.isNull()) {
            if (sectieRegel >= 0) break;
            if (Gelijk(s, sectie.trimmed())) { sectieRegel = i; laatsteInSectie = i; }
            continue;
        }
        if (sectieRegel < 0) continue;
        if (!regels[i].trimmed().isEmpty()) laatsteInSectie = i;
        QString k;
        if (SleutelVan(regels[i], &k, nullptr) && Gelijk(k, sleutel.trimmed())) {
            sleutelRegel = i;
            break;
        }
    }
    if (sleutelRegel >= 0) {
        regels[sleutelRegel] = nieuw;
    } else if (sectieRegel >= 0) {
        regels.insert(laatsteInSectie + 1, nieuw);
    } else {
        regels.append(Tekens::Naar1252(u'[' + sectie.trimmed() + u']'));
        regels.append(nieuw);
    }
    QByteArray data;
    for (const QByteArray& r : regels) {
        data += r;
        data += "\r\n";
    }
    try {
        Tekens::SchrijfBytes(bestand, data);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace Profiel
