#pragma once
// Fit points of known curves for the tests of the fitting numerics.
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/state.h"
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

// Water's saturation pressure in kPa by the IAPWS-IF97 equation of region 4
// (273.15 K ... 647.096 K, where it gives 22064 kPa).
inline double WasserSattdruck(double T) {
    const double n[] = {0,
                        0.11670521452767e4,
                        -0.72421316703206e6,
                        -0.17073846940092e2,
                        0.12020824702470e5,
                        -0.32325550322333e7,
                        0.14915108613530e2,
                        -0.48232657361591e4,
                        0.40511340542057e6,
                        -0.23855557567849,
                        0.65017534844798e3};
    const double th = T + n[9] / (T - n[10]);
    const double A = th * th + n[1] * th + n[2], B = n[3] * th * th + n[4] * th + n[5],
                 C = n[6] * th * th + n[7] * th + n[8];
    return 1000 * std::pow(2 * C / (-B + std::sqrt(B * B - 4 * A * C)), 4);
}

// Its values at 300, 315, ... 645 K and at `bis` (647.09 K), in kPa times `faktor`.
inline std::vector<XYPunkt> WasserDampfdruck(double faktor = 1, double bis = 647.09) {
    std::vector<XYPunkt> v;
    for (int T = 300; T <= 645; T += 15)
        v.push_back({static_cast<float>(T), static_cast<float>(WasserSattdruck(T) * faktor)});
    v.push_back({static_cast<float>(bis), static_cast<float>(WasserSattdruck(bis) * faktor)});
    return v;
}

// Vapour pressures in kPa from the ancillary equations of reference
// equations of state, ln(p/pc) = (Tc/T) sum(N_i th^e_i), th = 1 - T/Tc.
struct Ancillary {
    double Tc, pc;
    double N[4], e[4];
    double operator()(double T) const {
        const double th = 1 - T / Tc;
        double x = 0;
        for (int i = 0; i < 4; ++i) x += N[i] * std::pow(th, e[i]);
        return pc * std::exp(x * Tc / T);
    }
};
// Carbon dioxide (Span and Wagner), nitrogen (Span et al.), propane (Lemmon et al.).
inline constexpr Ancillary Kohlendioxid{304.1282, 7377.3, {-7.0602087, 1.9391218, -1.6463597, -3.2995634},
                                        {1, 1.5, 2, 4}};
inline constexpr Ancillary Stickstoff{126.192, 3395.8, {-6.12445284, 1.26327220, -0.765910082, -1.77570564},
                                      {1, 1.5, 2.5, 5}};
inline constexpr Ancillary Propan{369.89, 4251.2, {-6.7722, 1.6938, -1.3341, -3.1876}, {1, 1.5, 2.2, 4.8}};

// n points of the curve p(T) evenly from T1 to T2, T shifted by dT, p times `mal`.
template <class Kurve>
std::vector<XYPunkt> Punkte(const Kurve& p, double T1, double T2, int n, double dT = 0, double mal = 1) {
    std::vector<XYPunkt> v;
    for (int i = 0; i < n; ++i) {
        const double T = T1 + (T2 - T1) * i / (n - 1);
        v.push_back({static_cast<float>(T + dT), static_cast<float>(p(T) * mal)});
    }
    return v;
}

