#pragma once
// Shared set-up of the equation-of-state tests: n-butane with a chosen model.
#include <array>

#include "core/eos.h"
#include "core/lempeji_seam.h"
#include "core/state.h"

namespace qirv::test {

inline constexpr double ButanTc = 425.1;
inline constexpr double Butanpc = 3796;
inline constexpr double ButanOmega = 0.200;
inline constexpr float ButanM = 58.123f;

// Lempe-Ji parameters (elements 1 to 5) that the exchange would deliver.
inline std::array<double, 6> LempeJiTestPar = {0, 0.05, 0.30, 0.60, 0.05, 0.01};

inline void LempeJiTestRechnung(int, int& Status) {
    for (int i = 1; i <= 5; ++i) AktStoff.LempeJiPar[i] = LempeJiTestPar[i];
    Status = 0;
}

// Plugs an exchange into the Lempe-Ji seam for one test: the test parameters,
// or the exchange with the parameter program as the main window's load does.
class LempeJiTestAnschluss {
public:
    explicit LempeJiTestAnschluss(LempeJiRechnungFn rechnung = &LempeJiTestRechnung) : alt_(LempeJiRechnung) {
        LempeJiRechnung = rechnung;
    }
    ~LempeJiTestAnschluss() { LempeJiRechnung = alt_; }

private:
    LempeJiRechnungFn alt_;
};

inline bool IstVirialform(int code) { return code == 0 || code >= 10; }

// The substance with the model `code` chosen and its constants computed.
inline int Substanz(int code, double Tc = ButanTc, double pc = Butanpc, double omega = ButanOmega) {
    AktStoff.Tkrit = Tc;
    AktStoff.pkrit = pc;
    AktStoff.Omega = omega;
    AktStoff.Molmasse = ButanM;
    AktStoff.Tsiede = 272.7f;
    Modell.EOSTyp = code;
    Modell.NurVPhase = IstVirialform(code);
    int fehler = 0;
    CalcEOSKonstanten(code, fehler);
    return fehler;
}

}  // namespace qirv::test
