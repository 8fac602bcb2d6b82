#pragma once
// A loaded 2D window for the targets of the curve requests: it takes the
// parameter button's caption and, where the draw command is pressed, computes
// the request's curve as the window would and hands it to `geprueft`.
#include <functional>
#include <string>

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

}  // namespace qirv::fuzz
