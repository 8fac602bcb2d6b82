#pragma once
// The process-line dialog: one tool window for the process lines of the 2D
// diagram, the lines of constant vapour fraction, the parameter of the exergy
// and h-s sections and the polytropic process of the calculation menu. What it
// shows and what its commands do is curves/prozesslinienregeln.h; the curve requests
// reach it through ProzessLinienDialog().
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "curves/prozesslinienregeln.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmInputProzessLinien : public ui::DefaultForm<frmInputProzessLinien>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmInputProzessLinien;
    static constexpr ui::FormKind Kind = ui::FormKind::ToolWindow;

    frmInputProzessLinien();

    // Plugs the dialog into the curve requests (ProzessLinienDialog()); the
    // main window's load calls it.
    static void Anschliessen();

    QGroupBox* fraAnf;
    std::array<QLabel*, 4> lblPar{};  // lblPar0 .. lblPar3
    std::array<QLineEdit*, 5> par{};
    QPushButton* cmdVScalc;
    QPlainTextEdit* txtVSCalc;
    QGroupBox* fraEnd;
    std::array<QRadioButton*, 2> optTp{};
    QLabel* lblPfeil;
    QGroupBox* fraPhase;
    std::array<QRadioButton*, 2> optPhase{};
    QGroupBox* fraIdealEOS;
    std::array<QRadioButton*, 2> optIdealEOS{};
    QCheckBox* chkEndToBegin;
    QLabel* bz1;
    QComboBox* cmbKappa;
    QLabel* bz2;
    std::array<QRadioButton*, 2> optHomoHetero{};
    QPushButton* cmdDrawPL;
    QPushButton* cmdClose;
    QPushButton* cmdHelp;
    QLabel* Label5;

    // What the open dialog was loaded for.
    const ProzessLinienKopien& Kopien() const { return kopien_; }

    // The record changed: a kappa chosen from the list (not typed since) is
    // computed from the ideal-gas cp anew, a start point calculated is
    // calculated anew from the values in the boxes.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

    // The dialog as another request finds it: its caption and the values
    // typed in its boxes; nullopt when nothing was typed.
    std::optional<NichtGefolgt> NichtUebernommen() const;
    std::vector<std::string> NichtUebernommeneWerte() const override {
        std::optional<NichtGefolgt> n = NichtUebernommen();
        return n ? n->Getippt : std::vector<std::string>{};
    }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void Anwenden(const ProzessLinienAnsicht& v);
    void Anordnen(const ProzessLinienAnsicht& v);
    void SetzePfeil(int bereichWahl);
    ProzessLinienEingabe Eingabe() const;
    void ZeigeStartpunkt(const StartpunktAnzeige& a);

    void optTp_Click(int index);
    void optHomoHetero_Click(int index);
    void chkEndToBegin_Click();
    void par_Change(int index);
    void par_KeyPress(int index, int& KeyAscii);
    void cmbKappa_Click(int index);
    void cmbKappa_Change(const QString& text);
    void cmdVScalc_Click();
    void cmdDrawPL_Click();
    void cmdClose_Click();

    ProzessLinienKopien kopien_;
    bool laedt_ = false;
    int kappaGewaehlt_ = -1;  // the entry of cmbKappa its text came from; -1 typed or none
};

}  // namespace qirv
