/*
 * Computes the default axis limits of 2D diagrams in two stages. IniStandardBereich fills a record
 * of limits from the critical data, triple point and display factors of the current substance.
 * SetzeDiagrammBereich then picks the pairs for a diagram code from that record or, for a database
 * function, evaluates the correlation at its validity limits and ignores the record. The record
 * therefore has to be filled before the range of any other diagram is set. Substance, model and
 * units come from shared global state.
 */
#include "curves/bereiche.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "curves/datenbankfunktionen.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

float F(double x) { return chk::to_float(x); }

// Upper limit of the exergy axes along isobars and isochores, by Tc.
float ExergieMaximum(double Tc) {
    // The comparisons are strict and run upwards, so a Tc of exactly 150 already gets 40000. Tc is
    // the unscaled critical temperature, not a display value.
    if (Tc < 150) return 30000;
    if (Tc < 320) return 40000;
    if (Tc < 550) return 50000;
    if (Tc < 620) return 70000;
    return 120000;
}

struct Paar {
    float lo, hi;
};

struct Achsen {
    Paar x, y;
};

// The default pairs of the axes of a diagram code below 300; none for a code
// that keeps its y range.
std::optional<Achsen> Standardachsen(int code, const Bereichsvorgaben& b) {
    const Paar T{b.TMin, b.TMax}, p{b.pMin, b.pMax}, v{b.vMin, b.vMax}, rho{b.rhoMin, b.rhoMax};
    const Paar h{b.hMin, b.hMax}, s{b.sMin, b.sMax}, cp{b.cpMin, b.cpMax}, e{b.eMin, b.eMax};
    // TRes shares its lower end with T but may reach further up, because TResMax is at least 300
    // times the temperature factor.
    const Paar a{b.aMin, b.aMax}, TRes{b.TMin, b.TResMax};
    switch (code) {
        case 1:
        case 6:
            return Achsen{v, p};
        case 2:
        case 106:
            return Achsen{p, {b.pvMin, b.pvMax}};
        case 26:
        case 27:
            return Achsen{p, rho};
        case 3:
        case 7:
            return Achsen{v, T};
        case 4:
        case 12:
            return Achsen{rho, T};
        case 5:
        case 9:
            return Achsen{T, p};
        case 8:
            return Achsen{T, rho};
        case 10:
            return Achsen{{b.InvTMin, b.InvTMax}, {b.lnpMin, b.lnpMax}};
        case 11:
            return Achsen{{b.InvTMin, b.InvTMax}, {b.AnstiegMin, b.AnstiegMax}};
        case 13:
            return Achsen{T, {b.dhLVMin, b.dhLVMax}};
        case 14:
        case 15:
        case 17:
        case 90:
        case 93:
        case 94:
        case 95:
        case 182:
        case 183:
            return Achsen{T, h};
        case 16:
        case 91:
        case 184:
            return Achsen{T, s};
        case 18:
        case 20:
        case 181:
            return Achsen{T, e};
        case 180:
            // Two thirds of the usual exergy maximum: 30000 becomes 20000.
            return Achsen{T, {b.eMin, b.eMax / 1.5f}};
        case 19:
        case 92:
        case 185:
            return Achsen{T, cp};
        case 21:
        case 22:
        case 23:
        case 109:
        case 121:
            // Both axes take the enthalpy pair, although the quantities differ; code 21, for
            // example, is titled as exergy over enthalpy.
            return Achsen{h, h};
        case 24:
        case 107:
        case 120:
            return Achsen{s, h};
        case 25:
            return Achsen{T, a};
        case 30:
            return Achsen{TRes, {b.sResMin, b.sResMax}};
        case 31:
        case 32:
            return Achsen{TRes, {b.hResMin, b.hResMax}};
        case 33:
            return Achsen{TRes, cp};
        case 34:
            return Achsen{TRes, {b.JTMin, b.JTMax}};
        case 40:
            return Achsen{p, {b.sResMin, b.sResMax}};
        case 41:
        case 42:
            return Achsen{p, {b.hResMin, b.hResMax}};
        case 43:
            return Achsen{p, cp};
        case 105:
            // IniStandardBereich does not compute TInvMax and pInvMax, so they must already be in
            // the record.
            return Achsen{{0, b.TInvMax}, {0, b.pInvMax}};
        case 148:
            return Achsen{p, a};
        case 149:
        case 150:
        case 152:
            return Achsen{p, h};
        case 151:
            return Achsen{p, s};
        case 153:
        case 155:
            return Achsen{p, e};
        case 154:
            return Achsen{p, cp};
        case 156:
        case 157:
        case 160:
            return Achsen{v, h};
        case 158:
            return Achsen{v, s};
        case 159:
            return Achsen{v, cp};
        default:
            // The caller then falls back to TMin..TMax for x and keeps the y range it was given;
            // code 190 takes this way.
            return std::nullopt;
    }
}

