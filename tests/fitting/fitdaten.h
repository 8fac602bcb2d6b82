#pragma once
// Fit points of known curves for the tests of the fitting numerics.
#include <cmath>
#include <vector>

#include "fitting/fitslots.h"
#include "fitting/fitzustand.h"

namespace qirv::test {

// Antoine curve lg(p/kPa) = 6 - 1200 / (230 + t/°C), T = 250 ... 350 K in steps of 10.
inline double AntoineDruck(double T) { return std::pow(10.0, 6 - 1200 / (230 + T - 273.15)); }

inline std::vector<XYPunkt> AntoinePunkte() {
    std::vector<XYPunkt> v;
    for (int T = 250; T <= 350; T += 10) v.push_back({static_cast<float>(T), static_cast<float>(AntoineDruck(T))});
    return v;
}

// Wagner curve with Tcr 500 K, pcr 4000 kPa and a = (-7, 1.5, -3, -2).
inline double WagnerDruck(double T) {
    const double X = 1 - T / 500;
    return 4000 * std::exp((-7 * X + 1.5 * std::pow(X, 1.5) - 3 * X * X * X - 2 * std::pow(X, 6)) * 500 / T);
}

// n points from 300 to 490 K.
inline std::vector<XYPunkt> WagnerPunkte(int n) {
    std::vector<XYPunkt> v;
    for (int i = 0; i < n; ++i) {
        const double T = 300 + 190.0 * i / (n - 1);
        v.push_back({static_cast<float>(T), static_cast<float>(WagnerDruck(T))});
    }
    return v;
}

// Water's vapour pressures in kPa at 300, 325, ... 600 K, the one at 450 K
// typed in Pa: a Frost-Kalkwarf fit with the measure y runs into trials
// whose root the iteration cannot find.
inline std::vector<XYPunkt> WasserDampfdruckEinerInPa() {
    const float p[] = {3.5237f, 13.4803f, 41.5431f, 108.244f, 246.938f, 506.159f, 950607.0f,
                       1660.63f, 2730.4f, 4265.11f, 6377.54f, 9184.5f, 12803.3f};
    std::vector<XYPunkt> v;
    for (int i = 0; i < 13; ++i) v.push_back({300.0f + 25.0f * static_cast<float>(i), p[i]});
    return v;
}

// A fit state with the points loaded and the slot chosen as the window does.
inline FitZustand FitMit(int slot, const std::vector<XYPunkt>& punkte, double Tkrit = 500) {
    FitZustand f;
    f.Tcr_FRO = f.Tcr_WAG = f.Tcr_RHO = f.Tcr_HLV = Tkrit;
    f.pcr_WAG = 4000;
    SetzeFitPunkte(f, punkte);
    WaehleFitSlot(f, slot, Tkrit);
    return f;
}

// Marks FitPar as the fit of the chosen slot to the points loaded, as a good Start leaves it.
inline void AlsGefittet(FitZustand& f) {
    f.ErgebnisModell = f.FitModell;
    f.ErgebnisPunkte = GeladeneFitPunkte(f);
}

// Start values divided by their scale factors, as the driver hands them to the solver.
inline ParVektor SkalierterStart(const FitZustand& f, const std::vector<double>& start) {
    ParVektor q{};
    for (size_t k = 1; k <= start.size(); ++k) q[k] = start[k - 1] / f.ParSkala[k];
    return q;
}

// R134a's liquid cp in kJ/(kmol K), up to 0.995 T(cr).
inline std::vector<XYPunkt> R134aCpMol() {
    const float T[] = {169.850006f, 172.251938f, 174.722794f, 177.265564f, 179.883423f, 182.579788f, 185.3582f,
                       188.222473f, 191.176682f, 194.225082f, 197.372284f, 200.623154f, 203.98291f, 207.457108f,
                       211.051697f, 214.773056f, 218.628006f, 222.623871f, 226.768509f, 231.070404f, 235.538666f,
                       240.183151f, 245.014481f, 250.044174f, 255.284698f, 260.749573f, 266.453552f, 272.412659f,
                       278.64444f, 285.167969f, 292.004303f, 299.176453f, 306.709778f, 314.632324f, 322.974976f,
                       331.772125f, 341.06192f, 350.886932f, 361.2948f, 372.338959f};
    const float cp[] = {121.898827f, 124.430733f, 118.109604f, 120.583122f, 123.009117f, 116.773544f, 124.822037f,
                        124.556732f, 123.945381f, 123.740356f, 118.767357f, 127.152451f, 127.234581f, 120.550407f,
                        125.014938f, 126.108627f, 123.729126f, 122.153259f, 126.554008f, 127.183792f, 126.028542f,
                        127.906219f, 132.851212f, 129.973679f, 132.40683f, 136.228516f, 137.097382f, 138.384705f,
                        138.773895f, 141.18251f, 141.893723f, 148.050247f, 152.82814f, 153.145401f, 159.576202f,
                        168.338089f, 179.802612f, 202.329483f, 262.614014f, 1027.34583f};
    std::vector<XYPunkt> v;
    for (size_t i = 0; i < std::size(T); ++i) v.push_back({T[i], cp[i]});
    return v;
}

// The points (x[i], y[i]).
inline std::vector<XYPunkt> Reihe(const std::vector<float>& x, const std::vector<float>& y) {
    std::vector<XYPunkt> v;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) v.push_back({x[i], y[i]});
    return v;
}

