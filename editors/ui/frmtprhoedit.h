#pragma once
// The editor of the experimental points T, p, rho(V), rho(L), delta(LV)h and
// cp (Datenpunkt 1 .. AnzahlDatensaetze): one grid row per point, in internal
// units, and an input line above it that takes a point in units of the user's
// choice, appended or replacing the current row. The buttons for files,
// clipboard, sorting, printing, the control graphs and the fitting hand-over
// stand in their frames and follow the point count.
//
// What it shows and converts is Qt-free in editors/tprhoedit.h and
// editors/tprhoeingabe.h; the grid is editors/ui/datengrid.h.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <optional>

#include "editors/tprhoeingabe.h"
#include "editors/tprholiste.h"
#include "editors/ui/datengrid.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmTpRhoEdit : public ui::DefaultForm<frmTpRhoEdit> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmTpRhoEdit;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmTpRhoEdit();

    // The pair's cells (0x00BBGGRR): T and the chosen y column light green.
    static constexpr uint32_t TyGruen = 0x00C0FFC0;
    static constexpr uint32_t TyWeiss = 0x00FFFFFF;

    // Background of the chosen input mode.
    static inline const QColor ModusFarbe{255, 192, 128};

    // ---- input line ----
    QGroupBox* R1;
    std::array<QRadioButton*, 2> optInputMode;
    QLabel* lblZeile;
    std::array<QLineEdit*, EingabeFeldZahl> y;
    std::array<QLabel*, EingabeFeldZahl> lblT0;  // names
    std::array<QLabel*, EingabeFeldZahl> lblT1;  // symbols
    std::array<QLabel*, EingabeFeldZahl> Bz2;    // units; Bz2[1] is the pressure unit in force
    QLabel* lblDelta;
    QGroupBox* fraTUnit;
    std::array<QRadioButton*, 2> opt_T_unit;
    QGroupBox* frapUnit;
    std::array<QRadioButton*, 3> opt_p_Unit;
    QGroupBox* fraRhoUnit;
    std::array<QRadioButton*, 2> opt_Rho_Unit;
    QLabel* Label1;
    QLineEdit* txtMol;
    QPushButton* OKinput;

    // ---- pair choice, header, grid ----
    QLabel* Label2;
    QLabel* lblKreis;
    std::array<QRadioButton*, 6> optFitFunction;  // 1..5 above the columns p .. cp
    QLabel* B70;
    QLabel* lblOff;
    std::array<QLabel*, 6> B7;
    ui::DatenGrid* Grid;

    // ---- comment and buttons ----
    QGroupBox* fraXYComment;
    QLineEdit* txtComment;
    QGroupBox* Frame1;
    QPushButton* cmdBatchLoad;
    QPushButton* cmdBatchAdd;
    QPushButton* cmdClipEinfuegen;
    QPushButton* cmdBatchSave;
    QGroupBox* Frame4;
    QPushButton* cmdFitting;
    QToolButton* cmdFitA;
    QPushButton* cmdGraphFunction;
    QPushButton* cmdlogGraf;
    QPushButton* cmdSaveXY;
    QPushButton* TSort;
    QPushButton* pSort;
    QGroupBox* Frame2;
    QPushButton* cmdAus;
    QPushButton* cmdErase;
    QPushButton* cmdPrintTpVListe;
    QPushButton* Edit_OK;
    QLabel* Label3;
    QPushButton* cmdEraseSelected;  // hidden: pressed by the grid's pop-up menu
    QPushButton* cmdClipboard;      // hidden

    // ---- public procedures ----
    // Rebuilds the grid from the points; the first point goes into the input line.
    void FuelleTabelle();
    // Enables the buttons by the point count; the caption follows the rows.
    void SchalteButtons();
    // The caption names the rows' substance and the file that holds them as
    // they stand (none for rows changed or a list emptied); set anew only
    // when either changed, so that a file's load keeps its own caption.
    void ZeigeTitel();
    // Shows the grid's current row in the input line.
    void ZeigeAktuelleZeile();
    // Enables the pair options by the data present and marks the pair's columns.
    void AktualisiereTyAuswahl();
    // The marked cells as text on the clipboard.
    void KopiereMarkierung();
    // The values of the marked cells become 0.
    void MarkierteZellenNull();

    // ---- window state (renewed by every load) ----
    bool ZeileEditieren = false;
    int AktZeile = 1;
    EingabeWerte EingabeWert{};
    double MolMenge = 1;
    bool ImLaden = false;

    // The input line with its units (R1) below the title bar.
    int ObereZeilen() const override;

protected:
    void Form_Load() override;
    // Columns, widths, font and `zeilen` rows of the grid.
    void RichteGridEin(int zeilen);
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void Edit_OK_Click();
    void OKinput_Click();
    void optInputMode_Click(int index);
    void opt_T_unit_Click(int index);
    void opt_p_Unit_Click(int index);
    void opt_Rho_Unit_Click(int index);
    void optFitFunction_Click(int index);
    void txtMol_Change();
    void y_Change(int k);
    void y_KeyPress(int k, int& KeyAscii);
    void txtMol_KeyPress(int& KeyAscii);
    void ZeigeEingabeWert(int k);
    std::string EingabeFeldName(int k) const;
    std::optional<EingabeWerte> GeleseneEingabe(const EingabeTexte& texte);
    void ZeigeVolumenWahl();
    EingabeEinheiten Einheiten() const;

    // grid and rows
    void Grid_KeyDown(int& KeyCode, int Shift);
    void Grid_MouseDown(int Button);
    void Grid_AfterEdit(int Row, int Col);
    void Grid_KeyPressEdit(int Row, int Col, int& KeyAscii);
    void UebernimmZelle(int zeile, int spalte);
    void cmdAus_Click();
    void cmdErase_Click();
    // The grid anew from the points; an empty list shows its "leere Liste" row.
    void ZeigeListe();
    // data files
    void cmdBatchLoad_Click();
    void cmdBatchAdd_Click();
    void cmdBatchSave_Click();
    void txtComment_Change();
    void txtComment_KeyPress(int& KeyAscii);
    // clipboard, printing, sorting
    void cmdClipEinfuegen_Click();
    void cmdPrintTpVListe_Click();
    void Sortiere(TpRhoSortierung nach);
    // the T-y pair
    int GewaehltesPaar() const;
    // Paints the column's cells of the points, the cursor left where it is;
    // false when there was no row to paint.
    bool FaerbeSpalte(int spalte, uint32_t farbe);
    // The pair options enabled and the pair's columns painted, the cursor left
    // where it is (but for a fallback choice); the column painted last, -1 none.
    int FaerbeTyAuswahl();
    void cmdFitting_Click();

    bool geladen_ = false;  // Form_Load has finished
    std::string titelStand_;  // substance and file the caption names
};

}  // namespace qirv
