/*
 * Converts between Windows-1252 bytes and text, splits and joins lines, and builds whole-file
 * reading and writing on top of that. Reading a file goes through LeesBytes, Van1252 and
 * SplitsRegels; writing goes through RegelBytes, which encodes line by line with Naar1252, and
 * then to the writer in Schrijven. Both conversions share the table kHoog and map one byte to one
 * UTF-16 unit, so lengths stay equal.
 */
#include "tekens.h"

#include "schrijven.h"

#include "fout.h"
#include "padnamen.h"

#include <QFile>
#include <QFileInfo>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unused positions.
constexpr char16_t kHoog[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}

namespace Tekens {

QString Van1252(const QByteArray& bytes)
{
    QString uit;
    uit.resize(bytes.size());
    QChar* p = uit.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Outside 0x80..0x9F a byte equals its Unicode number, so only this range needs the table:
        // 0x80 becomes U+20AC, while 0x81 has a 0 entry and becomes U+0081.
        if (b >= 0x80 && b <= 0x9F && kHoog[b - 0x80] != 0)
            p[i] = QChar(kHoog[b - 0x80]);
        else
            p[i] = QChar(b);
    }
    return uit;
}

QByteArray Naar1252(const QString& tekst)
{
    QByteArray uit;
    uit.resize(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        char b = '?';
        // The five unused positions come back as the bytes they were read from.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c >= 0x80 && c <= 0x9F && kHoog[c - 0x80] == 0)) {
            b = static_cast<char>(c);
        } else {
            // The 0 entries cannot match here, since U+0000 took the branch above. Without a match
            // b stays '?'; a character outside the BMP is two units and gives two of them.
            for (int k = 0; k < 32; ++k)
                if (kHoog[k] == c) { b = static_cast<char>(0x80 + k); break; }
        }
        uit[i] = b;
    }
    return uit;
}

QStringList SplitsRegels(const QString& tekst)
{
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst[i];
        if (c == u'\r' || c == u'\n') {
            regels.append(tekst.mid(begin, i - begin));
            // Skips the LF of a CR LF pair; otherwise the pair would add an empty line.
            if (c == u'\r' && i + 1 < n && tekst[i + 1] == u'\n') ++i;
            begin = i + 1;
        }
    }
    if (begin < n) regels.append(tekst.mid(begin));
    return regels;
}

QByteArray LeesBytes(const QString& pad)
{
    const QString echt = Padnamen::VindPad(pad);
    QFileInfo info(echt);
    if (!info.exists()) Gooi(FoutNr::BestandNietGevonden);
    // A folder, a pipe or a device is no deal file (and a pipe would block the read).
    if (!info.isFile()) Gooi(FoutNr::ToegangGeweigerd);
    if (info.size() > MaxBestandsGrootte) Gooi(FoutNr::BestandTeGroot);
    QFile f(echt);
    if (!f.open(QIODevice::ReadOnly)) Gooi(FoutNr::ToegangGeweigerd);
    // Asks for one byte over the limit, so a file that grew after the size check is still refused.
    const QByteArray data = f.read(MaxBestandsGrootte + 1);
    if (data.size() > MaxBestandsGrootte) Gooi(FoutNr::BestandTeGroot);
    return data;
}

QStringList LeesRegels(const QString& pad) { return SplitsRegels(Van1252(LeesBytes(pad))); }

void SchrijfBytes(const QString& pad, const QByteArray& bytes) { Schrijven::SchrijfBestand(pad, bytes); }

QByteArray RegelBytes(const QStringList& regels)
{
    QByteArray bytes;
    // An empty list gives no bytes. SplitsRegels restores the list as long as no line itself holds
    // a CR or LF.
    for (const QString& r : regels) {
        bytes += Naar1252(r);
        bytes += "\r\n";
    }
    return bytes;
}

void SchrijfRegels(const QString& pad, const QStringList& regels) { SchrijfBytes(pad, RegelBytes(regels)); }

QString ZonderBlanco(const QString& tekst)
{
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && tekst[begin] == u' ') ++begin;
    while (eind > begin && tekst[eind - 1] == u' ') --eind;
    return tekst.mid(begin, eind - begin);
}

} // namespace Tekens
