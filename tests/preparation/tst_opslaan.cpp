// The preparation window keeps deals whole: the save button follows the deal on
// the table, a lead the leader does not hold or a missing caption text cannot give
// a wrong play, and the save writes through the deal folder writer: a deal saved
// over is replaced in one step, read-only files are refused, and every file the
// reading took is saved with the bytes it read.

#include "plaatjes.h"
#include "voorbereidhulp.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <sys/stat.h>

using namespace Voorbereidhulp;
using namespace Kaarten;
using Bas_Aftarpel::LeesResString;

namespace {

// Every name under a folder (hidden ones too) with its bytes, links as links.
QMap<QString, QByteArray> Inhoud(const QString& map)
{
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QFileInfo fi(pad);
        const QString naam = QDir(map).relativeFilePath(pad);
        if (fi.isSymLink())
            uit[naam] = "-> " + QFile::encodeName(fi.symLinkTarget());
        else if (fi.isDir())
            uit[naam] = "<map>";
        else
            uit[naam] = TestHulp::LeesBestand(pad);
    }
    return uit;
}

QString Bieb() { return Bas_Aftarpel::BibliotheekMap(); }
QString InBieb(const QString& rel) { return QDir(Bieb()).filePath(rel); }

QString Onvolledig(const QString& naam) { return Bas_Aftarpel::MetRegels(naam + u' ' + LeesResString(33)); }

} // namespace

class TestOpslaan : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;
    std::unique_ptr<Wijn> wijn;

    static QStringList Speelregels(const QString& kuf = QStringLiteral("KUF_Spel 001"))
    {
        return Tekens::LeesRegels(QDir(Dealhulp::VoorbeeldMap()).filePath(kuf + u'/' + kuf + QStringLiteral(" aftarpel.txt")));
    }

    // Spel 001 of the other program recorded to trick 13 and saved as a new deal.
    frmTarpel03* OpgenomenEnOpgeslagen()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        if (!SpeelAf(f, Speelregels())) return nullptr;
        f->cmdOpslaan_Click();
        return Bas_Aftarpel::FoutInfo.FoutIn.isEmpty() ? f : nullptr;
    }

