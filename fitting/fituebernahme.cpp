#include "fitting/fituebernahme.h"

#include <cfloat>
#include <cmath>

#include "platform/services.h"
#include "session/fensterdienste.h"

namespace qirv {
namespace {

constexpr const char* CrLf = "\r\n";

// A value as the block stores it; false when it does not fit 32 bits.
bool Speicherbar(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

}  // namespace

double RundeGerade(double x) { return std::nearbyint(x); }

FitUebernahme BerechneFitUebernahme(int k, const FitZustand& f, int phase, const Stoff& alt) {
    FitUebernahme u;
    u.Neu = alt;
    auto ablehnen = [&](std::string text) {
        u.Abgelehnt = true;
        u.Meldung = std::move(text);
        return u;
    };
    if (k == 3)
        return ablehnen(std::string("AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.") + CrLf +
                        "Wenn Sie AUGUST verwenden wollen, wählen Sie ANTOINE mit C-fixiert = 273.15.");
    const bool mitBlock = (k >= 4 && k <= 11) || (k >= 14 && k <= 18);
    if (!mitBlock) return ablehnen("Für dieses Fitting-Modell gibt es keine Gleichung in den Stoffdaten.");
    if (k == 18 && phase != 0)
        return ablehnen("Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas.");

    // The range of the active points, whatever their order.
    double lo = 0, hi = 0;
    bool erster = true;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(p)) continue;
        if (erster || p.x < lo) lo = p.x;
        if (erster || p.x > hi) hi = p.x;
        erster = false;
    }
    lo = RundeGerade(lo);
    hi = RundeGerade(hi);
    if (lo < -32768 || lo > 32767 || hi < -32768 || hi > 32767)
        return ablehnen("Der Temperaturbereich der Messpunkte lässt sich nicht speichern (-32768 ... 32767 K).");
    u.Tmin = static_cast<int>(lo);
    u.Tmax = static_cast<int>(hi);

    const ParVektor& p = f.FitPar;
    const double fk = LgFaktor(f, k) == 1.0 ? Ln10 : 1.0;  // ln form: divide by ln 10
    std::vector<double> werte;
    auto block = [&](auto& b, std::initializer_list<double> v) {
        size_t i = 1;
        for (double x : v) {
            werte.push_back(x);
            b.K[i++] = static_cast<float>(x);
        }
        b.Tmin = static_cast<int16_t>(u.Tmin);
        b.Tmax = static_cast<int16_t>(u.Tmax);
    };
    auto blockTk = [&](auto& b, std::initializer_list<double> v, double Tk) {
        size_t i = 1;
        for (double x : v) {
            werte.push_back(x);
            b.Par[i++] = static_cast<float>(x);
        }
        werte.push_back(Tk);
        b.Tkrit = static_cast<float>(Tk);
        b.Tmin = static_cast<int16_t>(u.Tmin);
        b.Tmax = static_cast<int16_t>(u.Tmax);
    };
    Stoff& s = u.Neu;
    switch (k) {
        case 4: block(s.ParALP, {p[1] / fk, p[2] / fk, p[3]}); break;
        case 5: block(s.ParFRO, {p[1] / fk, p[2] / fk, p[3], p[4], p[5] / fk, 0, 0, 0, 0}); break;
        case 6: {
            const float B = static_cast<float>(p[2] / fk);
            block(s.ParFRO, {p[1] / fk, B, p[3], 1.80 * B / f.Tcr_FRO + 2.67, p[4] / fk, 0, 0, 0, 0});
            break;
        }
        case 7: block(s.ParFRO, {p[1] / fk, p[2] / fk, 273.15, p[3], 0, 0, 0, p[4] / fk, p[5]}); break;
        case 8: block(s.ParWAG, {p[1], p[2], p[3], 3, p[4], 6, 0, 0, f.Tcr_WAG, f.pcr_WAG}); break;
        case 9: blockTk(s.rhoLGl, {0, p[1], p[2], p[3], 0, 0, 0}, f.Tcr_RHO); break;
        case 10: blockTk(s.rhoLGl, {p[1], p[2], p[3], p[4], 0, 0, p[5]}, f.Tcr_RHO); break;
        case 11: blockTk(s.rhoLGl, {p[1], p[2], p[3], p[4], 0, 0, 0}, 0); break;
        case 14: blockTk(s.dhLVGl, {p[1], p[2], p[3], 0, 0, 0}, f.Tcr_HLV); break;
        case 15: blockTk(s.dhLVGl, {p[1], 0, p[2], p[3], p[4], p[5]}, f.Tcr_HLV); break;
        case 16:
        case 17: block(phase == 0 ? s.cpIdGPoly : phase == 1 ? s.cpLPoly : s.cpSPoly, {p[1], p[2], p[3], p[4], p[5]}); break;
        case 18: block(s.cpIdGSinh, {p[1], p[2], p[3], p[4], p[5]}); break;
        default: break;
    }
    for (double w : werte)
        if (!Speicherbar(w)) {
            Stoff alt2 = alt;
            u.Neu = alt2;
            return ablehnen("Ein Parameter liegt außerhalb des speicherbaren Zahlenbereichs.");
        }
    if (k >= 4 && k <= 7)
        u.Hinweis = std::string("Diese Parameter werden") + (fk == 1.0 ? " " : " (nach Umrechnung auf lg) ") + "in die" +
                    CrLf +
                    (k == 4 ? "ANTOINE (Lo-p)-Gleichung von QIRV eingefügt."
                            : "FROST-KALKWARF-MILLER-Gleichung von QIRV eingefügt.");
    return u;
}

void cmdApply_Click(int k, int phase) {
    if (StoffEditor().Geladen()) StoffEditor().SchliesseOhneFrage();
    const FitUebernahme u = BerechneFitUebernahme(k, Fit, phase, AktStoff);
    if (u.Abgelehnt) {
        platform::MsgBox(u.Meldung, platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    if (!u.Hinweis.empty()) platform::MsgBox(u.Hinweis, platform::vbOKOnly, "");
    AktStoff = u.Neu;
    platform::MsgBox(std::string("Diese Parameter sind nun in der jeweiligen Datenbankfunktion von QIRV aktiv") + CrLf +
                         "und können unter \"Daten/Stoffdaten-Editor\" eingesehen werden." + CrLf + CrLf +
                         "Einzelwertberechnungen y = f(T) können unter" + CrLf +
                         "Berechnung/Datenbankfunktionen durchgeführt werden.",
                     platform::vbInformation, "Parameterübernahme OK");
}

}  // namespace qirv
