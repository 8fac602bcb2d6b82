#pragma once
// "Eingabe Virialkoeffizient": the three constants of the hand-input second
// virial coefficient B/(m^3/kmol) = b0 - b1/T^b2. OK stores them, cancel
// leaves them; the model window opens the dialog when that equation is chosen.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmBParInput : public ui::DefaultForm<frmBParInput>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmBParInput;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmBParInput();

    std::array<QLineEdit*, 3> par;  // b0, b1, b2
    QLabel* Bz5;
    QPushButton* cmdParameter_OK;
    QPushButton* cancel;

    // The record changed: the constants not typed show the proposal anew.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void ZeigeVorschlag(bool alle);
    void cmdParameter_OK_Click();
    void par_KeyPress(int index, int& KeyAscii);
};

}  // namespace qirv
