/*
 * Turns a mouse mode into an action map and scroll bar movements into the chart actions of a drag.
 * Nothing here touches a chart: the scroll functions return the calls to run and the drag state to
 * hand in next time, so the caller has to keep Danach.
 */
#include "diagram3d/blicksteuerung.h"


namespace qirv {
namespace {

using chart3d::Ereignis;

constexpr int kEsc = 27;
constexpr int kLinksGehalten = 1;

// A horizontal bar at 30 with the other at 12 gives the point (30, 12), a vertical one (12, 30).
Aktionsaufruf Bei(int aktion, const Bildlaufstand& s, int wert) {
    return s.Waagrecht ? Aktionsaufruf{aktion, wert, s.Andere} : Aktionsaufruf{aktion, s.Andere, wert};
}

}  // namespace

Moduseinrichtung EinrichtungFuer(int mausmodus) {
    Moduseinrichtung e;
    const bool zoom = mausmodus == ModusZoom;
    const int beginn = zoom ? chart3d::ZoomBeginn : chart3d::AktionBeginn;
    // ModusZoom is 7, which the chart reads as ZoomBeginn, so it is translated; the other modes
    // are chart actions already.
    const int ziehen = zoom ? chart3d::ZoomZiehen : mausmodus;
    const int ende = zoom ? chart3d::ZoomEnde : chart3d::AktionEnde;
    const int abbruch = zoom ? chart3d::ZoomAbbruch : chart3d::AktionAbbruch;
    e.Aktionen = {chart3d::Aktionseintrag{Ereignis::LinksRunter, 0, 0, beginn},
                  {Ereignis::LinksZiehen, kLinksGehalten, 0, ziehen},
                  {Ereignis::LinksHoch, 0, 0, ende},
                  {Ereignis::Taste, kLinksGehalten, kEsc, abbruch}};
    e.HScroll = mausmodus == ModusDrehen || mausmodus == ModusVerschieben;
    e.VScroll = !zoom;
    return e;
}

int ModusVorZoomFuer(int mausmodus, int bisher) {
    switch (mausmodus) {
        case ModusDrehen: return 1;
        case ModusVerschieben: return 2;
        case ModusVergroessern: return 3;
        default: return bisher;
    }
}

void KlemmeDrehung(double& erster, double& zweiter) {
    // The negated test also catches NaN, for which every comparison is false.
    if (!(erster >= 0)) erster = 0;
    if (erster > 120) erster = 120;
    zweiter = 0;
}

Bildlaufschritt BildlaufZiehen(const Bildlaufzug& zug, const Bildlaufstand& stand, int mausmodus) {
    Bildlaufschritt s{{}, zug};
    if (!zug.Zieht) {
        s.Aufrufe.push_back(Bei(chart3d::AktionBeginn, stand, zug.Alt));
        // Alt keeps the start value, so BildlaufGeaendert can still tell whether the bar moved.
        s.Danach.Zieht = true;
    }
    s.Aufrufe.push_back(Bei(mausmodus, stand, stand.Wert));
    return s;
}

Bildlaufschritt BildlaufGeaendert(const Bildlaufzug& zug, const Bildlaufstand& stand, int mausmodus) {
    Bildlaufschritt s{{}, zug};
    if (stand.Wert == zug.Alt) return s;
    // An arrow click from 10 to 25 yields begin at 10, action at 25, end at 25.
    if (!zug.Zieht) {
        s.Aufrufe.push_back(Bei(chart3d::AktionBeginn, stand, zug.Alt));
        s.Aufrufe.push_back(Bei(mausmodus, stand, stand.Wert));
    }
    s.Aufrufe.push_back(Bei(chart3d::AktionEnde, stand, stand.Wert));
    s.Danach = {false, stand.Wert};
    return s;
}

}  // namespace qirv
