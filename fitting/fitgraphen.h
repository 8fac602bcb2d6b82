#pragma once
// The fitting window's three graphs in the 2D diagram window: the fitted
// function with the active points, ln p over 1/T (for the spline its first
// derivative) and the residuals with the line y = 0. The buffers and ranges
// are pure functions; the handlers write the diagram request and drive the
// 2D window through `FitGraphFenster()`.
#include <string>

#include "core/xypunkt.h"
#include "fitting/fitfenster.h"
#include "platform/forms.h"

namespace qirv {

// The 2D window as the fitting graphs drive it. The fitting window's library
// plugs the program's in over frmQGraph2D; tests install a recording fake.
class FitGraphZiel {
public:
    virtual ~FitGraphZiel() = default;
    virtual void Schliessen() = 0;
    // Loads the window, places it (Top, Left, Width, Height) and puts `panel1`
    // into panel 1 of StatusBar2.
    virtual void Oeffnen(const platform::TwipsRect& lage, const std::string& panel1) = 0;
    virtual void StatusSichtbar(bool an) = 0;
    // The status bar's simple text.
    virtual void StatusText(const std::string& text) = 0;
    // Hides txtFarbeStatusbar2, shows the window, hides cmdDraw.
    virtual void Zeigen() = 0;
    virtual void ExternKurve() = 0;   // cmdExternKurve with Uebergabe.UebergabePunkte
    virtual void ExternPunkte() = 0;  // cmdExternPoints
    virtual void Marky0() = 0;        // the line y = 0 across the x range
    virtual void Fokus() = 0;
};
FitGraphZiel& FitGraphFenster();
void InstalliereFitGraphFenster(FitGraphZiel* ziel);
void SetzeProgrammFitGraphFenster(FitGraphZiel* ziel);

// Title of the slot in the status bar (" Dampfdruck p(LV), y(T) = ANTOINE-Gleichung").
std::string FitModellTitel(int slot);

struct FitBereich {
    float xmin = 1e37f, xmax = -1e37f, ymin = 1e37f, ymax = -1e37f;
};
// Widens [a, b] by 5 % of its span on each side; with `nullRegel` equal limits
// v give -1..1 for v = 0 and v -/+ 5 % of |v| otherwise.
void Verbreitere(float a, float b, bool nullRegel, float& lo, float& hi);

// The active points of Fit, in order.
XYPunkte AktivePunkte();
// A point list with its count in element 0.
XYPunkte MitKopf(const XYPunkte& punkte);

// The fitted curve from `xmin` to `xmax` of the data, stepped by
// (rangeMax - rangeMin) / KurvenPunktZahl; at most KurvenPunktZahl steps and
// one closing point at `xmax` when `schluss`. `f(x)` gives y.
template <class F>
XYPunkte KurvenPunkte(float xmin, float xmax, float bereichMin, float bereichMax, int punktZahl, bool schluss,
                      F&& f);

void cmdGraphFunction_Click(FitAnsicht& a);
void cmdGraphLnp_Click(FitAnsicht& a);
void cmdGraphResid_Click(FitAnsicht& a);

template <class F>
XYPunkte KurvenPunkte(float xmin, float xmax, float bereichMin, float bereichMax, int punktZahl, bool schluss,
                      F&& f) {
    XYPunkte p;
    const float h = (bereichMax - bereichMin) / static_cast<float>(std::max(1, punktZahl));
    for (int i = 0; i < std::max(1, punktZahl); ++i) {
        const float x = xmin + static_cast<float>(i) * h;
        if (x > xmax || (i > 0 && !(h > 0))) break;
        p.push_back(XYPunkt{x, static_cast<float>(f(x)), 0, 0});
    }
    if (schluss) p.push_back(XYPunkt{xmax, static_cast<float>(f(xmax)), 0, 0});
    return p;
}

}  // namespace qirv
