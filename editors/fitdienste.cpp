#include "editors/fitdienste.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeinFitFenster : public FitDienste {
public:
    int NFitPunkte() const override { return 0; }
};

QIRV_DIENSTSTELLE(FitDienste, KeinFitFenster, stelle)

}  // namespace

FitDienste& FitFenster() { return stelle.Aktiv(); }

void InstalliereFitDienste(FitDienste* dienste) { stelle.Installiere(dienste); }

void SetzeProgrammFitDienste(FitDienste* dienste) { stelle.SetzeProgramm(dienste); }

}  // namespace qirv
