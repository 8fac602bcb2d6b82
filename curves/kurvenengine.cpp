/*
 * Binds the curve services interface to the free functions and the dialog that do the work; the
 * object itself holds no state.
 */
#include "curves/kurvenengine.h"

#include "curves/bereiche.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "curves/zentrale3d.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

class Kurvenengine : public KurvenDienste {
public:
    // Without the qualifier the name would find this member and call itself endlessly.
    void Graf3D_Zentrale() override { qirv::Graf3D_Zentrale(); }
    void Graf2D_Zentrale(Diagramm2DAnfrage& anfrage) override { qirv::Graf2D_Zentrale(anfrage); }
    void ZeigeProzessLinien() override { ProzessLinienDialog().Zeigen(); }
    void IniStandardBereich(Bereichsvorgaben& Bereiche) override { qirv::IniStandardBereich(Bereiche); }
};

}  // namespace

KurvenDienste& KurvenEngine() {
    static Kurvenengine engine;
    return engine;
}

}  // namespace qirv
