/*
 * Holds the fixed tables behind the calculation and 2D diagram menus and answers lookups in them.
 * A menu array's name and an index form the key; handlers look up a row and act on its codes
 * instead of branching per item. DatenDa links the tables to the current substance by testing
 * AktStoff, and SetzeDatenFreigaben applies that test to the items of a submenu. The tables are
 * constant, so the substance and the window's menu state are all that changes between calls.
 */
#include "app/menutabellen.h"

#include <cmath>

#include "core/state.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

using B = RechenBegleitung;

// Columns: array, index, calculation number and, for three rows, an accompanying action; the other
// rows take the type's default. The number does not follow from the index: item 3 carries 13 and
// item 5 carries 4. Indices of mnuCalc without a row, such as 4 or 7, are not found by
// FindeRechenEintrag.
constexpr RechenEintrag kRechnen[] = {
    {"mnuCalc", 0, 1},
    {"mnuCalc", 1, 2},
    {"mnuCalc", 2, 3},
    {"mnuCalc", 3, 13},
    {"mnuCalc", 5, 4},
    {"mnuCalc", 6, 5},
    {"mnuCalc", 8, 6},
    {"mnuCalc", 9, 7},
    {"mnuCalc", 11, 8},
    {"mnuCalc", 13, 12, B::Polytrope},
    {"mnuCalc", 15, 9, B::GlobalMethode},
    {"mnuCalc", 16, 10, B::PartialMethode},
    {"mnuCalc", 18, 11},
    {"mnuCalc_sub_database", 1, 14},
    {"mnuCalc_sub_database", 2, 24},
    {"mnuCalc_sub_database", 3, 15},
    {"mnuCalc_sub_database", 4, 16},
    {"mnuCalc_sub_database", 5, 17},
    {"mnuCalc_sub_database", 6, 18},
    {"mnuCalc_sub_sub_database", 0, 19},
    {"mnuCalc_sub_sub_database", 1, 20},
    {"mnuCalc_sub_sub_database", 2, 21},
    {"mnuCalc_sub_sub_database", 3, 22},
};

using D = Datenlage;

// One row for each item that depends on data, with the condition that enables it. For the
// ideal-gas heat capacity the calculation menu has one item, satisfied by either equation, while
// the diagram menu has one item per equation. Items 7 and 8 of mnuGraf_sub_database are enabled by
// a temperature range, but the diagram request tests the flags CpLDa and CpSDa, so an enabled item
// can still be refused on the click.
constexpr DatenFreigabe kFreigaben[] = {
    {"mnuCalc_sub_database", 1, D::RhoL},
    {"mnuCalc_sub_database", 2, D::RhoS},
    {"mnuCalc_sub_database", 3, D::DhLV},
    {"mnuCalc_sub_database", 4, D::CpIdGBereich},
    {"mnuCalc_sub_database", 5, D::CpLBereich},
    {"mnuCalc_sub_database", 6, D::CpSBereich},
    {"mnuCalc_sub_sub_database", 0, D::FRO},
    {"mnuCalc_sub_sub_database", 1, D::WAG},
    {"mnuCalc_sub_sub_database", 2, D::ALP},
    {"mnuCalc_sub_sub_database", 3, D::AHP},
    {"mnuGraf_sub_database", 1, D::RhoL},
    {"mnuGraf_sub_database", 2, D::RhoL},
    {"mnuGraf_sub_database", 3, D::RhoS},
    {"mnuGraf_sub_database", 4, D::DhLV},
    {"mnuGraf_sub_database", 5, D::CpIdGPolyDa},
    {"mnuGraf_sub_database", 6, D::CpIdGSinhDa},
    {"mnuGraf_sub_database", 7, D::CpLBereich},
    {"mnuGraf_sub_database", 8, D::CpSBereich},
    {"mnuGraf_sub_sub_database", 0, D::FRO},
    {"mnuGraf_sub_sub_database", 1, D::WAG},
    {"mnuGraf_sub_sub_database", 2, D::ALP},
    {"mnuGraf_sub_sub_database", 3, D::AHP},
};

