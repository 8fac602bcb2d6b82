/*
 * Runs the draw command for single curves of the liquid-vapour region with a request altered for
 * that run. Each handler first turns down what the model or the preset cannot give, and only then
 * writes to the shared state Diagramm2D, KurvenAnfrage or Kurven that cmdDraw_Click works from.
 * Local objects undo the change to the request or the mode in their destructors, so it also ends
 * when drawing throws. The vapour-fraction item draws nothing itself and hands over to the
 * process-line dialog.
 */
#include "diagram2d/eosmarkierungen2d.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/kurvenfenster.h"
#include "curves/prozesslinienregeln.h"
#include "diagram2d/codes2d.h"
#include "diagram2d/zeichnen2d.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using codes2d::In;

void Ablehnen(const char* text) { platform::MsgBox(text, platform::vbCritical, "Ausführung nicht möglich"); }

// Puts diagram code and curve kind of the request back when it goes.
class AnfrageZurueck {
public:
    // The values are taken at construction, so the object has to exist before the first write to
    // Diagramm2D.
    AnfrageZurueck() : typ_(Diagramm2D.DiagrammTyp), art_(Diagramm2D.KurvenArt) {}
    ~AnfrageZurueck() {
        Diagramm2D.DiagrammTyp = typ_;
        Diagramm2D.KurvenArt = art_;
    }
    AnfrageZurueck(const AnfrageZurueck&) = delete;
    AnfrageZurueck& operator=(const AnfrageZurueck&) = delete;

private:
    int typ_, art_;
};

// A mode of the curve engine, on for the lifetime of the object.
class Modus {
public:
    explicit Modus(bool& schalter) : schalter_(schalter) { schalter_ = true; }
    // Switches the mode off whatever it was before, so two objects on the same switch must not
    // overlap.
    ~Modus() { schalter_ = false; }
    Modus(const Modus&) = delete;
    Modus& operator=(const Modus&) = delete;

private:
    bool& schalter_;
};

// A preset rounded to two decimals as the S-course check takes it.
double AufHundertstel(float wert) { return std::floor(100.0 * wert + 0.5) / 100; }

}  // namespace

int InversionsProjektion(int code) {
    if (code == 2 || code == 106) return 190;
    // Code 5 gives 105 and 312 gives 105, while 310 lies between the two ranges and stays 310.
    if (In(code, {{5, 5}, {9, 9}, {306, 309}, {312, 315}})) return 105;
    return code;
}

void mnuMarkKoex_Click(Seitenquelle2D& quelle) {
    if (Modell.NurVPhase) {
        Ablehnen(KoexNurKubischText);
        return;
    }
    AnfrageZurueck zurueck;
    Diagramm2DAnfrage& d = Diagramm2D;
    d.KurvenArt = 5;
    // EtaV 0 asks for the liquid branch. A value other than 0 after the draw tells the test below
    // that the vapour branch is done. EtaV is not among the values that zurueck restores.
    KurvenAnfrage.EtaV = 0;
    const int code = KoexistenzProjektion(d.DiagrammTyp);
    d.DiagrammTyp = code;
    cmdDraw_Click(quelle);
    // The vapour branch, unless the draw command drew it already or the curve has one branch.
    const bool einAst = code == 8 || code == 9 || code == 73 || code == 93;
    if (KurvenAnfrage.EtaV == 0 && !einAst) {
        KurvenAnfrage.EtaV = 1;
        cmdDraw_Click(quelle);
    }
}

void mnuMarkIsohygre_Click() {
    if (Modell.NurVPhase) {
        Ablehnen(IsohygreNurKubischText);
        return;
    }
    Diagramm.ProzLin.Typ = 8;
    ProzessLinienDialog().Zeigen();
}

void mnuMarkInversion_Click(Seitenquelle2D& quelle) {
    if (Modell.NurVPhase) {
        Ablehnen(InversionNurKubischText);
        return;
    }
    AnfrageZurueck zurueck;
    Diagramm2D.DiagrammTyp = InversionsProjektion(Diagramm2D.DiagrammTyp);
    Diagramm2D.KurvenArt = 6;
    cmdDraw_Click(quelle);
}

void mnuMarkSKurve_Click(Seitenquelle2D& quelle) {
    const int code = Diagramm2D.DiagrammTyp;
    // The rounded preset is compared, and equality is refused: with Tkrit 647.096 a preset of
    // 647.096 counts as 647.1 and is turned down.
    if (AufHundertstel(Vorgabe.VorgabeT) >= AktStoff.Tkrit && In(code, {{1, 2}, {26, 26}, {40, 43}, {148, 160}})) {
        Ablehnen(NurUnterTKritText);
        return;
    }
    // The isobar 14 is a section along an isobar as 15 to 20 and 25 are.
    if (AufHundertstel(Vorgabe.Vorgabep) >= AktStoff.pkrit && In(code, {{3, 4}, {14, 20}, {25, 25}, {30, 33}})) {
        Ablehnen(NurUnterPKritText);
        return;
    }
    // Other curve kinds have no such course and end here without a message.
    if (Diagramm2D.KurvenArt != 1 && Diagramm2D.KurvenArt != 2) return;
    Modus modus(Kurven.SKurveModus);
    cmdDraw_Click(quelle);
}

void mnuMarkKonnode_Click(Seitenquelle2D& quelle) {
    if (Modell.NurVPhase) {
        Ablehnen(KonnodeNurKubischText);
        return;
    }
    const int art = Diagramm2D.KurvenArt;
    const Vorgaben& v = Vorgabe;
    // The critical value is narrowed to float like the preset; otherwise a preset equal to it
    // could pass as smaller through rounding alone.
    if (art == 1 && v.VorgabeT >= static_cast<float>(AktStoff.Tkrit)) {
        Ablehnen(NurUnterTKritText);
        return;
    }
    if (art == 2 && v.Vorgabep >= static_cast<float>(AktStoff.pkrit)) {
        Ablehnen(NurUnterPKritText);
        return;
    }
    // A band of one millionth to each side stands for "equal to v(cr)": for 100 it runs from
    // 99.9999 to 100.0001, both ends allowed.
    const float unten = static_cast<float>(0.999999 * Eos.vkritCalc);
    const float oben = static_cast<float>(1.000001 * Eos.vkritCalc);
    if (art == 3 && v.Vorgabev > unten && v.Vorgabev < oben) {
        Ablehnen(NichtVKritText);
        return;
    }
    Modus modus(Kurven.KonnodeModus);
    cmdDraw_Click(quelle);
}

void mnuMarkHalbierende_Click(Seitenquelle2D& quelle) {
    // Sets the fixed code 8, not the code found on entry, so the item fits only a diagram of code
    // 8.
    struct Zurueck {
        ~Zurueck() { Diagramm2D.DiagrammTyp = 8; }
    } zurueck;
    Diagramm2D.DiagrammTyp = 80;
    cmdDraw_Click(quelle);
}

}  // namespace qirv
