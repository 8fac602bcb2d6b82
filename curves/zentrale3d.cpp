/*
 * Turns the requested surface type and the current substance into a ready 3D diagram and opens its
 * window. Graf3D_Zentrale writes the texts into Bereich3D and the default ranges by quantity into
 * Bereich3DVorgabe. Bereich3DAchsen then copies those ranges to x, y and z in the order the
 * surface needs. The ranges are multiples of the critical data, so nothing starts without a
 * critical temperature.
 */
#include "curves/zentrale3d.h"

#include <exception>

#include "core/state.h"
#include "curves/diagrammtitel.h"
#include "curves/kurvenfenster.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

float F(double x) { return static_cast<float>(x); }

// The energy of the z axis of types 4 to 10.
const Energiesatz* EnergieDerFlaeche(int typ) {
    namespace E = Energietitel;
    switch (typ) {
        case 4: return &E::cp;
        case 5: return &E::u;
        case 6: return &E::h;
        case 7: return &E::s;
        case 8: return &E::g;
        case 9: return &E::eU;
        case 10: return &E::eH;
        default: return nullptr;
    }
}

// A null result also tells Graf3D_Zentrale that the type is unknown, so a new surface needs its
// title here to get texts and ranges.
const char* TitelDerFlaeche(int typ) {
    switch (typ) {
        case 1: return "Druck p(v, T)";
        case 2: return "Volumen v(p, T)";
        case 3: return "Temperatur T(v, p)";
        case 4: return "Wärmekapazität cp(p, T)";
        case 5: return "Innere Energie U(p, T)";
        case 6: return "Enthalpie H(p, T)";
        case 7: return "Entropie S(p, T)";
        case 8: return "Freie Enthalpie G(p, T)";
        case 9: return "Exergie eU(p, T) von U ";
        case 10: return "Exergie eH(p, T) von H ";
        default: return nullptr;
    }
}

void SetzeVorgaben(int typ) {
    const Stoff& s = AktStoff;
    const Einheiten& e = Einheit;
    Bereich3DVorgaben& b = Bereich3DVorgabe;
    const double Tc = s.Tkrit, pc = s.pkrit, TF = e.TFaktor, pF = e.pFaktor;
    // Multiples of the critical volume in display units; without a critical
    // density a fixed 3 m^3/kmol.
    const auto vBis = [&](double vielfaches) {
        // With VolFaktor 1, Molmasse 18 and rhokrit 300, a multiple of 7 gives 7 * 18 / 300 =
        // 0.42. The fallback of 3 ignores both the multiple and VolFaktor.
        return s.rhokrit > 0 ? F(vielfaches * e.VolFaktor * s.Molmasse / s.rhokrit) : 3.0f;
    };
    // Three arguments are multiples of the critical values, but pvon is stored as it comes, so
    // callers scale it themselves. With Tkrit 400 and TFaktor 1, 0.75 and 1.3 give 300 to 520.
    const auto setze = [&](double Tvon, double Tbis, double pvon, double pbis) {
        b.TMin = F(Tvon * Tc * TF);
        b.TMax = F(Tbis * Tc * TF);
        b.pMin = F(pvon);
        b.pMax = F(pbis * pc * pF);
    };
    switch (typ) {
        case 1:
            if (Option.SKurvenZeichnen) {
                setze(0.93, 1.3, 0.001, 1.5);
                b.vMax = vBis(7);
            } else {
                setze(0.75, 1.3, 500 * pF, 1.5);
                b.vMax = vBis(11.5);
            }
            b.vMin = 0;
            break;
        case 2:
            setze(0.7, 1.3, 0.05 * pc * pF, 1.6);
            b.vMin = 0;
            b.vMax = vBis(13);
            break;
        case 3:
            setze(0.4, 2.0, 0.05 * pc * pF, 1.6);
            b.vMin = 0;
            b.vMax = vBis(13);
            break;
        // Types 4 to 10 have no volume axis, so vMin and vMax stay as they were.
        default:
            setze(0.75, 1.4, 0, 1.8);
            b.zMin = KeinZSchnittMin;
            b.zMax = KeinZSchnittMax;
            break;
    }
}

// Needs a type from 1 to 10: for another one the title is null and the default branch would
// dereference a null energy.
void SetzeTexte(int typ) {
    const Einheiten& e = Einheit;
    Bereich3DDaten& d = Bereich3D;
    const int modus = e.EinheitenModus;
    const char* v = modus == 0 ? "v / (m^3/kmol)" : modus == 1 ? "v / (m^3/kg)" : "v(red)";
    const char* T = modus == 0 || modus == 1 ? "T / K" : "T(red)";
    const char* p = modus == 0 || modus == 1 ? "p / kPa" : "p(red)";
    d.Titel3D = TitelDerFlaeche(typ);
    switch (typ) {
        case 1:
            d.Titel3DX = v, d.Titel3DY = T, d.Titel3DZ = p;
            break;
        case 2:
            d.Titel3DX = p, d.Titel3DY = T, d.Titel3DZ = v;
            break;
        case 3:
            d.Titel3DX = v, d.Titel3DY = p, d.Titel3DZ = T;
            break;
        default:
            d.Titel3DX = p, d.Titel3DY = T, d.Titel3DZ = EnergieText(*EnergieDerFlaeche(typ), e.EnergieBasis);
            break;
    }
}

}  // namespace

// The axis order must match the captions in SetzeTexte: type 2 puts p on x, T on y and v on z in
// both.
void Bereich3DAchsen() {
    const Bereich3DVorgaben& b = Bereich3DVorgabe;
    const auto achsen = [](float x0, float x1, float y0, float y1, float z0, float z1) {
        Bereich3DDaten& d = Bereich3D;
        d.xmin = x0, d.xmax = x1, d.ymin = y0, d.ymax = y1, d.zmin = z0, d.zmax = z1;
    };
    switch (KurvenAnfrage.Diagramm3DTyp) {
        case 1: achsen(b.vMin, b.vMax, b.TMin, b.TMax, b.pMin, b.pMax); break;
        case 2: achsen(b.pMin, b.pMax, b.TMin, b.TMax, b.vMin, b.vMax); break;
        case 3: achsen(b.vMin, b.vMax, b.pMin, b.pMax, b.TMin, b.TMax); break;
        case 4: case 5: case 6: case 7: case 8: case 9: case 10:
            achsen(b.pMin, b.pMax, b.TMin, b.TMax, b.zMin, b.zMax);
            break;
        default: break;
    }
}

void Graf3D_Zentrale() {
    if (AktStoff.Tkrit < 1e-6) return;
    const int typ = KurvenAnfrage.Diagramm3DTyp;
    if (TitelDerFlaeche(typ)) {
        SetzeTexte(typ);
        SetzeVorgaben(typ);
    }
    // Runs after SetzeVorgaben, whose ranges it copies. An unknown type leaves texts and axes from
    // before, and the window is still shown.
    Bereich3DAchsen();
    try {
        Fenster3D().Zeigen();
    } catch (const std::exception&) {
        platform::MsgBox(Grafik3DFehlerText, platform::vbCritical, "Ausführung nicht möglich");
    }
}

}  // namespace qirv
