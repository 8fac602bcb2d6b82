#pragma once
// A stand-in for what the data editors learn of the fitting window. While one
// lives it is installed (over the program's own); its destructor takes it away.
#include "editors/fitdienste.h"

namespace qirv::test {

class FitDiensteAttrappe : public FitDienste {
public:
    FitDiensteAttrappe() { InstalliereFitDienste(this); }
    ~FitDiensteAttrappe() override { InstalliereFitDienste(nullptr); }
    FitDiensteAttrappe(const FitDiensteAttrappe&) = delete;
    FitDiensteAttrappe& operator=(const FitDiensteAttrappe&) = delete;

    int nFitPunkte = 0;
    int NFitPunkte() const override { return nFitPunkte; }
};

}  // namespace qirv::test
