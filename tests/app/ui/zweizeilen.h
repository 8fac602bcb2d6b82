#pragma once
// Two rows typed as a user types them, into the T-p-rho editor that the data
// menu's NEU opens: 300.5 K and 310.25 K, each at 101.325 kPa, left unsaved.
#include <gtest/gtest.h>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "editors/ui/frmtprhoedit.h"
#include "platform/ui/forms.h"

namespace qirv::test {

inline void TippeZweiZeilen() {
    mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
    auto& e = frmTpRhoEdit::Instance();
    for (const char* T : {"300.5", "310.25"}) {
        ui::SetText(e.y[0], QString::fromLatin1(T));
        ui::SetText(e.y[1], QStringLiteral("101.325"));
        ui::Press(e.OKinput);
    }
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
}

}  // namespace qirv::test
