/*
 * Joins the state calculation to the result window behind one service interface: a calculation
 * runs first and its view is then applied to the window, while the show, focus and button calls
 * are passed straight on. The window is looked up anew at each use and may be absent; the
 * calculation still runs then and only the display is left out.
 */
#include "statecalc/zustandsrechner.h"

#include "statecalc/calcbatch.h"
#include "statecalc/ergebnisfenster.h"

namespace qirv {
namespace {

class ZustandsrechnerDienste : public ZustandsDienste {
public:
    void CalcBatch(int BerechnungsModus, int& Punkt, bool OhneAnzeige, bool MitMeldungen, double& p,
                   float& Fuellstand, bool& LPhase, bool& VPhase, int& nLoesungen, ErgebnisVektor& Werte,
                   std::string& Status) override {
        // The window's load would calculate too: a direct or vessel input would
        // then run twice and show its boxes twice.
        if (ErgebnisFensterZugriff* f = ErgebnisFenster(); f && !f->Geladen()) f->LadeOhneBerechnung();
        // Results reach the caller through the reference arguments; of the return value only the
        // view is used.
        const CalcBatchErgebnis e = qirv::CalcBatch(BerechnungsModus, Punkt, OhneAnzeige, MitMeldungen, p,
                                                    Fuellstand, LPhase, VPhase, nLoesungen, Werte, Status);
        if (ErgebnisFensterZugriff* f = ErgebnisFenster()) f->Anwenden(e.Ansicht);
    }
    void ErgebnisFensterZeigen() override {
        if (ErgebnisFensterZugriff* f = ErgebnisFenster()) f->Zeigen();
    }
    void ErgebnisFensterFokus() override {
        if (ErgebnisFensterZugriff* f = ErgebnisFenster()) f->Fokus();
    }
    void IsoCalcFreigeben(bool an) override {
        if (ErgebnisFensterZugriff* f = ErgebnisFenster()) f->IsoCalcFreigeben(an);
    }
};

}  // namespace

// The object is created on the first call and lives until the program ends, so callers may keep
// the reference but do not own it.
ZustandsDienste& Zustandsrechner() {
    static ZustandsrechnerDienste dienste;
    return dienste;
}

}  // namespace qirv
