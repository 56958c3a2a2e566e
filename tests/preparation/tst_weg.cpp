// The whole road of a prepared deal: a sample deal of the other program chosen,
// its play recorded by clicks, saved, played back on the player, reopened, rewound
// and saved again.

#include "playback/afspeelhulp.h"
#include "plaatjes.h"
#include "voorbereidhulp.h"

using namespace Voorbereidhulp;
using namespace Kaarten;

// Drives the preparation window with mouse clicks and checks what it shows and writes against the
// sample play on disk. Before each test, init() makes a fresh program folder and a Wine prefix
// holding four deals, and cleanup() takes them down again. The tests read their results from three
// places: the window's labels and grid, the files in the library folder, and the globals of
// Bas_Aftarpel, which also tell the player which deal to open. A trick line from the sample serves
// twice, as the list of cards to click and as the expected outcome.
class TestWeg : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHulp::Omgeving> env;
    std::unique_ptr<Wijn> wijn;

    QStringList Speelregels(const QString& spel)
    {
        return Tekens::LeesRegels(QDir(Dealhulp::VoorbeeldMap()).filePath(spel + u'/' + spel + QStringLiteral(" aftarpel.txt")));
    }

private slots:
    void initTestCase() { Plaatjes::MaakPlaatjes(); }
    void init()
    {
        // The environment comes first, because Wijn asks it for the folder of its prefix.
        env = std::make_unique<TestHulp::Omgeving>();
        wijn = std::make_unique<Wijn>(*env);
        for (const char* s : {"Spel 001", "Spel 002", "Spel 004", "Spel 010"}) wijn->Voorbeeld(QLatin1String(s));
    }
    void cleanup()
    {
        // The windows close while their folders still exist; then Wijn puts WINEPREFIX back, and
        // the environment goes last.
        Vensters::Reset();
        wijn.reset();
        env.reset();
    }

    void opnemenOpslaanAfspelen_data()
    {
        QTest::addColumn<QString>("spel");
        QTest::newRow("lead by West, hearts trump") << "Spel 001";
        QTest::newRow("lead by Oost") << "Spel 002";
        QTest::newRow("Spel 004") << "Spel 004";
    }
    void opnemenOpslaanAfspelen()
    {
        QFETCH(QString, spel);
        const QString kuf = QStringLiteral("KUF_") + spel;
        const QStringList regels = Speelregels(kuf);
        // One line per trick. SpeelAf plays as many tricks as it gets lines, so a shorter list
        // would record an unfinished deal.
        QCOMPARE(regels.size(), 13);

        frmTarpel03* f = Open();
        QVERIFY(f);
        // The check inside Kies returns from Kies alone, so an absent deal is reported as a
        // failure while this test runs on.
        Kies(f->lstZORP, spel);
        QVERIFY(!f->cmdOpslaan->isEnabled());
        // The lead must lie on the table before the clicks begin: SpeelAf skips the first card of
        // trick 1 and so makes 51 clicks, not 52.
        QVERIFY(UitkomstVast_(f));
        QVERIFY(SpeelAf(f, regels));
        // The list was empty at the start, so opening the window and choosing the deal raised no
        // message either.
        QCOMPARE(env->berichten.size(), 1);
        QCOMPARE(env->berichten.last(), Bas_Aftarpel::LeesResString(88));
        QVERIFY(f->cmdOpslaan->isEnabled());
        // Kept as numbers now, because the window is unloaded before the player's counts are
        // compared with them.
        const int nz = f->lblSlagenTellerNZ->Caption().toInt();
        const int ow = f->lblSlagenTellerOW->Caption().toInt();
        QCOMPARE(nz + ow, 13);
        // Each seat has 13 labels in each of four suits, 208 in all, while the deal has 52 cards;
        // the unused labels are hidden and skipped.
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 12; ++i) {
                    VbLabel* l = f->Kaart(s, k, i);
                    if (Lid::Visible(l)) QCOMPARE(Kleur(l), quint32(0x00FF00));
                }

        QTest::mouseClick(f->cmdOpslaan, Qt::LeftButton);
        QVERIFY(Bas_Aftarpel::FoutInfo.FoutIn.isEmpty());
        const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(kuf);
        // The play is the one the sample library holds, byte for byte.
        const QByteArray speel = TestHulp::LeesBestand(QDir(map).filePath(kuf + QStringLiteral(" aftarpel.txt")));
        // The sample side cannot be empty, since 13 lines were read from it above; a missing saved
        // file reads as empty and therefore fails here.
        QCOMPARE(speel, TestHulp::LeesBestand(QDir(Dealhulp::VoorbeeldMap()).filePath(kuf + u'/' + kuf + QStringLiteral(" aftarpel.txt"))));
        QCOMPARE(QFileInfo(QDir(map).filePath(kuf + QStringLiteral(" informatie.txt"))).size(), 27664);
        const QDir bron(wijn->DealMap(spel));
        // Every file of the source deal must come over unchanged under the prefixed name, so "Spel
        // 001 x.txt" is looked for as "KUF_Spel 001 x.txt".
        for (const QString& b : bron.entryList(QDir::Files))
            QCOMPARE(TestHulp::LeesBestand(QDir(map).filePath(QStringLiteral("KUF_") + b)),
                     TestHulp::LeesBestand(bron.filePath(b)));
        QVERIFY(Index(f->lstAfTarpel, kuf) >= 0);
        QCOMPARE(Bas_Aftarpel::SpelNaam, kuf);
        // The two extra files are the play and the information file checked above; a stray file
        // would break the count.
        QCOMPARE(QDir(map).entryList(QDir::Files).size(), bron.entryList(QDir::Files).size() + 2);
        // No work folder stays behind in the library.
        QCOMPARE(QDir(Bas_Aftarpel::BibliotheekMap()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{kuf});

        // Played back on the player: every card in its trick, the same counts.
        Vensters::Ontlaad(f);
        // Set before the player opens, and both folders point to the saved deal, so what is played
        // back is the recording and not the sample.
        Bas_Aftarpel::SpelMap = map;
        Bas_Aftarpel::DoelMap = map;
        Bas_Aftarpel::SpelNaam = kuf;
        frmTarpel02* p = Dealhulp::OpenSpeler();
        QVERIFY(p);
        const VbList* spelLijst = p->Geef<VbList>(QStringLiteral("lstAfTarpel"));
        QCOMPARE(spelLijst->ListCount(), 13);
        for (int t = 0; t < 13; ++t) QCOMPARE(spelLijst->List(t), regels[t]);
        // The namespace is written out because the SpeelAf of Voorbereidhulp, also in scope,
        // clicks in the preparation window instead.
        const Afspeelhulp::Verloop v = Afspeelhulp::SpeelAf(p);
        QCOMPARE(v.meldingen, 0);
        QCOMPARE(int(GespeeldeKaarten), 52);
        QCOMPARE(p->Geef<VbLabel>(QStringLiteral("lblSlagenNZ"))->Caption().toInt(), nz);
        QCOMPARE(p->Geef<VbLabel>(QStringLiteral("lblSlagenOW"))->Caption().toInt(), ow);
    }

    void heropenenEnOpnieuwOpslaanGelijk()
    {
        frmTarpel03* f = Open();
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, Speelregels(QStringLiteral("KUF_Spel 001"))));
        f->cmdOpslaan_Click();
        const QString map = QDir(Bas_Aftarpel::BibliotheekMap()).filePath(QStringLiteral("KUF_Spel 001"));
        const QDir m(map);
        // The bytes after the first save are the yardstick for the second one, which writes to the
        // same folder.
        const QByteArray speel = TestHulp::LeesBestand(m.filePath(QStringLiteral("KUF_Spel 001 aftarpel.txt")));
        const QByteArray vraag = TestHulp::LeesBestand(m.filePath(QStringLiteral("KUF_Spel 001 vraag.txt")));
        const QByteArray antwoord = TestHulp::LeesBestand(m.filePath(QStringLiteral("KUF_Spel 001 antwoord.txt")));

        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        // No card has been clicked since the deal was reopened, so these counts come from the
        // stored play.
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 13);
        QVERIFY(f->cmdOpslaan->isEnabled());
        for (int s = 1; s <= 4; ++s)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 12; ++i)
                    if (Lid::Visible(f->Kaart(s, k, i))) QCOMPARE(Kleur(f->Kaart(s, k, i)), quint32(0x00FF00));
        // The Tag holds the row of the open deal as text.
        QCOMPARE(Lid::Tag(f->lstAfTarpel), QString::number(Index(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"))));
        // Emptied so that the count below covers the second save alone.
        env->berichten.clear();
        f->cmdOpslaan_Click();
        QCOMPARE(env->berichten.size(), 1); // the overwrite question, answered Yes
        QVERIFY(env->berichten[0].contains(QStringLiteral("KUF_Spel 001")));
        QCOMPARE(TestHulp::LeesBestand(m.filePath(QStringLiteral("KUF_Spel 001 aftarpel.txt"))), speel);
        // One question file, whatever its letter case, with the same bytes.
        QStringList vragen = m.entryList({QStringLiteral("*vraag.txt")}, QDir::Files);
        QCOMPARE(vragen.size(), 1);
        QCOMPARE(TestHulp::LeesBestand(m.filePath(vragen[0])), vraag);
        // Name filters of QDir ignore case unless told otherwise, so two files differing only in
        // case would both be listed and give 2.
        QStringList antwoorden = m.entryList({QStringLiteral("*antwoord.txt")}, QDir::Files);
        QCOMPARE(antwoorden.size(), 1);
        QCOMPARE(TestHulp::LeesBestand(m.filePath(antwoorden[0])), antwoord);
    }

    void terugspoelenEnVerderSpelen()
    {
        frmTarpel03* f = Open();
        const QStringList regels = Speelregels(QStringLiteral("KUF_Spel 001"));
        Kies(f->lstZORP, QStringLiteral("Spel 001"));
        QVERIFY(SpeelAf(f, regels));
        f->cmdOpslaan_Click();
        Kies(f->lstAfTarpel, QStringLiteral("KUF_Spel 001"));
        env->berichten.clear();
        // Grid rows are tricks and columns 1 to 4 are seats, so this click asks to go back to
        // trick 5.
        KlikCel(f, 5, 2);
        QCOMPARE(env->berichten.size(), 1);
        QCOMPARE(env->berichten[0], Bas_Aftarpel::VulIn(Bas_Aftarpel::LeesResString(47), QStringLiteral("5")));
        // Joined without a separator, a row gives an empty string only if all four cells are
        // empty.
        for (int t = 5; t <= 13; ++t) QCOMPARE(Rij(f, t).join(QString()), QString());
        for (int t = 1; t <= 4; ++t) QVERIFY(!Rij(f, t).contains(QString()));
        // Tricks 1 to 4 stay complete and counted; the nine from 5 on are taken off.
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 4);
        Slag s5;
        SlagFout fout;
        // The list starts at 0, so index 4 is trick 5. Its leader must be the seat to play after
        // the rewind, shown by the Tag and by the colour of its cell.
        QVERIFY(LeesSlag(regels[4], s5, fout));
        QCOMPARE(Lid::Tag(f->lstKlaar), WindLetter(s5.leider));
        QCOMPARE(f->msfgTarpel->BackColorVan(5, s5.leider), quint32(0xFFC0C0));
        QVERIFY(f->cmdOpslaan->isEnabled());

        // Played on from trick 5 to the end, the deal is whole again.
        env->berichten.clear();
        // Starting at 5 skips no card: 9 tricks of 4 make 36 clicks, and the closing message comes
        // once more.
        QVERIFY(SpeelAf(f, regels, 5));
        QCOMPARE(env->berichten, QList<QString>{Bas_Aftarpel::LeesResString(88)});
        QCOMPARE(f->lblSlagenTellerNZ->Caption().toInt() + f->lblSlagenTellerOW->Caption().toInt(), 13);

        // Back to trick 1: only the lead, locked.
        KlikCel(f, 1, 1);
        // Three empty cells and then the lead in column 4, West's; the turn therefore passes to N.
        QCOMPARE(Rij(f, 1).join(u','), QStringLiteral(",,,R V"));
        QCOMPARE(Lid::Tag(f->lstKlaar), QStringLiteral("N"));
        QVERIFY(frmTarpel03::UitkomstVast);
        QCOMPARE(f->lblSlagenTellerNZ->Caption(), QStringLiteral("0"));
        // The lead carries the colour that the leader's cell had at trick 5, not the green of the
        // finished deal.
        QCOMPARE(Kleur(LabelVan(f, 4, 2237)), quint32(0xFFC0C0));
    }

private:
    static bool UitkomstVast_(frmTarpel03*) { return frmTarpel03::UitkomstVast; }
};

// The moc file has to be included below because a class with Q_OBJECT is defined in this source
// file itself.
REGISTREER_TEST(TestWeg)
#include "tst_weg.moc"