using P = Pruefung2D;

// Columns: array, index, diagram code, curve kind (0 left as it is), two-letter
// code, refusal, its data, residual, process-line type, vapour fraction 0, menu item.
constexpr Diagramm2DEintrag k2D[] = {
    {"mnuGraf_sub_cut", 1, 1, 1, "pv"},
    {"mnuGraf_sub_cut", 2, 26, 1, "rp"},
    {"mnuGraf_sub_cut", 3, 2, 1, "qp"},
    {"mnuGraf_sub_cut", 5, 3, 2, "Tv"},
    {"mnuGraf_sub_cut", 6, 4, 2, "Tr"},
    {"mnuGraf_sub_cut", 8, 5, 3, "pT"},

    {"mnuGraf_sub_FuT", 1, 34, 2, "0T"},
    {"mnuGraf_sub_FuT", 3, 19, 2, "cT", P::CpIdGModell},
    {"mnuGraf_sub_FuT", 4, 14, 2, "hT"},
    {"mnuGraf_sub_FuT", 5, 15, 2, "hT"},
    {"mnuGraf_sub_FuT", 6, 16, 2, "sT"},
    {"mnuGraf_sub_FuT", 7, 17, 2, "hT"},
    {"mnuGraf_sub_FuT", 8, 25, 2, "hT"},
    {"mnuGraf_sub_FuT", 9, 20, 2, "hT"},
    {"mnuGraf_sub_FuT", 10, 18, 2, "hT"},
    {"mnuGraf_sub_FuT", 12, 185, 3, "cT"},
    {"mnuGraf_sub_FuT", 13, 184, 3, "sT"},
    {"mnuGraf_sub_FuT", 14, 183, 3, "hT"},
    {"mnuGraf_sub_FuT", 15, 182, 3, "hT"},
    {"mnuGraf_sub_FuT", 16, 181, 3, "hT"},
    {"mnuGraf_sub_FuT", 17, 180, 3, "hT"},

    {"mnuGraf_sub_Fup", 1, 154, 1, "cp"},
    {"mnuGraf_sub_Fup", 2, 149, 1, "hp"},
    {"mnuGraf_sub_Fup", 3, 150, 1, "hp"},
    {"mnuGraf_sub_Fup", 4, 151, 1, "sp"},
    {"mnuGraf_sub_Fup", 5, 152, 1, "hp"},
    {"mnuGraf_sub_Fup", 6, 148, 1, "hp"},
    {"mnuGraf_sub_Fup", 7, 155, 1, "hp"},
    {"mnuGraf_sub_Fup", 8, 153, 1, "hp"},

    {"mnuGraf_sub_FuV", 1, 158, 1, "sv"},
    {"mnuGraf_sub_FuV", 2, 157, 1, "hv"},
    {"mnuGraf_sub_FuV", 3, 156, 1, "hv"},
    {"mnuGraf_sub_FuV", 5, 159, 1, "cv"},

    {"mnuGraf_sub_res_FuT", 1, 31, 2, "hT", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_FuT", 2, 30, 2, "sT", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_FuT", 3, 32, 2, "hT", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_FuT", 4, 33, 2, "cT", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_Fup", 1, 41, 1, "hp", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_Fup", 2, 40, 1, "sp", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_Fup", 3, 42, 1, "hp", P::Keine, D::RhoL, true},
    {"mnuGraf_sub_res_Fup", 4, 43, 1, "cp", P::Keine, D::RhoL, true},

    // H-S: the process-line type of the enthalpy-entropy lines before the dispatcher runs.
    {"mnuGraf_sub_HS", 1, 107, 1, "hs", P::Keine, D::RhoL, false, 7},
    {"mnuGraf_sub_HS", 2, 24, 2, "hs", P::Keine, D::RhoL, false, 7},
    {"mnuGraf_sub_ES", 1, 109, 1, "hh"},
    {"mnuGraf_sub_ES", 2, 23, 2, "hh"},
    {"mnuGraf_sub_EH", 1, 21, 1, "hh"},
    {"mnuGraf_sub_EH", 2, 22, 2, "hh"},

    {"mnuGraf_sub_proj", 0, 6, 5, "pv", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 1, 106, 5, "qp", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 2, 27, 5, "rp", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 3, 12, 5, "Tr", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 4, 8, 5, "rT", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 5, 7, 5, "Tv", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 7, 9, 0, "pT", P::Gleichgewicht, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 8, 10, 0, "0T", P::Keine, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 9, 11, 0, "0T", P::PartialKonzept, D::RhoL, false, -1, true},
    {"mnuGraf_sub_proj", 11, 13, 0, "hT", P::Keine, D::RhoL, false, -1, true},
    // Hidden; the inversion-curve item runs it.
    {"mnuGraf_sub_proj", 18, 105, 5, "pT", P::Keine, D::RhoL, false, -1, true},

    {"mnuGraf_sub_database", 1, 300, 7, "rT"},
    {"mnuGraf_sub_database", 2, 301, 7, "vT"},
    {"mnuGraf_sub_database", 3, 310, 7, "rT"},
    {"mnuGraf_sub_database", 4, 305, 7, "hT"},
    {"mnuGraf_sub_database", 5, 302, 7, "cT", P::Daten, D::CpIdGPolyDa},
    {"mnuGraf_sub_database", 6, 311, 7, "cT", P::Daten, D::CpIdGSinhDa},
    {"mnuGraf_sub_database", 7, 303, 7, "cT", P::Daten, D::CpLDa},
    {"mnuGraf_sub_database", 8, 304, 7, "cT", P::Daten, D::CpSDa},

    // The curve kind stays as the caller set it (7 on the database-functions path).
    {"mnuGraf_sub_sub_database", 0, 306, 0, "pT"},
    {"mnuGraf_sub_sub_database", 1, 307, 0, "pT"},
    {"mnuGraf_sub_sub_database", 2, 308, 0, "pT"},
    {"mnuGraf_sub_sub_database", 3, 309, 0, "pT"},
    // The correlated equations (August, Frost-Kalkwarf after van der Waals and
    // after Redlich-Kwong, Antoine after Thompson) come only from the database editor.
    {"mnuGraf_sub_sub_database", 4, 312, 0, "pT", P::Keine, D::RhoL, false, -1, false, false},
    {"mnuGraf_sub_sub_database", 5, 313, 0, "pT", P::Keine, D::RhoL, false, -1, false, false},
    {"mnuGraf_sub_sub_database", 6, 314, 0, "pT", P::Keine, D::RhoL, false, -1, false, false},
    {"mnuGraf_sub_sub_database", 7, 315, 0, "pT", P::Keine, D::RhoL, false, -1, false, false},
};

