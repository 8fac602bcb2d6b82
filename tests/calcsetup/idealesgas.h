#pragma once
// A stand-in for situation 8 of the state calculation: two ideal gases with
// constant cp, one in the vapour columns and one in the liquid columns, so that
// an iso search shows which columns it read. Above pMax there is no state.
// While one lives it is installed as the state-calculation services.
#include <cmath>
#include <string>
#include <vector>

#include "core/state.h"
#include "session/zustandsdienste.h"

namespace qirv::test {

inline constexpr double Rgas = 8.31451;
inline constexpr double T0 = 298.15, p0 = 101.325;

class IdealesGas : public ZustandsDienste {
public:
    IdealesGas() { InstalliereZustandsDienste(this); }
    ~IdealesGas() override { InstalliereZustandsDienste(nullptr); }

    double cpV = 29.1, cpL = 50.0, pMax = 1e6;
    bool mitL = true, mitV = true;  // the phases that exist (columns only for them)
    struct Aufruf {
        int modus;
        bool ohneAnzeige, mitMeldungen;
        double T, p;
    };
    std::vector<Aufruf> aufrufe;

    static double v(double T, double p) { return Rgas * T / p; }
    static double h(double cp, double T) { return cp * (T - T0); }
    static double s(double cp, double T, double p) { return cp * std::log(T / T0) - Rgas * std::log(p / p0); }

    void CalcBatch(int modus, int&, bool ohneAnzeige, bool mitMeldungen, double& p, float&, bool& L, bool& V, int&,
                   ErgebnisVektor& w, std::string&) override {
        const Messpunkt& d = Daten.Datenpunkt.at(0);
        aufrufe.push_back({modus, ohneAnzeige, mitMeldungen, d.T, d.p});
        w.fill(0);
        L = V = false;
        if (d.T <= 0 || d.p <= 0 || d.p > pMax) return;
        L = mitL;
        V = mitV;
        p = d.p;
        const double cp[2] = {cpV, cpL};
        for (int i = 0; i < 2; ++i) {
            if (!(i == 0 ? V : L)) continue;
            double* c = &w[i == 0 ? 9 : 19];
            c[0] = v(d.T, d.p);
            c[1] = h(cp[i], d.T);
            c[2] = s(cp[i], d.T, d.p);
        }
    }
    void ErgebnisFensterZeigen() override {}
    void ErgebnisFensterFokus() override {}
    void IsoCalcFreigeben(bool) override {}
};

}  // namespace qirv::test
