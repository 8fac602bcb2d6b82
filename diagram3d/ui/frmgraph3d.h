#pragma once
// " 3D-Diagramm, <substance>": one surface of the current substance in the 3D
// chart. The 3D set-up (Graf3D_Zentrale) writes the request and shows the
// window through Fenster3D(); its load builds the chart and draws the surface
// once. Surface computation and the window's rules are Qt-free in
// diagram3d/flaeche3d.h and diagram3d/fenster3d.h.
//
// Four floating panels lie over the chart, hidden until shown: the design
// panel fraTabs3 (seven pages), the coordinate panel, the picture output panel
// and the text panel. The design and the coordinate panel can be dragged
// over the chart by their free area. The controls and menu items whose work
// is not built yet are disabled; Spaeter() lists them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QPointer>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram3d/bildausgabe3d.h"
#include "diagram3d/blicksteuerung.h"
#include "diagram3d/gestaltung3d.h"
#include "diagram3d/ui/chart3d.h"
#include "platform/fensternamen.h"
#include "platform/ui/aufab.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmGraph3D : public ui::DefaultForm<frmGraph3D> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmGraph3D;
    static constexpr ui::FormKind Kind = ui::FormKind::TopLevel;

    frmGraph3D();

    // Plugs the window into the 3D set-up (Fenster3D()); the main window's load
    // calls it.
    static void Anschliessen();

    // Menu items by name: the menus "mnuBildSenden", "mnuAdd", "mnuDelete",
    // "mnu3Design", "mnuText", the items ("mnuBild(2)", "mnuTextDesign(5)",
    // "mnuAddCritPoint" ...) and the top-level items "mnuCoord3", "mnuHaupt".
    // nullptr for another name.
    QAction* Menue(std::string_view name) const;

    // The page of the design panel that holds `control`, and showing it there.
    // Pages: 0 "Funkt.-fläche", 1 "Projektion", 2 "z-Schnitte", 3 "Rahmen",
    // 4 "Gitter", 5 "Diagr.-fläche", 6 "x-y-Linien".
    void ZeigeGestaltung(int seite);

    // The controls and menu items of work not built yet (disabled at load).
    const std::vector<QObject*>& Spaeter() const { return spaeter_; }

    // Axis limits, grid lines and titles from the 3D request (Bereich3D).
    void InitGraph3D();

    QMenuBar* Menueleiste;
    QWidget* Innen;  // the client area below the menu bar
    Chart3D* Chart3D1;
    QScrollBar* HScroll;
    QScrollBar* VScroll;
    QFrame* Frame1;
    QRadioButton* OptionSpin;
    QRadioButton* OptionMove;
    QRadioButton* OptionScale;
    QPushButton* cmdReset;
    QPushButton* cmd3DHelp;
    QPushButton* cmdZoom3D;
    QPushButton* cmdCoord3;

    // Design panel.
    QFrame* fraTabs3;
    QTabWidget* tab3DDesign;
    QPushButton* cmdCloseTab;
    QCheckBox* chkShaded;
    QCheckBox* chkSolid;
    QCheckBox* chkTransparent;
    QPushButton* cmdVFarbe;
    QPushButton* cmdHFarbe;
    QCheckBox* chkCeilingCont;
    QCheckBox* chkCeilingZon;
    QCheckBox* chk2Dprojection;
    QCheckBox* chkZoned;
    QCheckBox* chkContoured;
    ui::AufAb* UpDown1_IsoZ;
    QLabel* LabX;
    QCheckBox* chkFrame;
    QCheckBox* chkCubeFrame;
    QCheckBox* ChkXGrid_XY;
    QCheckBox* chkXGrid_XZ;
    QCheckBox* chkYGrid_XY;
    QCheckBox* chkYGrid_YZ;
    QCheckBox* chkZGrid_XZ;
    QCheckBox* chkZGrid_YZ;
    QPushButton* cmdGitterFarbe;
    std::array<QRadioButton*, 2> opt2Gitter;  // 0 "punktiert", 1 "volle Linie"
    QScrollBar* scrHLChartArea;
    QScrollBar* scrHChartArea;
    QScrollBar* scrVOChartArea;
    QScrollBar* scrVChartArea;
    ui::AufAb* UpDown1_IsoV;
    ui::AufAb* UpDown1_IsoT;
    QLabel* lblIsoV;
    QLabel* lblIsoT;
    QCheckBox* chkXMesh;
    QCheckBox* chkYMesh;
    QCheckBox* chkIsothermenHalbe;
    QCheckBox* chkIsochorenHalbe;
    std::array<QPushButton*, 2> cmdNewDraw;

    // Coordinate panel: coord3[1..6] beside L[4..9].
    QGroupBox* fraCoord3Input;
    QFrame* fraCoord3Input_innen;
    std::array<QLineEdit*, 7> coord3{};
    std::array<QLabel*, 10> L{};
    QPushButton* cmdCoord3_OK;
    QPushButton* cmdCoord3_Esc;

    // Picture output panel: optSM[2..4].
    QGroupBox* fraPrintIt;
    QGroupBox* frGraphFormat;
    QComboBox* cmbGraphFormat;
    QGroupBox* frPrintScaling;
    std::array<QRadioButton*, 5> optSM{};
    QLabel* Label8;  // "Breite ="
    QLabel* Label9;  // "Höhe  ="
    QLineEdit* txtWidth_in_cm;
    QLineEdit* txtHeight_in_cm;
    QGroupBox* frPrintPos;
    QLineEdit* txtTop_in_cm;
    QLineEdit* txtLeft_in_cm;
    QPushButton* cmdPrint;
    QPushButton* cmdPrint_Esc;

    // Text panel.
    QGroupBox* fraSchrift;
    QPlainTextEdit* schrift;
    QPushButton* cmdFont;
    QPushButton* cmdSchriftVFarbe;
    QPushButton* cmdSchriftHFarbe;
    QCheckBox* chkTextFrame;
    QGroupBox* fraTextShift;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QPushButton* cmdSchriftFertig;

    // Intervals of the surface grid along x and y; a change takes effect at
    // the next draw.
    int GitterNX = 0;
    int GitterNY = 0;
    // The start view (first, second, third angle) and the view scroll bars'
    // values after their last completed step.
    int StartDrehung1 = 0;
    int StartDrehung2 = 0;
    int StartDrehung3 = 0;
    int HScrollAlt = 0;
    int VScrollAlt = 0;
    // A replayed drag of that view scroll bar is under way.
    bool HScrollZieht = false;
    bool VScrollZieht = false;
    // What a left-button drag on the chart does (Mausmodus3D); a box zoom
    // armed by "Zoom" until the next release of a mouse button over the chart,
    // and the mode to return to then (1 rotate, 2 move, 3 enlarge).
    int Mausmodus = ModusDrehen;
    bool ZoomAktiv = false;
    int ModusVorZoom = 0;
    // The text the text panel edits (Textwahl3D): 0 until one is chosen.
    int TextAuswahl3D = 0;
    // The picture route (Bildziel3D), the format code of the chosen list
    // entry, the printer's scaling code.
    int BildZiel3D = 0;
    int BildFormat3D = 0;
    int DruckSkalierung3D = 0;
    // The grid lines' pattern last chosen.
    int GitterMuster3D = 0;
    // Where the panel being dragged was grabbed, twips from its corner.
    float ZiehX3D = 0;
    float ZiehY3D = 0;
    // What the last print gave the chart: printer pixels.
    std::optional<Drucklage3D> LetzteDrucklage;

    // The texts of "Beschriftungen" (1 to 5) into the text panel.
    void mnuTextDesign_Click(int index);
    // A picture route of "&Bild..." (1 to 3) into the output panel.
    void mnuBild_Click(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Resize() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Computes the surface anew with the window's grid and loads it into the chart.
    void DrawSurface3D();

    void BaueMenues();
    void BaueLeiste();
    void BaueGestaltung();
    void BaueKoordinaten();
    void BaueAusgabe();
    void BaueSchrift();
    void VerbindeGestaltung();
    void VerbindeMenues();
    void VerbindeBlick();
    void VerbindeKoordinaten();
    void VerbindeSchrift();
    void VerbindeAusgabe();
    void VerbindeRahmenUndGitter();
    // Connected: no longer listed in Spaeter().
    void Verbunden(std::initializer_list<QObject*> objekte);
    void Farbwahl(bool vorn);
    // The window's colour dialog: it starts on `vorgabe`, or without one on
    // the colour of its previous use. None when cancelled.
    std::optional<uint32_t> Farbdialog(std::optional<uint32_t> vorgabe);
    // A failed output or design file: the reason in a box.
    static void Melde(const std::string& fehler, const char* titel);
    void cmd3DHelp_Click();

    // The menus.
    void mnuAddCritPoint_Click();
    void mnuDelCritPoint_Click();
    void mnuAddIsobars_Click();
    void mnuDelIsobars_Click();
    void mnuAddProjection_Click();
    void mnuDelProjection_Click();
    void mnuDiagramLook_Click();
    void mnuHaupt_Click();
    void mnuAddFooter_Click();
    void mnuIXIY_Click();
    void mnuSaveOC3_Click();
    void mnuLoadOC3_Click();
    void Chart3D1_MouseDown(int knopf);

    // The text panel.
    void schrift_Change();
    void SchriftLeiste_Change(bool senkrecht);
    void chkTextFrame_Click();
    void cmdSchriftVFarbe_Click();
    void cmdSchriftHFarbe_Click();
    void cmdFont_Click();
    void SetzeSchriftTipp();

    // The output panel.
    void cmbGraphFormat_Click();
    void optSM_Click(int index);
    void cmdPrint_Click();
    void SchliesseAusgabe();
    void BildInDatei();
    void Drucken();

    // Pages "Rahmen", "Gitter", "Diagr.-fläche".
    void cmdGitterFarbe_Click();
    void opt2Gitter_Click(int index);
    void Flaechenkante_Change(QScrollBar* leiste, Flaechenkante kante);

    // Dragging the design and the coordinate panel.
    bool AufChart(QPoint imInnern, const QWidget* ausser) const;
    void Chart3D1_DragDrop(QWidget* quelle, bool aufChart, int x, int y);

    // The ceiling projection on page "Projektion".
    void chkCeilingCont_Click();
    void chkCeilingZon_Click();
    void chk2Dprojection_Click();

    // The view: mouse modes, box zoom, reset, scroll bars.
    void LoescheAktionen();
    void AktiviereRotieren();
    void SetzeScrollbars(bool waagrecht, bool senkrecht);
    void RichteModusEin(int mausmodus);
    void SetzeModusRotieren();
    void OptionSpin_Click();
    void OptionMove_Click();
    void OptionScale_Click();
    void cmdZoom3D_Click();
    void cmdReset_Click();
    void Chart3D1_MouseUp();
    // A step of HScroll (`waagrecht`) or VScroll: the thumb dragged to `wert`
    // (`ziehen`), or the value settled there.
    void Bildlauf(bool waagrecht, bool ziehen, int wert);

    // The coordinate panel.
    void cmdCoord3_Click();
    void cmdCoord3_OK_Click();
    void SchliesseKoordinaten();
    void SchreibeKoordinaten();

    std::map<std::string, QAction*, std::less<>> menues_;
    std::vector<QObject*> spaeter_;
    // What the window's common dialog keeps from one use to the next.
    struct Dialogstand {
        std::string Ordner, Datei;
        uint32_t Farbe = 0;
    } dialog_;
    QPointer<QWidget> gezogen_;  // the panel being dragged
    QPoint griff_;                // where it was grabbed, pixels from its corner
    QPointer<QWidget> umriss_;    // its outline while it is dragged
};

// The background colour a colour button shows.
QColor Knopffarbe(const QPushButton* knopf);

}  // namespace qirv
