#pragma once
// "   Kubische Zustandsgleichung": explains the volume roots of the cubic
// equation at the state the last calculation solved (CEOSDiagnoseDaten): their
// number and values, which are stable, metastable or unstable, the two areas of
// the equal-area construction and a picture of the principal situation.
// Shown modal by the result window.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "calcsetup/diagnose.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class DiagnoseBild;

class frmCEOSDiagnose : public ui::DefaultForm<frmCEOSDiagnose> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmCEOSDiagnose;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmCEOSDiagnose();

    QLabel* lblEOSType;
    QLabel* Label2;
    QLabel* lblixk;
    std::array<QLabel*, 4> lblLoesungen{};  // [1]..[3]
    std::array<QLabel*, 4> lblStab{};       // [1]..[3]
    QGroupBox* Frame1;
    QLabel *Label4, *Label5, *lblA_o, *Label1, *Label6, *lblA_u, *Label7, *Label3;
    QLabel* Label9;
    std::array<DiagnoseBild*, 6> pctEOS;
    QPushButton* cmdClose;

    // The marks beside the roots, as drawn.
    const std::vector<DiagnoseMarke>& Marken() const { return marken_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DiagnoseMarke> marken_;
};

}  // namespace qirv
