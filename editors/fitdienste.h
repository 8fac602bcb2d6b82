#pragma once
// What the data editors need of the fitting window, which lies above them:
// the number of points it counted inactive when it last took fit points over.
// The program's own implementation is set by the main window's load; before
// that, and in tests, none are counted. An implementation installed on top (a
// test's fake) wins over it.
namespace qirv {

class FitDienste {
public:
    virtual ~FitDienste() = default;
    virtual int NFitPunkte() const = 0;
};

FitDienste& FitFenster();
void InstalliereFitDienste(FitDienste* dienste);
void SetzeProgrammFitDienste(FitDienste* dienste);

}  // namespace qirv
