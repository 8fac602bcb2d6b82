#pragma once
// The windows the curve requests open and drive, as the dispatchers and the
// curve-parameter box see them: the 2D diagram window, the 3D diagram window,
// the curve-parameter box and the process-line dialog. Each window's library
// plugs in its access (ProgrammKurvenFenster) when the program starts; until a
// window is built, a store stands in that answers "not loaded" and does nothing
// else. A test installs recording fakes over them (InstallierteKurvenFenster).
//
// Every call on an unloaded window loads it, as touching a control of an
// unloaded window does, except Geladen and Schliessen; a store stays unloaded.
#include <string>

#include "platform/forms.h"
#include "platform/statereset.h"
#include "core/xypunkt.h"

namespace qirv {

// The point list other windows hand to the 2D window before they press its
// cmdExternKurve (a curve) or cmdExternPoints (a point set): element 0's x the
// count n, then the points 1..n in display units; for a curve, z1 and z2 are
// its extra read-out values (element 0: their kinds).
struct Uebergabe2D {
    XYPunkte UebergabePunkte = XYPunkte(1);
};
QIRV_STATE(Uebergabe2D, Uebergabe)

// frmQGraph2D.
class Diagramm2DFenster {
public:
    virtual ~Diagramm2DFenster() = default;
    virtual bool Geladen() const = 0;
    // Unloads it; nothing happens when it is not loaded.
    virtual void Schliessen() = 0;
    // Shows it modeless. Its load draws the current request once when
    // Zeichnen2D.SofortZeichnen is set (and leaves the flag set).
    virtual void Zeigen() = 0;
    // The enabled state of its draw command cmdDraw, and whether it is shown.
    virtual void DrawFreigeben(bool an) = 0;
    virtual void DrawZeigen(bool sichtbar) = 0;
    // Presses cmdDraw: draws the current request, also while it is disabled.
    virtual void DrawDruecken() = 0;
    // Vertical limit lines at x1 and x2 (K; the window applies TFaktor).
    virtual void MarkTGrenzen(float x1, float x2) = 0;
    // The status field txtFarbeStatusbar2 back to the button-face colour.
    virtual void StatusFarbeNormal() = 0;
    // Caption and visibility of the parameter button cmdZInput.
    virtual void ZInputText(const std::string& text) = 0;
    virtual void ZInputSichtbar(bool sichtbar) = 0;
    // Presses cmdExternKurve: draws the point list UebergabePunkte as a curve.
    virtual void ExternKurveDruecken() = 0;
    // Presses cmdExternPoints: draws UebergabePunkte as a point set.
    virtual void ExternPunkteDruecken() = 0;

    // What the data editors set up a data diagram with.
    // mnuDelTotal_Click: curves, point sets, markings and legend texts go.
    virtual void AllesLoeschen() = 0;
    // Left, top, width and height of the window.
    virtual void SetzeLage(const platform::TwipsRect& lage) = 0;
    // Whether the status bar StatusBar2, the axis swap cmdChangeXY and the
    // colour buttons cmdFarbVorwahl and cmdFarbe are shown.
    virtual void StatusleisteZeigen(bool sichtbar) = 0;
    virtual void ChangeXYZeigen(bool sichtbar) = 0;
    virtual void FarbKnoepfeZeigen(bool sichtbar) = 0;
    // The chart's text below the plot.
    virtual void SetzeFusszeile(const std::string& text) = 0;
    virtual void Fokus() = 0;
    // Marky0: the line y = 0 from xmin to xmax of Diagramm2D.AktBereich in the
    // preset colour (the residual graph of the fitting tool).
    virtual void Marky0() = 0;
    // The substance whose data the window shows, as its caption names it: the
    // current one from its load, another where a graph of rows named theirs.
    virtual std::string Stoff() const = 0;
    virtual void SetzeStoff(const std::string& stoff) = 0;
};

// A 2D window not built yet: never loaded, and every call does nothing (the
// store, and the base of fakes that need only a few of the calls).
class Kein2DFenster : public Diagramm2DFenster {
public:
    bool Geladen() const override { return false; }
    void Schliessen() override {}
    void Zeigen() override {}
    void DrawFreigeben(bool) override {}
    void DrawZeigen(bool) override {}
    void DrawDruecken() override {}
    void MarkTGrenzen(float, float) override {}
    void StatusFarbeNormal() override {}
    void ZInputText(const std::string&) override {}
    void ZInputSichtbar(bool) override {}
    void ExternKurveDruecken() override {}
    void ExternPunkteDruecken() override {}
    void AllesLoeschen() override {}
    void SetzeLage(const platform::TwipsRect&) override {}
    void StatusleisteZeigen(bool) override {}
    void ChangeXYZeigen(bool) override {}
    void FarbKnoepfeZeigen(bool) override {}
    void SetzeFusszeile(const std::string&) override {}
    void Fokus() override {}
    void Marky0() override {}
    std::string Stoff() const override { return ""; }
    void SetzeStoff(const std::string&) override {}
};

// frmGraph3D: it takes ranges and captions from Bereich3D and computes the
// surface of KurvenAnfrage.Diagramm3DTyp.
class Diagramm3DFenster {
public:
    virtual ~Diagramm3DFenster() = default;
    virtual bool Geladen() const = 0;
    virtual void Zeigen() = 0;
};

// A tool window that stays on top: frmTpVSInputBox, frmInputProzessLinien.
class Werkzeugfenster {
public:
    virtual ~Werkzeugfenster() = default;
    virtual bool Geladen() const = 0;
    // Shows it modeless (its load fills it from the current request and presets).
    virtual void Zeigen() = 0;
    virtual void Schliessen() = 0;
};

// One access per window; nullptr: not plugged in.
struct KurvenFensterZugang {
    Diagramm2DFenster* Diagramm2D = nullptr;
    Diagramm3DFenster* Diagramm3D = nullptr;
    Werkzeugfenster* ParameterBox = nullptr;
    Werkzeugfenster* ProzessLinien = nullptr;
};

// What the window libraries plug in at the program's start; the program state
// reset takes it away again.
KurvenFensterZugang& ProgrammKurvenFenster();
// What a test installs over the program's (its recording fakes); a field left
// nullptr falls through to the program's.
KurvenFensterZugang& InstallierteKurvenFenster();

// The window in use: installed, else the program's, else the store.
Diagramm2DFenster& Fenster2D();
Diagramm3DFenster& Fenster3D();
Werkzeugfenster& ParameterBox();
Werkzeugfenster& ProzessLinienDialog();

}  // namespace qirv
