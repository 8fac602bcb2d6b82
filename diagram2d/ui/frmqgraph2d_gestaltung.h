#pragma once
// The design dialog of the 2D diagram window: a tool window with six pages,
// one shown at a time (1 general with the 13 tabs of tabDesign, 2 curves,
// 3 point sets, 4 texts, 5 picture output, 6 coordinates). It is the window
// of the design dialog's store (GestaltungsSpeicher): every value the window
// sets goes through the store's handlers, which do the chart work, and the
// control shows it; a user's input on a control runs the same handler. The
// window reaches it through Gestaltung2D() once Anschliessen plugged it in;
// the diagram window's load loads it hidden and its unload unloads it. The
// user can only hide it.
//
// The controls of the general tabs "Gitter", "Achs.-Koordinaten",
// "Skalierung", "Achs.-Ursprung", "Achs.-Ziffern", "log <=> linear", "Kopf- +
// Zusatztext", the text page's position bars and y-axis orientations, the
// picture page and the coordinates page act; the colours, frame, margins,
// legend, labels, styles and texts are shown but disabled, with the values
// the window sets.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <initializer_list>
#include <map>
#include <string>

#include "diagram2d/gestaltung2d.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace qirv {

class Reiterfeld;

class frmQGraph2D_Gestaltung : public ui::DefaultForm<frmQGraph2D_Gestaltung>, public GestaltungsSpeicher {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQGraph2D_Gestaltung;
    static constexpr ui::FormKind Kind = ui::FormKind::ToolWindow;

    frmQGraph2D_Gestaltung();

    // Plugs the dialog in behind Gestaltung2D() (the 2D window's Anschliessen).
    static void Anschliessen();

    // The page shown last, 1 to 6; 0 before the first show.
    int AktSeite = 0;
    // The frame of page 1 to 6.
    QWidget* Seitenrahmen(int seite) const { return seiten_[static_cast<size_t>(seite)]; }
    // A control by the name the program gives it ("coord(1)", "opt1Gitter(3)").
    QWidget* Steuerelement(const std::string& name) const;

    QWidget* fraTabs;
    QWidget* fraKurven;
    QWidget* fraPunkte;
    QWidget* fraSchrift;
    QWidget* fraPrintIt;
    QWidget* fraCoordInput;
    Reiterfeld* tabDesign;
    Reiterfeld* tabKurven;
    Reiterfeld* tabPunkte;
    std::array<QPushButton*, 6> Schliessen{};  // by gst::Schliessknopf
    std::array<QLineEdit*, 5> coord{};         // 1..4
    std::array<QLineEdit*, 5> Tabcoord{};
    QPushButton* cmdCoord_OK;
    QPushButton* cmdTabCoord_OK;
    QPushButton* cmdXLog;
    QPushButton* cmdYLog;
    QPushButton* cmdHeaderDesign;
    QPushButton* cmdZusatzzeileDesign;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QGroupBox* fraOrigin;

    // Gestaltungsdialog
    void Laden(Diagramm2DSeite& g2d) override;
    void Entladen() override;
    void SetzeFarbe(gst::Farbknopf c, int index, uint32_t farbe) override;
    void SetzeText(gst::Feld c, int index, const std::string& text) override;
    void SetzeHaken(gst::Kasten c, int index, bool an) override;
    void Waehle(gst::Option c, int index) override;
    void FuelleListe(gst::Liste c, int index) override;
    void SetzeListe(gst::Liste c, int index, int eintrag) override;
    void SetzeSchieber(gst::Schieber c, int index, int wert) override;
    void SchalteTab(gst::Tabs c, int tab, bool an) override;
    void WaehleTab(gst::Tabs c, int tab) override;
    void Verberge(gst::Rahmen c) override;
    void FormGST_Show(int seite) override;
    void FormGST_Hide(bool fenster) override;
    void ZeigeFeld(gst::Feld c, int index, bool an) override;
    void Fokus(gst::Feld c, int index) override;
    void SetzeAbbruch(gst::Schliessknopf c) override;
    void SetzeFreigabe(gst::Element c, int index, bool an) override;
    void SetzeSichtbar(gst::Element c, bool an) override;
    void SetzeBeschriftung(gst::Element c, const std::string& text) override;
    void SetzeLage(gst::Element c, const platform::TwipsRect& lage) override;
    platform::TwipsRect Lage(gst::Element c) const override;
    void LeereListe(gst::Liste c, int index) override;
    void FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    // FormGST_Fit: first placement and the size of the page.
    void Passe(int seite);
    void BaueAllgemein();
    void BaueKurven();
    void BauePunkte();
    void BaueSchrift();
    void BauePrint();
    void BaueLoeschenUndExport();
    void BaueKoordinaten();
    void Verbinde();
    void VerbindeFarbenUndStile();
    void VerbindeBeschriftungen();
    void Koordinatengruppe(std::array<QLineEdit*, 5>& felder);
    void Stilzeile(QWidget* s, const char* stilTitel, const std::string& stilName,
                   std::initializer_list<const char*> eintraege, const std::string& farbName, const char* groesseTitel,
                   const std::string& groesseName, const std::string& updownName, int updownMin, int updownMax);
    template <class W>
    W* Merke(W* w, const std::string& name);
    void Spiegle(const std::string& name, const std::string& text);
    void SpiegleHaken(gst::Kasten c, int index);
    void Male(QWidget* knopf, uint32_t farbe);

    std::array<QWidget*, 7> seiten_{};
    std::array<platform::TwipsRect, 7> entwurf_{};  // the pages' frames as designed
    std::map<std::string, QWidget*, std::less<>> steuer_;
};

}  // namespace qirv
