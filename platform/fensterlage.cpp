#include "platform/fensterlage.h"

#include <algorithm>

namespace qirv::platform {

namespace {
// The start of a stretch of `laenge` within [anfang, anfang + platz): moved in
// as little as needed; a stretch longer than the room starts at the room's start.
int Hinein(int start, int laenge, int anfang, int platz) {
    if (start + laenge > anfang + platz) start = anfang + platz - laenge;
    return std::max(start, anfang);
}
}  // namespace

Flaeche AufDemBildschirm(Flaeche fenster, const Flaeche& frei, int mindestBreite, int mindestHoehe) {
    if (frei.Breite <= 0 || frei.Hoehe <= 0) return fenster;
    fenster.Breite = std::min(fenster.Breite, std::max(frei.Breite, mindestBreite));
    fenster.Hoehe = std::min(fenster.Hoehe, std::max(frei.Hoehe, mindestHoehe));
    fenster.Links = Hinein(fenster.Links, fenster.Breite, frei.Links, frei.Breite);
    fenster.Oben = Hinein(fenster.Oben, fenster.Hoehe, frei.Oben, frei.Hoehe);
    return fenster;
}

Flaeche InDerArbeitsflaeche(Flaeche fenster, int breite, int hoehe) {
    if (fenster.Rechts() > breite) fenster.Links = std::min(fenster.Links, std::max(0, breite - fenster.Breite));
    if (fenster.Unten() > hoehe) fenster.Oben = std::min(fenster.Oben, std::max(0, hoehe - fenster.Hoehe));
    return fenster;
}

}  // namespace qirv::platform
