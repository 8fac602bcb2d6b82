#include "curves/zentrale2d.h"

#include <exception>
#include <string>

#include "core/einheiten.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/bereiche.h"
#include "curves/diagrammtitel.h"
#include "curves/kurvenfenster.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// Keeps or replaces an open diagram; false when the request ends here.
bool OffenesDiagramm(Diagramm2DAnfrage& d) {
    Diagramm2DFenster& f = Fenster2D();
    if (!Option.KurvenMischen) {
        f.Schliessen();
        return true;
    }
    if (!f.Geladen() || d.DiagrammCode == d.DiagrammCodeAlt) return true;
    const int antwort =
        platform::MsgBox(AchsenPassenNichtText, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
                         "Warnung");
    if (antwort == platform::vbYes) {
        f.Schliessen();
    } else {
        // The open diagram goes on with its own request: a draw now must not
        // put a curve of the refused one into its axes.
        d.DiagrammCode = d.DiagrammCodeAlt;
        d.DiagrammTyp = d.DiagrammTypAlt;
        d.KurvenArt = d.KurvenArtAlt;
        d.DatenDiagramm = d.DatenDiagrammAlt;
    }
    return false;
}

void Vorbereiten(Diagramm2DAnfrage& d) {
    const Stoff& s = AktStoff;
    Modellwahl& m = Modell;
    Einheiten& e = Einheit;
    const int code = d.DiagrammTyp;

    m.ModellText = RTrim(ModellName(EOSNamen, m.EOSTyp));
    if (code == 11 || (code == 10 && !m.GlobalKonzept)) m.ModellText = LTrim(ModellName(pLVNamen, m.pLVTyp));

    // A new substance: the ranges of temperature and pressure from its critical
    // point and triple point, in the display factors that stood so far. A
    // project load keeps the ranges of the substance before; its lower
    // temperature must not stay.
    if (code >= 300) Diagramm.StoffGewechselt = false;
    if (Diagramm.StoffGewechselt) {
        Diagramm.BereichsVorgabe.TMax = static_cast<float>(1.1 * s.Tkrit * e.TFaktor);
        Diagramm.BereichsVorgabe.TMin = TMinVorgabe(e.TFaktor);
        Diagramm.BereichsVorgabe.pMax = static_cast<float>(1.5 * s.pkrit * e.pFaktor);
        if (d.KurvenArt == 2) Vorgabe.Vorgabep = static_cast<float>(s.pkrit);
    }
    Diagramm.StoffGewechselt = false;

    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);

    if (Vorgabe.Vorgabev < 1e-6) {
        const double vkrit = Eos.vkritCalc > 1e-6 ? Eos.vkritCalc : s.vkritExp;
        Vorgabe.Vorgabev = vkrit < 1e-6 ? 2.0f : static_cast<float>(vkrit);
    }

    SetzeDiagrammBereich(Diagramm.BereichsVorgabe, d);
    SetzeDiagrammTitel(d, e.EnergieBasis, e.EinheitenModus);
}

void FensterOeffnen(const Diagramm2DAnfrage& d) {
    Diagramm2DFenster& f = Fenster2D();
    Werkzeugfenster& box = ParameterBox();
    const int art = d.KurvenArt;
    const bool ohneParameter = art == 5 || art == 6 || art == 7;
    // The sections over h and s take their range in the process-line dialog.
    const bool prozessDialog = !ohneParameter && (d.DiagrammCode == "hs" || d.DiagrammCode == "hh");
    const auto zeigeProzessDialog = [] {
        Diagramm.ProzLin.Typ = 7;
        ProzessLinienDialog().Zeigen();
    };

    if (!f.Geladen()) {
        if (!ohneParameter) box.Zeigen();
        if (ohneParameter) {
            Zeichnen2D.SofortZeichnen = true;
            if (art == 7) {
                f.MarkTGrenzen(d.TGrenzeLo, d.TGrenzeHi);
                f.DrawFreigeben(false);
            }
        }
        f.Zeigen();
        if (!Zeichnen2D.SofortZeichnen) f.StatusFarbeNormal();
        if (!ohneParameter) {
            if (prozessDialog) {
                box.Schliessen();
                zeigeProzessDialog();
            } else {
                box.Zeigen();
            }
        }
        return;
    }

    if (art != 7) {
        f.DrawFreigeben(true);
    } else {
        f.MarkTGrenzen(d.TGrenzeLo, d.TGrenzeHi);
        f.DrawFreigeben(false);
    }
    if (!ohneParameter) {
        if (prozessDialog)
            zeigeProzessDialog();
        else
            box.Zeigen();
    }
    // Without a range the section would run over what another section left:
    // the dialog's confirmation draws it.
    if (!box.Geladen() && !prozessDialog) f.DrawDruecken();
}

}  // namespace

void Graf2D_Zentrale(Diagramm2DAnfrage& d) {
    if (AktStoff.Tkrit < 1e-6) return;
    try {
        if (!OffenesDiagramm(d)) return;
        Vorbereiten(d);
    } catch (const std::exception& fehler) {
        platform::MsgBox(std::string(fehler.what()) + "\nCall from Graf2D_Zentrale", platform::vbCritical, "FEHLER");
        return;
    }
    Zeichnen2D.SofortZeichnen = false;
    try {
        FensterOeffnen(d);
    } catch (const std::exception&) {
        platform::MsgBox(Grafik2DFehlerText, platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    Zeichnen2D.KoexModus = false;
}

}  // namespace qirv