// y of the range of a database function: the correlation at the two limits,
// by code in the order the quantity runs.
Paar DatenbankY(int code, Paar x, bool ausDrittemKoeffizient) {
    const Einheiten& e = Einheit;
    const Anzeigefaktoren f{e.EnergieFaktor, e.VolFaktor, e.pFaktor};
    auto wert = [&](double T) {
        // The flag is local and dropped: whatever value the correlation returns becomes the limit.
        int fehler = 0;
        return F(DatenbankWert(code, T, f, fehler));
    };
    Paar y{};
    switch (code) {
        case 300:
        case 310:
            // The density falls with T.
            y = {wert(x.hi), wert(x.lo)};
            // A constant density gives two equal limits, and a margin of 5 % of zero height would
            // not open them. With the window about the third coefficient, 1000 becomes 990 to
            // 1010.
            if (y.lo == y.hi) {
                if (ausDrittemKoeffizient)
                    y = {y.lo - 10, y.hi + 10};
                else if (code == 310)
                    y = {0, 2000};
            }
            break;
        case 303:
        case 304:
            y = {wert(x.lo), wert(x.hi)};
            // A heat capacity that is equal at both ends would give an axis without height, so a
            // fixed range in display units replaces it.
            if (y.lo == y.hi) y = {0, 200};
            break;
        case 305:
            // The enthalpy of vaporization falls towards the critical point, so the upper
            // temperature supplies the lower y limit.
            y = {wert(x.hi), wert(x.lo)};
            break;
        case 306:
        case 307:
            // These equations may end at their upper limit (Tc).
            y = {wert(x.lo), wert(x.hi - 1.0)};
            break;
        default:
            y = {wert(x.lo), wert(x.hi)};
            break;
    }
    return y;
}

void DatenbankBereich(int code, Achsenbereich& r) {
    const Stoff& s = AktStoff;
    TGrenzen g = DatenbankGrenzen(code);
    bool ausDrittem = false;
    if (code == 300 || code == 310) {
        // The range takes the linear form's limits by a test of its own.
        const KorrBlockTk<7>& d = code == 300 ? s.rhoLGl : s.rhoSGl;
        // A constant density without any range (slope 0) would get the limits
        // 0 .. 0 by that test: a diagram of no width and no point. It is drawn
        // about its reference temperature as with any other slope.
        const bool ohneBereich = d.Tmin == 0 && d.Tmax == 0;
        const bool mitGrenzen = d.Tmax >= 1e-37 || d.Tmin >= 1e-37 || (std::abs(d.Par[2]) <= 1e-37 && !ohneBereich) ||
                                d.Par[3] <= 1e-6;
        ausDrittem = !mitGrenzen;
        g = mitGrenzen ? TGrenzen{static_cast<float>(d.Tmin), static_cast<float>(d.Tmax)}
                       : TGrenzen{d.Par[3] - 10.0f, d.Par[3] + 10.0f};
    }
    const Paar x{g.lo, g.hi};
    // The correlation is evaluated before r is first written, so a fault thrown in it leaves the
    // diagram's previous range intact.
    const Paar y = DatenbankY(code, x, ausDrittem);
    r = {x.lo, y.lo, x.hi, y.hi};
    // The right-hand side is built completely before it is assigned, so r.ymin there is still the
    // old value: 5 down to 3 becomes 0 to 5. This has to precede the margin, which would otherwise
    // be negative.
    if (r.ymin > r.ymax) r = {r.xmin, 0, r.xmax, r.ymin};
    const float dx = F(0.05 * (r.xmax - r.xmin)), dy = F(0.05 * (r.ymax - r.ymin));
    const double TF = Einheit.TFaktor;
    // x is still in K here, so the margin is added before scaling: 300 to 400 gives 295 to 405,
    // then times TF. y needs no factor because DatenbankWert has already applied it.
    r.xmin = F((r.xmin - dx) * TF);
    r.xmax = F((r.xmax + dx) * TF);
    r.ymin = F(r.ymin - dy);
    r.ymax = F(r.ymax + dy);
}

}  // namespace

void SetzeDiagrammBereich(const Bereichsvorgaben& b, Diagramm2DAnfrage& d) {
    Achsenbereich& r = d.AktBereich;
    const int code = d.DiagrammTyp;
    if (IstDatenbankfunktion(code)) {
        DatenbankBereich(code, r);
    } else {
        r.xmin = b.TMin;
        r.xmax = b.TMax;
        if (const auto achsen = Standardachsen(code, b)) {
            r.xmin = achsen->x.lo;
            r.xmax = achsen->x.hi;
            r.ymin = achsen->y.lo;
            r.ymax = achsen->y.hi;
        }
        // Here ymax must take over the old ymin before ymin is cleared: 300 down to 200 becomes 0
        // to 300.
        if (r.ymin > r.ymax) {
            r.ymax = r.ymin;
            r.ymin = 0;
        }
    }
    // Copied last, so that the standard range includes the corrections above and equals the
    // current one.
    d.StdBereich = r;
}

