#pragma once
// Windows that the 2D diagram window drives and that are built above it: the
// fitting window frmQFitting and the X-Y editor frmQXYEdit, reached through
// services: their libraries plug their access in when the program starts.

namespace qirv {

// frmQFitting as the 2D window sees it.
class AnpassungsFenster2D {
public:
    virtual ~AnpassungsFenster2D() = default;
    virtual bool Geladen() const = 0;
    // Presses cmdGraphFunction ("y = f(T)"): the fitting window closes the 2D
    // window, shows it anew and hands its fitted function over as the first
    // curve (request: KurvenArt 0, DatenArt 3, SofortZeichnen off).
    virtual void GraphFunktionDruecken() = 0;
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
