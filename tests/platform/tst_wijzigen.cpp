// Two rules the windows rely on: setting a text box's text from code raises its
// Change at once, as typing does; and a file marked read-only is never replaced
// by the atomic writer, whoever runs the program.

#include "besturing.h"
#include "fout.h"
#include "tekens.h"
#include "testhulp.h"

#include <QFile>
#include <QtTest>

class TestWijzigen : public QObject {
    Q_OBJECT

private slots:
    void tekstVanuitCode()
    {
        VbTextBox vak;
        QStringList gezien;
        connect(&vak, &VbTextBox::Change, &vak, [&] { gezien << vak.Text(); });
        vak.ZetText(QStringLiteral("een\r\ntwee"));
        QCOMPARE(gezien, QStringList{QStringLiteral("een\r\ntwee")});
        vak.setFocus();
        QTest::keyClicks(&vak, QStringLiteral("x"));
        QCOMPARE(gezien.size(), 2);
    }

    void alleenLezen()
    {
        TestHulp::Omgeving o;
        const QString pad = o.Pad(QStringLiteral("vast.txt"));
        TestHulp::SchrijfBestand(pad, "oud");
        QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QCOMPARE(TestHulp::FoutVan([&] { Tekens::SchrijfBytes(pad, "nieuw"); }), 75);
        QCOMPARE(TestHulp::LeesBestand(pad), QByteArray("oud"));
        QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Tekens::SchrijfBytes(pad, "nieuw");
        QCOMPARE(TestHulp::LeesBestand(pad), QByteArray("nieuw"));
    }
};

REGISTREER_TEST(TestWijzigen)
#include "tst_wijzigen.moc"
