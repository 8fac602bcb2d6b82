/*
 * Computes the height grid of a surface by evaluating the substance's state at each node.
 * CalcCurve3D refreshes the display factors, then hands Fuelle two functions per type: one turns
 * the node's coordinates into core units and solves for a value, the other scales that value back
 * to display units and limits it. A node without a value or with a CalcFault stays a hole. The
 * results depend on the global substance, model, equation and unit settings, which must be set
 * beforehand.
 */
#include "diagram3d/flaeche3d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/zustandsfunktionen.h"

namespace qirv {
namespace {

using chart3d::Hoehengitter;

// A node's value: nullopt is a hole.
using Knoten = std::optional<double>;

// Types 1 to 3: held to zmin..zmax, compared and stored as 32-bit floats.
std::optional<float> Begrenzt(double z, float zmin, float zmax) {
    // Narrowed before the comparison, so value and limits are compared at the same precision. With
    // zmax 100 a value of 100.3 is stored as 100.
    float f = chk::to_float(z);
    if (f > zmax)
        f = zmax;
    else if (f < zmin)
        f = zmin;
    return f;
}

// Types 4 to 10: a bound that is its marker limits nothing.
float BegrenztKalorisch(float z, float zmin, float zmax) {
    if (zmax != KeinZSchnittMax && z > zmax) z = zmax;
    if (zmin != KeinZSchnittMin && z < zmin) z = zmin;
    return z;
}

Knoten DruckMitSchleifen(double T, double v) {
    int fehler = 0;
    const double p = p_EOS(T, v, fehler);
    if (fehler) return std::nullopt;
    return p;
}

Knoten Volumen(double T, double p) {
    Phasenzustand z;
    if (!PhasenBei(T, p, z)) return std::nullopt;
    // z.L selects the liquid volume; otherwise the vapour volume is taken.
    return z.L ? z.vL : z.vV;
}

Knoten Temperatur(double p, double rho, bool ohnePhasenTest) {
    const double T = T_aus_pv(p, rho, ohnePhasenTest);
    // A temperature of exactly 0 is taken as no result and becomes a hole.
    if (T == 0) return std::nullopt;
    return T;
}

Knoten Kalorisch(int typ, double T, double p) {
    Phasenzustand z;
    if (!PhasenBei(T, p, z)) return std::nullopt;
    Zustandsfunktionen f;
    // Volume and phase number both follow z.L: vL goes with 0, vV with 1. Changing one without the
    // other would evaluate the functions for the wrong phase.
    if (!ThermoFunktionen(T, p, z.L ? z.vL : z.vV, z.L ? 0 : 1, f)) return std::nullopt;
    return Flaechenfunktion(typ, f);
}

// Runs `knoten` for every node (x, y in core units) and stores what `speichern`
// makes of its value; a fault or no value leaves the hole.
template <class Rechne, class Speichere>
void Fuelle(Hoehengitter& g, Rechne knoten, Speichere speichern) {
    for (int i = 0; i < g.Zeilen; ++i)
        for (int j = 0; j < g.Spalten; ++j) {
            float& z = g.Wert(i, j);
            // The hole is written first, so whatever ends the calculation early leaves it
            // standing. The try sits inside the loops so that one faulty node does not end the
            // surface; exceptions other than CalcFault still leave the function.
            z = static_cast<float>(g.Lochwert);
            try {
                if (const Knoten w = knoten(i, j))
                    if (const std::optional<float> f = speichern(*w)) z = *f;
            } catch (const CalcFault&) {
            }
        }
}

}  // namespace

Hoehengitter LeeresGitter3D(int nx, int ny, const Bereich3DDaten& b) {
    if (nx < 1 || ny < 1)
        throw std::invalid_argument("Gitter mit " + std::to_string(nx) + " x " + std::to_string(ny) + " Intervallen");
    // The difference is formed in double and only the step is narrowed, so the subtraction loses
    // nothing to float rounding. A range of 0 to 130 with 65 intervals gives a step of 2 and 66
    // nodes.
    const float dx = static_cast<float>((static_cast<double>(b.xmax) - b.xmin) / nx);
    const float dy = static_cast<float>((static_cast<double>(b.ymax) - b.ymin) / ny);
    Hoehengitter g(nx + 1, ny + 1, b.xmin, b.ymin, dx, dy);
    g.Lochwert = chart3d::kLochwert;
    return g;
}

double Flaechenfunktion(int typ, const Zustandsfunktionen& f) {
    switch (typ) {
        case 4: return f.cp;
        case 5: return f.u;
        case 6: return f.h;
        case 7: return f.s;
        case 8: return f.g;
        case 9: return f.eU;
        default: return f.eH;
    }
}

bool BrauchtSaettigung3D(double T) { return !Modell.NurVPhase && T < AktStoff.Tkrit; }

Saettigung3D Saettigung3DBei(double T) {
    Saettigung3D s;
    double Q = 0, Ao = 0, Au = 0;
    int fehler = 0;
    try {
        s.p = pLV_CEOS(T, Q, Ao, Au, fehler);
        // The volumes come from the global Eos, where the solver leaves them, so they must be
        // copied before another calculation uses it. If the solver throws, Fehler is true and the
        // volumes stay 0.
        s.vL = Eos.vLoesung[0];
        s.vV = Eos.vLoesung[2];
        s.Fehler = fehler != 0;
    } catch (const CalcFault&) {
        s.Fehler = true;
    }
    return s;
}

Knoten DruckReal3D(double T, double v, const Saettigung3D& s) {
    // This test must come before the one on s.Fehler: where no saturation is needed, the caller
    // passes a default entry, whose Fehler is true, and the node would become a hole.
    if (!BrauchtSaettigung3D(T)) return DruckMitSchleifen(T, v);
    if (s.Fehler) return std::nullopt;
    // Inside the dome the tie line at the vapour pressure.
    if (v > s.vL && v < s.vV) return s.p;
    return DruckMitSchleifen(T, v);
}

std::optional<float> KalorischerKnoten(int typ, double wert, double EnergieFaktor) {
    try {
        float w = chk::to_float(wert);
        // The cap is applied in core units before scaling. With a factor of 2, a value of 300000
        // would show as 600000, so it becomes 250000 and is stored as 500000. Only the upper side
        // is capped.
        if (typ == 9 && w * EnergieFaktor > ExergieDeckel) w = chk::to_float(ExergieDeckel / EnergieFaktor);
        return chk::to_float(w * EnergieFaktor);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

Hoehengitter CalcCurve3D(int typ, int nx, int ny, const Bereich3DDaten& b, bool SKurvenZeichnen) {
    Hoehengitter g = LeeresGitter3D(nx, ny, b);
    if (typ < 1 || typ > 10) return g;
    Einheiten& e = Einheit;
    try {
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    } catch (const CalcFault&) {
        // Without display factors no node has a state.
        std::fill(g.Z.begin(), g.Z.end(), static_cast<float>(g.Lochwert));
        return g;
    }
    // Read only after the refresh above, otherwise the factors of an earlier unit choice could be
    // used. Coordinates are divided by them and results multiplied: with a pressure factor of 0.01
    // a node at 5 means 500 kPa.
    const double TF = e.TFaktor, pF = e.pFaktor, VF = e.VolFaktor, EF = e.EnergieFaktor;
    const auto x = [&g](int i) { return g.X(i); };
    const auto y = [&g](int j) { return g.Y(j); };
    const auto begrenzt = [&b](double z) { return Begrenzt(z, b.zmin, b.zmax); };

    switch (typ) {
        case 1:
            if (SKurvenZeichnen) {
                Fuelle(
                    g, [&](int i, int j) { return DruckMitSchleifen(y(j) / TF, x(i) / VF); },
                    [&](double p) { return begrenzt(p * pF); });
            } else {
                // One entry per y node, as saturation depends on T alone: a grid of 65 by 50
                // intervals needs at most 51 solutions instead of 3366. Entries without need of
                // one keep their defaults, which DruckReal3D does not read.
                std::vector<Saettigung3D> saettigung(static_cast<size_t>(g.Spalten));
                for (int j = 0; j < g.Spalten; ++j)
                    if (BrauchtSaettigung3D(y(j) / TF)) saettigung[j] = Saettigung3DBei(y(j) / TF);
                Fuelle(
                    g,
                    [&](int i, int j) {
                        double v = x(i) / VF;
                        if (v == 0) v = Ersatzvolumen;
                        return DruckReal3D(y(j) / TF, v, saettigung[j]);
                    },
                    [&](double p) { return begrenzt(p * pF); });
            }
            break;
        case 2:
            Fuelle(
                g,
                [&](int i, int j) {
                    double p = x(i) / pF;
                    if (p == 0) p = Ersatzdruck;
                    return Volumen(y(j) / TF, p);
                },
                [&](double v) { return begrenzt(VF * v); });
            break;
        case 3: {
            const double M = AktStoff.Molmasse;
            Fuelle(
                g,
                [&](int i, int j) {
                    // The density is M / (x / VF), written as M * VF / x: molar mass 44, factor 1
                    // and volume 0.5 give 88. A volume of zero or less has no usable density and
                    // is a hole.
                    if (x(i) <= 0) return Knoten();
                    return Temperatur(y(j) / pF, M * VF / x(i), SKurvenZeichnen);
                },
                [&](double T) { return begrenzt(T * TF); });
            break;
        }
        default:
            Fuelle(
                g,
                [&](int i, int j) {
                    double p = x(i) / pF;
                    if (p <= 0) p = Ersatzdruck;
                    return Kalorisch(typ, y(j) / TF, p);
                },
                [&](double w) -> std::optional<float> {
                    // Scaling comes before limiting because the z bounds are in display units. A
                    // value that cannot be stored as a float is passed on as nullopt and leaves
                    // the hole.
                    const auto z = KalorischerKnoten(typ, w, EF);
                    if (!z) return std::nullopt;
                    return BegrenztKalorisch(*z, b.zmin, b.zmax);
                });
            break;
    }
    return g;
}

}  // namespace qirv
