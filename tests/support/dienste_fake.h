#pragma once
// Recording fakes of the state-calculation and curve services. While one lives
// it is installed (over the program's own); its destructor takes it away again.
// Every call is recorded in `ereignisse` in order ("CalcBatch 3", "Zeigen",
// "Fokus", "IsoCalc an", "IsoCalc aus", "Graf2D 13", "ProzessLinien",
// "IniStandardBereich").
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/kurvendienste.h"
#include "core/state.h"
#include "core/zustandsdienste.h"

namespace qirv::test {

struct CalcBatchAufruf {
    int BerechnungsModus = 0;
    int Punkt = 0;
    bool OhneAnzeige = false;
    bool MitMeldungen = false;
    Messpunkt Direkteingabe;  // Datenpunkt[0] at the moment of the call
};

struct CalcBatchAntwort {
    double p = 0;
    float Fuellstand = 0;
    bool LPhase = false;
    bool VPhase = false;
    int nLoesungen = 0;
    std::string Status;
};

class ZustandsDiensteAufnahme : public ZustandsDienste {
public:
    ZustandsDiensteAufnahme() { InstalliereZustandsDienste(this); }
    ~ZustandsDiensteAufnahme() override { InstalliereZustandsDienste(nullptr); }
    ZustandsDiensteAufnahme(const ZustandsDiensteAufnahme&) = delete;
    ZustandsDiensteAufnahme& operator=(const ZustandsDiensteAufnahme&) = delete;

    std::vector<CalcBatchAufruf> aufrufe;
    std::deque<CalcBatchAntwort> antworten;  // unscripted: status "", all outputs 0
    std::vector<std::string> ereignisse;
    std::function<void()> beiCalcBatch;      // runs inside each CalcBatch call

    void CalcBatch(int modus, int& punkt, bool ohneAnzeige, bool mitMeldungen, double& p, float& fuellstand,
                   bool& L, bool& V, int& n, ErgebnisVektor&, std::string& status) override {
        aufrufe.push_back({modus, punkt, ohneAnzeige, mitMeldungen, Daten.Datenpunkt.at(0)});
        ereignisse.push_back("CalcBatch " + std::to_string(modus));
        if (beiCalcBatch) beiCalcBatch();
        CalcBatchAntwort a;
        if (!antworten.empty()) {
            a = antworten.front();
            antworten.pop_front();
        }
        p = a.p;
        fuellstand = a.Fuellstand;
        L = a.LPhase;
        V = a.VPhase;
        n = a.nLoesungen;
        status = a.Status;
    }
    void ErgebnisFensterZeigen() override { ereignisse.push_back("Zeigen"); }
    void ErgebnisFensterFokus() override { ereignisse.push_back("Fokus"); }
    void IsoCalcFreigeben(bool an) override { ereignisse.push_back(an ? "IsoCalc an" : "IsoCalc aus"); }
};

class KurvenDiensteAufnahme : public KurvenDienste {
public:
    KurvenDiensteAufnahme() { InstalliereKurvenDienste(this); }
    ~KurvenDiensteAufnahme() override { InstalliereKurvenDienste(nullptr); }
    KurvenDiensteAufnahme(const KurvenDiensteAufnahme&) = delete;
    KurvenDiensteAufnahme& operator=(const KurvenDiensteAufnahme&) = delete;

    std::vector<std::string> ereignisse;
    std::function<void()> beiGraf3D;  // runs inside each Graf3D_Zentrale call ("Graf3D 4")

    void Graf3D_Zentrale() override {
        ereignisse.push_back("Graf3D " + std::to_string(KurvenAnfrage.Diagramm3DTyp));
        if (beiGraf3D) beiGraf3D();
    }

    void Graf2D_Zentrale(Diagramm2DAnfrage& a) override {
        ereignisse.push_back("Graf2D " + std::to_string(a.DiagrammTyp));
    }
    void ZeigeProzessLinien() override { ereignisse.push_back("ProzessLinien"); }
    void IniStandardBereich(Bereichsvorgaben&) override {
        ereignisse.push_back("IniStandardBereich");
    }
};

}  // namespace qirv::test
