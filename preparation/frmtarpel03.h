#pragma once
// The preparation window: a deal of the other program, or a prepared deal of the
// library, on 52 card labels; its play recorded card by card on the trick grid with
// the turn, follow-suit and trick rules; taken back, rewound and saved.

#include "flexgrid.h"
#include "formulier.h"

#include <array>

class frmTarpel03 : public Formulier {
    Q_OBJECT
public:
    frmTarpel03();

    // ---- the window (frmtarpel03.cpp)
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyUp(int toets, int shift) override;
    void Form_QueryUnload(bool& cancel, int modus) override;
    void cmdTerug_Click();
    void MaakLabelSchoon();

    // ---- the deal lists
    void LaatZORPSpellenZien();
    void LeesAftarpelSpellen();
    void chkSorteerZORP_Click();
    void chkSorteerTarpel_Click();

    // ---- reading a deal (lezen.cpp)
    void lstZORP_Click();
    void lstAfTarpel_Click();

    // ---- recording (spelen.cpp)
    // seat 1 .. 4, suit 0 .. 3 (schoppen, harten, ruiten, klaveren), label index.
    void KaartKlik(int wind, int kleur, int index);
    void VolgendeKaart(int hand, const QString& kaart, int index);
    void AanDeBeurt(QString& wie);
    void msfgTarpel_Click();

    // ---- saving (opslaan.cpp)
    void cmdOpslaan_Click();

    // The lead lock: the opening lead came with the deal and may not be taken back.
    static inline bool UitkomstVast = false;

    // The other program's folder, "" when it was not found.
    QString ZORPMap;
    QString TroefKleur;
    QString GevraagdeKleur;
    int WinnaarSlag = 0;
    bool MoetBekennen = false;

    // The card label of a seat (1 .. 4), suit (0 .. 3) and index (0 .. 12).
    VbLabel* Kaart(int wind, int kleur, int index) const { return m_kaart[wind - 1][kleur][index]; }
    static QString ReeksNaam(int wind, int kleur); // "lblSchoppenNoord" ..

    // The deal on the table, taken when it was read: the save and the rewind use it,
    // never the lists' selection.
    enum class Soort { Geen, ZORP, Bibliotheek };
    struct Deal {
        Soort soort = Soort::Geen;
        QString naam;
        QString map;
        bool compleet = false; // contract, lead and hands a whole deal: may be recorded
        QByteArray vraag, antwoord; // the files as read, written back unchanged
        QString vraagGetoond, antwoordGetoond; // the boxes as the reading filled them
        // Every file the reading took, by its name in the deal's folder, with the
        // bytes it read: the save writes these bytes, whatever the file is now.
        struct Bestand {
            QString naam;
            QByteArray bytes;
        };
        QList<Bestand> gelezen;
    };
    const Deal& DealOpTafel() const { return m_deal; }

    VbFlexGrid* msfgTarpel = nullptr;
    VbFrame* fraWind[5] = {nullptr};
    VbLabel* lblContract = nullptr;
    VbLabel* lblUitkomstWind = nullptr;
    VbPicture* picUitkomst = nullptr;
    VbLabel* lblUitkomstKaart = nullptr;
    VbLabel* lblSlagenTellerNZ = nullptr;
    VbLabel* lblSlagenTellerOW = nullptr;
    VbFrame* fraBieding = nullptr;
    VbTextBox* txtVraag = nullptr;
    VbTextBox* txtAntwoord = nullptr;
    VbTextBox* txtKnipText = nullptr;
    VbList* lstKnipTekst = nullptr;
    VbFrame* fraZORP = nullptr;
    VbList* lstZORP = nullptr;
    VbCheck* chkSorteerZORP = nullptr;
    VbLabel* lblLaatste = nullptr;
    VbDirList* dirZORP = nullptr;
    VbFrame* fraTarpel = nullptr;
    VbList* lstAfTarpel = nullptr;
    VbCheck* chkSorteerTarpel = nullptr;
    VbDirList* dirAftarpel = nullptr;
    VbButton* cmdOpslaan = nullptr;
    VbButton* cmdTerug = nullptr;
    VbButton* cmdFocus = nullptr;
    VbList* lstKlaar = nullptr;
    VbList* lstAnderKleur = nullptr;
    VbList* lstOpslaan = nullptr;
    VbList* lstInformatie = nullptr;
    VbFileList* filSpellen = nullptr;

private:
    void MaakBesturingen();
    void VulLijst(VbList* lijst, VbDirList* mapLijst, const QString& map, VbCheck* sorteer);
    void SorteerKlik(VbCheck* box, const char* sleutel, bool zorp);

    // lezen.cpp
    void KiesZORPSpel(const QString& naam);
    void LeesZORPSpelIn();
    void LeesSpelIn();
    void LeesDeal(bool bibliotheek);
    void MaakTafelSchoon();
    void ZetUitkomst(const QString& regel, bool bibliotheek);
    bool LeesHanden(const QStringList& regels);
    bool LeiderHeeftUitkomst() const;
    void VerbergHanden();
    QByteArray LeesDealBestand(const QString& soort);
    void OnthoudBieding();
    QString Knip(const QString& tekst);
    void ZoekTroef();
    void LeesSpel(const QString& pad);

    // spelen.cpp
    // Rebuilds colours, the seat to play, the led suit and the counters from the
    // cards in the grid; the leader of row 1 is the opening leader.
    void Herstel();
    int RijOnderweg() const;
    void NeemTerug(int wind);
    QList<int> SpeelbareKleuren(int wind) const;
    void MarkeerLabel(int wind, const QString& kaart, quint32 kleur);

    std::array<std::array<std::array<VbLabel*, 13>, 4>, 4> m_kaart{};
    Deal m_deal;
    int m_uitkomstWind = 0;
    int m_uitkomstKaart = 0; // the lead's KaartCode, 0 when the lead names no card
    bool m_sluit = false;
    int m_zorpKlikken = 0;
};
