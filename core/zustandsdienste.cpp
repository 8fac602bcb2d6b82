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
ZustandsDienste* installiert = &keine;

}  // namespace

ZustandsDienste& Zustandsberechnung() { return *installiert; }

void InstalliereZustandsDienste(ZustandsDienste* dienste) { installiert = dienste ? dienste : &keine; }

bool ZustandsberechnungInstalliert() { return installiert != &keine; }

}  // namespace qirv
