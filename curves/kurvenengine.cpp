#include "curves/kurvenengine.h"

#include "curves/bereiche.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

class Kurvenengine : public KurvenDienste {
public:
    void Graf3D_Zentrale() override {}
    void Graf2D_Zentrale(Diagramm2DAnfrage&) override {}
    void ZeigeProzessLinien() override {}
    void IniStandardBereich(Bereichsvorgaben& Bereiche) override { qirv::IniStandardBereich(Bereiche); }
};

}  // namespace

KurvenDienste& KurvenEngine() {
    static Kurvenengine engine;
    return engine;
}

}  // namespace qirv
