// The solvers of the core at random substances and states: state at T and p,
// saturation pressure and temperature, temperature at p and rho, caloric and
// coexistence functions. None may hand back a value that is not finite, or a
// state that is no state, without its error flag.
// Input as text: "code Tc pc omega T p rho" (strtod forms); otherwise bytes
// that pick a model and map into the ranges of real substances and states.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/lempeji_seam.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

constexpr int kModelle[] = {0, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16};

struct Fall {
    int code = 6;
    double Tc = 0, pc = 0, omega = 0, T = 0, p = 0, rho = 0;
};

bool IstText(uint8_t b) { return (b >= '0' && b <= '9') || b == '-' || b == '+' || b == '.' || b == ' ' || b == 'i' || b == 'n'; }

Fall Lies(const uint8_t* daten, size_t n) {
    Fall f;
    if (n > 0 && IstText(daten[0])) {
        const auto z = Zahlen(std::string_view(reinterpret_cast<const char*>(daten), n));
        const auto zahl = [&](size_t i) { return i < z.size() ? z[i] : 0.0; };
        const double c = zahl(0);
        f.code = std::isfinite(c) && c >= -100 && c <= 100 ? static_cast<int>(c) : 6;
        f.Tc = zahl(1), f.pc = zahl(2), f.omega = zahl(3), f.T = zahl(4), f.p = zahl(5), f.rho = zahl(6);
        return f;
    }
    Eingabe e(daten, n);
    f.code = kModelle[e.Byte() % std::size(kModelle)];
    f.Tc = std::exp(e.Zwischen(std::log(2.0), std::log(3000.0)));
    f.pc = std::exp(e.Zwischen(std::log(100.0), std::log(1e5)));
    f.omega = e.Zwischen(-0.5, 1.5);
    f.T = f.Tc * e.Zwischen(0.05, 2.0);
    f.p = f.pc * std::exp(e.Zwischen(std::log(1e-8), std::log(3.0)));
    f.rho = std::exp(e.Zwischen(std::log(1e-4), std::log(2000.0)));
    // Now and then exactly at the critical point or just below it.
    switch (e.Byte() % 8) {
        case 0: f.T = f.Tc; break;
        case 1: f.T = f.Tc * (1 - std::pow(10.0, -e.Zwischen(3, 9))); break;
        case 2: f.p = f.pc; break;
        case 3: f.p = f.pc * (1 - std::pow(10.0, -e.Zwischen(3, 9))); break;
        default: break;
    }
    return f;
}

// Lempe-Ji parameters of a usual substance, without the parameter program.
void LempeJi(int, int& Status) {
    const double par[] = {0, 0.05, 0.30, 0.60, 0.05, 0.01};
    for (int i = 1; i <= 5; ++i) AktStoff.LempeJiPar[i] = par[i];
    Status = 0;
}

bool Endlich(std::initializer_list<double> werte) {
    for (double x : werte)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const Fall f = Lies(daten, n);
    // QIRV_FUZZ_ZEIGE=1 shows the case as text (the form a seed can take).
    if (std::getenv("QIRV_FUZZ_ZEIGE"))
        std::fprintf(stderr, "%d %.17g %.17g %.17g %.17g %.17g %.17g\n", f.code, f.Tc, f.pc, f.omega, f.T, f.p, f.rho);
    NeuerZustand();
    platform::ScriptedServices svc;
    LempeJiRechnung = &LempeJi;
    AktStoff.Tkrit = f.Tc;
    AktStoff.pkrit = f.pc;
    AktStoff.Omega = f.omega;
    AktStoff.Molmasse = 58.123f;
    AktStoff.Tsiede = static_cast<float>(0.65 * (std::isfinite(f.Tc) && std::fabs(f.Tc) < 1e30 ? f.Tc : 0));
    AktStoff.cpIdGPoly.K = {0, 9.487f, 0.3313f, -1.108e-4f, -2.822e-9f, 0};
    Modell.cpIdGTyp = 1;
    Modell.EOSTyp = f.code;
    Modell.NurVPhase = f.code == 0 || f.code >= 10;
    int fehler = 0;
    CalcEOSKonstanten(f.code, fehler);
    const bool kritischBrauchbar = std::isfinite(f.Tc) && std::isfinite(f.pc) && f.Tc > 0 && f.pc > 0;

    // State at T and p.
    int gebiet = 0, nL = 0;
    bool L = false, V = false, F = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    CalcEOS_Tp(f.T, f.p, gebiet, L, V, rhoV, rhoL, vV, vL, nL, Q, Ao, Au, text, F);
    if (!F) {
        FUZZ_PRUEFE(Endlich({rhoV, rhoL, vV, vL, Q, Ao, Au}));
        FUZZ_PRUEFE(f.T > 0);
        if (Modell.NurVPhase) FUZZ_PRUEFE(vV > 0 && rhoV > 0);
        if (V) FUZZ_PRUEFE(vV > 0);
        if (L) FUZZ_PRUEFE(vL > 0);
    }

    // Saturation pressure at T, saturation temperature at p.
    double pLV = 0, TLV = 0;
    int fp = 0, ft = 0;
    pLV = pLV_CEOS(f.T, Q, Ao, Au, fp);
    if (fp == 0) {
        FUZZ_PRUEFE(std::isfinite(pLV) && kritischBrauchbar);
        FUZZ_PRUEFE(pLV > 0 && pLV <= f.pc);
        if (f.T < f.Tc) {
            FUZZ_PRUEFE(Eos.vLoesung[0] > 0 && Eos.vLoesung[2] >= Eos.vLoesung[0]);
            // Within some parts in 1e5 of pc the quotient turns rounding noise.
            FUZZ_PRUEFE(std::fabs(Q) < 1e-3 || f.pc - pLV < 1e-4 * f.pc);
        }
    }
    TLV = TLV_CEOS(f.p, Q, Ao, Au, 0, ft);
    if (ft == 0) {
        FUZZ_PRUEFE(std::isfinite(TLV) && kritischBrauchbar);
        FUZZ_PRUEFE(TLV > 0 && TLV <= f.Tc);
    }

    // Temperature at p and rho.
    for (bool ohne : {false, true}) {
        const double T = T_aus_pv(f.p, f.rho, ohne);
        FUZZ_PRUEFE(std::isfinite(T) && T >= 0);
        if (T > 0) FUZZ_PRUEFE(f.p > 0 && f.rho > 0);
    }

    // Caloric functions of the state found above, and of the coexisting phases.
    if (!F) {
        for (int zeile : {0, 1}) {
            const double v = zeile == 0 && L ? vL : vV;
            if (!(v > 0)) continue;
            double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
            int fk = 0;
            try {
                CalcThermoFunktionen(f.T, f.p, v, zeile, h, u, s, g, a, cp, cv, cpId, eH, eU, w, fk);
            } catch (const CalcFault&) {
                continue;  // faults of the ideal-gas polynomial go to the caller
            }
            if (fk == 0) FUZZ_PRUEFE(Endlich({h, u, s, g, a, cp, cv, cpId, eH, eU, w}));
        }
    }
    if (!Modell.NurVPhase && kritischBrauchbar && f.T > 0 && f.T <= f.Tc) {
        double w[18] = {};
        int fk = 0;
        try {
            CalcKoexistenzFunktionen(f.T, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12],
                                     w[13], w[14], w[15], w[16], w[17], fk);
        } catch (const CalcFault&) {
            fk = -1;
        }
        if (fk == 0)
            for (double x : w) FUZZ_PRUEFE(std::isfinite(x));
    }
    return 0;
}
