#include "editors/fitdienste.h"

#include "core/statereset.h"

namespace qirv {
namespace {

class KeinFitFenster : public FitDienste {
public:
    int NFitPunkte() const override { return 0; }
};

KeinFitFenster keines;
FitDienste* installiert = nullptr;

// State so that every test starts without the program's implementation.
struct ProgrammFit {
    FitDienste* dienste = nullptr;
};
QIRV_STATE(ProgrammFit, programmFit)

}  // namespace

FitDienste& FitFenster() {
    if (installiert) return *installiert;
    return programmFit.dienste ? *programmFit.dienste : keines;
}

void InstalliereFitDienste(FitDienste* dienste) { installiert = dienste; }

void SetzeProgrammFitDienste(FitDienste* dienste) { programmFit.dienste = dienste; }

}  // namespace qirv
