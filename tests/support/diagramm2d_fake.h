#pragma once
// Recording stand-ins for what the 2D diagram window drives and that is not
// built yet: its design dialog (the recording wraps the dialog's store, so the
// chart work of the handlers still happens), the fitting window and the X-Y
// editor. Each is installed for the object's lifetime.
#include <string>
#include <vector>

#include "session/kurvendienste.h"
#include "core/xypunkt.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/nachbarn2d.h"
#include "dienste_fake.h"

namespace qirv::test {

// The design dialog: every value set, as "cmbKStil(3) = 1", "chkLegend = 1",
// "scrLegH = 575", "txtLegend(2) = K.2", "tabKurven(0) an", "optScaling_Click(1)",
// "laden", "entladen", "FormGST_Show(6)", "FormGST_Hide(1)", "coord(1) sichtbar",
// "Fokus coord(1)", "Abbruch cmdCoordGST_Close", "cmdXLog frei = 0", "frHinweis sichtbar = 1",
// "fraPrintIt = Drucken", "cmbGraphFormat geleert", "cmbGraphFormat + Vektor-Grafik",
// "cmdPrint_Click", "LoescheKurvenpunkt(3, 5)", "LoescheMesspunkt(2, 1)".
class GestaltungAufnahme : public Aufnahme<Gestaltungsdialog, &InstalliereGestaltung2D> {
public:
    std::vector<std::string> log;
    GestaltungsSpeicher speicher;

    // The entries of the log that begin with `anfang`.
    std::vector<std::string> Mit(const std::string& anfang) const {
        std::vector<std::string> v;
        for (const std::string& e : log)
            if (e.rfind(anfang, 0) == 0) v.push_back(e);
        return v;
    }

    void Laden(Diagramm2DSeite& g2d) override {
        log.push_back("laden");
        speicher.Laden(g2d);
    }
    void Entladen() override {
        log.push_back("entladen");
        speicher.Entladen();
    }
    bool Geladen() const override { return speicher.Geladen(); }
    void SetzeFarbe(gst::Farbknopf c, int index, uint32_t farbe) override {
        log.push_back(gst::Name(c, index) + " = " + std::to_string(farbe));
        speicher.SetzeFarbe(c, index, farbe);
    }
    uint32_t Farbe(gst::Farbknopf c, int index) const override { return speicher.Farbe(c, index); }
    void SetzeText(gst::Feld c, int index, const std::string& text) override {
        log.push_back(gst::Name(c, index) + " = " + text);
        speicher.SetzeText(c, index, text);
    }
    std::string Text(gst::Feld c, int index) const override { return speicher.Text(c, index); }
    void SetzeHaken(gst::Kasten c, int index, bool an) override {
        log.push_back(gst::Name(c, index) + (an ? " = 1" : " = 0"));
        speicher.SetzeHaken(c, index, an);
    }
    bool Haken(gst::Kasten c, int index) const override { return speicher.Haken(c, index); }
    void Waehle(gst::Option c, int index) override {
        log.push_back(gst::Name(c, index) + " gewählt");
        speicher.Waehle(c, index);
    }
    int Gewaehlt(gst::Option c) const override { return speicher.Gewaehlt(c); }
    void FuelleListe(gst::Liste c, int index) override {
        log.push_back(gst::Name(c, index) + " gefüllt");
        speicher.FuelleListe(c, index);
    }
    void SetzeListe(gst::Liste c, int index, int eintrag) override {
        log.push_back(gst::Name(c, index) + " = " + std::to_string(eintrag));
        speicher.SetzeListe(c, index, eintrag);
    }
    int Liste(gst::Liste c, int index) const override { return speicher.Liste(c, index); }
    void SetzeSchieber(gst::Schieber c, int index, int wert) override {
        log.push_back(gst::Name(c, index) + " = " + std::to_string(wert));
        speicher.SetzeSchieber(c, index, wert);
    }
    int Schieber(gst::Schieber c, int index) const override { return speicher.Schieber(c, index); }
    void SchalteTab(gst::Tabs c, int tab, bool an) override {
        log.push_back(gst::Name(c, tab) + (an ? " an" : " aus"));
        speicher.SchalteTab(c, tab, an);
    }
    bool TabAn(gst::Tabs c, int tab) const override { return speicher.TabAn(c, tab); }
    void WaehleTab(gst::Tabs c, int tab) override {
        log.push_back(gst::Name(c, tab) + " gewählt");
        speicher.WaehleTab(c, tab);
    }
    int GewaehlterTab(gst::Tabs c) const override { return speicher.GewaehlterTab(c); }
    void Verberge(gst::Rahmen c) override {
        log.push_back(gst::Name(c) + " verborgen");
        speicher.Verberge(c);
    }
    void optScaling_Click(int index) override {
        log.push_back("optScaling_Click(" + std::to_string(index) + ")");
        speicher.optScaling_Click(index);
    }
    void FormGST_Show(int seite) override {
        log.push_back("FormGST_Show(" + std::to_string(seite) + ")");
        speicher.FormGST_Show(seite);
    }
    void FormGST_Hide(bool fenster) override {
        log.push_back(fenster ? "FormGST_Hide(1)" : "FormGST_Hide(0)");
        speicher.FormGST_Hide(fenster);
    }
    int Seite() const override { return speicher.Seite(); }
    void ZeigeFeld(gst::Feld c, int index, bool an) override {
        log.push_back(gst::Name(c, index) + (an ? " sichtbar" : " verborgen"));
        speicher.ZeigeFeld(c, index, an);
    }
    void Fokus(gst::Feld c, int index) override {
        log.push_back("Fokus " + gst::Name(c, index));
        speicher.Fokus(c, index);
    }
    void SetzeAbbruch(gst::Schliessknopf c) override {
        log.push_back("Abbruch " + gst::Name(c));
        speicher.SetzeAbbruch(c);
    }
    void SetzeFreigabe(gst::Element c, int index, bool an) override {
        log.push_back(gst::Name(c, index) + (an ? " frei = 1" : " frei = 0"));
        speicher.SetzeFreigabe(c, index, an);
    }
    bool Freigegeben(gst::Element c, int index) const override { return speicher.Freigegeben(c, index); }
    void SetzeSichtbar(gst::Element c, bool an) override {
        log.push_back(gst::Name(c, 0) + (an ? " sichtbar = 1" : " sichtbar = 0"));
        speicher.SetzeSichtbar(c, an);
    }
    bool Sichtbar(gst::Element c) const override { return speicher.Sichtbar(c); }
    void SetzeBeschriftung(gst::Element c, const std::string& text) override {
        log.push_back(gst::Name(c, 0) + " = " + text);
        speicher.SetzeBeschriftung(c, text);
    }
    std::string Beschriftung(gst::Element c) const override { return speicher.Beschriftung(c); }
    void SetzeLage(gst::Element c, const platform::TwipsRect& l) override { speicher.SetzeLage(c, l); }
    platform::TwipsRect Lage(gst::Element c) const override { return speicher.Lage(c); }
    void LeereListe(gst::Liste c, int index) override {
        log.push_back(gst::Name(c, index) + " geleert");
        speicher.LeereListe(c, index);
    }
    void FuegeEintragHinzu(gst::Liste c, int index, const std::string& text) override {
        log.push_back(gst::Name(c, index) + " + " + text);
        speicher.FuegeEintragHinzu(c, index, text);
    }
    std::vector<std::string> Eintraege(gst::Liste c, int index) const override { return speicher.Eintraege(c, index); }
    void cmdPrint_Click() override {
        log.push_back("cmdPrint_Click");
        speicher.cmdPrint_Click();
    }
    void LoescheKurvenpunkt(int reihe, int punkt) override {
        log.push_back("LoescheKurvenpunkt(" + std::to_string(reihe) + ", " + std::to_string(punkt) + ")");
        speicher.LoescheKurvenpunkt(reihe, punkt);
    }
    void LoescheMesspunkt(int reihe, int punkt) override {
        log.push_back("LoescheMesspunkt(" + std::to_string(reihe) + ", " + std::to_string(punkt) + ")");
        speicher.LoescheMesspunkt(reihe, punkt);
    }
};

// The fitting window. Its cmdGraphFunction does what the fitting tool's does
// to the 2D window: closes it, sets the request for its graph, shows the
// window anew with cmdDraw hidden and hands `graph` over as a curve. The
// editors' hand-overs are logged ("UebergabeTpRho(4)", "UebergabeXY(3)" with
// the count n of points after the header); the X-Y points
// are kept in `punkte`. A hand-over loads the window.
class AnpassungAufnahme : public Aufnahme<AnpassungsFenster2D, &InstalliereAnpassung2D> {
public:
    bool geladen = true;
    std::string code = "pT";  // the page's quantity over T
    XYPunkte graph = XYPunkte(1);
    int gedrueckt = 0;
    int modell = 0;  // Fit.FitModell
    std::vector<std::string> log;
    XYPunkte punkte;

