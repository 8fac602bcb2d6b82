/*
 * Gives the 2D window one way each to the fitting window and the X-Y editor. The accessors forward
 * to one service object per window kind, and the two do-nothing classes are its fallback, so
 * callers get a usable reference even when nothing is plugged in.
 */
#include "diagram2d/nachbarn2d.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeineAnpassung : public AnpassungsFenster2D {
public:
    bool Geladen() const override { return false; }
    void GraphFunktionDruecken() override {}
    void UebergabeTpRho(int) override {}
    void UebergabeXY(const XYPunkte&) override {}
    int FitModell() const override { return 0; }
};

class KeinXYEditor : public XYEditorFenster2D {
public:
    bool Geladen() const override { return false; }
    void Zeigen() override {}
};

QIRV_DIENSTSTELLE(AnpassungsFenster2D, KeineAnpassung, anpassung)
QIRV_DIENSTSTELLE(XYEditorFenster2D, KeinXYEditor, xyEditor)

}  // namespace

AnpassungsFenster2D& Anpassung2D() { return anpassung.Aktiv(); }
void InstalliereAnpassung2D(AnpassungsFenster2D* fenster) { anpassung.Installiere(fenster); }
void SetzeProgrammAnpassung2D(AnpassungsFenster2D* fenster) { anpassung.SetzeProgramm(fenster); }

XYEditorFenster2D& XYEditor2D() { return xyEditor.Aktiv(); }
void InstalliereXYEditor2D(XYEditorFenster2D* fenster) { xyEditor.Installiere(fenster); }
void SetzeProgrammXYEditor2D(XYEditorFenster2D* fenster) { xyEditor.SetzeProgramm(fenster); }
// XYEditor2D() also returns a window when none is plugged in, so its answers cannot show whether
// an editor exists.
bool XYEditorVorhanden() { return xyEditor.Besetzt(); }

}  // namespace qirv
