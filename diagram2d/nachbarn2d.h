#pragma once
// Windows that the 2D diagram window drives and that are built above it: the
// fitting window frmQFitting and the X-Y editor frmQXYEdit. Their libraries
// plug their access in when the program starts (ProgrammNachbarn2D); until
// then a store answers "not loaded" and does nothing. A test installs
// recording fakes over them (InstallierteNachbarn2D).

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
};

// frmQXYEdit.
class XYEditorFenster2D {
public:
    virtual ~XYEditorFenster2D() = default;
    virtual bool Geladen() const = 0;
    // Loads and shows it modeless.
    virtual void Zeigen() = 0;
};

struct Nachbarn2DZugang {
    AnpassungsFenster2D* Anpassung = nullptr;
    XYEditorFenster2D* XYEditor = nullptr;
};

// What the window libraries plug in; the program state reset takes it away.
Nachbarn2DZugang& ProgrammNachbarn2D();
// A test's fakes; a field left nullptr falls through to the program's.
Nachbarn2DZugang& InstallierteNachbarn2D();

// The window in use: installed, else the program's, else the store.
AnpassungsFenster2D& Anpassung2D();
XYEditorFenster2D& XYEditor2D();
// Whether an X-Y editor is part of the program (installed or plugged in).
bool XYEditorVorhanden();

}  // namespace qirv
