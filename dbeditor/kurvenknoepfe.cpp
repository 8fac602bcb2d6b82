/*
 * Answers the curve buttons: it checks whether an open 2D diagram can take the curve, fills the
 * shared request Diagramm2D and has the main window draw it. Regel gives the axes and the refusal
 * text for a button; Funktionsanfrage or DampfdruckAnfrageFuer gives the procedure index and
 * diagram code. ZeichneDatenbankKurve joins them and puts the code into Diagramm2D before it calls
 * the drawing procedure.
 */
#include "dbeditor/kurvenknoepfe.h"

#include <string>

#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "dbeditor/korrelationen.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/kurvendienste.h"

namespace qirv {
namespace {

constexpr const char* Loeschen = "\n\nLöschen Sie das vorhandene 2D-Diagramm.";

struct Knopfregel {
    const char* Achsen;      // the axes an open diagram must have ("" none: it is closed)
    const char* Meldung;     // the refusal for other axes
    bool Fokus;              // the diagram window gets the focus afterwards
};

Knopfregel Regel(KurvenKnopf k) {
    // Knopfregel carries bare pointers, so the joined texts are static; as locals they would be
    // gone by the time the caller shows the message.
    static const std::string rho =
        std::string("Einfügen dieser Kurve ist nur in ein rho-T-Diagramm möglich,\nnicht in ein p-T-Diagramm.") +
        Loeschen;
    static const std::string cp =
        std::string("Einfügen dieser Kurve ist nur in ein c-T-Diagramm möglich,\nnicht in ein p-T-Diagramm.") +
        Loeschen;
    static const std::string p = std::string("Einfügen dieser Kurve ist nur in ein p-T-Diagramm möglich.") + Loeschen;
    switch (k) {
        case KurvenKnopf::RhoL:
        case KurvenKnopf::RhoS: return {"rT", rho.c_str(), true};
        case KurvenKnopf::HLV: return {"", "", false};
        case KurvenKnopf::CpIdGas: return {"cT", cp.c_str(), true};
        case KurvenKnopf::CpL:
        case KurvenKnopf::CpS: return {"cT", cp.c_str(), false};
        case KurvenKnopf::pLV: return {"pT", p.c_str(), true};
    }
    return {"", "", false};
}

// Index of the database-function procedure and diagram code; index 0: no request.
std::pair<int, int> Funktionsanfrage(KurvenKnopf k) {
    switch (k) {
        case KurvenKnopf::RhoL: return {1, 300};
        case KurvenKnopf::RhoS: return {3, 310};
        case KurvenKnopf::HLV: return {4, 305};
        // The ideal-gas form chosen in the model picks the procedure; another cpIdGTyp gives index
        // 0, and the caller requests no curve.
        case KurvenKnopf::CpIdGas:
            if (Modell.cpIdGTyp == 1) return {5, 302};
            if (Modell.cpIdGTyp == 2) return {6, 311};
            return {0, 0};
        case KurvenKnopf::CpL: return {7, 303};
        case KurvenKnopf::CpS: return {8, 304};
        case KurvenKnopf::pLV: return {0, 0};
    }
    return {0, 0};
}

}  // namespace

DampfdruckAnfrage DampfdruckAnfrageFuer(int pLVTyp) {
    // The position is pLVTyp itself, entry 0 meaning no equation. pLVTyp 3 gives {0, 306}: Index 0
    // is a real procedure here, so a negative Index marks none.
    static constexpr DampfdruckAnfrage tabelle[] = {{-1, 0},  {2, 308}, {3, 309}, {0, 306}, {1, 307},
                                                    {4, 312}, {5, 313}, {6, 314}, {7, 315}};
    if (pLVTyp < 0 || pLVTyp > 8) return {};
    return tabelle[pLVTyp];
}

// The result tells whether the window was brought forward, not whether a curve was drawn: HLV, CpL
// and CpS return false after a successful request too.
bool ZeichneDatenbankKurve(KurvenKnopf knopf) {
    const DampfdruckAnfrage dampfdruck = DampfdruckAnfrageFuer(Modell.pLVTyp);
    // Tested before the window or the request is touched, so a missing equation changes nothing.
    if (knopf == KurvenKnopf::pLV && dampfdruck.Index < 0) return false;
    Diagramm2DFenster& fenster = Fenster2D();
    if (knopf == KurvenKnopf::HLV && fenster.Geladen()) fenster.Schliessen();
    Diagramm2DAnfrage& d = Diagramm2D;
    d.DatenDiagramm = true;
    const Knopfregel regel = Regel(knopf);
    const bool messpunkte = d.DatenArt == 1 || d.DatenArt == 2;
    // An empty Achsen (HLV) skips the comparison. A closed window takes any curve, and one with
    // DatenArt 1 or 2 takes it whatever its axes.
    if (*regel.Achsen && fenster.Geladen() && d.DiagrammCode != regel.Achsen && !messpunkte) {
        platform::MsgBox(regel.Meldung, platform::vbCritical, AusfuehrungNichtMoeglich);
        return false;
    }
    if (knopf == KurvenKnopf::pLV) {
        d.DiagrammTyp = dampfdruck.DiagrammTyp;
        d.KurvenArt = 7;
        HauptfensterDienst().DampfdruckDiagramm(dampfdruck.Index);
    } else {
        const auto [index, typ] = Funktionsanfrage(knopf);
        if (index == 0) return false;
        d.DiagrammTyp = typ;
        HauptfensterDienst().DatenbankFunktionDiagramm(index);
    }
    // A refused request leaves no window to bring forward.
    if (!regel.Fokus || !fenster.Geladen()) return false;
    fenster.Zeigen();
    return true;
}

}  // namespace qirv
