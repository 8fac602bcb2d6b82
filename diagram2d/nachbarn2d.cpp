#include "diagram2d/nachbarn2d.h"

#include "core/statereset.h"

namespace qirv {
namespace {

class KeineAnpassung : public AnpassungsFenster2D {
public:
    bool Geladen() const override { return false; }
    void GraphFunktionDruecken() override {}
};

class KeinXYEditor : public XYEditorFenster2D {
public:
    bool Geladen() const override { return false; }
    void Zeigen() override {}
};

KeineAnpassung keineAnpassung;
KeinXYEditor keinXYEditor;
Nachbarn2DZugang installiert;
QIRV_STATE(Nachbarn2DZugang, programm)

}  // namespace

Nachbarn2DZugang& ProgrammNachbarn2D() { return programm; }
Nachbarn2DZugang& InstallierteNachbarn2D() { return installiert; }

AnpassungsFenster2D& Anpassung2D() {
    if (installiert.Anpassung) return *installiert.Anpassung;
    return programm.Anpassung ? *programm.Anpassung : keineAnpassung;
}

XYEditorFenster2D& XYEditor2D() {
    if (installiert.XYEditor) return *installiert.XYEditor;
    return programm.XYEditor ? *programm.XYEditor : keinXYEditor;
}

bool XYEditorVorhanden() { return installiert.XYEditor || programm.XYEditor; }

}  // namespace qirv
