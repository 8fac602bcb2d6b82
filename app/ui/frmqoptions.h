#pragma once
// "   Optionen": the user's global options (display units, how 2D requests treat
// an open diagram, direct or batch calculation, curve resolution, separators of
// the record file and of X-Y files, options of the curve engine). The main menu
// shows it modally; "OK" applies everything at once (app/optionen.h).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "app/optionen.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmQOptions : public ui::DefaultForm<frmQOptions> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQOptions;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmQOptions();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> optMolarSpez;
    QGroupBox* Frame2;
    QCheckBox* chkReduziert;
    QGroupBox* Frame6;
    QLabel* Label2;
    std::array<QRadioButton*, 2> OptCalcMode;
    QGroupBox* Frame5;
    QLabel* Label3;
    QPushButton* cmdNormierung;
    QPushButton* cmdReferenzHelp;
    QGroupBox* fraSep;
    QComboBox* cmbSepCSV;
    QPushButton* cmdHelpSepCSV;
    QGroupBox* Frame7;
    QComboBox* cmbSepXY;
    QPushButton* cmdHelpSepXY;
    QGroupBox* Fra12;
    QLabel* Label11;
    std::array<QRadioButton*, 2> optKurvenMischen;
    QPushButton* cmdHelpKurvenMischen;
    QGroupBox* Frame4;
    QSlider* Slider1_punktdichte;
    QLabel* Label54;
    QLabel* Label1;
    QLabel* lblSlideMin;
    QLabel* lblSlideMax;
    QGroupBox* Frame3;
    QCheckBox* chkUnloadGraph2D;
    QLabel* Label6;
    QCheckBox* chkParSpeichern;
    QPushButton* cmdHelp3;
    QCheckBox* chkPartialKurve;
    QCheckBox* chkSKurveOhneKonnode;
    QPushButton* cmdkeineKonnode;
    QCheckBox* chkCurveTpRestricted;
    QPushButton* cmdRealBreichHelp;
    QPushButton* cmdOK;
    QPushButton* cmdClose;
    QLabel* Label4;

    // What the window holds while it is open.
    char SepCSVWahl() const { return sepCSV_; }
    char SepXYWahl() const { return sepXY_; }
    int PunktZahlWahl() const { return punktZahl_; }

    // Background of optKurvenMischen(1) while mixing is chosen.
    static inline const QColor Hellrot{255, 192, 192};

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void optMolarSpez_Click(int index);
    void optKurvenMischen_Click(int index);
    void cmdNormierung_Click();
    void cmdOK_Click();
    OptionenAuswahl Auswahl() const;

    char sepCSV_ = ';';
    char sepXY_ = ';';
    int punktZahl_ = 500;
};

}  // namespace qirv
