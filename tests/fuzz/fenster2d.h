#pragma once
// A loaded 2D window for the targets of the curve requests: it takes the
// parameter button's caption and, where the draw command is pressed, computes
// the request's curve as the window would and hands it to `geprueft`.
#include <cstdlib>
#include <functional>
#include <string>

#include "core/eos.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"
#include "curves/kurvenfenster.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv::fuzz {

class Fenster2D final : public Kein2DFenster {
public:
    Fenster2D() { InstallierteKurvenFenster().Diagramm2D = this; }
    ~Fenster2D() override { InstallierteKurvenFenster().Diagramm2D = nullptr; }
    Fenster2D(const Fenster2D&) = delete;
    Fenster2D& operator=(const Fenster2D&) = delete;

    std::function<void(const KurvenErgebnis&)> geprueft;
    std::string zInput;
    int gezeichnet = 0;

    bool Geladen() const override { return true; }
    void DrawDruecken() override {
        ++gezeichnet;
        const KurvenErgebnis e = CalcCurve(Diagramm2D, Vorgabe.VorgabeT, Vorgabe.Vorgabep, Vorgabe.Vorgabev);
        if (geprueft) geprueft(e);
    }
    void ZInputText(const std::string& text) override { zInput = text; }
};

// n-Butane's constants (ideal-gas cp 4 R) with the equation of state `eos`.
inline void Butan(int eos) {
    AktStoff.Tkrit = 425.1;
    AktStoff.pkrit = 3796;
    AktStoff.Omega = 0.2;
    AktStoff.Molmasse = 58.123f;
    AktStoff.Tsiede = 272.7f;
    AktStoff.Ttripel = 134.86f;
    AktStoff.ptripel = 0.00067f;
    AktStoff.cpIdGPoly.K = {0, static_cast<float>(4 * R), 0, 0, 0, 0};
    Modell.cpIdGTyp = 1;
    Modell.EOSTyp = eos;
    Modell.NurVPhase = eos == 0 || eos >= 10;
    int fehler = 0;
    CalcEOSKonstanten(eos, fehler);
    if (fehler != 0) std::abort();
}

}  // namespace qirv::fuzz
