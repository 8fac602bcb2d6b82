#pragma once
// The texts of a curve the draw command adds: the slot tag ("K." n " "), the
// legend text Graph2D.LegendenText, the status-bar description
// Graph2D.KurvenLegende and the text of curve label n. They are composed in
// two stages of the draw command: before the series is filled, and after
// label n got the slot number as its text.
#include <string>

namespace qirv {

class Diagramm2DSeite;

// One curve of a draw run as its texts see it.
struct KurvenTextLauf {
    Diagramm2DSeite& Seite;
    int Kurve = 0;             // the slot n
    bool Meldung = false;      // the curve engine left a note in Graph2D.KurvenMeldung
    std::string Modellzusatz;  // ", " the equation of state's name " "
    std::string SlotTag;       // "K." n " ", extended by the texts
};

// So far the texts by diagram code are not composed: a curve keeps its slot
// tag as its legend text and the engine's note as its description.
void KurvenTexteStufe1(KurvenTextLauf& lauf);
void KurvenTexteStufe2(KurvenTextLauf& lauf);

}  // namespace qirv
