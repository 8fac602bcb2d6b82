/*
 * Carries out the draw command: the curve engine computes the points, its status may bring up a
 * box, and the curve then gets a slot with style, texts, legend and status-bar line. The request
 * and the results live in globals such as Diagramm2D, KurvenAnfrage and Graph2D, which this code
 * both reads and changes. For projections with two branches the same loop runs twice and hands the
 * first result to the second pass. Many steps on chart and controls run inside Versuche, so one
 * that throws a standard exception is dropped and the command goes on.
 */
#include "diagram2d/zeichnen2d.h"

#include <string>
#include <utility>

#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "diagram2d/achsentausch2d.h"
#include "diagram2d/datenteile2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/kurventexte.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"
#include "session/dienststelle.h"

namespace qirv {
namespace {

class Kurvenengine : public Kurvenrechner2D {
public:
    KurvenErgebnis Rechne(const Diagramm2DAnfrage& anfrage, double T, double p, double v,
                          KurvenErgebnis bisher) override {
        return CalcCurve(anfrage, T, p, v, std::move(bisher));
    }
};

// Supplies `rechner`, through which Kurvenrechner and InstalliereKurvenrechner reach the active
// engine.
QIRV_DIENSTSTELLE(Kurvenrechner2D, Kurvenengine, rechner)

// The projections whose run draws the liquid, then the vapour branch.
bool ZweiAeste(int code) { return code == 6 || code == 7 || code == 12 || code == 27 || code == 106; }

}  // namespace

// Ende decides what becomes of the curve: true stops the command before a slot is taken, false
// shows the box and draws the curve all the same. Codes without a case give no box.
std::optional<Statusmeldung> MeldungFuerStatus(int status, const std::string& meldung, bool nurVPhase) {
    using platform::vbCritical;
    using platform::vbExclamation;
    using platform::vbInformation;
    switch (status) {
        case KurveOhneErgebnis: return Statusmeldung{"\r\n" + meldung, "ABBRUCH", vbCritical, true};
        case KurveLaufzeitfehler:
            return Statusmeldung{"Es ist ein kritischer Fehler aufgetreten:\r\n" + meldung, "ABBRUCH", vbCritical, true};
        case KurveUnterTripel:
            // An equation for the vapour phase only is not bound to the triple point.
            if (nurVPhase) return std::nullopt;
            return Statusmeldung{"Es wurde teilweise bei T < T(Trip.P.) gerechnet! (Tripelpunkt)\r\n(=> Optionen)",
                                 "WARNUNG", vbExclamation, false};
        case KurveOhneKritischeDichte:
            return Statusmeldung{"keine kritische Dichte verfügbar", "Ausführung nicht möglich", vbCritical, true};
        case KurveKonnodeAbgelehnt:
            return Statusmeldung{"Konnoden nur für T < T(cr), p < p(cr)\r\nund v <> v(cr) möglich.",
                                 "Ausführung nicht möglich", vbCritical, true};
        case KurveAbgebrochen:
            return Statusmeldung{"Die Kurvenberechnung wurde abgebrochen.\r\n"
                                 "Möglicherweise wurde die VL-Koexistenzkurve erreicht.\r\n\r\n"
                                 "Kontrollieren Sie durch Einfügen der Koexistenzkurve.",
                                 "Hinweis", vbInformation, false};
        case KurveAusserhalb:
            return Statusmeldung{"Kurve befindet sich nicht im eingestellten Koordinatenfenster\r\n\r\n"
                                 "Vergrößern Sie das Koordinatenfenster.",
                                 "WARNUNG", vbExclamation, false};
        default: return std::nullopt;
    }
}

Kurvenrechner2D& Kurvenrechner() { return rechner.Aktiv(); }
void InstalliereKurvenrechner(Kurvenrechner2D* fake) { rechner.Installiere(fake); }

// Each pass computes, reports, takes a slot and then dresses the curve. A return before the slot
// is filled leaves earlier curves alone, so a failing vapour branch does not remove the liquid
// branch already drawn.
void cmdDraw_Click(Seitenquelle2D& quelle) {
    Slots2D& g = Graph2D;
    Versuche([&] {
        Diagramm2DSeite& s = quelle.Seite();
        AchsenZuruecktauschen(s);
        s.SetzeSichtbar("txtFarbeStatusbar2", true);
        s.SetzeFarbe("txtFarbeStatusbar2", g.FarbVorwahl);
    });
    // The fitting tool draws its function anew into a fresh window, and the
    // curve goes on there. Only a window that shows its graph is handed back.
    if (g.FitGraph && Anpassung2D().Geladen()) Anpassung2D().GraphFunktionDruecken();
    // Fetched again because the fitting tool may have replaced the window; the reference used
    // above could belong to the old one.
    Diagramm2DSeite& s = quelle.Seite();

    if (Diagramm2D.KurvenArt == 3 && Hinweis.IsochorenHinweis) {
        platform::MsgBox(IsochorenHinweisText, platform::vbExclamation, "einmaliger Hinweis");
        Hinweis.IsochorenHinweis = false;
    }

    // These two outlive a pass: the second branch starts from the points and the outside flag of
    // the first.
    KurvenErgebnis lauf;
    bool ausserhalb = false;
    for (;;) {
        // Each curve of the run composes its own legend text.
        g.LegendenText.clear();
        KurvenErgebnis bisher;
        // Empty on the first pass. The note and status below come from Graph2D as it stands, so on
        // the first pass they are whatever was left there before.
        bisher.Punkte = std::move(lauf.Punkte);
        bisher.Meldung = g.KurvenMeldung;
        bisher.AlleAusserhalb = ausserhalb;
        bisher.Status = g.KurvenStatus;
        lauf = Kurvenrechner().Rechne(Diagramm2D, Vorgabe.VorgabeT, Vorgabe.Vorgabep, Vorgabe.Vorgabev,
                                      std::move(bisher));
        UebernimmAnfrageFelder(lauf, Diagramm2D);
        g.KurvenMeldung = lauf.Meldung;
        g.KurvenStatus = lauf.Status;
        ausserhalb = lauf.AlleAusserhalb;

        if (ausserhalb) platform::MsgBox(KurveAusserhalbText, platform::vbExclamation, "WARNUNG");
        g.KurvenLegende = "  ";
        const bool meldung = !g.KurvenMeldung.empty();
        if (meldung) g.KurvenLegende += g.KurvenMeldung;
        // This box is independent of the outside warning above, so one pass can show both.
        if (const auto box = MeldungFuerStatus(g.KurvenStatus, g.KurvenMeldung, Modell.NurVPhase)) {
            platform::MsgBox(box->Text, box->Stil, box->Titel);
            if (box->Ende) return;
        }

        int n = 0;
        bool keinPlatz = false;
        // n comes back as the slot number and counts from 1, while the design dialog's tabs count
        // from 0: slot 3 is tab 2 and gets the tag "K.3 ".
        NeueKurveAnlegen(s, n, lauf.Punkte, keinPlatz);
        if (keinPlatz) return;
        Gestaltung2D().SchalteTab(gst::Tabs::tabKurven, n - 1, true);
        KurvenTextLauf texte{s, n, meldung, "K." + std::to_string(n) + " "};

        int punktzahl = 0;
        // If the chart throws here, punktzahl stays 0 and the curve is treated as empty: its slot
        // is given back and the command ends, without a second branch.
        Versuche([&] { punktzahl = s.Chart().Reihe(1, n).Punktzahl(); });
        if (punktzahl == 0) {
            GibKurveZurueck(n);
            return;
        }
        MerkeZusatzwerte(g.AktKurve, lauf.Punkte);
        g.KurvenDatenteile[static_cast<size_t>(n)] = DatenteileDerKurve(Diagramm2D, Bezug.NormierungsCode);
        KurvenTexteStufe1(texte);
        SetzeKurvenStil(s, n, lauf.Punkte, ausserhalb);
        Versuche([&] { s.Chart().Beschriftung(n).Text = std::to_string(n); });
        KurvenTexteStufe2(texte);
        // The width is set in the chart and in the design dialog's field, so that both show the
        // same value.
        if (Kurven.KonnodeModus) {
            Versuche([&] { s.Chart().Reihe(1, n).Linie.Breite = 2; });
            Gestaltung2D().SetzeText(gst::Feld::Label39, n, "2");
        }
        // The text was cleared at the start of the pass, so empty here means that nothing since
        // has composed one.
        if (g.LegendenText.empty()) g.LegendenText = texte.SlotTag;
        Versuche([&] {
            if (s.Chart().Beschriftung(n).Sichtbar) s.SetzeFreigabe("mnuDelLabels", true);
        });

        Versuche([&] {
            s.SetzeText("StatusBar2", "   K." + std::to_string(n) + "  " + g.KurvenLegende);
            s.SetzeText("txtFarbeStatusbar2", "");
            // Read back from the control, so the stored line is the one the window shows for this
            // curve.
            g.KurvenInfo[static_cast<size_t>(n)] = s.Text("StatusBar2");
        });
        g.KurvenFarbe[static_cast<size_t>(n)] = g.FarbVorwahl;
        Versuche([&] {
            s.Chart().Reihe(1, n).Legendentext = g.LegendenText;
            // The legend is read back from the series, so the dialog shows what the chart holds,
            // not what was asked for.
            Gestaltung2D().SetzeText(gst::Feld::txtLegend, g.AktKurve, s.Chart().Reihe(1, n).Legendentext);
        });

        // Type 6 with EtaV 0 loops once more with EtaV 1 and ends here on the second pass, having
        // filled two slots. EtaV is not set back to 0 here, so a later run draws both branches
        // only if it has been reset by then.
        if (!ZweiAeste(Diagramm2D.DiagrammTyp) || KurvenAnfrage.EtaV != 0) return;
        KurvenAnfrage.EtaV = 1;
    }
}

}  // namespace qirv
