#pragma once
// The editor of free X-Y points: a grid of the points (number, "aus" for an
// inactive point, x, y) under an input line that appends a point or replaces
// the current one. Points are typed, edited in their cells, loaded from and
// saved to *.XY files (also *.LRG loaded), removed, zeroed, marked inactive,
// recalculated, sorted and swapped. Closing only hides it: its points stay for
// the next showing; the next load after an unload starts with an empty list.
//
// Its state and rules are Qt-free in editors/xyedit.h (XYEdit), the file
// commands in editors/xydateidialog.h; the grid is editors/ui/datengrid.h.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "editors/xyedit.h"
#include "editors/ui/datengrid.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmQXYEdit : public ui::DefaultForm<frmQXYEdit> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQXYEdit;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    static constexpr int HilfeKontext = 10301;

    frmQXYEdit();

    // Plugs the editor in where the 2D diagram window opens it (diagram2d/nachbarn2d.h).
    static void Anschliessen();

    // Background of the chosen input mode.
    static inline const QColor ModusFarbe{255, 192, 128};

    // ---- input line ----
    QGroupBox* R1;
    std::array<QRadioButton*, 2> optInputMode;  // 0 "Zeile zufügen", 1 "Zeile editieren"
    QLabel* lblT0;                             // "x"
    QLabel* lblT1;                             // "y"
    std::array<QLineEdit*, 2> y;               // x and y
    QLabel* lblZeile;
    QPushButton* OKinput;

    // ---- grid ----
    QLabel* B7;      // the header band
    QLabel* Label1;  // "aus" over the check boxes
    ui::DatenGrid* Grid;

    // ---- data ----
    QPushButton* cmdLoad;
    QPushButton* cmdSave;
    QPushButton* cmdClipEinfuegen;
    QGroupBox* fraXYComment;
    QLineEdit* txtComment;

    // ---- rows and values ----
    QPushButton* cmdErase;
    QPushButton* cmdAus;
    QPushButton* cmdManip;
    QPushButton* XSort;
    QPushButton* YSort;
    QPushButton* cmdChangeXY;
    QGroupBox* fraManipulation;
    std::array<QRadioButton*, XYManipZahl> optManip;
    QLabel* lblW;
    QLineEdit* txtW;
    QPushButton* cmdExecManip;
    QPushButton* cmdCloseManip;

    // ---- output ----
    QPushButton* cmdDrawXY;
    std::array<QRadioButton*, 2> optIsPoints;  // 0 "als Kurve", 1 "als Punkte"
    QPushButton* cmdPrint;
    QFrame* Picture2;
    QPushButton* cmdFitting;

    // ---- window ----
    QGroupBox* Frame3;
    QPushButton* cmdEsc;
    QPushButton* cmdHelp;
    QPushButton* cmdEraseSelected;  // hidden: pressed by the grid's pop-up menu
    QPushButton* cmdClipboard;      // hidden

    // ---- public procedures ----
    // Asks whether the changed points are to be saved. Abbruch for Cancel, and
    // for Yes when the points did not reach a file.
    void XYSaveFrage(bool& Abbruch);
    // Shows the grid's current row in the input line.
    void ZeigeAktuelleZeile();
    // Rebuilds the grid from the points; the first point goes into the input line.
    void FuelleTabelle();
    // Enables the controls by the point count; the caption follows the points.
    void SchalteButtons();
    // The caption names the file loaded while the points are its points.
    void ZeigeTitel();

    // The input line (R1) below the title bar.
    int ObereZeilen() const override;
    // Changed points not saved yet, or a value typed into the input line and
    // not taken into the list: a window that closes others leaves it alone.
    bool HaeltUngesichertes() const override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    // Changed points not saved yet (what the save question is about).
    bool PunkteUngesichert() const;
    // Changed points are saved or given up as the save question's answer says;
    // false when they are to stay (Cancel, or Yes without a file written).
    bool AenderungenErledigt();
    void cmdEsc_Click();
    void cmdHelp_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void optInputMode_Click(int index);
    void y_Change(int index);
    void y_KeyPress(int index, int& KeyAscii);
    void OKinput_Click();
    void cmdErase_Click();
    void cmdEraseSelected_Click();
    void cmdAus_Click();
    void MarkierteZellenNull();
    void KopiereMarkierung();
    void cmdManip_Click();
    void optManip_Click(int index);
    void cmdExecManip_Click();
    void XSort_Click();
    void YSort_Click();
    void Sortiere(bool nachY);
    void cmdChangeXY_Click();
    void Grid_KeyDown(int& KeyCode, int Shift);
    void Grid_MouseDown(int Button);
    void Grid_AfterEdit(int Row, int Col);
    void Grid_KeyPressEdit(int Row, int Col, int& KeyAscii);
    void UebernimmZelle(int zeile, int spalte);
    // The grid after the list was emptied: the placeholder row and appending.
    void LeereListeZeigen();
    // output
    void cmdDrawXY_Click();
    void cmdFitting_Click();
    void cmdPrint_Click();
    void cmdClipEinfuegen_Click();

    bool geladen_ = false;  // Form_Load has finished
};

}  // namespace qirv
