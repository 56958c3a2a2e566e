// The preparation window keeps deals whole: the save button follows the deal on
// the table, a lead the leader does not hold or a missing caption text cannot give
// a wrong play, and the save writes through the deal folder writer: a deal saved
// over is replaced in one step, read-only files are refused, and every file the
// reading took is saved with the bytes it read.

#include "plaatjes.h"
#include "schrijven.h"
#include "voorbereidhulp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>

#include <sys/stat.h>

using namespace Voorbereidhulp;
using namespace Kaarten;
using Bas_Aftarpel::LeesResString;

namespace {

// Every name under a folder (hidden ones too) with its mode and bytes, links as
// links; names of the writers' temporaries left out when `zonderTijdelijke`.
QMap<QString, QByteArray> Inhoud(const QString& map, bool zonderTijdelijke = false)
{
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString naam = QDir(map).relativeFilePath(pad);
        if (zonderTijdelijke && Schrijven::IsTijdelijk(naam.section(u'/', 0, 0))) continue;
        struct stat st {};
        ::lstat(QFile::encodeName(pad).constData(), &st);
        const QByteArray modus = QByteArray::number(st.st_mode & 07777, 8) + ' ';
        if (S_ISLNK(st.st_mode))
            uit[naam] = "-> " + QFile::encodeName(QFileInfo(pad).symLinkTarget());
        else if (S_ISDIR(st.st_mode))
            uit[naam] = modus + "<map>";
        else
            uit[naam] = modus + TestHulp::LeesBestand(pad);
    }
    return uit;
}

// The entries under `map` of the folder `deal`, by their names in it.
QMap<QString, QByteArray> Deel(const QMap<QString, QByteArray>& alles, const QString& deal)
{
    QMap<QString, QByteArray> uit;
    for (auto it = alles.cbegin(); it != alles.cend(); ++it)
        if (it.key().startsWith(deal + u'/')) uit[it.key().mid(deal.size() + 1)] = it.value();
    return uit;
}

QString Bieb() { return Bas_Aftarpel::BibliotheekMap(); }
QString InBieb(const QString& rel) { return QDir(Bieb()).filePath(rel); }

// The writers' temporaries and any other hidden entry in the library, at any depth.
QStringList Tijdelijke()
{
    QStringList uit;
    QDirIterator it(Bieb(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(u'.')) uit << it.filePath();
    }
    return uit;
}

mode_t Umask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

void ZetModus(const QString& pad, mode_t modus) { QVERIFY(::chmod(QFile::encodeName(pad).constData(), modus) == 0); }

QString Onvolledig(const QString& naam) { return Bas_Aftarpel::MetRegels(naam + u' ' + LeesResString(33)); }

} // namespace

