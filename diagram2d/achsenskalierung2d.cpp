#include "diagram2d/achsenskalierung2d.h"

#include "core/numtext.h"
#include "diagram2d/versuche.h"
#include "session/programm.h"

namespace qirv {
namespace {

using gst::Element;
using gst::Feld;

// The six fields in the order they are enabled: x grid, y grid, x ticks, y ticks, x numbers, y numbers.
constexpr Element Felder[] = {Element::txtXGridValue, Element::txtYGridValue, Element::txtXTickValue,
                              Element::txtYTickValue, Element::txtXZiffValue, Element::txtYZiffValue};

}  // namespace

void SetzeAchsenSkalierung(chart2d::Modell& m, Gestaltungsdialog& gst, int modus) {
    using chart2d::Abstandsart;
    m.SetzeHalt(true);
    if (modus == 1) {
        for (Element e : Felder) gst.SetzeFreigabe(e, 0, true);
        // Switched off, a spacing keeps the value the chart chose.
        for (Abstandsart art : {Abstandsart::Gitter, Abstandsart::Ticks})
            for (const char* achse : {"X", "Y"}) {
                const double wert = m.Abstand(achse, art);
                chart2d::Achse& a = m.Achse(achse);
                chart2d::Abstand& abst = art == Abstandsart::Gitter ? a.Gitter : a.Ticks;
                abst.Wert = wert;
                abst.Automatisch = false;
            }
        Versuche([&] { m.Achse("X").Gitter.Wert = Val(gst.Text(Feld::txtXGridValue, 0)); });
        Versuche([&] { m.Achse("Y").Gitter.Wert = Val(gst.Text(Feld::txtYGridValue, 0)); });
    } else if (modus == 0) {
        for (Element e : Felder) gst.SetzeFreigabe(e, 0, false);
        for (const char* achse : {"X", "Y"}) m.Achse(achse).Gitter.Automatisch = true;
        for (const char* achse : {"X", "Y"}) m.Achse(achse).Ticks.Automatisch = true;
        for (const char* achse : {"X", "Y"}) m.Achse(achse).Zahlen.Automatisch = true;
        const struct {
            Feld feld;
            const char* achse;
            Abstandsart art;
        } werte[] = {{Feld::txtXGridValue, "X", Abstandsart::Gitter}, {Feld::txtYGridValue, "Y", Abstandsart::Gitter},
                     {Feld::txtXTickValue, "X", Abstandsart::Ticks},  {Feld::txtYTickValue, "Y", Abstandsart::Ticks},
                     {Feld::txtXZiffValue, "X", Abstandsart::Zahlen}, {Feld::txtYZiffValue, "Y", Abstandsart::Zahlen}};
        for (const auto& w : werte)
            gst.SetzeText(w.feld, 0, FormatAllgemein(m.Abstand(w.achse, w.art), Prog.Dezimaltrennzeichen));
    }
    m.SetzeHalt(false);
}

void SetzeAchsenSkalierung(Diagramm2DSeite& s, int modus) { SetzeAchsenSkalierung(s.Chart(), Gestaltung2D(), modus); }

}  // namespace qirv
