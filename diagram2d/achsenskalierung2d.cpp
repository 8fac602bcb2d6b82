#include "diagram2d/achsenskalierung2d.h"

#include "diagram2d/achsengestaltung2d.h"

namespace qirv {

// The design dialog's spacing switch is the one rule.
void SetzeAchsenSkalierung(chart2d::Modell& m, Gestaltungsdialog& gst, int modus) { optScaling_Click(m, gst, modus); }

void SetzeAchsenSkalierung(Diagramm2DSeite& s, int modus) { SetzeAchsenSkalierung(s.Chart(), Gestaltung2D(), modus); }

}  // namespace qirv