// A normally distributed number from `z` (Box and Muller), the same with every
// standard library.
inline double Normal(std::mt19937& z) {
    const double u = (z() + 0.5) / 4294967296.0, v = (z() + 0.5) / 4294967296.0;
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

// The points with their y scattered by `anteil` (one standard deviation), seeded.
inline std::vector<XYPunkt> Gestreut(std::vector<XYPunkt> v, double anteil, unsigned saat) {
    std::mt19937 z(saat);
    for (XYPunkt& q : v) q.y *= static_cast<float>(1 + anteil * Normal(z));
    return v;
}

// Chlorine's vapour pressures in kPa from its reference equation, 172 to 396 K:
// an Antoine fit from A = B = C = 0 with the measure ln ends with the
// equation's pole between two of them.
inline std::vector<XYPunkt> ChlorDampfdruck() {
    const float T[] = {
        172.171204f, 179.890198f, 187.609192f, 195.328186f, 203.047195f, 210.766190f, 218.485184f,
        226.204178f, 233.923187f, 241.642181f, 249.361176f, 257.080170f, 264.799164f, 272.518158f,
        280.237152f, 287.956177f, 295.675171f, 303.394165f, 311.113159f, 318.832153f, 326.551147f,
        334.270142f, 341.989136f, 349.708130f, 357.427155f, 365.146149f, 372.865143f, 380.584137f,
        388.303131f, 396.022125f};
    const float p[] = {
        1.360272f, 2.735515f, 5.064377f, 8.862432f, 14.89766f, 23.90364f, 36.68667f, 55.59686f,
        79.92625f, 113.752f, 152.9335f, 207.8879f, 276.9809f, 359.0905f, 462.7664f, 578.815f, 725.71f,
        898.2684f, 1095.641f, 1304.397f, 1553.649f, 1818.115f, 2161.595f, 2526.795f, 2934.381f,
        3357.525f, 3921.272f, 4379.161f, 5121.366f, 5695.864f};
    std::vector<XYPunkt> v;
    for (size_t i = 0; i < std::size(T); ++i) v.push_back({T[i], p[i]});
    return v;
}

// The Frost-Kalkwarf equation ln p / F = A + B/(C - 273.15 + T) + D ln T / F
// + E p / T^2 (p as the vector p1..p5) as the residual of u = ln p in long
// double: u / F - (A + B/(C - 273.15 + T) + D ln T / F) - E e^u / T^2.
inline long double FrostKalkwarfRest(double T, const ParVektor& p, double F, long double u) {
    const long double t = T, f = F;
    return u / f - (p[1] + p[2] / (p[3] - 273.15L + t) + p[4] * std::log(t) / f) - p[5] * std::exp(u) / (t * t);
}

// Whether that equation has a root: for E <= 0 its residual rises from -inf
// to +inf; for E > 0 it is largest where e^u = T^2 / (F E), and has a root
// only where it reaches 0 there.
inline bool FrostKalkwarfHatWurzel(double T, const ParVektor& p, double F) {
    if (p[5] <= 0) return true;
    const long double uMax = std::log(static_cast<long double>(T) * T / (static_cast<long double>(F) * p[5]));
    return FrostKalkwarfRest(T, p, F, uMax) >= 0;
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

// Marks FitPar as the fit of the chosen slot to the points loaded, as a good
// Start leaves it, the points sent for the current substance.
inline void AlsGefittet(FitZustand& f) {
    f.ErgebnisModell = f.FitModell;
    f.ErgebnisPunkte = GeladeneFitPunkte(f);
    f.FitStoffName = AktStoff.StoffName;
    f.FitStoffCAS = AktStoff.CASNr;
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

// Propylene's liquid densities in kg/m3, with scatter.
inline std::vector<XYPunkt> PropenDichte() {
    return Reihe({87.9530029f, 96.8511887f, 105.749374f, 114.64756f, 123.545753f, 132.443939f, 141.342133f,
                  150.240311f, 159.138504f, 168.036697f, 176.934875f, 185.833069f, 194.731262f, 203.62944f,
                  212.527634f, 221.425812f, 230.324005f, 239.222198f, 248.120377f, 257.018585f, 265.916748f,
                  274.814941f, 283.713135f, 292.611328f, 301.509521f, 310.407684f, 319.305878f, 328.204071f,
                  337.102264f, 346.000458f},
                 {765.56781f, 766.220642f, 748.088074f, 729.483582f, 712.441528f, 725.775879f, 703.928894f,
                  704.480347f, 695.113953f, 683.528748f, 672.322266f, 661.549438f, 653.093018f, 637.010132f,
                  625.493408f, 609.536865f, 609.340515f, 593.863342f, 576.39801f, 569.967529f, 558.908569f,
                  541.233765f, 534.105286f, 512.178162f, 499.808044f, 483.277252f, 469.490631f, 447.829102f,
                  420.989532f, 399.141144f});
}

// Ethylene's liquid cp in kJ/(kmol K) close to T(cr).
inline std::vector<XYPunkt> EthenCpMol() {
    return Reihe({254.115005f, 255.039932f, 255.964874f, 256.889832f, 257.814758f, 258.739685f, 259.664642f,
                  260.589569f, 261.514526f, 262.439453f, 263.36441f, 264.289337f, 265.214264f, 266.139221f,
                  267.064148f, 267.989105f, 268.914032f, 269.838989f, 270.763916f, 271.688843f, 272.6138f,
                  273.538727f, 274.463684f, 275.388611f, 276.313538f, 277.238495f, 278.163422f, 279.088379f,
                  280.013306f, 280.938263f},
                 {100.050949f, 100.416306f, 101.842453f, 102.371574f, 105.197334f, 107.42804f, 109.281342f,
                  110.841423f, 113.806808f, 118.934311f, 119.486404f, 122.295906f, 126.52124f, 132.155807f,
                  134.763916f, 139.026596f, 145.46524f, 150.787933f, 159.253784f, 166.693497f, 173.878616f,
                  189.605316f, 198.91597f, 224.537567f, 243.98381f, 275.411987f, 323.988953f, 408.724976f,
                  547.943481f, 884.373413f});
}

// Hydrogen sulfide's ideal-gas cp in kJ/(kmol K), with scatter.
inline std::vector<XYPunkt> SchwefelwasserstoffCpIdealgas() {
    return Reihe({335.790009f, 337.012238f, 338.234436f, 339.456665f, 340.678894f, 341.901123f, 343.123352f,
                  344.345581f, 345.56778f, 346.790009f, 348.012238f, 349.234467f, 350.456696f, 351.678925f,
                  352.901123f, 354.123352f, 355.345581f, 356.56781f, 357.790039f, 359.012268f, 360.234497f,
                  361.456696f, 362.678925f, 363.901154f, 365.123383f, 366.345612f, 367.567841f, 368.790039f,
                  370.012268f, 371.234497f},
                 {34.4085121f, 35.0808029f, 34.4666862f, 34.9060059f, 34.7358208f, 35.1388512f, 35.1351624f,
                  34.4518661f, 34.8664055f, 34.6567802f, 34.3822021f, 35.0336227f, 34.5466652f, 34.7043343f,
                  34.2531967f, 34.7194023f, 34.9107742f, 35.2844849f, 34.4737129f, 35.2607269f, 34.8325005f,
                  34.9945488f, 35.0833855f, 34.9312019f, 34.6629868f, 35.9304047f, 34.7480316f, 35.7239456f,
                  35.2751579f, 34.9474411f});
}

// An ideal-gas cp rising almost linearly over 354 ... 586 K, the 25th point
// switched off and the last temperature given twice.
inline std::vector<XYPunkt> CpIdealgasFastLinear() {
    std::vector<XYPunkt> v =
        Reihe({354.368439f, 360.809662f, 367.250885f, 373.692139f, 380.133362f, 386.574585f, 393.015839f, 399.457062f,
               405.898315f, 412.339539f, 418.780762f, 425.222015f, 431.663239f, 438.104462f, 444.545715f, 450.986938f,
               457.428162f, 463.869415f, 470.310638f, 476.751862f, 483.193115f, 489.634338f, 496.075562f, 502.516815f,
               508.958038f, 515.399292f, 521.840515f, 528.281738f, 534.722961f, 541.164185f, 547.605469f, 554.046692f,
               560.487915f, 566.929138f, 573.370361f, 579.811584f, 586.252869f, 586.252869f},
              {24.1404476f, 25.4038868f, 26.7597885f, 28.128994f, 29.6257687f, 31.1314793f, 32.6346245f, 34.2737923f,
               35.8893929f, 37.5883865f, 39.3119087f, 41.0525322f, 42.7967682f, 44.6414032f, 46.5245056f, 48.3990402f,
               50.2791252f, 52.1829834f, 54.0604897f, 56.077652f, 57.9772949f, 60.0157623f, 61.9687271f, 63.9934654f,
               66.0718765f, 68.0325089f, 70.0343018f, 72.0296783f, 74.1203918f, 76.170929f, 78.1985474f, 80.0962067f,
               82.1587753f, 84.1354141f, 86.0352631f, 88.1338272f, 90.049736f, 90.1288681f});
    v[24].z1 = -1;
    return v;
}

// Hydrogen sulfide's vapour pressures in kPa, with scatter.
inline std::vector<XYPunkt> SchwefelwasserstoffDampfdruck() {
    return Reihe({187.699997f, 193.449829f, 199.199661f, 204.949478f, 210.69931f, 216.449142f, 222.198959f,
                  227.948792f, 233.698624f, 239.448456f, 245.198273f, 250.948105f, 256.697937f, 262.447754f,
                  268.197601f, 273.947418f, 279.697235f, 285.447083f, 291.196899f, 296.946716f, 302.696564f,
                  308.446381f, 314.196198f, 319.946045f, 325.695862f, 331.445679f, 337.195526f, 342.945343f,
                  348.69516f, 354.445007f},
                 {23.6972351f, 33.4084549f, 48.2162056f, 66.1927948f, 90.1429062f, 121.998398f, 160.514297f,
                  206.740784f, 261.97995f, 329.152344f, 413.77298f, 512.129639f, 615.084045f, 742.829773f,
                  894.746887f, 1061.89392f, 1239.89111f, 1452.10095f, 1687.95886f, 1954.99854f, 2251.6416f,
                  2622.5686f, 2951.16748f, 3358.88989f, 3710.67114f, 4177.57861f, 4727.95605f, 5242.94531f,
                  5792.56152f, 6492.3457f});
}

// Chlorine's ideal-gas cp in kJ/(kmol K) over 172 ... 1000 K, with scatter.
inline std::vector<XYPunkt> ChlorCpIdealgas() {
    return Reihe({172.171204f, 200.717026f, 229.262848f, 257.808655f, 286.354492f, 314.900299f, 343.446136f,
                  371.991943f, 400.537781f, 429.083588f, 457.629395f, 486.175232f, 514.721069f, 543.266846f,
                  571.812683f, 600.358521f, 628.904358f, 657.450134f, 685.995972f, 714.541809f, 743.087585f,
                  771.633423f, 800.17926f, 828.725098f, 857.270874f, 885.816711f, 914.362549f, 942.908386f,
                  971.454163f, 1000.0f},
                 {30.4887962f, 31.7560368f, 32.2998734f, 33.0993919f, 33.4571877f, 34.1679115f, 34.6654015f,
                  35.6444473f, 35.1927948f, 35.5799217f, 35.459446f, 36.1522293f, 35.6419907f, 35.5315704f,
                  36.2219734f, 36.4134216f, 36.7400398f, 36.8294029f, 36.8483047f, 37.036232f, 37.1354485f,
                  36.9544716f, 37.302948f, 37.1647491f, 36.9414406f, 36.9570274f, 37.916748f, 37.7954063f,
                  37.894989f, 37.4232483f});
}

// Ethane's vapour pressures in kPa, the twelfth typed in Pa.
inline std::vector<XYPunkt> EthanDampfdruckEinerInPa() {
    return Reihe({90.3679962f, 97.2537918f, 104.13958f, 111.025368f, 117.911156f, 124.796951f, 131.682739f,
                  138.568527f, 145.454315f, 152.340103f, 159.225891f, 166.111679f, 172.997482f, 179.88327f,
                  186.769058f, 193.654846f, 200.540634f, 207.426422f, 214.31221f, 221.197998f, 228.083786f,
                  234.969589f, 241.855377f, 248.741165f, 255.626953f, 262.512756f, 269.398529f, 276.284332f,
                  283.170105f, 290.055908f},
                 {0.00114269031f, 0.00616218476f, 0.0256040916f, 0.088468045f, 0.25648284f, 0.686230659f,
                  1.58063197f, 3.27453637f, 6.28868914f, 11.9334574f, 19.7554302f, 32646.8984f, 51.3926086f,
                  78.934761f, 113.764259f, 162.495575f, 223.641144f, 299.135834f, 400.028259f, 500.780975f,
                  659.841309f, 817.598572f, 1042.96631f, 1267.11072f, 1514.37842f, 1809.32666f, 2161.73828f,
                  2611.05957f, 3051.74243f, 3515.47778f});
}

// Oxygen's vapour pressures in kPa from its reference equation, 54 to 0.98
// T(cr) (151.5 K): Frost-Kalkwarf from its page's start values ends where
// the equation's root ceases between the last two.
inline std::vector<XYPunkt> SauerstoffDampfdruck() {
    return Reihe({54, 62.124115f, 70.24823f, 78.372345f, 86.49646f, 94.620575f, 102.74469f, 110.868805f, 118.99292f,
                  127.117035f, 135.24115f, 143.365265f, 151.48938f},
                 {0.12938866f, 1.22116792f, 6.54976463f, 24.0348606f, 67.6613998f, 157.355515f, 317.734467f,
                  576.57605f, 963.653748f, 1510.28516f, 2249.89111f, 3220.37134f, 4472.27588f});
}

}  // namespace qirv::test
