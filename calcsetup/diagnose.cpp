/*
 * Sorts a diagnosed state into one principal situation and delivers what the window needs to show
 * it. One chain of tests over temperature, number of roots and the two phase flags picks the
 * picture, the stability texts and the marks together, so they cannot contradict each other.
 * Nothing is kept between calls.
 */
#include "calcsetup/diagnose.h"

#include <cmath>
#include <limits>

#include "calcsetup/eingabe.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {
constexpr uint32_t Gelb = platform::RGB(255, 255, 64);
constexpr uint32_t Blau = platform::RGB(128, 155, 255);
constexpr uint32_t Cyan = platform::RGB(128, 255, 255);
}  // namespace

DiagnoseErgebnis Diagnose(const CEOSDiagnoseSatz& d, double Tkrit) {
    DiagnoseErgebnis e;
    const bool drei = d.AnzahlLoesungen == 3;
    const bool eine = d.AnzahlLoesungen == 1;
    if (drei) e.stabilitaet[2] = "(instabil)";
    auto marke = [&](int wurzel, bool gefuellt, uint32_t farbe) {
        // The root number, 1 to 3, indexes MarkeY directly. An open circle gets colour 0 whatever
        // is passed.
        e.marken.push_back({MarkeY[wurzel], gefuellt, gefuellt ? farbe : 0});
    };
    // A critical temperature that is NaN or beyond the 32-bit range becomes 0, so a state with T
    // of 0 or more then counts as supercritical.
    const float tc = std::fabs(Tkrit) <= std::numeric_limits<float>::max() ? static_cast<float>(Tkrit) : 0;
    if (d.T >= tc) {
        e.bild = BildUeberkritisch;
        marke(1, true, Gelb);
    } else if (eine && d.LPhase) {
        e.bild = BildFluessig;
        marke(1, true, Blau);
    } else if (drei && d.LPhase && !d.VPhase) {
        e.bild = BildLStabilVMetastabil;
        e.stabilitaet[1] = "(stabil, L-Phase)";
        e.fett[1] = true;
        e.stabilitaet[3] = "(metastabil)";
        marke(1, true, Cyan);
        marke(2, false, 0);
        marke(3, false, 0);
    } else if (drei && d.LPhase && d.VPhase) {
        e.bild = BildGleichgewicht;
        e.stabilitaet[1] = "(stabil, L-Phase)";
        e.fett[1] = true;
        e.stabilitaet[3] = "(stabil, V-Phase)";
        e.fett[3] = true;
        marke(1, true, Cyan);
        marke(2, false, 0);
        marke(3, true, Gelb);
    } else if (drei && d.VPhase && !d.LPhase) {
        e.bild = BildVStabilLMetastabil;
        e.stabilitaet[1] = "(metastabil)";
        e.stabilitaet[3] = "(stabil, V-Phase)";
        e.fett[3] = true;
        marke(1, false, 0);
        marke(2, false, 0);
        marke(3, true, Gelb);
    } else if (eine && d.VPhase) {
        e.bild = BildDampf;
        marke(1, true, Gelb);
    }
    // Three roots with neither phase flag match no branch: the picture stays BildKeins and there
    // are no marks, though root 2 still reads "(instabil)".
    return e;
}

std::string DiagnoseZahl(double x) { return FeldText(x); }

}  // namespace qirv
