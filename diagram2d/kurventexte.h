#pragma once
// The texts of a curve the draw command adds: the slot tag ("K." n " "), the
// legend text Graph2D.LegendenText, the status-bar description
// Graph2D.KurvenLegende and the text of curve label n. They are composed in
// two stages of the draw command: before the series is filled, and after
// label n got the slot number as its text.
//
// The composition itself is a pure function of KurvenTextDaten; the two hooks
// the draw command calls gather those values from the program state and
// write the texts back.
#include <string>

namespace qirv {

class Diagramm2DSeite;

// What the texts of one curve are composed from.
struct KurvenTextDaten {
    int Kurve = 0;         // the slot n
    bool Meldung = false;  // the curve engine left a note
    int DiagrammTyp = 0;
    int DiagrammTypGesichert = 0;
    int KurvenArt = 0;
    float TGrenzeLo = 0, TGrenzeHi = 0;  // validity range of a database function, K
    float VorgabeT = 0, Vorgabep = 0, Vorgabev = 0;  // K, kPa, m^3/kmol
    double EtaV = 0;
    bool ProzLinAktiv = false;
    int ProzLinTyp = 0;
    bool KonnodeModus = false;
    bool SKurveModus = false;
    std::string EOS;      // name of the equation of state, trimmed
    int pLVTyp = 0;
    std::string pLVName;  // name of the vapour-pressure equation, trimmed
    std::string HLVName;  // name of the heat-of-vaporisation model, trimmed
    bool GlobalKonzept = true;
    float AugustA = 0, AugustB = 0;
    std::string StoffName;  // trimmed
    int EinheitenModus = 0;
    double VolFaktor = 1;
    double vkritCalc = 0;   // critical molar volume of the equation of state
    char Dezimal = '.';     // the system's decimal separator
};

struct KurvenTexte {
    std::string Tag;            // "K." n " " and its branch mark
    std::string LegendenText;
    std::string KurvenLegende;  // description after the slot in the status bar
    std::string Etikett;        // text of curve label n
    // A line of constant vapour fraction was labelled: ProzLin.Typ goes back to 0.
    bool IsohygreErledigt = false;
    bool operator==(const KurvenTexte&) const = default;
};

// The texts as a curve of slot n starts: the tag "K." n " ", the description
// two blanks and the engine's note, no legend text, the label n.
KurvenTexte KurvenTexteAnfang(int kurve, const std::string& meldung);

// Before the series is filled: branch mark of the tag, texts by diagram code,
// the sections of the "hs"/"hh" diagrams and lines of constant vapour fraction.
KurvenTexte KurvenTexteStufe1(const KurvenTextDaten& d, KurvenTexte t);
// After the series is filled: process lines, inversion curves, sections along
// isotherms, isobars and isochores, the branch mark of the label, tie lines and
// unstable/metastable courses.
KurvenTexte KurvenTexteStufe2(const KurvenTextDaten& d, KurvenTexte t);

// The hooks of the draw command.
struct KurvenTextLauf {
    Diagramm2DSeite& Seite;
    int Kurve = 0;             // the slot n
    bool Meldung = false;      // the curve engine left a note in Graph2D.KurvenMeldung
    std::string SlotTag;       // "K." n " ", extended by the texts
};

// The program state as the texts of the running curve read it.
KurvenTextDaten KurvenTextDatenAusProgramm(int kurve, bool meldung);

// Stage 1 on Graph2D.LegendenText, Graph2D.KurvenLegende and the slot tag;
// after a line of constant vapour fraction ProzLin.Typ becomes 0.
void KurvenTexteStufe1(KurvenTextLauf& lauf);
// Stage 2, which may also give curve label n another text.
void KurvenTexteStufe2(KurvenTextLauf& lauf);

}  // namespace qirv
