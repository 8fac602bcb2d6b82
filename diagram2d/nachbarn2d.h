#pragma once
// Windows that the 2D diagram window drives and that are built above it: the
// fitting window frmQFitting and the X-Y editor frmQXYEdit, reached through
// services: their libraries plug their access in when the program starts.

#include <string>

#include "core/xypunkt.h"

namespace qirv {

// frmQFitting as the 2D window and the data editors see it.
class AnpassungsFenster2D {
public:
    virtual ~AnpassungsFenster2D() = default;
    virtual bool Geladen() const = 0;
    // Presses cmdGraphFunction ("y = f(T)"): the fitting window closes the 2D
    // window, shows it anew and hands its fitted function over as the first
    // curve (request: KurvenArt 0, DatenArt 3, SofortZeichnen off).
    virtual void GraphFunktionDruecken() = 0;

    // The data editors' hand-over. The fit state (FitQuelle, FitPunkte) is
    // set without loading the window; any other call loads it.
    // FitQuelle: 1 the experimental-point editor, 2 the X-Y editor.
    virtual void SetzeFitQuelle(int quelle) = 0;
    // FitPunkte as the X-Y editor sends them: count in x of element 0,
    // inactive points with z1 = -1.
    virtual void SetzeFitPunkte(const XYPunkte& punkte) = 0;
    // The page of SSTab1.
    virtual void SeiteZeigen(int seite) = 0;
    // Chooses optFit(slot), which runs its handler.
    virtual void ModellWaehlen(int slot) = 0;
    // Chooses optLogFit(index): 0 squares of y, 1 of ln y.
    virtual void MassWaehlen(int index) = 0;
    // Caption of cmdGraphFunction.
    virtual void GraphFunktionText(const std::string& text) = 0;
    // Shows it modeless; its activation gathers the fit points.
    virtual void Zeigen() = 0;
    // cmdGraphFunction, cmdGraphResid and cmdGraphLnp off; cmdStart and
    // cmdGraphFunction light green: the user is to start a fit next.
    virtual void StartHervorheben() = 0;
    virtual void Fokus() = 0;
};

// frmQXYEdit.
class XYEditorFenster2D {
public:
    virtual ~XYEditorFenster2D() = default;
    virtual bool Geladen() const = 0;
    // Loads and shows it modeless.
    virtual void Zeigen() = 0;
};

// The window in use (session/dienststelle.h): a test's fake, else the one its
// library plugs in, else a store that answers "not loaded".
AnpassungsFenster2D& Anpassung2D();
void InstalliereAnpassung2D(AnpassungsFenster2D* fenster);
void SetzeProgrammAnpassung2D(AnpassungsFenster2D* fenster);
XYEditorFenster2D& XYEditor2D();
void InstalliereXYEditor2D(XYEditorFenster2D* fenster);
void SetzeProgrammXYEditor2D(XYEditorFenster2D* fenster);
// Whether an X-Y editor is part of the program (plugged in or a test's).
bool XYEditorVorhanden();

}  // namespace qirv
