#pragma once
// The text window: a prepared text (synonym list, spline parameters, project
// status) under a short information text, with a close button. Callers set
// TextFenster.TextEditModus before they touch the window, then size, fill and
// show it; the window only lays itself out and remembers its position.
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/textfenster.h"

namespace qirv {

class frmQTextEdit : public ui::DefaultForm<frmQTextEdit> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQTextEdit;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmQTextEdit();

    QPlainTextEdit* txtEditInfo;
    QPlainTextEdit* txtEditText;
    QPushButton* cmdClose;

    // Background of the main text.
    static constexpr uint32_t Hintergrund = 0xC0FFFF;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void cmdClose_Click();
};

// Shows a prepared layout (synonym list, spline parameters) in the text window,
// not modal; installed as the core's TextFensterAnzeigen.
void ZeigeTextFenster(const TextFensterInhalt& inhalt);

}  // namespace qirv
