#pragma once
// The iso calculator: from the state of the direct input it holds one function
// (v, h, s, g, u, a, eH or eU) of the liquid or the vapour fixed, takes a new T
// (or p) and finds the p (or T) at which the function has its value again.
// Opened by the result window's iso button; modeless.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calcsetup/isorechner.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

class frmIsoCalc : public ui::DefaultForm<frmIsoCalc>, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmIsoCalc;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmIsoCalc();

    QGroupBox* fraTp;
    std::array<QRadioButton*, 2> optIsoTp;
    QGroupBox* fraFu;
    std::array<QRadioButton*, IsoFunktionen> OptIsoFu;
    std::array<QRadioButton*, 2> optIsoPhase;
    QGroupBox* fraVorgabe;
    QLabel* Label1;
    QLineEdit* txtTpVorgabe;
    QLabel* lblFuConst;
    QLineEdit* txtFuConst;
    QGroupBox* fraErgebnis;
    QLineEdit* txtTpCalc;
    QPushButton* cmdCalc;
    QPushButton* cmdReset;
    QPushButton* cmdShowManuInput;
    QPushButton* cmdIsoHelp;
    QPushButton* cmdEsc;

    // Window state: the fixed value (display units), its phase (0 liquid,
    // 1 vapour) and the state of the last successful search (the state the
    // window opened on until then).
    double IsoWert = 0;
    int IsoPhase = 0;
    float LetzterDruck = 0;
    float LetzteTemperatur = 0;

    // The record changed: the state is calculated anew and a fixed value not
    // typed is taken from it; without the phase chosen the window closes.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

    // The fields typed in since a button last computed with them.
    std::vector<std::string> NichtUebernommeneWerte() const override;
    // Named without the quotes of its caption.
    std::string FensterTitel() const override { return "Iso-Rechner"; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void optIsoTp_Click(int index);
    void OptIsoFu_Click(int index);
    void optIsoPhase_Click();
    void cmdCalc_Click();
    void cmdReset_Click();
    void ZeigeVorgabe(int wahl, bool beimLaden);
    void ZeigeErgebnis(const IsoPunkt& punkt);
    void ZeigePhasen(const IsoPhasen& phasen);
    std::optional<double> Zahl(QLineEdit* feld, const QLabel* label);

    IsoPhasen phasen_;  // of the state as last shown
    QString vorgabeGerechnet_, festGerechnet_;  // the texts last computed with
    int GewaehlteFunktion() const;
};

}  // namespace qirv
