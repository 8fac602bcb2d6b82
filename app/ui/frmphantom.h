#pragma once
// The empty child window "Hauptfenster" without a size. Giving it the focus
// brings the main window forward (the diagram windows' "zum Hauptmenü").
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmPhantom : public ui::DefaultForm<frmPhantom> {
public:
    static constexpr const char* Name = fensternamen::frmPhantom;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    frmPhantom();

protected:
    void Form_Load() override;
};

}  // namespace qirv
