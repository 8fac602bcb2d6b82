#include "core/virial.h"

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"

namespace qirv {

double CalcVirialB(int code, double T) {
    if (T < 1e-6) return 0;
    Eos.EOS_A = EOS_A_AusKonstanten(T);
    // Row 1 of the hand-input form holds b0, b1, b2, not a co-volume and its
    // exponent: b0 T^b1 would mean nothing and overflows for usual b1.
    if (code != 10) Eos.EOS_B = EOS_B_AusKonstanten(T);
    const auto& P = Eos.EOSPar;
    switch (code) {
        case 0:
            Eos.EOS_A = Eos.EOS_B = Eos.EOS_C = Eos.EOS_D = 0;
            return 0;
        case 7:
        case 8:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            // The parameters follow the current model, not the code passed here.
            CalcEOSParameter(T);
            return chk::fin(Eos.EOS_B - chk::div(Eos.EOS_A, R * T));
        case 10:
            return chk::fin(P[1][0] - chk::div(P[1][1], chk::pow(T, P[1][2])));
        case 16: {
            const double Tr = chk::div(T, AktStoff.Tkrit);
            const double Tr2 = Tr * Tr, Tr3 = Tr2 * Tr, Tr8 = Tr3 * Tr3 * Tr2;
            const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / Tr2 - 0.0121 / Tr3;
            const double B1 = 0.073 + 0.46 / Tr - 0.5 / Tr2 - 0.097 / Tr3 - chk::div(0.0073, Tr8);
            return chk::fin((B0 + AktStoff.Omega * B1) * chk::div(R * AktStoff.Tkrit, AktStoff.pkrit));
        }
        default:
            return 0;
    }
}

}  // namespace qirv
