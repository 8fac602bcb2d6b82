#pragma once
// "Behälter-Berechnung": the closed horizontal cylinder of the vessel
// calculation in cross-section, on its stand, with the liquid up to the
// computed level, a pressure gauge with the pressure, a colour legend and the
// level. Shown by the input dialog after a vessel calculation.
#include <QLabel>
#include <QPushButton>

#include "calcsetup/kessel.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmKessel : public ui::DefaultForm<frmKessel>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmKessel;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmKessel();

    QLabel* labP;
    QPushButton* cmdKesselHlp;

    // Plans the picture from the last vessel calculation and paints it.
    void ZeichneKessel();
    const KesselPlan& Plan() const { return plan_; }

    // Shows the picture of the last vessel calculation (loading the window when needed).
    static void Zeige();

    // The record changed: the picture of the vessel as the result window
    // calculated it anew (the critical temperature decides what it shows).
    std::optional<NichtGefolgt> StoffsatzFolgen() override {
        ZeichneKessel();
        return std::nullopt;
    }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KesselPlan plan_;
};

}  // namespace qirv
