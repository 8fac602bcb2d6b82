/*
 * Routes state-calculation calls through one slot, zustandsStelle, so callers get a usable object
 * even before an implementation is set.
 */
#include "session/zustandsdienste.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeineZustandsberechnung : public ZustandsDienste {
public:
    // Leaves the reference arguments untouched: the caller reads back its own initial p, Status
    // and flags, so an empty Status alone does not prove a calculation.
    void CalcBatch(int, int&, bool, bool, double&, float&, bool&, bool&, int&, ErgebnisVektor&,
                   std::string&) override {}
    void ErgebnisFensterZeigen() override {}
    void ErgebnisFensterFokus() override {}
    void IsoCalcFreigeben(bool) override {}
};

QIRV_DIENSTSTELLE(ZustandsDienste, KeineZustandsberechnung, zustandsStelle)

}  // namespace

ZustandsDienste& Zustandsberechnung() { return zustandsStelle.Aktiv(); }

void InstalliereZustandsDienste(ZustandsDienste* dienste) { zustandsStelle.Installiere(dienste); }

void SetzeProgrammZustandsDienste(ZustandsDienste* dienste) { zustandsStelle.SetzeProgramm(dienste); }

bool ZustandsberechnungInstalliert() { return zustandsStelle.Besetzt(); }

}  // namespace qirv