class TestOpslaan : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;
    std::unique_ptr<Wijn> wijn;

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
    void init() { BeginVoorbereiding(env, wijn); }
    void cleanup()
    {
        Schrijven::ZetStapHaak({});
        EindVoorbereiding(env, wijn);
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
        QTest::newRow("hands file of one line") << "handen" << QByteArray("AHVBT98765432\r\n");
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
    // ---- the save through the deal folder writer

    void alleenLezenGeweigerd_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("heropend");
        QTest::addColumn<bool>("zonderSpel");
        QTest::newRow("play file, saved over") << "aftarpel" << true << false;
        QTest::newRow("caption file, saved over") << "informatie" << true << false;
        QTest::newRow("question file changed, saved over") << "vraag" << true << false;
        QTest::newRow("caption file, saved again from the other program") << "informatie" << false << false;
        QTest::newRow("caption file, no play file") << "informatie" << false << true;
    }
    void alleenLezenGeweigerd()
    {
        QFETCH(QString, soort);
        QFETCH(bool, heropend);
        QFETCH(bool, zonderSpel);
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        const QDir map(InBieb(QStringLiteral("KUF_Spel 001")));
        if (zonderSpel) QVERIFY(QFile::remove(map.filePath(QStringLiteral("KUF_Spel 001 aftarpel.txt"))));
        ZetModus(map.filePath(QStringLiteral("KUF_Spel 001 ") + soort + QStringLiteral(".txt")), 0444);
        if (heropend) Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        f->txtVraag->ZetText(QStringLiteral("Een andere vraag"));
        const auto voor = Inhoud(Bieb());
        env->berichten.clear();
        f->cmdOpslaan_Click();
        // Asked only when there is a play file; then refused with the old deal whole.
        QCOMPARE(env->berichten.size(), zonderSpel ? 0 : 1);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, QStringLiteral("frmTarpel03 - cmdOpslaan - Click"));
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutNummer, double(FoutNr::ToegangGeweigerd));
        QCOMPARE(Inhoud(Bieb()), voor);
        QCOMPARE(Tijdelijke(), QStringList());
    }

    void overschrijvenNeemtAllesMee()
    {
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        const QDir map(InBieb(QStringLiteral("KUF_Spel 001")));
        TestHulp::SchrijfBestand(map.filePath(QStringLiteral("KUF_Spel 001 notities.txt")), "eigen\r\n");
        TestHulp::SchrijfBestand(map.filePath(QStringLiteral("KUF_Spel 001 extra.txt")), "vast\r\n");
        ZetModus(map.filePath(QStringLiteral("KUF_Spel 001 extra.txt")), 0444);
        // A read-only file that the save writes with the bytes it holds is no refusal.
        ZetModus(map.filePath(QStringLiteral("KUF_Spel 001 antwoord.txt")), 0444);
        const auto voor = Deel(Inhoud(Bieb()), QStringLiteral("KUF_Spel 001"));
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        f->txtVraag->ZetText(QStringLiteral("Nieuwe vraag"));
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const auto na = Deel(Inhoud(Bieb()), QStringLiteral("KUF_Spel 001"));
        QCOMPARE(na.keys(), voor.keys());
        for (auto it = voor.cbegin(); it != voor.cend(); ++it)
            if (!it.key().endsWith(QStringLiteral("vraag.txt"))) QCOMPARE(na.value(it.key()), it.value());
        QCOMPARE(TestHulp::LeesBestand(map.filePath(QStringLiteral("KUF_Spel 001 vraag.txt"))), QByteArray("Nieuwe vraag\r\n"));
        // The folder has the umask's modes, and nothing of the writer stays behind.
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(map.path()).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0777 & ~Umask());
        QCOMPARE(Tijdelijke(), QStringList());
        // The list shows the deal once, no longer selected.
        QCOMPARE(f->lstAfTarpel->ListCount(), 1);
        QCOMPARE(f->lstAfTarpel->ListIndex(), -1);
    }

    void tabUitVraagSchrijftGeenTab()
    {
        // Tab and Shift+Tab in the question box move the focus and leave the
        // text as it was: the save writes the question without a tab.
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        QVERIFY(TestHulp::WachtTotActief(f));
        const QString pad = QDir(InBieb(QStringLiteral("KUF_Spel 001"))).filePath(QStringLiteral("KUF_Spel 001 vraag.txt"));
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        const QByteArray voor = TestHulp::LeesBestand(pad);
        QVERIFY(voor.contains("snit."));
        const QString vraag = f->txtVraag->Text();
        f->txtVraag->setFocus(Qt::MouseFocusReason);
        f->txtVraag->moveCursor(QTextCursor::End);
        QTest::keyClick(f->txtVraag, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->txtAntwoord);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f->txtVraag);
        QTest::keyClick(f->txtVraag, Qt::Key_Tab);
        QCOMPARE(f->txtVraag->Text(), vraag);
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const QByteArray na = TestHulp::LeesBestand(pad);
        QVERIFY(!na.contains('\t'));
        QCOMPARE(na, voor);
    }

    void gelezenBestandMetGelezenBytes_data()
    {
        QTest::addColumn<bool>("bibliotheek");
        QTest::addColumn<QString>("soort");
        for (const char* soort : {"handen", "Contract", "bieding", "vraag"}) {
            QTest::addRow("other program, %s", soort) << false << soort;
            QTest::addRow("library, %s", soort) << true << soort;
        }
    }
    void gelezenBestandMetGelezenBytes()
    {
        QFETCH(bool, bibliotheek);
        QFETCH(QString, soort);
        // The file is a link to a file outside; the saved deal holds a file of its own.
        const QString naam = bibliotheek ? QStringLiteral("KUF_Spel 001") : QStringLiteral("Spel 001");
        const QDir bron(bibliotheek ? Dealhulp::Voorbeeld(naam) : wijn->DealMap(naam));
        const QString bestand = naam + u' ' + soort + QStringLiteral(".txt");
        const QString buiten = env->Pad(QStringLiteral("buiten/") + soort + QStringLiteral(".txt"));
        QDir().mkpath(QFileInfo(buiten).path());
        QVERIFY(QFile::rename(bron.filePath(bestand), buiten));
        QVERIFY(QFile::link(buiten, bron.filePath(bestand)));
        const QByteArray bytes = TestHulp::LeesBestand(buiten);
        QVERIFY(!bytes.isEmpty());

        frmTarpel03* f = Open();
        Kies(bibliotheek ? f->lstAfTarpel : f->lstZORP, naam);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        if (!bibliotheek) QVERIFY(SpeelAf(f, Speelregels()));
        QVERIFY(f->cmdOpslaan->isEnabled());
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const QString opgeslagen = InBieb(QStringLiteral("KUF_Spel 001/KUF_Spel 001 ") + soort + QStringLiteral(".txt"));
        QVERIFY(!QFileInfo(opgeslagen).isSymLink());
        QCOMPARE(TestHulp::LeesBestand(opgeslagen), bytes);
        QCOMPARE(TestHulp::LeesBestand(buiten), bytes);

        // Reopened, the saved deal is whole: its cards, its bidding, savable.
        env->berichten.clear();
        QVERIFY(QFile::remove(buiten));
        f->LeesAftarpelSpellen();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QVERIFY(env->berichten.isEmpty());
        QVERIFY(Lid::Visible(f->Kaart(1, 0, 0)));
        QVERIFY(Lid::Visible(f->fraBieding));
        QVERIFY(f->cmdOpslaan->isEnabled());
    }

    void zorpMapAlsKoppeling()
    {
        // The other program's deal folder is a link: read and copied where it leads,
        // nothing there written.
        const QString elders = env->Pad(QStringLiteral("elders/Spel 001"));
        QDir().mkpath(QFileInfo(elders).path());
        QVERIFY(QDir().rename(wijn->DealMap(QStringLiteral("Spel 001")), elders));
        QVERIFY(QFile::link(elders, wijn->DealMap(QStringLiteral("Spel 001"))));
        const auto voor = Inhoud(QFileInfo(elders).path());
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        const QDir bron(elders);
        const QDir doel(InBieb(QStringLiteral("KUF_Spel 001")));
        QCOMPARE(doel.entryList(QDir::Files).size(), bron.entryList(QDir::Files).size() + 2);
        for (const QString& b : bron.entryList(QDir::Files))
            QCOMPARE(TestHulp::LeesBestand(doel.filePath(QStringLiteral("KUF_") + b)), TestHulp::LeesBestand(bron.filePath(b)));
        QCOMPARE(Inhoud(QFileInfo(elders).path()), voor);
    }

    // At every step of the writers, the deal on the disk is whole as before or as
    // after the save: what a kill at that moment would leave.
    void elkeStapHeel_data()
    {
        QTest::addColumn<bool>("nieuw");
        QTest::newRow("saved over") << false;
        QTest::newRow("new") << true;
    }
    void elkeStapHeel()
    {
        QFETCH(bool, nieuw);
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        if (nieuw) {
            QVERIFY(QDir(InBieb(QStringLiteral("KUF_Spel 001"))).removeRecursively());
            f->LeesAftarpelSpellen();
        } else {
            Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
            f->txtVraag->ZetText(QStringLiteral("Nieuwe vraag"));
            f->txtAntwoord->ZetText(QStringLiteral("Nieuw antwoord"));
        }
        const auto voor = Deel(Inhoud(Bieb()), QStringLiteral("KUF_Spel 001"));
        QList<QPair<QString, QMap<QString, QByteArray>>> stappen;
        Schrijven::ZetStapHaak([&](const char* stap) {
            stappen.append({QLatin1String(stap), Deel(Inhoud(Bieb(), true), QStringLiteral("KUF_Spel 001"))});
        });
        f->cmdOpslaan_Click();
        Schrijven::ZetStapHaak({});
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const auto na = Deel(Inhoud(Bieb()), QStringLiteral("KUF_Spel 001"));
        QVERIFY(na != voor);
        QVERIFY(stappen.size() >= 8); // the settings file's steps, then the deal's
        for (const auto& [stap, deal] : stappen) QVERIFY2(deal == voor || deal == na, qPrintable(stap));
        QCOMPARE(Tijdelijke(), QStringList());
    }

    void foutBijElkeStapLaatHeel_data()
    {
        QTest::addColumn<QString>("stap");
        QTest::addColumn<int>("keer");
        QTest::addColumn<bool>("gemeld");
        QTest::addColumn<bool>("nieuwStaat");
        // The settings file is written first; its failure is passed over, as every
        // write of a setting is, and the deal is saved.
        for (const char* stap : {"tijdelijk", "geschreven", "op schijf", "hernoemd"})
            QTest::addRow("settings file, %s", stap) << stap << 1 << false << true;
        QTest::newRow("deal, written") << "geschreven" << 2 << true << false;
        QTest::newRow("deal, on the disk") << "op schijf" << 2 << true << false;
        QTest::newRow("deal, exchanged") << "gewisseld" << 1 << true << true;
        QTest::newRow("deal, old one removed") << "opgeruimd" << 1 << true << true;
    }
    void foutBijElkeStapLaatHeel()
    {
        QFETCH(QString, stap);
        QFETCH(int, keer);
        QFETCH(bool, gemeld);
        QFETCH(bool, nieuwStaat);
        frmTarpel03* f = OpgenomenEnOpgeslagen();
        QVERIFY(f);
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        f->txtVraag->ZetText(QStringLiteral("Nieuwe vraag"));
        const auto voor = Deel(Inhoud(Bieb()), QStringLiteral("KUF_Spel 001"));
        int gezien = 0;
        Schrijven::ZetStapHaak([&](const char* s) {
            if (stap == QLatin1String(s) && ++gezien == keer) Gooi(FoutNr::ToegangGeweigerd);
        });
        f->cmdOpslaan_Click();
        Schrijven::ZetStapHaak({});
        QVERIFY(gezien >= keer);
        QCOMPARE(Bas_Aftarpel::FoutInfo.FoutIn, gemeld ? QStringLiteral("frmTarpel03 - cmdOpslaan - Click") : QString());
        const QByteArray nieuweVraag("Nieuwe vraag\r\n");
        const QString vraag = InBieb(QStringLiteral("KUF_Spel 001/KUF_Spel 001 vraag.txt"));
        if (nieuwStaat)
            QCOMPARE(TestHulp::LeesBestand(vraag), nieuweVraag);
        else
            QCOMPARE(Deel(Inhoud(Bieb(), true), QStringLiteral("KUF_Spel 001")), voor);
        // Saved again, the deal holds the new question and nothing of ours is left.
        Bas_Aftarpel::FoutInfo = {};
        f->cmdOpslaan_Click();
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        QCOMPARE(Tijdelijke(), QStringList());
        QCOMPARE(TestHulp::LeesBestand(vraag), nieuweVraag);
    }
};

REGISTREER_TEST(TestOpslaan)
#include "tst_opslaan.moc"
