#include "session/zustandsdienste.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeineZustandsberechnung : public ZustandsDienste {
public:
    void CalcBatch(int, int&, bool, bool, double&, float&, bool&, bool&, int&, ErgebnisVektor&,
                   std::string&) override {}
    void ErgebnisFensterZeigen() override {}
    void ErgebnisFensterFokus() override {}
    void IsoCalcFreigeben(bool) override {}
};

QIRV_DIENSTSTELLE(ZustandsDienste, KeineZustandsberechnung, stelle)

}  // namespace

ZustandsDienste& Zustandsberechnung() { return stelle.Aktiv(); }

void InstalliereZustandsDienste(ZustandsDienste* dienste) { stelle.Installiere(dienste); }

void SetzeProgrammZustandsDienste(ZustandsDienste* dienste) { stelle.SetzeProgramm(dienste); }

bool ZustandsberechnungInstalliert() { return stelle.Besetzt(); }

}  // namespace qirv
