#pragma once
// A recording stand-in for the result window. While one lives it is installed
// as the window the state-calculation services talk to. Calls are recorded in
// order ("Laden", "Anwenden", "Zeigen", "Fokus", "IsoCalc an", "IsoCalc aus");
// the view models applied are kept.
#include <string>
#include <vector>

#include "statecalc/ergebnisfenster.h"
#include "support/dienste_fake.h"

namespace qirv::test {

class ErgebnisFensterAufnahme : public Aufnahme<ErgebnisFensterZugriff, &InstalliereErgebnisFenster> {
public:
    bool geladen = false;
    std::vector<std::string> ereignisse;
    std::vector<ErgebnisAnsicht> ansichten;

    bool Geladen() const override { return geladen; }
    void LadeOhneBerechnung() override {
        ereignisse.push_back("Laden");
        geladen = true;
    }
    void Anwenden(const ErgebnisAnsicht& a) override {
        ereignisse.push_back("Anwenden");
        ansichten.push_back(a);
    }
    void Zeigen() override {
        ereignisse.push_back("Zeigen");
        geladen = true;
    }
    void Fokus() override { ereignisse.push_back("Fokus"); }
    void IsoCalcFreigeben(bool an) override { ereignisse.push_back(an ? "IsoCalc an" : "IsoCalc aus"); }
};

}  // namespace qirv::test
