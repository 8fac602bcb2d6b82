#pragma once
// What the items of the calculation and diagram menus do, as data: the
// situation a calculation item starts, the request a 2D item writes, the
// surface a 3D item draws, and which database items the data of the current
// substance enable. Items are named by their menu array and index, as in the
// menu table (app/hauptmenue.h): "mnuCalc" 15 is "mnuCalc(15)".
#include <span>
#include <string>
#include <string_view>

namespace qirv {

std::string MenuName(std::string_view feld, int index);

// ---- calculation menu ---------------------------------------------------------

enum class RechenBegleitung {
    Keine,
    Polytrope,     // ProzLin.Typ 6, PolytropenBerechnung
    GlobalMethode,  // GlobalBerechnung True
    PartialMethode, // GlobalBerechnung False
};

struct RechenEintrag {
    const char* Feld;
    int Index;
    int Situation;  // BerechnungsModus
    RechenBegleitung Begleitung = RechenBegleitung::Keine;
};

std::span<const RechenEintrag> RechenEintraege();
const RechenEintrag* FindeRechenEintrag(std::string_view feld, int index);

// ---- what the current substance's data allow ------------------------------------

enum class Datenlage {
    RhoL,          // first or second coefficient of the liquid-density equation
    RhoS,          // the same of the solid density
    DhLV,          // lower validity temperature of the heat-of-vaporisation equation
    CpIdGBereich,  // lower validity temperature of the ideal-gas cp polynomial or sinh/cosh form
    CpLBereich,    // lower validity temperature of the liquid cp
    CpSBereich,    // lower validity temperature of the solid cp
    CpIdGPolyDa,   // the flags of the database functions
    CpIdGSinhDa,
    CpLDa,
    CpSDa,
    FRO,  // both validity temperatures of a vapour-pressure equation
    WAG,
    ALP,
    AHP,
};
bool DatenDa(Datenlage lage);

// An item enabled exactly when the data are there, whenever its submenu opens.
struct DatenFreigabe {
    const char* Feld;
    int Index;
    Datenlage Bedingung;
};
std::span<const DatenFreigabe> DatenFreigaben();
// Enables or disables every item of the array by the data.
void SetzeDatenFreigaben(std::string_view feld);

// ---- 2D menu ----------------------------------------------------------------------

enum class Pruefung2D {
    Keine,
    CpIdGModell,    // refused without an ideal-gas cp model
    Gleichgewicht,  // refused without a cubic equation of state
    PartialKonzept, // refused under the GLOBAL concept
    Daten,          // refused without the database function (DatenBedingung), before code and type are written
};

struct Diagramm2DEintrag {
    const char* Feld;
    int Index;
    int DiagrammTyp;
    int KurvenArt;  // 0: left as it is
    const char* DiagrammCode;
    Pruefung2D Pruefung = Pruefung2D::Keine;
    Datenlage DatenBedingung = Datenlage::RhoL;  // with Pruefung2D::Daten
    bool Residual = false;
    int ProzLinTyp = -1;     // -1: left as it is
    bool EtaVNull = false;   // a coexistence curve: vapour fraction 0
    bool MenuePunkt = true;  // false: reached only from the database editor
};

std::span<const Diagramm2DEintrag> Diagramm2DEintraege();
const Diagramm2DEintrag* FindeDiagramm2D(std::string_view feld, int index);

// ---- 3D menu ----------------------------------------------------------------------

// The surface type of item mnu3DSub(index); 0 for the separator.
int Diagramm3DTypFuer(int index);

}  // namespace qirv
