#include "curves/kurvenfenster.h"

#include <type_traits>

#include "platform/statereset.h"

namespace qirv {
namespace {

// A window not built yet: never loaded, and every call does nothing.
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
};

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
