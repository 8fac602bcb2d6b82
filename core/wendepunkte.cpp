#include "core/wendepunkte.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/state.h"

namespace qirv {

namespace {

// d2p/dv2 at constant T at (T, p, v) in row Zeile of scratch tables.
double Kruemmung(double T, double p, double v, int Zeile, AblTabelle& Abl, Abl2Tabelle& Abl2) {
    ParameterAbleitungen d;
    CalcParameterAbleitungen(T, d);
    double dB = 0, d2B = 0;
    CalcEOSAbleitungen(Zeile, T, p, v, Abl, Abl2, dB, d2B, d);
    return Abl2[Zeile][1];
}

}  // namespace

void SucheWendepunkte(double T, int Zeile, std::array<double, 3>& v, std::array<double, 3>& p,
                      std::array<double, 3>& d2pdv2, int& Fehler) {
    constexpr double Startschritt = 2e-4;
    constexpr int MaxSchritte = 12000;
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};

    Fehler = 0;
    int i = 1, k = 0;
    double dv = Startschritt;
    double dAlt = 0.1;
    v[1] = Eos.EOS_B;
    for (;;) {
        v[i] += dv;
        p[i] = p_EOS(T, v[i], Fehler);
        const double d = Kruemmung(T, p[i], v[i], Zeile, Abl, Abl2);
        const double verhaeltnis = chk::div(dAlt, d);
        dAlt = d;
        ++k;
        if (k <= MaxSchritte && verhaeltnis > 0) continue;  // no sign change yet
        dv = -0.1 * dv;
        if (k > MaxSchritte) Fehler = Wahr;
        if (std::fabs(dv) >= 1e-12 && Fehler == 0) continue;  // back over the sign change
        if (Fehler != 0) {
            v[i] = 0;
            if (i == 2) Fehler = 0;  // the first point stands
            return;
        }
        d2pdv2[i] = d;
        if (++i == 3) return;
        // Second point: start just above the first.
        dv = Startschritt;
        v[2] = v[1] + 1e-6;
        p[2] = p_EOS(T, v[2], Fehler);
        dAlt = Kruemmung(T, p[2], v[2], Zeile, Abl, Abl2);
        v[2] -= Startschritt;
        k = 0;
        Fehler = 0;
    }
}

}  // namespace qirv
