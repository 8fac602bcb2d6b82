#pragma once
// The 2D diagram window: the chart Chart2D1 under a row of buttons, a status
// bar below it and its menu bar. Its procedures are Qt-free (diagram2d/:
// fenster2d.h, zeichnen2d.h, uebergabe2d.h, befehle2d.h); this class gives
// them the window as Diagramm2DSeite and runs them from its events, buttons
// and menu items. The curve requests reach it through Fenster2D()
// (curves/kurvenfenster.h), which Anschliessen plugs in.
//
// A menu item or button whose command is not built yet is shown disabled,
// whatever its enabled state (which the procedures still set and read).
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "diagram2d/seite2d.h"
#include "diagram2d/ui/chart2d.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"
#include "session/stoffsatzfolger.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;

namespace qirv {

class frmQGraph2D : public ui::DefaultForm<frmQGraph2D>, public Diagramm2DSeite, public StoffsatzFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQGraph2D;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmQGraph2D();

    // Plugs the window into the curve requests (Fenster2D()); the main
    // window's load calls it.
    static void Anschliessen();

    // The record changed: the curves drawn before are marked as such
    // (MarkiereKurvenVorDatenaenderung); the chart stays as it is.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;

    Chart2D* Chart2D1;
    QFrame* StatusBar2;
    QLabel* txtFarbeStatusbar2;
    QPushButton* cmdDraw;
    QPushButton* cmdFarbe;
    QPushButton* cmdFarbVorwahl;
    QPushButton* cmdZoom;
    QPushButton* cmdZoomReset;
    QPushButton* cmdZInput;
    QPushButton* cmdChangeXY;
    QPushButton* cmdExternKurve;
    QPushButton* cmdExternPoints;
    QPushButton* cmdEscGraph;
    QLabel* lblMausPosNr;
    QLabel* lblMausPosX;
    QLabel* lblMausPosY;
    QLabel* lblMausPosZ;
    QLabel* lblMausPosZ1;
    QLabel* lblMausPosCol;

    QMenuBar* Menueleiste() const { return menueleiste_; }
    // A menu item, a menu ("mnuDelete") or a command of the menu bar by name.
    QAction* Menue(std::string_view name) const;
    // The menu of that name ("mnuInsert"), nullptr for an item.
    QMenu* Untermenue(std::string_view name) const;
    // The client area below the menu bar (the controls' parent).
    QWidget* Innen() const { return innen_; }

    // Diagramm2DSeite
    chart2d::Modell& Chart() override { return Chart2D1->Modell(); }
    void SetzeBeschriftung(const std::string& text) override;
    std::string Beschriftung() const override;
    platform::TwipsRect FensterLage() const override;
    void SetzeFensterLage(const platform::TwipsRect& lage) override;
    int BildschirmBreite() const override;
    void SetzeSichtbar(std::string_view name, bool an) override;
    bool Sichtbar(std::string_view name) const override;
    void SetzeFreigabe(std::string_view name, bool an) override;
    bool Freigegeben(std::string_view name) const override;
    void SetzeText(std::string_view name, const std::string& text) override;
    std::string Text(std::string_view name) const override;
    void SetzeTipp(std::string_view name, const std::string& text) override;
    void SetzeFarbe(std::string_view name, uint32_t farbe) override;
    uint32_t Farbe(std::string_view name) const override;
    platform::TwipsRect Lage(std::string_view name) const override;
    void SetzeLage(std::string_view name, const platform::TwipsRect& lage) override;
    // Zoom, mouse pointer and picture output (frmqgraph2d_interaktion.cpp).
    void SetzeZoomModus(bool an) override;
    bool ZoomModus() const override;
    void ZoomZuruecksetzen() override;
    void SetzeMauszeiger(Mauszeiger2D zeiger) override;
    platform::Ergebnis BildInZwischenablage(int format) override;
    platform::Ergebnis BildInDatei(const std::string& pfad, int format) override;
    std::pair<int, int> DruckerAufloesung(const platform::PrintDialogResult& drucker) override;
    platform::Ergebnis BildDrucken(const platform::PrintDialogResult& drucker, int format, int skalierung,
                                   const Drucklage& lage) override;

    // Title bar, menu and the tool row (drawing, zoom, the parameter field, the read-outs).
    int ObereZeilen() const override;
    // The menu bar with every item, and the status line with its text.
    int Mindestbreite() const override;
    // The status line and the chart's title, legend, axis numbers and titles.
    std::vector<QRect> Lesestellen() const override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;

private:
    void BaueMenue();
    void BaueKnoepfe();
    QAction* Punkt(QMenu* menue, const std::string& name, const char* text);
    QMenu* NeuesMenue(QMenu* eltern, const std::string& name, const char* text);
    // A command from now on: shown enabled whenever its state says so.
    void Verbinde(const std::string& name, std::function<void()> handler);
    void Zeige(const std::string& name);  // applies state and command to the control
    QWidget* Steuerelement(std::string_view name) const;
    // Menu bar, client area and status bar to the window's size.
    void PlatziereRahmen();
    void ZumHauptmenue();
    // Zoom, axis swap, the mouse over the chart, the design and picture menus.
    void VerbindeInteraktion();

    QMenuBar* menueleiste_;
    QWidget* innen_;
    QLabel* panel1_;
    std::map<std::string, QWidget*, std::less<>> steuer_;
    std::map<std::string, QAction*, std::less<>> aktionen_;
    std::map<std::string, QMenu*, std::less<>> menues_;
    std::map<std::string, bool, std::less<>> frei_;
    std::map<std::string, uint32_t, std::less<>> farben_;
    std::set<std::string, std::less<>> befehle_;
    bool geladen_ = false;
};

}  // namespace qirv
