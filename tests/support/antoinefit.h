#pragma once
// Window tests of the fit: T-p points of an Antoine curve (lg(p/kPa) =
// 6 - 1200/(T/K - 43.15), 250 to 350 K) written to a data file and loaded
// from it, sent to the fitting window as the T-p-rho editor's button does,
// and ANTOINE fitted. The fitting window must be plugged in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state.h"
#include "data/baq.h"
#include "diagram2d/nachbarn2d.h"
#include "fitting/ui/frmqfitting.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/messpunkte.h"

namespace qirv::test {

inline void AntoineGefittet(const std::string& datei) {
    std::vector<Messpunkt> punkte;
    for (int i = 0; i <= 10; ++i) {
        const double T = 250 + 10 * i;
        punkte.push_back(Punkt(T, std::pow(10.0, 6 - 1200 / (T - 43.15))));
    }
    SetzePunkte(punkte);
    SchreibeBAQDatei(datei);
    SetzePunkte({});
    bool ok = false;
    LadeBatchFile(datei, ok, false);
    ASSERT_TRUE(ok);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 11);
    Option.FitYSpalte = 1;
    Diagramm2D.DatenQuelle = 2;
    Anpassung2D().UebergabeTpRho(1);
    frmQFitting& f = frmQFitting::Instance();
    ui::Select(f.optFit[4]);
    ui::Press(f.cmdStart);
}

}  // namespace qirv::test
