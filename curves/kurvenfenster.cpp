/*
 * Decides which window object the curve code reaches. Each accessor looks first at the installed
 * pointers, then at the program's, and ends at a do-nothing object, so callers need no null check.
 * The choice is made anew on every call, so a changed pointer takes effect at once.
 */
#include "curves/kurvenfenster.h"

#include <type_traits>

#include "platform/statereset.h"

namespace qirv {
namespace {

class Kein3DFenster : public Diagramm3DFenster {
public:
    bool Geladen() const override { return false; }
    void Zeigen() override {}
};

class KeinWerkzeugfenster : public Werkzeugfenster {
public:
    bool Geladen() const override { return false; }
    void Zeigen() override {}
    void Schliessen() override {}
};

Kein2DFenster kein2D;
Kein3DFenster kein3D;
KeinWerkzeugfenster keinWerkzeug;

KurvenFensterZugang installiert;
QIRV_STATE(KurvenFensterZugang, programm)

template <class F>
F& Waehle(F* installiertes, F* programms, std::type_identity_t<F>& store) {
    // Chosen per window: with only Diagramm2D installed, ParameterBox still comes from the
    // program's set. The pointers are not owned here.
    if (installiertes) return *installiertes;
    return programms ? *programms : store;
}

}  // namespace

KurvenFensterZugang& ProgrammKurvenFenster() { return programm; }
KurvenFensterZugang& InstallierteKurvenFenster() { return installiert; }

Diagramm2DFenster& Fenster2D() { return Waehle(installiert.Diagramm2D, programm.Diagramm2D, kein2D); }
Diagramm3DFenster& Fenster3D() { return Waehle(installiert.Diagramm3D, programm.Diagramm3D, kein3D); }
Werkzeugfenster& ParameterBox() {
    return Waehle(installiert.ParameterBox, programm.ParameterBox, keinWerkzeug);
}
Werkzeugfenster& ProzessLinienDialog() {
    return Waehle(installiert.ProzessLinien, programm.ProzessLinien, keinWerkzeug);
}

}  // namespace qirv
