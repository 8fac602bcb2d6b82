/*
 * Maps the database diagram codes to the stored correlations of the current substance. One switch
 * yields the temperature limits of a code, a second one its value, multiplied by the display
 * factor that fits the quantity. Vapour-pressure codes are first translated into an equation
 * number. Both switches read AktStoff, so limits and values belong together only while the
 * substance stays the same.
 */
#include "curves/datenbankfunktionen.h"

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/verdampfung.h"
#include "core/waermekapazitaet.h"

namespace qirv {
namespace {

template <class Block>
TGrenzen Grenzen(const Block& b) {
    return {static_cast<float>(b.Tmin), static_cast<float>(b.Tmax)};
}

// Number of the vapour-pressure equation (pLVTyp) that codes 306 to 315 draw; 0 for the others.
int Dampfdruckgleichung(int code) {
    switch (code) {
        case 306:
            return 3;
        case 307:
            return 4;
        case 308:
            return 1;
        case 309:
            return 2;
        case 312:
            return 5;
        case 313:
            return 6;
        case 314:
            return 7;
        case 315:
            return 8;
        default:
            // 0 doubles as "no vapour-pressure code" in the test in DatenbankWert, so it must not
            // become an equation number.
            return 0;
    }
}

}  // namespace

TGrenzen DichteGrenzen(const KorrBlockTk<7>& g) {
    if (g.Tmin != 0 || g.Par[1] <= 1e-6) return Grenzen(g);
    // A record with Tmin 0, Par[1] 1000 and Par[3] 293 gives 283 to 303.
    return {g.Par[3] - 10.0f, g.Par[3] + 10.0f};
}

TGrenzen DatenbankGrenzen(int code) {
    const Stoff& s = AktStoff;
    switch (code) {
        case 300:
            return DichteGrenzen(s.rhoLGl);
        case 301:
            return Grenzen(s.rhoLGl);
        case 302:
            return Grenzen(s.cpIdGPoly);
        case 303:
            return Grenzen(s.cpLPoly);
        case 304:
            return Grenzen(s.cpSPoly);
        case 305:
            return Grenzen(s.dhLVGl);
        case 306:
        case 313:
        case 314:
            // Three different equations (3, 6 and 7) share the limits of this one record.
            return Grenzen(s.ParFRO);
        case 307:
            return Grenzen(s.ParWAG);
        case 308:
        case 315:
            return Grenzen(s.ParALP);
        case 309:
            return Grenzen(s.ParAHP);
        case 310:
            return DichteGrenzen(s.rhoSGl);
        case 311:
            return Grenzen(s.cpIdGSinh);
        case 312:
            return {s.Tsiede, static_cast<float>(s.Tkrit)};
        default:
            // An unknown code yields the empty range 0 to 0.
            return {};
    }
}

double DatenbankWert(int code, double T, const Anzeigefaktoren& f, int& Fehler) {
    const float TS = static_cast<float>(T);  // the density routines take T as a 32-bit float
    switch (code) {
        case 300:
            return rhoL_Datenbank(TS, false, Fehler);
        case 301: {
            const float rho = rhoL_Datenbank(TS, false, Fehler);
            // Stops before the molar mass would be divided by a density of 0.
            if (rho == 0) return 0;
            return f.VolFaktor * chk::div(AktStoff.Molmasse, rho);
        }
        case 302:
            return f.EnergieFaktor * cpIdealgas(T, 1, Fehler);
        case 303:
            return f.EnergieFaktor * cpFluessigkeit(T);
        case 304:
            return f.EnergieFaktor * cpFeststoff(T);
        case 305:
            return f.EnergieFaktor * CalcDeltaHLVDatenbank(T, Fehler);
        case 310:
            return rhoS_Datenbank(TS, false, Fehler);
        case 311:
            return f.EnergieFaktor * cpIdealgas(T, 2, Fehler);
        default:
            // A code that matches nothing gives 0 and leaves Fehler untouched.
            if (const int gl = Dampfdruckgleichung(code)) return f.pFaktor * pLV_Gleichung(T, gl, false, Fehler);
            return 0;
    }
}

}  // namespace qirv
