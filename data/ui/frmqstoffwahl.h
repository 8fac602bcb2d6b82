#pragma once
// The substance choice window: the substance list of the loaded database with
// running number, formula and name, the CAS-RN (and, for *.Q07, the structure)
// of the highlighted entry, a name field that searches names, CAS-RNs and
// synonyms, and a number field for the database number. OK makes the chosen
// substance current and leads on to the model window. Not modal; OK hides it.
//
// While it is loaded the search and the database loaders reach it through
// StoffWahlFenster() (session/fensterdienste.h); every database loaded rebuilds its list.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/fensterdienste.h"

namespace qirv {

class frmQStoffWahl : public ui::DefaultForm<frmQStoffWahl>, public StoffWahlFensterZugriff {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQStoffWahl;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmQStoffWahl();
    ~frmQStoffWahl() override;

    // ---- controls ----
    QLabel* Label2;
    QLineEdit* txtDatenbank;
    QLabel* Label6;
    QListWidget* StoffListe;
    QLineEdit* tex4;
    QLineEdit* Text2;
    QFrame* fraUnten;
    QLabel* Bez3;
    QComboBox* NameCombo;
    QLabel* Bez2;
    QLineEdit* Text1;
    QPushButton* cmdSynonyme;
    QPushButton* StoffOK;
    QPushButton* ESC;
    QPushButton* Hilfe;
    QLabel* Label1;

    // List item of substance i (1-based).
    static QString ListenEintrag(int i);

    // ---- StoffWahlFensterZugriff ----
    void WaehleListenPosition(int position) override;
    int ListenPosition() const override;
    void ZeigeNummer(const std::string& text) override;
    void ZeigeName(const std::string& text) override;
    void ZeigeDatenbank(const std::string& dateiName) override;
    void NeueDatenbank() override;
    void ZeigeAktuellenStoff(int i) override;

    static constexpr int HilfeThema = 13030;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Caption, database field, list and its highlight, as its load shows them.
    // False when no database is loaded (the message has been shown).
    bool FuelleFenster();
    void StoffListe_Click();
    // CAS-RN, structure, name and number of entry i (1-based).
    void ZeigeEintrag(int i);
    void StoffListe_DblClick();
    void StoffOK_Click();
    // The steps of OK that follow the state reset.
    static void FrageNachAltenPunkten();
    static void InitKorrelierteDampfdruckgleichung();
    static void GibStoffFrei();
    // True when the key was taken (it goes no further).
    bool NameCombo_KeyPress(int key);
    void Text1_Change();
    // Enter in the number field: false, after the box naming it, while its
    // text is no number.
    bool Text1_Enter();
    void cmdSynonyme_Click();
    void Hilfe_Click();
    void ESC_Click();
};

}  // namespace qirv
