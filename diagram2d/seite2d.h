#pragma once
// The 2D diagram window frmQGraph2D as its own Qt-free procedures see it: the
// chart, and its controls and menu items by name. The window implements it
// over its widgets; tests implement it over plain values. Names are the
// window's own: "cmdDraw", "cmdZInput", "StatusBar2" (its text is that of
// panel 1), "txtFarbeStatusbar2", "mnuMarkT", "mnuSubDelKurv(3)" for an item
// of a menu array.
//
// Geometry in twips: the window's outer geometry, a control's place in the
// window's client area (below the menu bar).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/drucklage.h"
#include "diagram2d/chart2d.h"
#include "platform/ergebnis.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace qirv {

// The screen's twips per pixel, both ways.
inline constexpr int TwipsProPixel2D = 15;

// The window's own mouse pointer over the chart: the default one, the sizing
// arrow north-south, or the cursors over a curve point and a measured point.
enum class Mauszeiger2D { Standard, GroesseNS, Kurve, Punkt };

class Diagramm2DSeite {
public:
    virtual ~Diagramm2DSeite() = default;

    virtual chart2d::Modell& Chart() = 0;

    // The window's caption and outer geometry.
    virtual void SetzeBeschriftung(const std::string& text) = 0;
    virtual std::string Beschriftung() const = 0;
    virtual platform::TwipsRect FensterLage() const = 0;
    virtual void SetzeFensterLage(const platform::TwipsRect& lage) = 0;
    // The screen's width in pixels.
    virtual int BildschirmBreite() const = 0;

    // Controls and menu items. A control's text is its caption; setting it as
    // the program does never runs a handler.
    virtual void SetzeSichtbar(std::string_view name, bool an) = 0;
    virtual bool Sichtbar(std::string_view name) const = 0;
    virtual void SetzeFreigabe(std::string_view name, bool an) = 0;
    virtual bool Freigegeben(std::string_view name) const = 0;
    virtual void SetzeText(std::string_view name, const std::string& text) = 0;
    virtual std::string Text(std::string_view name) const = 0;
    virtual void SetzeTipp(std::string_view name, const std::string& text) = 0;
    // Back colour, 0x00BBGGRR (or a system colour).
    virtual void SetzeFarbe(std::string_view name, uint32_t farbe) = 0;
    virtual uint32_t Farbe(std::string_view name) const = 0;
    virtual platform::TwipsRect Lage(std::string_view name) const = 0;
    virtual void SetzeLage(std::string_view name, const platform::TwipsRect& lage) = 0;

    // The chart control's zoom mode: a left drag marks the new range of "X"
    // and "Y", which the chart sets before it reports the release; Esc while
    // dragging drops the rectangle. ZoomZuruecksetzen drops the chart's zoom.
    virtual void SetzeZoomModus(bool an) = 0;
    virtual bool ZoomModus() const = 0;
    virtual void ZoomZuruecksetzen() = 0;
    virtual void SetzeMauszeiger(Mauszeiger2D zeiger) = 0;
    // The chart's picture (format codes 1 bitmap, 2 to 4 vector) to the
    // clipboard, into a file (BMP or PNG, SVG or PDF by the name), or printed
    // on the printer chosen with the scaling code at `lage` (printer pixels;
    // DruckerAufloesung gives the printer's dots per inch, across and down).
    virtual platform::Ergebnis BildInZwischenablage(int format) = 0;
    virtual platform::Ergebnis BildInDatei(const std::string& pfad, int format) = 0;
    virtual std::pair<int, int> DruckerAufloesung(const platform::PrintDialogResult& drucker) = 0;
    virtual platform::Ergebnis BildDrucken(const platform::PrintDialogResult& drucker, int format, int skalierung,
                                           const Drucklage& lage) = 0;
};

// The window as the draw command reaches it: the fitting tool may replace the
// window while the command runs, and the command goes on in the new one.
class Seitenquelle2D {
public:
    virtual ~Seitenquelle2D() = default;
    virtual Diagramm2DSeite& Seite() = 0;
};

// Places of the controls as the window is designed (twips: left, top, width,
// height); the buttons left of cmdZoomReset are the window's own affair.
namespace entwurf2d {
inline constexpr platform::TwipsRect cmdZoomReset{2700, 0, 615, 320};
inline constexpr platform::TwipsRect cmdZInput{3325, 0, 2180, 320};
inline constexpr platform::TwipsRect cmdChangeXY{5560, 0, 676, 320};
inline constexpr platform::TwipsRect lblMausPosNr{6280, 0, 336, 324};
inline constexpr platform::TwipsRect lblMausPosX{6610, 0, 1330, 324};
inline constexpr platform::TwipsRect lblMausPosY{7910, 0, 1330, 324};
inline constexpr platform::TwipsRect lblMausPosZ{9200, 0, 1656, 324};
inline constexpr platform::TwipsRect lblMausPosZ1{10860, 0, 1704, 324};
inline constexpr platform::TwipsRect lblMausPosCol{6296, 240, 288, 80};
// The chart control's top, the height of the status bar.
inline constexpr int ChartOben = 320;
inline constexpr int StatusHoehe = 300;
}  // namespace entwurf2d

}  // namespace qirv