// Methane's liquid cp in kJ/(kmol K).
inline std::vector<XYPunkt> MethanCpMol() {
    return Reihe({90.6940994f, 93.8093338f, 96.9245605f, 100.039795f, 103.155022f, 106.270256f, 109.385483f,
                  112.500717f, 115.615952f, 118.731178f, 121.846413f, 124.961639f, 128.076874f, 131.192108f,
                  134.307327f, 137.422562f, 140.537796f, 143.65303f, 146.768265f, 149.883484f, 152.998718f,
                  156.113953f, 159.229187f, 162.344421f, 165.459641f, 168.574875f, 171.690109f, 174.805344f,
                  177.920563f, 181.035797f},
                 {53.3895569f, 54.4878006f, 54.2848434f, 55.3735008f, 54.0950966f, 55.0488548f, 55.2248306f,
                  56.7520523f, 55.9921112f, 56.3118629f, 57.4587746f, 58.6295242f, 58.1479797f, 58.2845345f,
                  59.0383224f, 61.1558685f, 61.15411f, 63.9412613f, 62.5886917f, 65.2372208f, 67.7696152f,
                  68.1724167f, 70.5515366f, 73.7452698f, 75.3623734f, 81.2441177f, 85.5203094f, 94.2451096f,
                  105.501404f, 123.504547f});
}

// Isobutane's liquid cp in kJ/(kmol K).
inline std::vector<XYPunkt> IsobutanCpMol() {
    return Reihe({113.730003f, 138.611465f, 163.492935f, 188.374405f, 213.255875f, 238.137344f, 263.018799f,
                  287.900269f, 312.781738f, 337.663208f, 362.544678f, 387.426147f},
                 {98.952507f, 103.079468f, 107.144943f, 113.137955f, 116.787514f, 125.803719f, 130.065598f,
                  137.047058f, 147.6716f, 155.731476f, 180.373764f, 237.676636f});
}

// Toluene's vapour pressures in kPa.
inline std::vector<XYPunkt> ToluolDampfdruck() {
    return Reihe({178.0f, 191.246979f, 204.493973f, 217.740952f, 230.98793f, 244.234909f, 257.481903f, 270.728882f,
                  283.975861f, 297.222839f, 310.469818f, 323.716797f, 336.963806f, 350.210785f, 363.457764f,
                  376.704742f, 389.951721f, 403.1987f, 416.445679f, 429.692657f, 442.939667f, 456.186646f,
                  469.433624f, 482.680603f, 495.927582f, 509.174561f, 522.42157f, 535.668518f, 548.915527f,
                  562.162476f},
                 {3.94769777e-05f, 0.000317635509f, 0.0019256653f, 0.00901221391f, 0.0345738754f, 0.108858168f,
                  0.315123618f, 0.777703404f, 1.75929081f, 3.67026663f, 7.11552f, 12.286912f, 21.444828f,
                  35.1371117f, 53.8995552f, 81.956398f, 121.519638f, 168.687271f, 235.889114f, 319.077484f,
                  427.401733f, 554.283691f, 699.249939f, 872.940002f, 1101.06152f, 1375.44861f, 1640.85059f,
                  1963.00256f, 2395.6687f, 2833.17822f});
}

}  // namespace qirv::test
