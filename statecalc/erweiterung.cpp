// The extended output of the common tail: the state is solved again, and for
// each root its derivatives, fugacity, residual functions, Joule-Thomson and
// mechanical coefficients go into the result vector and the point's record;
// then the sections the result window asked for.
#include "statecalc/erweiterung.h"

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

// Every number of the extended lines passes through here, so they all take the program's decimal
// separator.
std::string Wert(double x, std::string_view maske) { return Format(x, maske, Prog.Dezimaltrennzeichen); }

// The name has to be 14 characters wide: with " : " it fills the 17 of the label field, and
// ErweiterteZeile pads nothing.
std::string Labelfeld(int i) { return FunktionsNamen[static_cast<size_t>(i)] + " : "; }

// Row r of the core's tables into the same row of the record's.
template <size_t N>
void Kopiere(const std::array<std::array<double, N>, 2>& von, std::array<std::array<float, N>, 2>& nach, int r,
             size_t erste, size_t letzte) {
    const auto z = static_cast<size_t>(r);
    // Both bounds are included, so `letzte` must stay below N. Columns outside them, and the other
    // phase's row, keep what the record held.
    for (size_t i = erste; i <= letzte; ++i) nach[z][i] = chk::to_float(von[z][i]);
}

}  // namespace

std::string ErweiterteZeile(const std::string& labelfeld, bool L, double wL, bool V, double wV,
                            std::string_view maske) {
    // The 13 blanks are the 2 before a liquid value plus the 11 characters of MaskeErweitert, so a
    // vapour value keeps its place when there is no liquid.
    std::string zeile = labelfeld + (L ? "  " + Wert(wL, maske) : std::string(13, ' '));
    if (V) zeile += std::string(18, ' ') + Wert(wV, maske);
    return zeile + "\r\n";
}

std::string ErweiterterAbschnitt(const ResTabelle& Res, const KoeffTabelle& Koeff, bool L, bool V) {
    const std::string sterne74(74, '*'), sterne68(68, '*');
    std::string t = " \r\n" + sterne74 + "\r\n" +
                    "diff. Joule-Thomson-Koeffizient; Fugazitätskoeffizient; Residualfunkt.\r\n" + sterne74 + "\r\n";
    // Column 7 of Res is printed ahead of columns 0 to 6 and has its name on a line of its own, so
    // its value row gets a blank label field.
    t += FunktionsNamen[21] + " (Joule-Thomson-Koeff. [K/kPa]):\r\n";
    t += ErweiterteZeile(std::string(17, ' '), L, Res[0][7], V, Res[1][7]);
    for (size_t i = 0; i <= 6; ++i) {
        if (i == 3) t += "Residualfunktionen:\r\n";
        // Column i goes with name 14 + i, so columns 0 to 6 take names 14 to 20; the subheading
        // comes before column 3, name 17.
        t += ErweiterteZeile(Labelfeld(14 + static_cast<int>(i)), L, Res[0][i], V, Res[1][i]);
    }
    t += " \r\n" + sterne68 + "\r\n" + std::string(21, ' ') + "mechanische Koeffizienten\r\n" + sterne68 + "\r\n";
    // Columns 1 to 3 take names 6 to 8, the same columns that ErweiterteAusgabe copies into the
    // record.
    for (size_t i = 1; i <= 3; ++i)
        t += ErweiterteZeile(Labelfeld(5 + static_cast<int>(i)), L, Koeff[0][i], V, Koeff[1][i], MaskeKoeffizient);
    return t;
}

// Solving again sets the phase flags and volumes that decide which roots are worked out. The
// record and the result vector are filled at whatever level this runs; the level only chooses the
// text: 2 the coefficient section, 3 the derivatives, 4 both.
void CalcBatchRechnung::ErweiterteAusgabe() {
    const int stufe = Rechenergebnis.ErweiterungsStufe;
    int gebiet = 0;
    double quotient = 0, AOben = 0, AUnten = 0;
    std::string text;
    CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, AOben, AUnten, text, Fehler);

    // Zeroed because a phase that does not exist never fills its row; the phase flags passed along
    // keep that row out of ErweiterterAbschnitt.
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};
    ResTabelle Res{};
    KoeffTabelle Koeff{};
    // Columns of the Joule-Thomson coefficient and of alpha, chi, beta by row.
    struct Spalten {
        // `koeff` is the first of three neighbouring columns: the liquid uses 38 and 35 to 37, the
        // vapour 34 and 31 to 33.
        size_t jt, koeff;
    };
    auto wurzel = [&](int r, double vr, Spalten sp) {
        const auto z = static_cast<size_t>(r);
        CalcResidualFunktionen(r, T, p, vr, Abl, Abl2, Res);
        Werte[sp.jt] = Res[z][7];
        Kopiere(Abl, ErgebnisLokal.Abl, r, 1, 6);
        Kopiere(Abl2, ErgebnisLokal.Abl2, r, 1, 5);
        Kopiere(Res, ErgebnisLokal.Res, r, 0, 10);
        // Reads the row of Abl that CalcResidualFunktionen fills above, so it has to come after
        // that call.
        CalcMechKoeffizienten(r, p, vr, Abl, Koeff);
        Kopiere(Koeff, ErgebnisLokal.Koeff, r, 1, 3);
        for (size_t i = 1; i <= 3; ++i) Werte[sp.koeff + i - 1] = Koeff[z][i];
    };
    if (LPhase) wurzel(0, vL, {38, 35});
    if (VPhase) wurzel(1, vV, {34, 31});

    if (stufe == 2 || stufe == 4) Bericht += ErweiterterAbschnitt(Res, Koeff, LPhase, VPhase);
    if (stufe == 3 || stufe == 4) {
        const Einheiten& e = Einheit;
        const float M = AktStoff.Molmasse;
        Bericht += AbleitungsAbschnitt(Abl, Abl2, LPhase, VPhase, e.EinheitenModus, M);
        // One phase row serves the search: the vapour's if there is a vapour, otherwise the
        // liquid's.
        if (!Modell.NurVPhase) Bericht += WendepunktZeilen(T, VPhase ? 1 : 0, e.EinheitenModus, M, Fehler);
    }
}

}  // namespace qirv
