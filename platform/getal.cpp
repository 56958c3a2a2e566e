/*
 * Reads the number at the start of a text in two independent ways: WaardeVan computes a double,
 * DecimaalBegin keeps the characters. Both stop at the first character that does not fit and raise
 * no error of their own when there is no number.
 */
#include "getal.h"

#include <cmath>

namespace Getal {

double WaardeVan(const QString& tekst)
{
    QString s;
    s.reserve(tekst.size());
    for (const QChar c : tekst)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (n >= 2 && s[0] == u'&' && (s[1].toUpper() == u'H' || s[1].toUpper() == u'O')) {
        const int grondtal = s[1].toUpper() == u'H' ? 16 : 8;
        qint64 v = 0;
        for (i = 2; i < n; ++i) {
            const int d = s[i].isDigit() ? s[i].digitValue()
                          : (grondtal == 16 && s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F')
                              ? s[i].toUpper().unicode() - 'A' + 10
                              : -1;
            if (d < 0 || d >= grondtal) break;
            v = v * grondtal + d;
            // Stopping just past 32 bits keeps v within qint64: it is at most 0xFFFFFFFF * 16 +
            // 15.
            if (v > 0xFFFFFFFFLL) break;
        }
        return double(v);
    }
    QString getal;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) getal += s[i++];
    bool cijfers = false, punt = false;
    for (; i < n; ++i) {
        if (s[i] >= u'0' && s[i] <= u'9') {
            getal += s[i];
            cijfers = true;
        } else if (s[i] == u'.' && !punt) {
            getal += s[i];
            punt = true;
        } else {
            break;
        }
    }
    if (!cijfers) return 0;
    if (i < n && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-')) exp += s[j++];
        const qsizetype begin = j;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') exp += s[j++];
        if (j > begin) getal += exp;
    }
    bool ok = false;
    const double v = getal.toDouble(&ok);
    // A value too large for a double, such as "1e999", gives 0.
    return ok && std::isfinite(v) ? v : 0;
}

QString DecimaalBegin(const QString& tekst)
{
    QString getal;
    bool cijfers = false, punt = false;
    for (const QChar c : tekst) {
        if (c == u' ') continue;
        // A sign counts only in front: "1-2" gives "1".
        if ((c == u'+' || c == u'-') && getal.isEmpty()) {
            getal += c;
        } else if (c >= u'0' && c <= u'9') {
            getal += c;
            cijfers = true;
        } else if (c == u'.' && !punt) {
            getal += c;
            punt = true;
        } else {
            break;
        }
    }
    return cijfers ? getal : QString();
}

} // namespace Getal