    void UebergabeTpRho(int k) override {
        geladen = true;
        log.push_back("UebergabeTpRho(" + std::to_string(k) + ")");
    }
    void UebergabeXY(const XYPunkte& p) override {
        geladen = true;
        punkte = p;
        log.push_back("UebergabeXY(" + std::to_string(p.empty() ? 0 : p.size() - 1) + ")");
    }

    bool Geladen() const override { return geladen; }
    int FitModell() const override { return modell; }
    void GraphFunktionDruecken() override {
        ++gedrueckt;
        Diagramm2DFenster& f = Fenster2D();
        f.Schliessen();
        Diagramm2D.KurvenArt = 0;
        Diagramm2D.DiagrammCode = code;
        Diagramm2D.DatenArt = 3;
        Zeichnen2D.SofortZeichnen = false;
        f.Zeigen();
        f.DrawZeigen(false);
        Uebergabe.UebergabePunkte = graph;
        f.ExternKurveDruecken();
        Graph2D.KurvenFarbe[static_cast<size_t>(Graph2D.AktKurve)] = Graph2D.FarbVorwahl;
    }
};

// The X-Y editor: records being shown; Zeichne hands its points over as its
// draw button does.
class XYEditorAufnahme : public Aufnahme<XYEditorFenster2D, &InstalliereXYEditor2D> {
public:
    bool geladen = false;
    int gezeigt = 0;

    bool Geladen() const override { return geladen; }
    void Zeigen() override {
        geladen = true;
        ++gezeigt;
    }
    // The draw button: as a curve and as a point set.
    void Zeichne(const XYPunkte& punkte, bool kurve, bool punktsatz) {
        Uebergabe.UebergabePunkte = punkte;
        Diagramm2D.DatenArt = 1;
        Diagramm2D.DatenQuelle = 1;
        if (kurve) Fenster2D().ExternKurveDruecken();
        if (punktsatz) Fenster2D().ExternPunkteDruecken();
    }
};

}  // namespace qirv::test
