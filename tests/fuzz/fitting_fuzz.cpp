// The fitting window's Start on random points, slots, measures, start values,
// fixings and critical data, as a user types them. Whatever the input, a fit
// offered for take-over was told as no failure, and no number the window shows
// of a fit without a warning reads "Inf" or "NaN" in a box it shows.
// QIRV_FUZZ_ZEIGE=1 prints the case.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fitting/fitfenster.h"
#include "fitting/fitslots.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

constexpr int kSlots[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18};

// A number as a user might type it: ordinary sizes mostly, now and then one
// near the ends of the double range.
double Zahl(Eingabe& e) {
    const double betrag = std::pow(10.0, e.Byte() % 8 == 0 ? e.Zwischen(-320, 308) : e.Zwischen(-6, 7));
    return e.Byte() % 3 == 0 ? -betrag : betrag;
}

std::string Text(double x) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.9g", x);
    return puffer;
}

bool Unzahl(const std::string& t) {
    return t.find("Inf") != std::string::npos || t.find("inf") != std::string::npos ||
           t.find("NaN") != std::string::npos || t.find("nan") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    NeuerZustand();
    platform::ScriptedServices svc;
    const bool zeige = std::getenv("QIRV_FUZZ_ZEIGE") != nullptr;

    const int slot = kSlots[e.Byte() % std::size(kSlots)];
    const int anzahl = e.Ganz(1, 60);
    // x: a base from 1e-10 to 1e4 K, spread over up to twice itself; y from a
    // smooth curve of random size with scatter and a far point.
    const double basis = std::pow(10.0, e.Zwischen(-10, 4));
    const double breite = e.Zwischen(0, 2);
    const double groesse = Zahl(e);
    const double steigung = e.Zwischen(-3, 3);
    const double streuung = e.Byte() % 2 ? e.Zwischen(0, 0.05) : 0;
    const int ausreisser = e.Ganz(-1, anzahl);
    XYPunkte punkte(1);
    for (int i = 0; i < anzahl; ++i) {
        const double x = basis * (1 + breite * i / std::max(anzahl - 1, 1));
        double y = groesse * std::exp(steigung * (x / basis - 1)) * (1 + streuung * (e.Anteil() * 2 - 1));
        if (i == ausreisser) y *= 1000;
        XYPunkt p{static_cast<float>(x), static_cast<float>(y), 0, 0};
        if (e.Byte() % 16 == 0) p.z1 = -1;
        punkte.push_back(p);
    }
    if (zeige) std::fprintf(stderr, "slot %d, %d points, x from %g, y about %g\n", slot, anzahl, basis, groesse);

    FitAnsicht a;
    UebergabeXYVorbereiten(a, punkte);
    Fit.FitModell = slot;
    FitFensterLaden(a);
    optLogFit_Click(a, e.Byte() % 2);
    if (slot >= 3 && slot <= 7) chkLg_Click(a, slot, e.Byte() % 2 == 0);
    for (int z = 0; z < 7; ++z) {
        FitZeile& zeile = a.Zeilen[static_cast<size_t>(z)];
        const uint8_t wahl = e.Byte();
        if (wahl % 4 == 0) chkFix_Click(a, z, !zeile.Fix);
        if (wahl % 3 == 0 && zeile.txtStart.Sichtbar) zeile.txtStart.Text = Text(Zahl(e));
        if (zeige) std::fprintf(stderr, "  row %d: %s%s\n", z, zeile.txtStart.Text.c_str(), zeile.Fix ? " fixed" : "");
    }
    cmdStart_Click(a);

    bool gewarnt = false, abgelehnt = false;
    for (const auto& b : svc.msg.shown) {
        if (zeige) std::fprintf(stderr, "  %s: %s\n", b.title.c_str(), b.text.c_str());
        gewarnt = gewarnt || b.title == "Warnung";
        abgelehnt = abgelehnt || b.title == "Ausführung nicht möglich";
    }
    if (a.cmdApply.Frei) FUZZ_PRUEFE(!gewarnt && !abgelehnt);
    if (!gewarnt && !abgelehnt && a.lblFQS2.Frei) {
        FUZZ_PRUEFE(!Unzahl(a.lblFQS2.Text));
        FUZZ_PRUEFE(!Unzahl(a.lblsr2.Text));
        for (const FitZeile& z : a.Zeilen) {
            if (z.txtPar.Sichtbar) FUZZ_PRUEFE(!Unzahl(z.txtPar.Text));
            if (z.txtStDev.Sichtbar) FUZZ_PRUEFE(!Unzahl(z.txtStDev.Text));
        }
    }
    return 0;
}
