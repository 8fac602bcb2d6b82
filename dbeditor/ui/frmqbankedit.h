#pragma once
// "Sichten/Editieren der Stoffdaten": every datum of the current substance in
// one array of text fields DD(0)..DD(130) on six tabs. The window works on
// copies: "Übernehmen" takes the texts over into the substance and loads the
// window again; "Schließen" drops them (after a question when something
// changed). Beside that it re-correlates the vapour-pressure equations derived
// from the critical and the boiling point, draws database correlations in the
// 2D window and writes a private one-substance database.
//
// Field map, texts, take-over, correlations, curve buttons and the private
// database are Qt-free in dbeditor/.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <array>
#include <string>

#include "core/state.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/kurvenknoepfe.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmQBankEdit : public ui::DefaultForm<frmQBankEdit> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQBankEdit;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmQBankEdit();

    // Colours of the frame captions (0x00BBGGRR).
    static constexpr uint32_t Grau = 0x969696;   // RGB(150, 150, 150)
    static constexpr uint32_t Blau = 0xFF0000;   // RGB(0, 0, 255)
    static constexpr uint32_t Dunkelgrau = 0x646464;
    static constexpr uint32_t Marineblau = 0x800000;  // RGB(0, 0, 128)

    std::array<QLineEdit*, AnzahlFelder> DD;    // objects "DD(i)"
    std::array<QLabel*, AnzahlFelder> Bez{};    // their labels
    QTabWidget* SSTab1;
    QLabel* lblHinweis;
    QPushButton* cmdSynonyme;
    QPushButton* OK;
    QPushButton* ESC;
    QLabel* lblF1;
    QLabel* WriteDataBaseQ07;  // a click writes the private database
    QStatusBar* StatusBar3;
    QLabel* txtStatus;

    // "Einzeldaten"
    QGroupBox* fraEinzel;
    std::array<QRadioButton*, 2> optpSL;
    QGroupBox* fraKrit;
    QGroupBox* fraKalorisch;
    QPushButton* cmdJOBACKCrit;
    QPushButton* cmdJOBACKBildung;

    // "Dampfdruck": the frames by vapour-pressure code 1..8 (element 0 unused)
    QLabel* lblpLV;
    QPushButton* cmdDrawpLV;
    QPushButton* cmdP0;
    std::array<QGroupBox*, 9> frapLV{};
    QPushButton* cmdCorrelateAugust;
    QPushButton* cmdCorrelateKFW;
    QPushButton* cmdCorrelateKFR;
    QPushButton* cmdCorrelateAntoine;
    QPushButton* cmdAntCorrHelp;
    QLabel* lblKFW;  // "van der Waals korrel."
    QLabel* lblKFR;  // "Redlich/Kwong korrel."

    // cp frames: 0 polynomial, 1 sinh/cosh (ideal gas), 2 liquid, 3 solid
    std::array<QGroupBox*, 4> Rahmen6{};
    QGroupBox* fraCp;
    QPushButton* cmdDrawcpIdGas;
    QPushButton* cmdCpHelp;
    QPushButton* cmdApplyJOBACKcp;
    QGroupBox* fraRhoL;
    QGroupBox* fraRhoS;
    QPushButton* cmdRhoHelp;
    QPushButton* cmdRhoSHelp;  // has no action
    QPushButton* cmdDrawRhoL;
    QPushButton* cmdDrawRhoS;
    QGroupBox* fraHLV;
    QGroupBox* fraWatson;
    QPushButton* cmdHLV;
    QPushButton* cmdHLVHelp;
    QPushButton* cmdDrawHLV;
    QPushButton* cmdDrawcpL;
    QPushButton* cmdDrawcpS;
    QLabel* Label76;  // type of the liquid cp equation
    QLabel* Label77;  // of the solid one
    std::array<QLabel*, 2> lblCpFall{};

    // ---- window state ----
    bool DatenGeaendert = false;
    bool KeineKritDaten = false;
    AugustPar August;
    KorrBlock<3> Thompson;

    // ---- public procedures ----
    // The field texts as they stand.
    EditorTexte Texte() const;
    // The take-over; false when a field could not be stored (the box said so).
    bool UebernehmeStoffdaten();
    void AktualisiereModellfenster();
    void OK_Click();
    void ESC_Click();
    // Values typed and not taken over go only after `frage` (the Esc button's
    // own by default); false: the user keeps them. `vorgabe`: the button Enter
    // presses, as a MsgBox style (vbDefaultButton2: "Nein").
    // "Ja" drops what was typed: "Nein" is the default.
    bool AenderungenVerwerfen(const std::string& frage = EigeneFrage);
    static constexpr const char* EigeneFrage =
        "Die Änderungen an den Werten gehen hier verloren.\n\nTrotzdem schließen?";
    void WriteDataBaseQ07_Click();
    void optpSL_Click(int Index);
    // "neu berechnen" of the frames 5 to 8.
    void NeuBerechnen_Click(int code);

    // The caption colour a frame was given (0x00BBGGRR).
    static uint32_t TitelFarbe(const QGroupBox* rahmen);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    void BaueFelder();
    // The tab pages and the strip below them in a client area `hoehe` twips high.
    void Anordnen(int hoehe);
    void BaueSeiten();
    void DD_Change(int i);
    void SetzeRahmenTitel(QGroupBox* rahmen, uint32_t farbe, bool fett, bool flach);
    void ZeichneKurve(KurvenKnopf knopf, const QWidget* knopfFeld);
    void JobackZeigen(int modus);
};

// Plugs the editor in as the program's StoffEditor() (the main window's load).
void InstalliereStoffEditor();

}  // namespace qirv
