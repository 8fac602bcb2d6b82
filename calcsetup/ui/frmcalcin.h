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

namespace qirv {

class frmCalcIn : public ui::DefaultForm<frmCalcIn> {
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
    void SetzeBezugspunktSteuerung(bool an);
    void ZeigeSituation(const std::string& text);

    int textHub_ = 0;  // twips the explanation needs beyond its design height
};

}  // namespace qirv