private slots:
    void initTestCase() { Plaatjes::MaakPlaatjes(); }
    void init()
    {
        env = std::make_unique<TestHulp::Omgeving>();
        wijn = std::make_unique<Wijn>(*env);
        wijn->Voorbeeld(QStringLiteral("Spel 001"));
        wijn->Voorbeeld(QStringLiteral("Spel 002"));
        frmTarpel03::UitkomstVast = false;
    }
    void cleanup()
    {
        Vensters::Reset();
        wijn.reset();
        env.reset();
    }

    // ---- the save button follows the deal now on the table

    void opslaanKnopVanDitSpel_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("no play file") << "aftarpel" << QByteArray();
        QTest::newRow("empty play file") << "aftarpel" << QByteArray("");
        QTest::newRow("played to trick 4")
            << "aftarpel" << Dealhulp::Regels(Speelregels(QStringLiteral("KUF_Spel 002")).mid(0, 4));
        QTest::newRow("a field that is no card") << "aftarpel" << QByteArray("2341|2201|x|2204|2215\r\n");
        QTest::newRow("no contract") << "Contract" << QByteArray();
        QTest::newRow("hands not a deal") << "handen" << QByteArray("AHVBT98765432\r\n");
    }
    void opslaanKnopVanDitSpel()
    {
        QFETCH(QString, soort);
        QFETCH(QByteArray, inhoud);
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 002"));
        Dealhulp::Zet(soort, inhoud);
        const auto voor = Inhoud(Bieb());
        frmTarpel03* f = Open();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        QVERIFY(f->cmdOpslaan->isEnabled());
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 002"));
        QVERIFY(!f->cmdOpslaan->isEnabled());
        // A click on it saves nothing: B's captions and play stay as they are.
        env->berichten.clear();
        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QVERIFY(env->berichten.isEmpty());
        QCOMPARE(Inhoud(Bieb()), voor);
    }

    void opslaanKnopNaOpnemenTotSlag13()
    {
        // A reopened deal played to trick 4 is offered for saving once recorded to 13.
        Dealhulp::Voorbeeld(QStringLiteral("KUF_Spel 001"));
        Dealhulp::Zet(QStringLiteral("aftarpel"), Dealhulp::Regels(Speelregels().mid(0, 4)));
        frmTarpel03* f = Open();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        QVERIFY(!f->cmdOpslaan->isEnabled());
        QVERIFY(SpeelAf(f, Speelregels(), 5));
        QVERIFY(f->cmdOpslaan->isEnabled());
    }

    // ---- the lead is a card of the leader

    void uitkomstNietVanLeider_data()
    {
        QTest::addColumn<bool>("bibliotheek");
        QTest::addColumn<QString>("regel");
        for (const bool b : {false, true}) {
            const char* soort = b ? "library, " : "other program, ";
            QTest::addRow("%sNoord's ace of diamonds", soort) << b << "West - 2Aas";
            QTest::addRow("%srank word in lower case", soort) << b << "West - 2vrouw";
            QTest::addRow("%sa ten Noord lacks", soort) << b << "Noord - 2T";
            QTest::addRow("%sno rank word", soort) << b << "West - 2";
        }
    }
    void uitkomstNietVanLeider()
    {
        QFETCH(bool, bibliotheek);
        QFETCH(QString, regel);
        const QString naam = bibliotheek ? QStringLiteral("KUF_Spel 001") : QStringLiteral("Spel 001");
        if (bibliotheek) {
            Dealhulp::Voorbeeld(naam);
            Dealhulp::Zet(QStringLiteral("Uitkomst"), Dealhulp::Regels({regel}));
        } else {
            wijn->Zet(naam, QStringLiteral("Uitkomst"), Dealhulp::Regels({regel}));
        }
        frmTarpel03* f = Open();
        Kies(bibliotheek ? f->lstAfTarpel : f->lstZORP, naam);
        QVERIFY(env->berichten.contains(Onvolledig(naam)));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        // Not offered for recording: no card to click, nothing to save.
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 12; ++i) QVERIFY(!Lid::Visible(f->Kaart(s, k, i)));
        QVERIFY(!f->DealOpTafel().compleet);
        QVERIFY(!f->cmdOpslaan->isEnabled());
    }

    // ---- the trump before any caption text

    void troefOokZonderAntwoord_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("no question") << "vraag";
        QTest::newRow("no answer") << "antwoord";
    }
    void troefOokZonderAntwoord()
    {
        QFETCH(QString, soort);
        wijn->Zet(QStringLiteral("Spel 001"), soort, QByteArray());
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel03 - General - LeesZORPSpelIn"));
        QCOMPARE(f->TroefKleur, QStringLiteral("H"));
        // Tricks 4 and 6 are ruffed by Noord: with hearts trump the counts are the
        // recorded deal's.
        int nz = 0;
        const QStringList regels = Speelregels();
        for (const QString& r : regels) {
            Slag s;
            SlagFout fout;
            QVERIFY(LeesSlag(r, s, fout));
            nz += IsNoordZuid(SlagWinnaar(s.kaarten, 1, KleurVanCode(s.kaarten[s.leider - 1])));
        }
        Bas_Aftarpel::FoutInfo = {};
        QVERIFY(SpeelAf(f, regels));
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt(), nz);
        QCOMPARE(f->lblSlagenTellerOW->Caption().toInt(), 13 - nz);
        QVERIFY(f->cmdOpslaan->isEnabled());
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(TestHulp::LeesBestand(InBieb(QStringLiteral("KUF_Spel 001/KUF_Spel 001 aftarpel.txt"))),
                 Dealhulp::Regels(regels));
    }
};

REGISTREER_TEST(TestOpslaan)
#include "tst_opslaan.moc"
