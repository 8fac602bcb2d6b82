#pragma once
// The fitting window: model slots on five tab pages, the parameter table,
// the fit, its quality, graphs, single values and the take-over into the
// substance data. The window shows a `FitAnsicht` (fitting/fitfenster.h) and
// runs the Qt-free handlers on it; the graphs are fitting/fitgraphen.h, the
// take-over fitting/fituebernahme.h. Other windows reach it through
// Anpassung2D() (diagram2d/nachbarn2d.h), plugged in by Anschliessen().
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

#include "fitting/fitfenster.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmQFitting : public ui::DefaultForm<frmQFitting> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQFitting;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    static constexpr int Breite = 14500;  // client of the design, twips; wider where the table needs it
    static constexpr int Hoehe = 7900;

    frmQFitting();

    // Plugs the window in behind Anpassung2D() and the fitting graphs' 2D
    // window (the main window's load calls it).
    static void Anschliessen();

    // What the controls show.
    FitAnsicht A;

    QGroupBox* Frame3;
    QPushButton* cmdGotoTpRhoEditor;
    QPushButton* cmdGotoXYEditor;
    QTabWidget* SSTab1;
    std::array<QRadioButton*, FitSlotAnzahl> optFit{};  // "optFit(k)"
    std::array<QLabel*, FitSlotAnzahl> lblFittingEq{};
    std::array<QCheckBox*, 8> chkLg{};  // 3..7
    QGroupBox* Frame5;
    std::array<QRadioButton*, 3> optcpPhase{};
    QPushButton* cmdHelpSpline;
    QLabel* lblExHinweis;

    QLabel *Label1, *Label2, *Label3, *Label12;
    std::array<QLabel*, 7> lblPar{}, lblPlusMinus{};
    std::array<QLineEdit*, 7> txtStart{}, txtPar{}, txtStDev{};
    std::array<QCheckBox*, 7> chkFix{};
    std::array<QPushButton*, 7> cmdleft{};
    QPushButton* cmdLeftAll;

    QGroupBox* Frame2;
    std::array<QRadioButton*, 2> optLogFit{};
    QPushButton* cmdStart;
    QPushButton* cmdFitA;
    QGroupBox* fraFQS;
    QLabel *lblFQS1, *lblFQS2, *lblsr1, *lblsr2, *Label9, *Label11;
    QGroupBox* fraGraph;
    QPushButton *cmdGraphFunction, *cmdGraphLnp, *cmdGraphResid;
    QGroupBox* fraCalc;
    std::array<QLabel*, 2> lblXY{};
    std::array<QLineEdit*, 2> txtXY{};
    std::array<QRadioButton*, 2> optCalc{};
    QPushButton* cmdCalc;
    QLabel* Label13;
    QPushButton* cmdApply;
    QGroupBox* fraSplineSmoothing;
    QLineEdit* txtSplineWicht;
    QLabel* lblEingabetest;
    QPushButton* cmdSplineParAnzeigen;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    // Runs a handler of fitting/fitfenster.h on A with the texts typed so far
    // and shows the result.
    template <class F>
    void Fuehre(F&& f) {
        Uebernimm();
        f();
        Zeige();
    }
    // The controls from A.
    void Zeige();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    // Texts typed into the boxes into A.
    void Uebernimm();
    void ZeigeModelle();
    void ZeigeTabelle();
    void ZeigeQualitaetUndKnoepfe();
    void ZeigeEinzelwerte();
    void BaueSeiten();
    void BaueTabelle();
    // Columns of the table, as wide as their widest texts need; the window's width.
    void OrdneTabelle();
    void BaueRest();
    void BaueFitUndQualitaet();
    void BaueGraphUndEinzelwerte();
    void BaueKnoepfeUndSpline();
    void Verbinde();
    bool zeigt_ = false;
    int breite_ = Breite;     // client, twips
    int alleLinks_ = 0;       // left edge of cmdLeftAll, twips
    int tabelleRechts_ = 0;   // right edge of the parameter table, twips
};

}  // namespace qirv
