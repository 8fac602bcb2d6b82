#include "app/diagrammmenue.h"

#include <exception>

#include "app/menutabellen.h"
#include "core/state.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

constexpr const char* AusfuehrungNichtMoeglich = "Ausführung nicht möglich";

void Ablehnen(const char* text) { platform::MsgBox(text, platform::vbCritical, AusfuehrungNichtMoeglich); }

const char* DatenFehlenText(Datenlage lage) {
    switch (lage) {
        case Datenlage::CpIdGPolyDa: return "für diesen Stoff ist keine Polynom-Funktion cpIdG)= Fu(T) verfügbar.";
        case Datenlage::CpIdGSinhDa: return "für diesen Stoff ist keine sinh/cosh-Funktion cpIdG)= Fu(T) verfügbar.";
        case Datenlage::CpLDa: return "für diesen Stoff ist keine Funktion cp(L)= Fu(T) verfügbar.";
        case Datenlage::CpSDa: return "für diesen Stoff ist keine Funktion cp(S)= Fu(T) verfügbar.";
        default: return "für diesen Stoff ist keine Funktion verfügbar.";
    }
}

// Each submenu keeps its check mark on the item chosen last from it.
void Haken(std::string_view feld, const Diagramm2DEintrag* gewaehlt) {
    auto& w = platform::MainWindow();
    for (const Diagramm2DEintrag& e : Diagramm2DEintraege())
        if (e.MenuePunkt && feld == e.Feld) w.SetChecked(MenuName(e.Feld, e.Index), &e == gewaehlt);
}

void Zeichne(bool residual) {
    // Cleared by every other request, so the 2D window gives its process-line
    // items back once it shows a diagram that is not of residual functions.
    KurvenAnfrage.ResidualDiagramm = residual;
    Kurvenberechnung().Graf2D_Zentrale(Diagramm2D);
}

// The request of an item from its curve kind on, the refusals, the dispatcher.
void Anfordern(const Diagramm2DEintrag& e) {
    auto& d = Diagramm2D;
    if (e.KurvenArt) d.KurvenArt = e.KurvenArt;
    if (e.Pruefung == Pruefung2D::Daten && !DatenDa(e.DatenBedingung)) {
        Ablehnen(DatenFehlenText(e.DatenBedingung));
        return;
    }
    d.DiagrammTyp = e.DiagrammTyp;
    d.DiagrammCode = e.DiagrammCode;
    if (e.EtaVNull) KurvenAnfrage.EtaV = 0;
    switch (e.Pruefung) {
        case Pruefung2D::CpIdGModell:
            if (Modell.cpIdGTyp == 0) return Ablehnen(KeinCpIdGModellText);
            break;
        case Pruefung2D::Gleichgewicht:
            if (Modell.NurVPhase) return Ablehnen(NurKubischText);
            break;
        case Pruefung2D::PartialKonzept:
            if (Modell.GlobalKonzept) return Ablehnen(NurPartialText);
            break;
        case Pruefung2D::Daten:
        case Pruefung2D::Keine: break;
    }
    if (e.ProzLinTyp >= 0) Diagramm.ProzLin.Typ = static_cast<uint8_t>(e.ProzLinTyp);
    Zeichne(e.Residual);
}

}  // namespace

void mnu2D_Click() {
    Diagramm.ProzLin.Typ = 0;
    // The dispatcher compares both codes: curves of other axes are not mixed
    // in, and the open diagram keeps the request it was drawn with.
    Diagramm2DAnfrage& d = Diagramm2D;
    d.DiagrammCodeAlt = d.DiagrammCode;
    d.DiagrammTypAlt = d.DiagrammTyp;
    d.KurvenArtAlt = d.KurvenArt;
    d.DatenDiagrammAlt = d.DatenDiagramm;
    d.DatenDiagramm = false;
    KurvenAnfrage.Diagramm3DTyp = 0;
}

void mnuGraf_Click(int index) {
    if (index != 19) return;
    Diagramm2D.DiagrammCode = "pT";
    SetzeDatenFreigaben("mnuGraf_sub_database");
}

void Diagramm2DWaehlen(std::string_view feld, int index) {
    const Diagramm2DEintrag* e = FindeDiagramm2D(feld, index);
    if (!e) return;
    if (e->MenuePunkt) Haken(feld, e);
    Anfordern(*e);
}

void mnuInversionsKurve_Click() { Diagramm2DWaehlen("mnuGraf_sub_proj", 18); }

void mnuGraf_sub_database_Click(int index) {
    constexpr std::string_view feld = "mnuGraf_sub_database";
    if (index == 0) {
        Diagramm2D.KurvenArt = 7;
        Diagramm2D.DiagrammCode = "pT";
        SetzeDatenFreigaben("mnuGraf_sub_sub_database");
        return;
    }
    if (FindeDiagramm2D(feld, index)) return Diagramm2DWaehlen(feld, index);
    // Not an item of the menu: the request as it stands, as a database function.
    if (index > 0) Haken(feld, nullptr);
    Diagramm2D.KurvenArt = 7;
    Zeichne(false);
}

void mnuGraf_sub_sub_database_Click(int index) { Diagramm2DWaehlen("mnuGraf_sub_sub_database", index); }

void mnu3DSub_Click(int index) {
    const int typ = Diagramm3DTypFuer(index);
    if (typ == 0) return;
    try {
        platform::UnloadForm(fensternamen::frmGraph3D);
        Option.SKurvenZeichnen = false;
        KurvenAnfrage.Diagramm3DTyp = typ;
        if (!Modell.NurVPhase && (typ == 1 || typ == 3)) {
            const int antwort =
                platform::MsgBox(RealesVerhaltenFrage, platform::vbYesNo + platform::vbQuestion, "nur für kubische EOS");
            // No: the loops of the cubic equation below the critical temperature.
            if (antwort == platform::vbNo) Option.SKurvenZeichnen = true;
        }
        Kurvenberechnung().Graf3D_Zentrale();
    } catch (const std::exception&) {
        Ablehnen(Grafik3DFehlerText);
    }
}

}  // namespace qirv
