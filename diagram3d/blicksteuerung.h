#pragma once
// How the 3D window steers the view of its chart with the mouse and the two
// view scroll bars: the mouse modes with their action maps and scroll bars,
// the steps a scroll bar replays as a drag, and the limits of a rotation.
// Qt-free: the window (diagram3d/ui) runs what these return.
#include <array>
#include <vector>

#include "diagram3d/chart3d.h"

namespace qirv {

// What a left-button drag does (`Mausmodus`): the chart action it runs.
enum Mausmodus3D : int {
    ModusDrehen = chart3d::AktionDrehen,
    ModusVergroessern = chart3d::AktionVergroessern,
    ModusVerschieben = chart3d::AktionVerschieben,
    ModusZoom = 7,  // a box zoom is armed
};

// A mode's set-up: the four entries of the action map in the order they are
// added (left button down, drag with it held, up, Esc while it is held), and
// which view scroll bars it enables.
struct Moduseinrichtung {
    std::array<chart3d::Aktionseintrag, 4> Aktionen;
    bool HScroll = false, VScroll = false;
};
// For ModusDrehen, ModusVergroessern, ModusVerschieben and ModusZoom.
Moduseinrichtung EinrichtungFuer(int mausmodus);

// The mode to return to after a box zoom (`ModusVorZoom`: 1 rotate, 2 move,
// 3 enlarge), from the mode in force when "Zoom" is pressed; another mode
// keeps `bisher`.
int ModusVorZoomFuer(int mausmodus, int bisher);

// The view's first angle held to 0..120 degrees (a value that is not a number
// becomes 0) and the second at 0: the window's rotation hook.
void KlemmeDrehung(double& erster, double& zweiter);

// ---- view scroll bars --------------------------------------------------------
// A scroll bar replays a left-button drag across the chart: HScroll along x,
// VScroll along y, the other coordinate the other bar's value.
struct Aktionsaufruf {
    int Aktion = 0;
    int X = 0, Y = 0;  // chart pixels
    bool operator==(const Aktionsaufruf&) const = default;
};
// A bar's replayed drag: under way (`HScrollZieht`), and the value where it
// began, which is the value after the last completed step (`HScrollAlt`).
struct Bildlaufzug {
    bool Zieht = false;
    int Alt = 0;
    bool operator==(const Bildlaufzug&) const = default;
};
struct Bildlaufschritt {
    std::vector<Aktionsaufruf> Aufrufe;  // in this order
    Bildlaufzug Danach;
};
// One scroll bar's position: `waagrecht` for HScroll; `wert` its value,
// `andere` the other bar's.
struct Bildlaufstand {
    bool Waagrecht = false;
    int Wert = 0, Andere = 0;
};
// The thumb is being dragged to `stand.Wert`: the drag begins at the old value
// the first time, then the mode's action runs at the new one.
Bildlaufschritt BildlaufZiehen(const Bildlaufzug& zug, const Bildlaufstand& stand, int mausmodus);
// The value settled (an arrow or the track clicked, a thumb drag ended): when
// it differs from where the drag began, a drag not yet begun begins and runs
// the mode's action, and then ends at the new value. A value equal to the old
// one changes nothing, so a thumb drag back to its start stays open.
Bildlaufschritt BildlaufGeaendert(const Bildlaufzug& zug, const Bildlaufstand& stand, int mausmodus);

}  // namespace qirv
