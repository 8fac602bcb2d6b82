#pragma once
// Windows that the 2D diagram window drives and that are built above it: the
// fitting window frmQFitting and the X-Y editor frmQXYEdit, reached through
// services: their libraries plug their access in when the program starts.
// The data editors, which also lie below the fitting window, hand their points
// over through the same access.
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

    // The T-p-rho editor's hand-over (its cmdFitting, after it set
    // Diagramm2D.DatenQuelle = 2 and sorted its points): k is its chosen pair
    // option (0 none, 1 p, 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp). Loads the
    // window, sets page, model, measure and the caption of cmdGraphFunction by
    // k, records the T-p-rho editor's list and the pair's column as the
    // points to fit (each activation gathers that column of the list as it
    // stands, until the list is replaced as a whole), shows the window,
    // disables the three graph buttons, marks cmdStart and cmdGraphFunction and
    // focuses it. Only a hand-over turns the window's page or marks a model.
    virtual void UebergabeTpRho(int k) = 0;
    // The X-Y editor's hand-over (its cmdFitting, after Diagramm2D.DatenQuelle
    // = 1 and its sort by x): `punkte` is its list as it keeps it, element 0 the
    // header, points 1..n with z1 = -1 for an inactive one. The window takes a
    // copy as its fit points (count in element 0), takes the X-Y editor as the
    // source, shows page 0 with "y = f(x)", shows itself, disables the graph
    // buttons, marks cmdStart and cmdGraphFunction and takes the focus.
    virtual void UebergabeXY(const XYPunkte& punkte) = 0;
    // The model slot of the fitting tool (Fit.FitModell): it stays after the
    // window closed; 3 is the August equation, shown as ln p over 1/T.
    virtual int FitModell() const = 0;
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
