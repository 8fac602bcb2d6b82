// Situation 12: the start state of a polytropic process under the process text
// of the polytropic-process program.
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

// The data-point routines read the point under calculation; the start state
// lives in the direct-input slot also while a batch run is on another point.
class DirekteingabeLesen {
public:
    DirekteingabeLesen() : alt_(Daten.AktDatenpunkt) { Daten.AktDatenpunkt = 0; }
    ~DirekteingabeLesen() { Daten.AktDatenpunkt = alt_; }
    DirekteingabeLesen(const DirekteingabeLesen&) = delete;
    DirekteingabeLesen& operator=(const DirekteingabeLesen&) = delete;

private:
    int alt_;
};

}  // namespace

Blockende CalcBatchRechnung::Polytrope() {
    Messpunkt& start = Daten.Datenpunkt.at(0);
    start.T = Diagramm.ProzLin.T1;
    start.p = Diagramm.ProzLin.p1;
    // No p(LV) line, no extended output, no protocol, no iso calculator.
    Ansicht.Verbergen = {"fraBatchVorgabe", "co1", "txtco2", "fraCalcErweitert", "cmdIsoCalc", "fraProtokoll"};
    {
        DirekteingabeLesen direkt;
        if (!GegebeneTp()) return Blockende::Abschluss;
    }
    Bericht = KurvenAnfrage.PolytropenMeldung;
    return Blockende::Schwanz;
}

}  // namespace qirv
