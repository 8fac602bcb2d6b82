#pragma once
// The draw command of the 2D diagram window (cmdDraw, "Zeichne Kurve"): the
// curve of the current request Diagramm2D at the presets, computed by the
// curve engine, its status shown where needed, put into the lowest free curve
// slot with its texts and its status-bar line; for the coexistence projections
// 6, 7, 12, 27 and 106 asked with EtaV 0 the vapour branch follows the liquid
// one in the same run.
#include <optional>
#include <string>

#include "curves/engine/calccurve.h"
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* IsochorenHinweisText =
    "Empfehlung:\r\nFügen Sie anschließend die Koexistenzkurve L-V und die\r\n"
    "Konnode ein, um die gezeichnete(n) Isochore(n) besser\r\ninterpretieren zu können.\r\n\r\n"
    "Verwenden Sie für die Einfügungen jeweils andere Farben.\r\n\r\nZoomen Sie ggf.\r\n\r\n"
    "Beachten Sie auch den Abschnitt \"Isochoren\" in der\r\nQIRV-HTML-Hilfe.";
inline constexpr const char* KurveAusserhalbText =
    "Kurve außerhalb des aktuellen Koordinatenbereichs\r\n\r\nVergrößern Sie den Koordinatenbereich\r\n"
    "(Rechts-Klick auf Diagramm oder Button \"Koordinatenbereich\")";

// The box the command shows for the engine's status, and whether the command
// ends after it.
struct Statusmeldung {
    std::string Text;
    std::string Titel;
    int Stil = 0;
    bool Ende = false;
    bool operator==(const Statusmeldung&) const = default;
};
// nullopt: no box, the command goes on. `meldung` is the engine's note.
std::optional<Statusmeldung> MeldungFuerStatus(int status, const std::string& meldung, bool nurVPhase);

// The curve engine as the draw command calls it; a test installs a fake.
class Kurvenrechner2D {
public:
    virtual ~Kurvenrechner2D() = default;
    virtual KurvenErgebnis Rechne(const Diagramm2DAnfrage& anfrage, double T, double p, double v,
                                  KurvenErgebnis bisher) = 0;
};
Kurvenrechner2D& Kurvenrechner();
// nullptr: the curve engine CalcCurve again.
void InstalliereKurvenrechner(Kurvenrechner2D* rechner);

// cmdDraw_Click. `quelle` gives the window; the fitting tool may replace it
// while the command runs (only while the window holds the fitting graph).
void cmdDraw_Click(Seitenquelle2D& quelle);

}  // namespace qirv
