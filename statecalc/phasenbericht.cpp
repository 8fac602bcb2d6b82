// The first step of the common tail: the captions of the two value columns and
// where the state lies against the critical point.
#include "core/calcfault.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

inline constexpr const char* KeinZweiPhasen = " kein 2-Phasen-Zustand! ";

struct Klasse {
    int Gebiet;
    const char* Text;
    uint32_t Farbe;
    const char* Gleich;
};

}  // namespace

void CalcBatchRechnung::PhasenBericht() {
    AnsichtPhasenSpalten spalten;
    spalten.VSichtbar = VPhase;
    spalten.LSichtbar = LPhase;
    AnsichtZeile& co1 = Ansicht.co1;
    co1.Tooltip = "";

    if (!Modell.NurVPhase) {
        const double Tc = AktStoff.Tkrit;
        const double pc = AktStoff.pkrit;
        // At and below the critical point only 32-bit precision counts.
        const float T32 = chk::to_float(T), Tc32 = chk::to_float(Tc);
        const float p32 = chk::to_float(p), pc32 = chk::to_float(pc);
        co1.Farbe = FarbeTiefrot;
        co1.Fett = true;
        co1.Groesse = 10;
        auto setze = [&](const Klasse& k, const char* tooltip) {
            Eos.PhasenGebiet = k.Gebiet;
            co1.Text = k.Text;
            co1.Farbe = k.Farbe;
            spalten.Gleich = k.Gleich;
            co1.Tooltip = tooltip;
        };
        if (T32 == Tc32 && p32 == pc32) {
            setze({4, "kritischer Punkt (T = T(cr), p = p(cr))   > > > > > > > > >", FarbeTiefrot, "identisch"}, "");
        } else if (T32 < Tc32 && p32 < pc32) {
            Eos.PhasenGebiet = 0;
            co1.Farbe = FarbeSchwarz;
            co1.Fett = false;
            co1.Groesse = 8;
        } else if (T > Tc && p > pc) {
            setze({2, "überkritische Phase (L) = (V) (T > T(cr), p > p(cr))   > > > > >", FarbeTiefrot, "identisch"},
                  KeinZweiPhasen);
        } else if (p > pc) {
            if (T == 0) {
                setze({1, "überkritische Phase (p > p(cr)), kein VLE   > > > > > > > >", FarbeRot, ""}, "");
            } else {
                // One root, shown in both columns: both are the liquid.
                setze({1, "überkritische L-Phase (T < T(cr), p > p(cr))   > > > > > > >", FarbeTiefrot,
                       "(identisch)"},
                      KeinZweiPhasen);
                spalten.VCaption = "L-Phase";
            }
        } else if (T > Tc) {
            if (p == 0) {
                setze({3, "überkritische Phase (T > T(cr)), kein VLE   > > > > > > > > >", FarbeRot, ""}, "");
            } else {
                setze({3, "überkritische V-Phase (T > T(cr), p < p(cr))   > > > > > > > >", FarbeTiefrot,
                       "(identisch)"},
                      KeinZweiPhasen);
                spalten.LCaption = "V-Phase";
            }
        }
        // Otherwise T or p equals its critical value only in 32 bits: the
        // situation's caption stays, in the look of the critical states.
        spalten.GleichSichtbar = Eos.PhasenGebiet > 0;
    }
    Ansicht.Phasen = spalten;
}

void CalcBatchRechnung::GegebenerZustand() {
    ErgebnisLokal.T = 0;
    ErgebnisLokal.p = 0;
    ErgebnisLokal.v = 0;
    if (Rechenergebnis.ErweiterungsStufe <= 1 || Modus == 6 || Modus == 7) return;
    ErweiterteAusgabe();
    ErgebnisLokal.T = chk::to_float(T);
    ErgebnisLokal.p = chk::to_float(p);
    ErgebnisLokal.v = chk::to_float(v);
}

}  // namespace qirv
