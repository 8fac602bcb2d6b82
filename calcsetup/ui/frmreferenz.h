#pragma once
// The reference state of the ideal-gas enthalpy and entropy (the normalisation
// of every caloric function) and the ambient state of the exergies. The shared
// values change only on OK (and by choosing the conventional normalisation).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmReferenz : public ui::DefaultForm<frmReferenz>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmReferenz;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmReferenz();

    std::array<QRadioButton*, 3> opt_HNull;
    std::array<QLineEdit*, 6> T;  // h, s, To, po, T(u), p(u)
    QLabel* Label1;               // unit of s
    QLabel* bz7;
    QPushButton* OK;
    QPushButton* ESC;
    QPushButton* cmdRefHelp;

    // The factor between kJ/kmol and the display basis the window loaded with,
    // from the molar mass as the record holds it now.
    double Faktor() const;

    // The record changed: h and s not typed are shown with the factor now, the
    // hint and the normalisations as the data allow; a normalisation chosen
    // that the data no longer allow closes the window.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void opt_HNull_Click(int index);
    void OK_Click();
    void T_KeyPress(int index, int& KeyAscii);
    // h and s from the reference state; `alle`: also those the user typed.
    void ZeigeReferenzwerte(bool alle = true);
    void SetzeOptionen();

    int basis_ = 0;
};

}  // namespace qirv
