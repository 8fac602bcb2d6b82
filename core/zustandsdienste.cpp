/*
 * Gives callers one place to reach the state calculation. A lookup prefers the explicitly
 * installed object, then the one held in the program state, and otherwise a do-nothing object, so
 * the returned reference is valid even with nothing set.
 */
#include "core/zustandsdienste.h"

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

KeineZustandsberechnung keine;
ZustandsDienste* installiert = nullptr;

// State so that every test starts without the program's implementation.
struct ProgrammZustand {
    ZustandsDienste* dienste = nullptr;
};
QIRV_STATE(ProgrammZustand, programmZustand)

}  // namespace

ZustandsDienste& Zustandsberechnung() {
    if (installiert) return *installiert;
    return programmZustand.dienste ? *programmZustand.dienste : keine;
}

// Passing nullptr makes the object held in the program state visible again.
void InstalliereZustandsDienste(ZustandsDienste* dienste) { installiert = dienste; }

void SetzeProgrammZustandsDienste(ZustandsDienste* dienste) { programmZustand.dienste = dienste; }

bool ZustandsberechnungInstalliert() { return &Zustandsberechnung() != &keine; }

}  // namespace qirv
