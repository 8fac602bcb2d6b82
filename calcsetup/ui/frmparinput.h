#pragma once
// " Parameter-Eingabe für Calc": the small dialog in which the user types the
// given values of a calculation: the reference point of the Benson density, the
// closed vessel, or the given T, p or density of a direct state input. The
// input kind (Eingabe.EingabeArt) and the situation are read when it loads.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>
#include <vector>

#include "calcsetup/eingabe.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class BehaelterSkizze;

class frmParinput : public ui::DefaultForm<frmParinput>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmParinput;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmParinput();

    std::array<QLineEdit*, EingabeFelder> par;
    std::array<QLabel*, EingabeFelder> Bz;
    QGroupBox* fraRhoVInput;
    std::array<QRadioButton*, 2> optRhoV;
    QGroupBox* fram_n;
    std::array<QRadioButton*, 2> optm_n;
    BehaelterSkizze* Picture1;
    QPushButton* cmdParameter_OK;
    QPushButton* cmdClose;

    // The record changed: the vessel field that follows from the other one is
    // computed with the molar mass now; a volume typed goes into the data
    // point with it, a volume shown from the point's density is shown with it.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

    // The fields typed in since the OK button last took them.
    std::vector<std::string> NichtUebernommeneWerte() const override;

    // Background of the vessel field that follows from the other one.
    static inline const QColor Hellgelb{255, 255, 192};

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void cmdParameter_OK_Click();
    void cmdClose_Click();
    void optm_n_Click(int index);
    void optRhoV_Click(int index);
    void par_Change(int index);
    void par_KeyPress(int index, int& KeyAscii);

    FeldTexte Texte() const;
    FeldSchalter Sichtbar() const;
    void SetzeFeld(int index, double wert);
    void MerkeUebernommen();

    std::array<QString, EingabeFelder> uebernommen_;
};

}  // namespace qirv