namespace {

// The ranges of the energies, entropies, heat capacities, residual and
// Joule-Thomson functions, in the order of the record.
void FunktionsBereiche(Bereichsvorgaben& b, double Tc, double TF, double EF) {
    // Code 1 gives an enthalpy range symmetric about 0, codes 2 and 10 one that ends at 0. For
    // other codes the h and s limits keep what the record held.
    const int normierung = Bezug.NormierungsCode;
    const bool absolut = normierung == 10 || normierung == 2;
    if (normierung == 1) {
        b.hMax = F(80000 * EF);
        b.hMin = F(-80000 * EF);
    } else if (absolut) {
        b.hMax = 0;
        b.hMin = F(-300000 * EF);
    }
    b.aMax = 10000;
    b.aMin = -10000;
    if (normierung == 1 || absolut) {
        b.sMax = F((absolut ? 200 : 250) * EF);
        b.sMin = F(-250 * EF);
    }
    b.cpMin = -10;
    int fehler = 0;
    // Three times the ideal-gas heat capacity at Tc: a value of 40 with an energy factor of 1
    // gives 120. The error flag is not evaluated.
    b.cpMax = F(3 * cpIdealgas(Tc, Modell.cpIdGTyp, fehler) * EF);
    b.dhLVMin = 0;
    b.dhLVMax = F(50000 * EF);
    // Reads b.TMax, which must be up to date by now. A TMax of 209 with a factor of 1 gives 300,
    // one of 700 stays 700.
    b.TResMax = std::max(b.TMax, F(300 * TF));
    b.JTMax = 0.04f;
    b.JTMin = -0.005f;
    b.sResMin = F(-498.8706 * EF);
    b.sResMax = F(20 * EF);
    b.hResMin = F(-49887.06 * EF);
    b.hResMax = F(1000 * EF);
    b.eMin = -1000;
    b.eMax = ExergieMaximum(Tc);
}

}  // namespace

float TMinVorgabe(double TFaktor) {
    const double Ttr = AktStoff.Ttripel;
    // The 5 is subtracted after scaling. With a factor of 1, a triple point of 216 gives 211, or
    // 64.8 for a vapour-only model; a triple point of 4 gives -1 and hence 0.01.
    const float TMin = F(Modell.NurVPhase ? 0.3 * Ttr * TFaktor : Ttr * TFaktor - 5);
    return TMin > 0 ? TMin : 0.01f;
}

void IniStandardBereich(Bereichsvorgaben& b) {
    const Stoff& s = AktStoff;
    // Without critical data the reciprocal temperatures and the logarithm of the pressure below
    // would have no valid argument.
    if (s.Tkrit < 0.1 || s.pkrit < 0.1) return;
    try {
        Einheiten& e = Einheit;
        // Has to run before the factors are copied into TF, pF and EF, or the limits would be in
        // the previous units.
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
        const double Tc = s.Tkrit, pc = s.pkrit, Ttr = s.Ttripel;
        const double TF = e.TFaktor, pF = e.pFaktor, EF = e.EnergieFaktor;
        const bool alle = KurvenAnfrage.BereicheNeu;
        const bool nurV = Modell.NurVPhase;

        // The limits a user may have chosen stay unless everything is recomputed.
        if (b.TMax == 0 || alle) b.TMax = F(1.1 * Tc * TF);
        if (b.TMin == 0 || alle) b.TMin = TMinVorgabe(TF);
        // Catches a stored TMin that is negative or almost 0, which the test for exactly 0 lets
        // pass.
        if (b.TMin < 1e-6) b.TMin = F(0.5 * Tc * TF);
        if (b.pMax == 0 || alle) b.pMax = F(1.4 * pc * pF);
        b.pMin = 0.001f;
        b.rhoMin = 0;
        b.vMin = 0;

        // A vapour-only model has no critical volume of its own: the database's.
        const double vc = nurV ? s.vkritExp : Eos.vkritCalc;
        const double rhoc = nurV ? s.rhokrit : Eos.rhokritCalc;
        b.vMax = F(7 * vc * e.VolFaktor);
        // Without a critical volume the axis would have no width. The replacement comes before
        // pvMax, which is a multiple of vMax.
        if (b.vMax == 0) b.vMax = 1.5f;
        b.rhoMax = F(3.5 * rhoc);
        b.pvMax = F(pF * pc * b.vMax);
        b.pvMin = 0;

        // Reduced pressure: ln(pc pFaktor) is 0.
        b.lnpMax = e.EinheitenModus == 2 ? 0.5f : F(1.1 * chk::log(pc * pF));
        b.lnpMin = -5;
        // 1/(T_tr - 5) only where it is a positive temperature.
        b.InvTMax = F(Ttr > 5 ? chk::div(1, (Ttr - 5) * TF) : chk::div(2.3, Tc * TF));
        // On a reciprocal axis the highest temperature gives the lower limit: Tc 304 with a factor
        // of 1 gives 1/314, about 0.0032.
        b.InvTMin = F(chk::div(1, (Tc + 10) * TF));
        b.AnstiegMax = -500;
        b.AnstiegMin = -6000;
        // Called after the temperature limits are settled, because TResMax is derived from TMax.
        FunktionsBereiche(b, Tc, TF, EF);
    } catch (const CalcFault&) {
        platform::MsgBox("Fehler augetreten in Sub IniStandardBereich", platform::vbCritical,
                         "Ausführung nicht möglich");
    }
}

}  // namespace qirv
