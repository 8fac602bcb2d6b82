#pragma once
// The Joback/Lydersen estimator: the user counts the structural groups of a
// molecule and gets, by the mode the window was opened in (Auftrag.JobackModus),
// the ideal-gas formation quantities (0), the ideal-gas cp polynomial (1) or the
// critical data with the boiling and melting temperatures and the acentric
// factor (2). Results of modes 0 and 1 go into the substance data editor when it
// is open, else straight into the current substance. The mode is fixed for the
// life of the loaded window: its openers go through Oeffne.
//
// Table, relations, texts and transfer are Qt-free in dbeditor/joback.h.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dbeditor/joback.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmJOBACK : public ui::DefaultForm<frmJOBACK> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmJOBACK;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmJOBACK();

    // Opens the window in `modus` (0 to 2). One open in that mode stays with
    // its counts and comes to the front; one open in another mode closes,
    // naming the counts typed and not calculated with, and loads anew.
    static void Oeffne(int modus);

    // Captions of the modes.
    static constexpr const char* Titel[3] = {"JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen",
                                             "JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen",
                                             "LYDERSEN/JOBACK-Berechnung kritischer Daten"};
    static constexpr const char* Beispiel =
        " Beispiel Propan-2-ol (Isopropanol): 2x -CH3, 1x >CH-, 1x -OH (Alkohol)";

    std::array<QLineEdit*, joback::AnzahlGruppen> txtInkr{};  // objects "txtInkr(i)"
    std::array<QLabel*, joback::AnzahlGruppen> lblInkr{};
    std::array<QGroupBox*, joback::InkrementRahmen.size()> fraInkr{};

    QGroupBox* fraBildung;
    QLineEdit* txtResultH;
    QLineEdit* txtResultG;
    QGroupBox* fracp;
    std::array<QLineEdit*, 4> txtA{};  // txtA0..txtA3
    QGroupBox* fraCritData;
    QLineEdit* txtTc;
    QLineEdit* txtpc;
    QLineEdit* txtVc;
    QLineEdit* txtTb;
    QLineEdit* txtTf;
    QLineEdit* txtRhoc;
    QGroupBox* Frame7;
    QLineEdit* txtMM;
    QPushButton* cmdCalcBildung;
    QPushButton* cmdCalccp;
    QPushButton* cmdCalcCrit;
    QPushButton* cmdOmega;
    QPushButton* cmdApply;
    QPushButton* cmdReset;
    QPushButton* cmdEsc;
    QStatusBar* StatusBar1;
    QLabel* txtStatus;

    // ---- window state ----
    int Modus = 0;
    // The last results; they survive Reset.
    joback::Bildung Bildung;
    joback::Cp Cp;
    float TbSchaetzung = 0;
    joback::Kritisch Kritisch;
    // What the fields show of the last calculation, and so what the transfer takes.
    joback::Gezeigt Gezeigt;
    // The counts the last calculation read (0 after the load and Reset).
    joback::Anzahlen Gerechnet{};

    std::vector<std::string> NichtUebernommeneWerte() const override;

    void cmdReset_Click();
    void cmdCalcBildung_Click();
    void cmdCalccp_Click();
    void cmdCalcCrit_Click();
    void cmdOmega_Click();
    void cmdApply_Click();
    // The transfer button names where a click writes: into the substance data
    // editor while it is loaded, else into the substance.
    void ZeigeZiel(bool editorGeladen);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    // The counts, or nullopt after the box that refused them.
    std::optional<joback::Anzahlen> Zaehle();
    std::array<std::string, joback::AnzahlGruppen> AnzahlTexte() const;
    void txtInkr_Change(int i);
};

}  // namespace qirv