// Scans for the first row matching both index and array name; it works for any row type with the
// fields Feld and Index. The result points into the table itself, not to a copy: it stays valid
// for the whole run, and the check-mark code in the diagram menu relies on this when it compares
// row addresses. A null result means the item has no row, and callers must test for it.
template <class T>
const T* Finde(std::span<const T> tabelle, std::string_view feld, int index) {
    for (const T& e : tabelle)
        if (e.Index == index && feld == e.Feld) return &e;
    return nullptr;
}

// A coefficient counts as present by its magnitude, so negative values pass and rounding remnants
// up to 1e-6 do not.
bool Koeffizient(float k) { return std::fabs(k) > 1e-6f; }

}  // namespace

// Builds the name under which the main window knows an item of a menu array: "mnuCalc" and 15 give
// "mnuCalc(15)". The format must match the names in the menu table, or the window's items are not
// addressed.
std::string MenuName(std::string_view feld, int index) {
    return std::string(feld) + "(" + std::to_string(index) + ")";
}

std::span<const RechenEintrag> RechenEintraege() { return kRechnen; }

const RechenEintrag* FindeRechenEintrag(std::string_view feld, int index) {
    return Finde(RechenEintraege(), feld, index);
}

// Reads AktStoff at the moment of the call, so an answer holds only until another substance
// becomes current.
bool DatenDa(Datenlage lage) {
    const Stoff& s = AktStoff;
    switch (lage) {
        // One of the two coefficients is enough. Par[0] is not consulted, so a density equation
        // with nothing but that value counts as missing.
        case D::RhoL: return Koeffizient(s.rhoLGl.Par[1]) || Koeffizient(s.rhoLGl.Par[2]);
        case D::RhoS: return Koeffizient(s.rhoSGl.Par[1]) || Koeffizient(s.rhoSGl.Par[2]);
        case D::DhLV: return s.dhLVGl.Tmin > 0;
        // Either form of the equation will do; the two flag conditions below tell them apart.
        case D::CpIdGBereich: return s.cpIdGPoly.Tmin > 0 || s.cpIdGSinh.Tmin > 0;
        case D::CpLBereich: return s.cpLPoly.Tmin > 0;
        case D::CpSBereich: return s.cpSPoly.Tmin > 0;
        case D::CpIdGPolyDa: return s.cpIdGPolyDa;
        case D::CpIdGSinhDa: return s.cpIdGSinhDa;
        case D::CpLDa: return s.cpLDa;
        case D::CpSDa: return s.cpSDa;
        // The four vapour-pressure equations need both ends of their range: a Tmin of 200 with a
        // Tmax of 0 counts as missing. The data lamp is less strict and looks at Tmin only.
        case D::FRO: return s.ParFRO.Tmin > 0 && s.ParFRO.Tmax > 0;
        case D::WAG: return s.ParWAG.Tmin > 0 && s.ParWAG.Tmax > 0;
        case D::ALP: return s.ParALP.Tmin > 0 && s.ParALP.Tmax > 0;
        case D::AHP: return s.ParAHP.Tmin > 0 && s.ParAHP.Tmax > 0;
    }
    // Reached only for a value without a case above; such a condition counts as not met, which
    // leaves its item disabled.
    return false;
}

