#pragma once
// The curve buttons of the substance data editor: each draws one database
// correlation of the current substance (as last taken over) over T in the 2D
// diagram window, through the main window's database-diagram procedures. An
// open diagram takes the curve only when its axes fit or it shows measured
// points; the heat of vaporisation always starts a diagram of its own.
namespace qirv {

enum class KurvenKnopf { RhoL, RhoS, HLV, CpIdGas, CpL, CpS, pLV };

// cmdDrawRhoL_Click .. cmdDrawpLV_Click. The buttons of the densities, the
// ideal-gas cp and the vapour pressure then bring the diagram window forward
// (true) when it is open.
bool ZeichneDatenbankKurve(KurvenKnopf knopf);

// The vapour-pressure equation pLVTyp 1..8 as index of the vapour-pressure
// diagram procedure and its diagram code; {-1, 0} for none.
struct DampfdruckAnfrage {
    int Index = -1;
    int DiagrammTyp = 0;
};
DampfdruckAnfrage DampfdruckAnfrageFuer(int pLVTyp);

}  // namespace qirv
