#pragma once
// Titles and axis captions of the 2D diagrams by diagram code, and the
// captions of energies by energy basis, which the 3D diagrams share.
#include <array>
#include <string>

#include "session/kurvendienste.h"

namespace qirv {

// The caption of one energy quantity for EnergieBasis 0 (kJ/kmol), 1 (per R),
// 2 (per R T) and 3 (kJ/kg). The texts are the program's, blanks included.
using Energiesatz = std::array<const char*, 4>;

namespace Energietitel {
extern const Energiesatz u, h, hStrich, s, g, a, eH, eU, e, eStrich, cp, cpStrich, cV, dhLV, Ts, ds, dh, dg, dcp;
}

// The entry of `satz` for the basis; "" for a basis outside 0 to 3.
std::string EnergieText(const Energiesatz& satz, int EnergieBasis);

// Writes Titel, TitelX, TitelY of `d` for its DiagrammTyp, the curve kind where
// the code fixes it (coexistence curves 5, inversion curve 6) and, for the
// database functions 300 to 315, the validity limits TGrenzeLo/TGrenzeHi of
// their correlation (the density equations by DichteGrenzen). TitelX becomes
// "T / K" for every code first; a code without an entry keeps Titel and
// TitelY. In reduced units (EinheitenModus 2) the reduced captions replace
// those of T and p.
void SetzeDiagrammTitel(Diagramm2DAnfrage& d, int EnergieBasis, int EinheitenModus);

}  // namespace qirv
