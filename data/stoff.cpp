// Making a substance of the open database current.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/calcfault.h"
#include "core/kritdaten.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "data/datenbank.h"
#include "data/textwerkzeug.h"
#include "platform/mainwindow.h"
#include "session/fensterdienste.h"

namespace qirv {
namespace {

constexpr double Fehlt = 1e-6;  // a stored value below this is missing

// Each step that fails (a logarithm of a non-positive number, a division by
// zero, a limit too large for a 16-bit integer, a value that is no number) is
// skipped; its fields keep their cleared content and loading goes on.
template <class F>
void Schritt(F&& f) {
    try {
        f();
    } catch (const CalcFault&) {
    }
}

// Rounded to four decimals: floor(x * 10000 + 0.5) / 10000.
double Runde4(double x) { return chk::fin(std::floor(chk::fin(x) * 10000.0 + 0.5) / 10000.0); }

template <int N>
KorrBlock<N> Block(const WerteFeld& w, int erster) {
    KorrBlock<N> b;
    for (int k = 1; k <= N; ++k) b.K[k] = static_cast<float>(chk::fin(w[erster + k - 1]));
    b.Tmin = chk::cint(w[erster + N]);
    b.Tmax = chk::cint(w[erster + N + 1]);
    return b;
}

// Coefficients, the critical temperature of the equation, Tmin, Tmax.
template <int N>
KorrBlockTk<N> BlockTk(const WerteFeld& w, int erster, int anzahl, bool mitTkrit) {
    KorrBlockTk<N> b;
    for (int k = 1; k <= anzahl; ++k) b.Par[k] = static_cast<float>(chk::fin(w[erster + k - 1]));
    int i = erster + anzahl;
    if (mitTkrit) b.Tkrit = static_cast<float>(chk::fin(w[i++]));
    b.Tmin = chk::cint(w[i]);
    b.Tmax = chk::cint(w[i + 1]);
    return b;
}

// StoffName: the part of the name field before the first ";", zero bytes as
// blanks, without trailing blanks.
template <size_t N>
std::string StoffNameAus(const TextFeld<N>& name) {
    std::string b(name.b.data(), N);
    b = b.substr(0, b.find(';'));
    std::replace(b.begin(), b.end(), '\0', ' ');
    return RTrim(FeldTextBytes(b));
}

template <class Satz>
void LeseStoff(int i, bool& Fehler, Satz& satz) {
    // Nothing of the previously current substance may survive a failed step,
    // nor the mark of its changed data.
    AktStoff = Stoff{};
    ++Bank.StoffGelesen;
    StoffAenderung = {};
    Modell.pLVCode = "<> ";
    Fehler = false;
    if (i < 1 || i > Bank.AnzahlStoffe || !LeseSatz(static_cast<int64_t>(i) + 1, satz)) {
        Fehler = true;
        return;
    }
    const WerteFeld& w = satz.Werte;
    Stoff& s = AktStoff;

    s.Formel = FeldTextBytes(std::string_view(satz.Formel.b.data(), 12));
    if constexpr (Satz::Typ == 7) s.Struktur = FeldText(satz.Struktur);
    s.StoffName = StoffNameAus(satz.Name);
    s.CASNr = FeldText(satz.CAS);

    Schritt([&] { s.Molmasse = chk::to_float(Runde4(w[1])); });
    Schritt([&] { s.Tsiede = static_cast<float>(chk::fin(w[11])); });
    Schritt([&] { s.StoffWert94 = static_cast<float>(chk::fin(w[94] < Fehlt ? w[92] : w[94])); });
    Schritt([&] { s.Ttripel = static_cast<float>(chk::fin(w[92])); });
    Schritt([&] { s.ptripel = static_cast<float>(chk::fin(w[93])); });

    if (!(w[7] >= Fehlt && w[8] >= Fehlt)) Fehler = true;

    Schritt([&] {
        const double tk = Runde4(w[7]);
        const double pk = Runde4(w[8]);
        s.Tkrit = tk;
        s.pkrit = pk;
    });
    Schritt([&] { s.rhokrit = chk::fin(w[9]); });
    Schritt([&] { s.vkritExp = KritVolumenExp(s); });
    Schritt([&] { s.Omega = chk::fin(w[10]); });

    Schritt([&] { s.ParALP = Block<3>(w, 37); });
    Schritt([&] { s.ParAHP = Block<3>(w, 43); });
    Schritt([&] { s.ParFRO = Block<9>(w, 25); });
    Schritt([&] { s.ParWAG = Block<10>(w, 49); });

    // August line through the normal boiling point and the critical point.
    Schritt([&] {
        const double tb = s.Tsiede;
        const double b = chk::div(tb * s.Tkrit * chk::log(chk::div(s.pkrit, NormDruck)), tb - s.Tkrit);
        const double a = chk::log(s.pkrit) - chk::div(b, s.Tkrit);
        s.ParAUG.B = chk::to_float(b);
        s.ParAUG.A = chk::to_float(a);
    });

    // Default vapour-pressure equation, later tests overriding earlier ones.
    std::string code = "000";
    if (s.ParAUG.A > Fehlt) code = "AUG";
    if (s.ParAHP.Tmin > Fehlt) code = "AHP";
    if (s.ParALP.Tmin > Fehlt) code = "ALP";
    if (s.ParWAG.Tmin > Fehlt) code = "WAG";
    if (std::abs(s.ParFRO.Tmin) > Fehlt) code = "FRO";
    Modell.pLVCode = code == "000" ? "<> " : code;

    Schritt([&] { s.rhoLGl = BlockTk<7>(w, 14, 7, true); });
    Schritt([&] { s.rhoSGl = BlockTk<7>(w, 119, 4, false); });
    Schritt([&] { s.dhLVGl = BlockTk<6>(w, 97, 6, true); });

    Schritt([&] {
        s.cpIdGPoly = Block<5>(w, 62);
        s.cpIdGPolyDa = CpIdGPolyVorhanden(s.cpIdGPoly);
    });
    Schritt([&] {
        KorrBlock<5> b = Block<5>(w, 70);
        b.K[3] = std::abs(b.K[3]);
        if (std::abs(b.K[1]) > Fehlt && b.K[3] < Fehlt) b.K[3] = 0.1f;
        s.cpIdGSinh = b;
        s.cpIdGSinhDa = CpIdGSinhVorhanden(b);
    });
    Schritt([&] {
        s.cpLPoly = Block<5>(w, 78);
        s.cpLDa = CpKondensiertVorhanden(s.cpLPoly);
    });
    Schritt([&] {
        s.cpSPoly = Block<5>(w, 111);
        s.cpSDa = CpKondensiertVorhanden(s.cpSPoly);
    });

    // Watson reference point: the second one when its temperature lies within
    // 2 K of the normal boiling point. An empty second point never replaces the first.
    Schritt([&] {
        float dh = static_cast<float>(chk::fin(w[106]));
        float t = static_cast<float>(chk::fin(w[107]));
        if (ZweiterWatsonPunkt(w)) {
            dh = static_cast<float>(chk::fin(w[108]));
            t = static_cast<float>(chk::fin(w[109]));
        }
        s.WatsonDhLVref = dh;
        s.WatsonTref = t;
    });

    Schritt([&] { s.dHBildung = static_cast<float>(chk::fin(w[86])); });
    Schritt([&] { s.dGBildung = static_cast<float>(chk::fin(w[88])); });
    Schritt([&] { s.S0IdGas = static_cast<float>(chk::fin(w[90])); });
}

}  // namespace

bool ZweiterWatsonPunkt(const WerteFeld& w) {
    return w[109] >= Fehlt && std::abs(static_cast<double>(w[11]) - w[109]) < 2.0;
}

void LeseStoffQ07(int i, bool& Fehler) { LeseStoff(i, Fehler, Bank.RecQ07); }
void LeseStoffQ06(int i, bool& Fehler) { LeseStoff(i, Fehler, Bank.RecQ06); }

std::optional<double> MolmasseVon(int i) {
    const auto aus = [i](auto satz) -> std::optional<double> {
        if (!LeseSatz(static_cast<int64_t>(i) + 1, satz)) return std::nullopt;
        try {
            return chk::to_float(Runde4(satz.Werte[1]));
        } catch (const CalcFault&) {
            return std::nullopt;
        }
    };
    if (Bank.DatenbankTyp == 7) return aus(StoffSatzQ07{});
    if (Bank.DatenbankTyp == 6) return aus(StoffSatzQ06{});
    return std::nullopt;
}

void LadeStoff(int i, bool& Fehler) {
    if (i == 0) return;
    Fehler = false;
    if (Bank.DatenbankTyp == 6) {
        LeseStoffQ06(i, Fehler);
    } else if (Bank.DatenbankTyp == 7) {
        LeseStoffQ07(i, Fehler);
    } else {
        Fehler = true;  // no database open: nothing can be made current
    }
    platform::MainWindow().SetPanelText(2, AktStoff.StoffName);
    HauptfensterDienst().DatenAmpel();
    // The choice window, hidden after OK, comes back showing this substance,
    // whatever the highlight stood on before.
    if (auto* fenster = StoffWahlFenster()) fenster->ZeigeAktuellenStoff(i);
}

}  // namespace qirv
