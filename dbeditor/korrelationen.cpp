/*
 * Turns editor field texts into vapour-pressure coefficients and supplies the triple-point
 * pressure. The correlations run as a chain: three texts become 32-bit points, the points are
 * tested for a usable equation, and the coefficients go back as new field texts or a refusal
 * message. Nothing on that path writes to the program state. The triple-point half does:
 * TripelDruck finds a value, and TripelDruckAus stores it in AktStoff through SchreibeStoffsatz
 * and sets Option.pSLAusDatenbank. A CalcFault raised during a calculation is caught here and
 * becomes an empty result or a refusal.
 */
#include "dbeditor/korrelationen.h"

#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/numtext.h"
#include "data/datenbank.h"
#include "dbeditor/feldtexte.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/stoffsatz.h"

namespace qirv {
namespace {

// The range is tested on the double, because converting a value beyond the float range is
// undefined: 1e39 gives nullopt.
std::optional<float> Einzel(const std::string& text) {
    const auto x = DatenbankZahl(text);
    if (!x || std::fabs(*x) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*x);
}

}  // namespace

// Stops at the first unusable field, so the message names one field even when several are bad. It
// asks Unspeicherbar while LiesKorrelationsPunkte asks Einzel; where the two disagree,
// NeuBerechnen falls back to its general sentence.
std::string KorrelationsPunkteFehler(const EditorTexte& DD) {
    for (int i : {dd::Tkrit, dd::pkrit, dd::Tsiede}) {
        const FeldEintrag& e = FeldKarte()[static_cast<size_t>(i)];
        const std::string& text = DD[static_cast<size_t>(i)];
        if (const std::string grund = Unspeicherbar(e, text); !grund.empty()) return UnspeicherbarText(e, text, grund);
    }
    return {};
}

std::optional<KorrelationsPunkte> LiesKorrelationsPunkte(const EditorTexte& DD) {
    const auto Tc = Einzel(DD[dd::Tkrit]);
    const auto pc = Einzel(DD[dd::pkrit]);
    const auto Tb = Einzel(DD[dd::Tsiede]);
    if (!Tc || !pc || !Tb) return std::nullopt;
    return KorrelationsPunkte{*Tc, *pc, *Tb};
}

std::string KeineKorrelationGrund(const KorrelationsPunkte& p) {
    std::string grund;
    // Equal temperatures make the divisor Tb - Tc of the August slope zero. The negated comparison
    // in the next test also turns away a NaN pressure.
    if (p.Tb == p.Tc) grund = "Normal-Siede-T und T(cr) sind gleich.";
    else if (!(p.pc > 0)) grund = "p(cr) ist nicht größer als 0.";
    return grund.empty() ? grund : "Aus diesen Werten ist keine Korrelation möglich:\n" + grund;
}

std::optional<AugustPar> AugustKorrelation(const KorrelationsPunkte& p) {
    // Has to come before the check below: a missing point reads as 0, so the product is 0 and the
    // answer is A = B = 0. With p(cr) = 0 the check would give nullopt instead.
    if (!(p.Tc * p.pc * p.Tb > 1e-6f)) return AugustPar{};
    if (!KeineKorrelationGrund(p).empty()) return std::nullopt;
    try {
        const double Tc = p.Tc, pc = p.pc, Tb = p.Tb;
        // Subtracting the equation at T_b from the one at T(cr) leaves ln(pc / NormDruck) = B (Tb
        // - Tc) / (Tb Tc). With Tc = 400, Tb = 300 and pc = 1013.25, B is 120000 * 2.3026 / -100 =
        // -2763.1 and A is 6.921 + 6.908 = 13.829.
        const double B = chk::div(Tb * Tc * chk::log(pc / NormDruck), Tb - Tc);
        const double A = chk::log(pc) - B / Tc;
        return AugustPar{chk::to_float(A), chk::to_float(B)};
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

// Missing points do not give zero coefficients as in AugustKorrelation: p(cr) = 0 is refused
// before the calculation.
std::optional<KorrBlock<3>> ThompsonKorrelation(const KorrelationsPunkte& p) {
    if (!KeineKorrelationGrund(p).empty()) return std::nullopt;
    try {
        return ThompsonAntoine(p.Tc, p.pc, p.Tb);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

// A refusal leaves Felder empty, since keine runs before anything is added. A code outside 5 to 8
// returns with both members empty.
NeuBerechnung NeuBerechnen(int code, const EditorTexte& DD, const Stoff& s) {
    NeuBerechnung n;
    const auto p = LiesKorrelationsPunkte(DD);
    const std::string grund = p ? KeineKorrelationGrund(*p) : KorrelationsPunkteFehler(DD);
    auto keine = [&] {
        n.Meldung = grund.empty() ? "Aus diesen Werten ist keine Korrelation möglich." : grund;
        return n;
    };
    switch (code) {
        case 5: {
            const auto a = p ? AugustKorrelation(*p) : std::nullopt;
            if (!a) return keine();
            n.Felder = {{dd::AugustA, Str(a->A)}, {dd::AugustB, Str(a->B)}};
            return n;
        }
        case 8: {
            const auto t = p ? ThompsonKorrelation(*p) : std::nullopt;
            if (!t) return keine();
            // K counts from 1: K[1] goes to field ThompsonA, K[3] to ThompsonA + 2.
            for (int k = 1; k <= 3; ++k) n.Felder.emplace_back(dd::ThompsonA + k - 1, Str(t->K[static_cast<size_t>(k)]));
            return n;
        }
        case 6:
        case 7: {
            const KorrBlock<9>& eigener = code == 6 ? s.ParKFW : s.ParKFR;
            KorrBlock<9> b = eigener;
            if (!p) return keine();
            // Without T(cr) or T_b the frame shows the substance's coefficients.
            if (p->Tc >= 1e-6f && p->Tb >= 1e-6f) {
                // Asked inside this branch because two missing temperatures are both 0 and so
                // count as equal, yet the frame must then show coefficients, not a refusal.
                if (!grund.empty()) return keine();
                try {
                    b = *KorrelierterFrostKalkwarf(code, p->Tc, p->pc, p->Tb);
                } catch (const CalcFault&) {
                    return keine();
                }
                // The correlation replaced the whole block, so the substance's own lower limit is
                // put back.
                b.Tmin = eigener.Tmin;
            }
            const int erstes = code == 6 ? dd::KFWErstes : dd::KFRErstes;
            for (int k = 1; k <= 9; ++k) n.Felder.emplace_back(erstes + k - 1, Str(b.K[static_cast<size_t>(k)]));
            n.Felder.emplace_back(erstes + 9, Str(static_cast<int>(b.Tmin)));
            // T(Hi): the critical temperature as last taken over, not the field's.
            n.Felder.emplace_back(erstes + 10, Str(s.Tkrit));
            return n;
        }
        default: return n;
    }
}

// The product test here uses doubles against 0, AugustKorrelation floats against 1e-6. A product
// of 5e-7 passes here, but the correlation then gives 0 and 0 and the last line answers false.
bool OKKorreliertErstAugust(const EditorTexte& DD) {
    const auto Tc = DatenbankZahl(DD[dd::Tkrit]), pc = DatenbankZahl(DD[dd::pkrit]), Tb = DatenbankZahl(DD[dd::Tsiede]);
    const auto A = DatenbankZahl(DD[dd::AugustA]), B = DatenbankZahl(DD[dd::AugustB]);
    if (!Tc || !pc || !Tb || !A || !B) return false;
    if (!(*Tc * *pc * *Tb > 0) || (*A != 0 && *B != 0)) return false;
    // Points without a correlation would leave A and B at 0 for ever: take over.
    const auto p = LiesKorrelationsPunkte(DD);
    if (!p) return false;
    const auto a = AugustKorrelation(*p);
    return a && (a->A != 0 || a->B != 0);
}

namespace {

// A pressure other than the record's is a write into it.
void SetzeTripeldruck(float p) {
    Stoff s = AktStoff;
    s.ptripel = p;
    SchreibeStoffsatz(s);
}

}  // namespace

std::optional<float> TripelDruck(int Index, bool warnen) {
    const Stoff& s = AktStoff;
    if (Index == 1) {
        int Fehler = 0;
        try {
            const double p = pLV_Gleichung(static_cast<double>(s.Ttripel), Modell.pLVTyp, warnen, Fehler);
            // A pressure counts when Fehler is still 0; otherwise the result is nullopt, with no
            // fallback to the database record.
            if (Fehler == 0) return chk::to_float(p);
        } catch (const CalcFault&) {
            // no pressure from the equation
        }
        return std::nullopt;
    }
    if (Bank.DatenbankTyp == 6) return static_cast<float>(Bank.RecQ06.Werte[93]);
    if (Bank.DatenbankTyp == 7) return static_cast<float>(Bank.RecQ07.Werte[93]);
    return std::nullopt;
}

std::optional<std::string> TripelDruckAus(int Index) {
    const std::optional<float> p = TripelDruck(Index, true);
    if (Index == 1) {
        if (!p) {
            platform::MsgBox("Fehler beim Berechnen des Dampfdrucks", platform::vbCritical, AusfuehrungNichtMoeglich);
            return std::nullopt;
        }
        // Reached with a pressure in hand, so a failed calculation leaves both the option and
        // ptripel untouched.
        Option.pSLAusDatenbank = false;
    } else {
        Option.pSLAusDatenbank = true;
        if (!p) return std::nullopt;
    }
    SetzeTripeldruck(*p);
    return Str(*p);
}

}  // namespace qirv
