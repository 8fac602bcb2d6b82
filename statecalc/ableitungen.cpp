// The derivative table of the extended output and the inflection points of the
// p-v isotherm through the state.
#include <array>

#include "core/calcfault.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/wendepunkte.h"
#include "session/programm.h"
#include "statecalc/erweiterung.h"

namespace qirv {
namespace {

// How a derivative by or of the molar volume becomes one of the specific volume v/M.
enum class Faktor { Eins, MalM, DurchM, MalM2 };

struct AbleitungsZeile {
    int Label;  // index into FunktionsNamen
    bool Zweite;  // from Abl2, else from Abl
    size_t Eintrag;
    Faktor Spezifisch;
};

const std::array<AbleitungsZeile, 9> Zeilen = {{
    {0, false, 1, Faktor::MalM},     // (dp/dv) at T
    {1, false, 2, Faktor::Eins},     // (dp/dT) at v
    {2, false, 3, Faktor::DurchM},   // (dv/dp) at T
    {3, false, 4, Faktor::DurchM},   // (dv/dT) at p
    {4, false, 5, Faktor::MalM},     // (dT/dv) at p
    {5, false, 6, Faktor::Eins},     // (dT/dp) at v
    {9, true, 1, Faktor::MalM2},     // d2p/dv2 at T
    {12, true, 4, Faktor::DurchM},   // d2v/dT2 at p
    {13, true, 5, Faktor::MalM2},    // d2T/dv2 at p
}};

double Skaliert(double x, Faktor f, double M) {
    switch (f) {
        case Faktor::MalM:
            return chk::fin(x * M);
        case Faktor::DurchM:
            return chk::div(x, M);
        case Faktor::MalM2:
            return chk::fin(x * M * M);
        case Faktor::Eins:
            break;
    }
    return x;
}

constexpr int Spezifisch = 1;

}  // namespace

std::string AbleitungsAbschnitt(const AblTabelle& Abl, const Abl2Tabelle& Abl2, bool L, bool V, int EinheitenModus,
                                float M) {
    const std::string sterne(68, '*');
    const char* art = EinheitenModus == 0 || EinheitenModus == 2 ? "(molar)"
                      : EinheitenModus == Spezifisch            ? "(spezif.)"
                                                                : "";
    std::string t = " \r\n" + sterne + "\r\n" + std::string(20, ' ') + "Ableitungen nach T, p, V" + art + "\r\n" +
                    sterne + "\r\n";
    for (const AbleitungsZeile& z : Zeilen) {
        auto wert = [&](size_t r) {
            const double x = z.Zweite ? Abl2[r][z.Eintrag] : Abl[r][z.Eintrag];
            return EinheitenModus == Spezifisch ? Skaliert(x, z.Spezifisch, M) : x;
        };
        // Only the rows that exist are read: a missing row may hold anything.
        t += ErweiterteZeile(FunktionsNamen[static_cast<size_t>(z.Label)] + " : ", L, L ? wert(0) : 0, V,
                             V ? wert(1) : 0);
    }
    return t;
}

std::string WendepunktZeilen(double T, int Zeile, int EinheitenModus, float M, bool& Fehler) {
    std::array<double, 3> v{}, p{}, d{};
    int f = 0;
    SucheWendepunkte(T, Zeile, v, p, d, f);
    Fehler = f != 0;
    if (Fehler) return "Wendepunkt p-v-Isoth.: keine Lösung gefunden\r\n";

    const char dezimal = Prog.Dezimaltrennzeichen;
    auto zeile = [&](size_t k) {
        const std::string volumen = EinheitenModus == Spezifisch ? Format(chk::div(v[k], M), "#0.0000# m^3/kg", dezimal)
                                                                 : Format(v[k], "#0.0000# m^3/kmol", dezimal);
        return std::to_string(k) + ".Wendepunkt p-v-Isoth.: v = " + volumen + ", p = " +
               Format(p[k], "#####0 kPa", dezimal) + " (vgl. 2.Abl.= " + Format(d[k], "0.0E+00", dezimal) + ")\r\n";
    };
    std::string t = zeile(1);
    if (v[2] > 0) t += zeile(2);
    return t;
}

}  // namespace qirv
