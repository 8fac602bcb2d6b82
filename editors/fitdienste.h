#pragma once
// What the data editors need of the fitting window, which lies above them:
// the number of points it counted inactive when it last took fit points over,
// and word that the X-Y editor dropped points the user did not keep.
// A service slot (session/dienststelle.h): the main window's load sets the
// program's own (fitting/editordienste.h); without it none are counted.
namespace qirv {

class FitDienste {
public:
    virtual ~FitDienste() = default;
    virtual int NFitPunkte() const = 0;
    // The X-Y editor dropped unsaved points the user chose not to save (it
    // closed, or a file replaced them): points it sent leave the fit.
    virtual void XYPunkteVerworfen() = 0;
};

FitDienste& FitFenster();
void InstalliereFitDienste(FitDienste* dienste);
void SetzeProgrammFitDienste(FitDienste* dienste);

}  // namespace qirv
