#pragma once
// "Wahl GLOBAL- oder PARTIAL-Berechnung für Phasengleichgewicht V-L": prepares
// a calculation on the liquid-vapour equilibrium. The user chooses GLOBAL or
// PARTIAL, for PARTIAL the source of the liquid density and for the Benson
// method its reference point (proposal, Benson approximation or hand input in
// the input dialog). "Weiter >" opens the next windows of the calculation.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmCalcIn : public ui::DefaultForm<frmCalcIn>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmCalcIn;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmCalcIn();

    QLabel* GlobalSit;
    QGroupBox* R1;
    std::array<QRadioButton*, 2> opt_glob;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> optPartialBenson;
    QLabel* lblRhoLimits;
    QPushButton* GlobHilfe;
    QGroupBox* RefRahmen;
    QLabel* RefVorschlag;
    QLabel* Bz1;
    std::array<QRadioButton*, 3> Ref_opt;
    QPushButton* RefInput;
    QPushButton* BENSON_HELP;
    QPushButton* OK;
    QPushButton* ESC;

    // The record changed: the range of its liquid-density equation and the
    // reference point proposed (or approximated) are shown anew from it; a
    // point typed stays.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void opt_glob_Click(int index);
    void optPartialBenson_Click(int index);
    void Ref_opt_Click(int index);
    void RefInput_Click();
    void OK_Click();
    void ESC_Click();
    static void SchliesseBezugspunktEingabe(const std::string& anlass);
    void SetzeBezugspunktSteuerung(bool an);
    // The liquid-density source offered for the concept (`partial`) and its range.
    void ZeigeDichtequelle(bool partial);
    // The reference point of option 0 (proposal) or 1 (Benson approximation)
    // into Modell.RefPunkt and shown; false when no proposal results.
    bool SchlageBezugspunktVor(int index);
    void ZeigeSituation(const std::string& text);

    int textHub_ = 0;  // twips the explanation needs beyond its design height
};

}  // namespace qirv
