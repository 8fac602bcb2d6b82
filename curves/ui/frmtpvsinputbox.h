#pragma once
// The curve-parameter box: the small tool window that asks for the
// temperature of an isotherm, the pressure of an isobar or the volume of an
// isochore before the 2D window draws it. What it proposes and takes is
// curves/parameterbox.h; the 2D dispatcher reaches it through ParameterBox().
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "curves/parameterbox.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmTpVSInputBox : public ui::DefaultForm<frmTpVSInputBox>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmTpVSInputBox;
    static constexpr ui::FormKind Kind = ui::FormKind::ToolWindow;

    frmTpVSInputBox();

    // Plugs the box into the curve requests (ParameterBox()); the main
    // window's load calls it.
    static void Anschliessen();

    QLabel* txtOben;
    QLabel* lblText0;
    QLineEdit* rText;
    QLabel* txtHinweis;
    QLabel* txtbHinweis1;
    QLabel* txtbHinweis2;
    QFrame* Line2;
    QPushButton* cmdOK;
    QPushButton* cmdOKAndDraw;
    QPushButton* cmdAbbrechen;

    // The curve kind the box was filled for as it loaded.
    int GeladeneKurvenArt() const { return kurvenArt_; }

    // The record changed: the hints on the critical value and on b as the
    // data and the equation of state give them now; a value typed stays.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;
    // The box as a request of another curve kind finds it: its caption and
    // the value typed and not taken ("T/K = 300"); nullopt when none was typed.
    std::optional<NichtGefolgt> NichtUebernommen() const;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Resize() override;

private:
    // The box as ParameterBoxLaden fills it; `wert`: the value field too.
    void Fuelle(bool wert);
    // cmdOKAndDraw, Enter in rText (nurUebernehmen false) and cmdOK (true).
    void Nehmen(bool nurUebernehmen);
    void rText_KeyPress(int& KeyAscii);
    void SetzeHinweis(const std::string& text, bool rot);
    void Anordnen();

    int kurvenArt_ = 0;
};

}  // namespace qirv