std::span<const DatenFreigabe> DatenFreigaben() { return kFreigaben; }

// Runs when a database submenu opens. Each matching item is set either way, so nothing enabled for
// an earlier substance stays enabled by accident. Items without a row keep their state, for
// example index 0 of mnuGraf_sub_database, which opens the vapour-pressure submenu; an array name
// without rows changes nothing.
void SetzeDatenFreigaben(std::string_view feld) {
    auto& w = platform::MainWindow();
    for (const DatenFreigabe& f : kFreigaben)
        if (feld == f.Feld) w.SetEnabled(MenuName(f.Feld, f.Index), DatenDa(f.Bedingung));
}

// Includes rows that are no menu items, such as 4 to 7 of the vapour-pressure array; code that
// touches the window's menu has to check MenuePunkt first.
std::span<const Diagramm2DEintrag> Diagramm2DEintraege() { return k2D; }

// A null result has two uses in the diagram menu: Diagramm2DWaehlen ignores the click, while
// mnuGraf_sub_database_Click takes it as a request from outside the menu.
const Diagramm2DEintrag* FindeDiagramm2D(std::string_view feld, int index) {
    return Finde(Diagramm2DEintraege(), feld, index);
}

int Diagramm3DTypFuer(int index) {
    // The first three items are shifted by one because 0 is reserved for "no surface": indices 0,
    // 1, 2 give types 1, 2, 3. From 4 on, index and type are equal, so no two items share a type.
    if (index >= 0 && index <= 2) return index + 1;
    if (index >= 4 && index <= 10) return index;
    // Index 3 and everything outside 0 to 10 end here, and mnu3DSub_Click then returns before it
    // closes the open 3D window.
    return 0;
}

}  // namespace qirv
