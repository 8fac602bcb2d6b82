#pragma once
// Take-over of fitted parameters into the current substance's correlation
// blocks (cmdApply "Parameter übernehmen"): which block a slot writes, the
// conversion of the ln form to the database's lg form, the validity range of
// the active points. Pure: `BerechneFitUebernahme` gives the new substance or
// the refusal; `cmdApply_Click` closes the substance editor, shows the boxes
// and writes `AktStoff`.
#include <string>

#include "core/state.h"
#include "fitting/fitzustand.h"

namespace qirv {

struct FitUebernahme {
    bool Abgelehnt = false;
    std::string Meldung;  // the refusal, for a box "Ausführung nicht möglich"
    std::string Hinweis;  // slots 4..7: the plain box before writing ("" none)
    // Slots 4..8: the question before writing where the curve differs from
    // the substance's data beyond its uncertainty ("" none); "Nein" writes nothing.
    std::string Frage;
    Stoff Neu;            // the substance with the block written
    int Tmin = 0, Tmax = 0;
};

// Nearest whole number, halves to the even neighbour (300.5 -> 300, 301.5 -> 302).
double RundeGerade(double x);

// Slot `k` (the set option among 1..18, else 0) with the fit state `f`, the
// phase option of the heat-capacity slots (0 ideal gas, 1 liquid, 2 solid).
// The range is the smallest and largest x of the active points. Refused:
// slot 3, the slots without a block (0, 1, 2, 12, 13, 19, none), slot 18 for a
// liquid or solid, a range outside 16 bits, a value beyond the 32-bit range,
// a liquid-density or heat-of-vaporisation block that the calculations would
// read as another function or as none, and a heat-capacity record that they
// would read as another function or count as missing. A heat-capacity record
// written is marked available (cpIdGPolyDa ... cpSDa).
FitUebernahme BerechneFitUebernahme(int k, const FitZustand& f, int phase, const Stoff& alt);

// The click: refuses when Fit holds no current result of slot `k` (see
// FitErgebnisAktuell), a fit that ended with a warning, points of another
// substance or kind, or when BerechneFitUebernahme refuses, leaving the
// substance editor as it is; otherwise closes the editor (asking first where
// values typed in it would go: "Nein" writes nothing and leaves it as it is)
// and writes AktStoff with its boxes.
void cmdApply_Click(int k, int phase);

}  // namespace qirv
