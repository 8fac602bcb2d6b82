#pragma once
// Where a window opens on the desktop, in whole pixels: the rule the window
// system applies when a window is shown (platform/ui/forms.h).
#include <optional>
#include <vector>

namespace qirv::platform {

struct Flaeche {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    int Rechts() const { return Links + Breite; }  // one past the last column
    int Unten() const { return Oben + Hoehe; }
    bool Enthaelt(const Flaeche& f) const {
        return f.Links >= Links && f.Oben >= Oben && f.Rechts() <= Rechts() && f.Unten() <= Unten();
    }
    bool operator==(const Flaeche&) const = default;
};

// A free window (its outer rectangle, title bar and borders included) on the
// free part of the desktop `frei` (without panels): a window larger than `frei`
// becomes as large as `frei`, though no smaller than its minimum size; then it
// is moved in as little as needed, and one that still cannot fit keeps its
// top-left corner, where its title bar is, in view.
Flaeche AufDemBildschirm(Flaeche fenster, const Flaeche& frei, int mindestBreite = 0, int mindestHoehe = 0);

// A child window in a work area of breite x hoehe (an MDI area): one larger
// than the area becomes as large as the area (its content scrolls inside it);
// one that stands out on the right or at the bottom moves left or up, no
// further than to the area's edge, and one that stands left of or above the
// area stays there.
Flaeche InDerArbeitsflaeche(Flaeche fenster, int breite, int hoehe);

// A child window (`fenster`) that opens over another in a work area of
// breite x hoehe, where `bedienteile` are what the user clicks in that other
// window (title bar, tab bar, buttons): it keeps its place where it covers none
// of them; else it moves to the nearest place in the area where it covers none;
// where there is none, to where it covers the fewest of them, of those places
// one off `geklickt` (the button just clicked, one of the parts) where there
// is one, then the least of them, nearest to its place.
Flaeche AbseitsDerBedienteile(Flaeche fenster, const std::vector<Flaeche>& bedienteile, int breite, int hoehe,
                              const std::optional<Flaeche>& geklickt = std::nullopt);

// A tool window that stays on top (its outer rectangle `box`) for the window
// `fenster` it serves, whose title bar and working rows (tool row, input row)
// are `zeilen`; `andere`: the working rows of other open windows; `teile`: what
// else the user reads in the window (its status line, the texts of its chart).
// The box keeps its place when that lies on the free desktop `frei` and covers
// neither the window nor any of the rows. Else it opens beside the window
// (right, left, below, above) where `frei` has room and it covers none of the
// rows; else where on `frei` it covers least: of the window's rows first, then
// of the other rows, then of the window's parts, then of the window, and
// nearest to the window.
Flaeche NebenDemFenster(Flaeche box, const Flaeche& fenster, const Flaeche& zeilen, const std::vector<Flaeche>& andere,
                        const Flaeche& frei, const std::vector<Flaeche>& teile = {});

}  // namespace qirv::platform
