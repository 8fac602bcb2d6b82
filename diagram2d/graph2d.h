#pragma once
// What the 2D diagram window keeps in program-wide variables: the 24 curve and
// 12 point-set slots with their colours and the extra read-out values of the
// curve points, what the draw command leaves for the texts and the read-out,
// and the chart colours that the design dialog chooses. They outlive the
// window; its load puts the slots back to free (graph2dfenster.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/statereset.h"

namespace qirv {

inline constexpr int MaxKurven = 24;
inline constexpr int MaxPunktsaetze = 12;
// The highest point index whose extra read-out values a curve keeps.
inline constexpr int MaxZusatzPunkt = 1200;

// Series of chart group 1 beyond the curve slots.
inline constexpr int BereichsReihe = 25;  // two hidden points spanning the current range

template <size_t N>
constexpr std::array<bool, N> AlleWahr() {
    std::array<bool, N> a{};
    a.fill(true);
    return a;
}

struct Slots2D {
    int AnzahlKurven = 0;                 // number of taken curve slots
    std::array<bool, MaxKurven> KurveFrei = AlleWahr<MaxKurven>();  // element k-1: slot k free
    int AktKurve = 0;                     // the slot taken last
    std::array<uint32_t, MaxKurven + 1> KurvenFarbe{};   // element k: colour of curve k
    std::array<std::string, MaxKurven + 1> KurvenInfo;   // element k: its status-bar text
    // Writes into the substance's record since the diagram started, and per
    // curve slot the write it was drawn before (0: drawn since the last one).
    int Datenaenderungen = 0;
    std::array<int, MaxKurven + 1> KurveVorAenderung{};
    // Per curve slot the parts of the record it was computed from (Datenteil
    // bits, session/stoffsatz.h); a curve of unknown kind depends on all.
    std::array<unsigned, MaxKurven + 1> KurvenDatenteile{};

    int AnzahlPunktsaetze = 0;
    std::array<bool, MaxPunktsaetze> PunktsatzFrei = AlleWahr<MaxPunktsaetze>();
    int AktPunktsatz = 0;
    std::array<uint32_t, MaxPunktsaetze + 1> PunktsatzFarbe{};

    // The colour the next curve, point set or marking gets (0: not chosen yet).
    uint32_t FarbVorwahl = 0;

    // The window holds the fitting tool's graph: a curve or point set of
    // DatenArt 3 was handed over since the window loaded. Only then does the
    // draw command let the fitting tool rebuild the window.
    bool FitGraph = false;

    // The window loaded for a diagram of data (Diagramm2D.DatenDiagramm at its
    // load): it opened at PosGraph2DDaten and stores its place there when it
    // closes, whatever a request since then set the flag to.
    bool DatenFenster = false;

    // The substance whose data the window shows, which its caption names.
    std::string Stoff;

    // The engine's note and status of the curve being drawn, its status-bar
    // description and its legend text.
    std::string KurvenMeldung;
    int KurvenStatus = 0;
    std::string KurvenLegende;
    std::string LegendenText;

    // Extra read-out values: (k, 0, j) the kind of value j of curve k, (k, i, j)
    // its value at point i.
    float& KurvenZusatzwert(int k, int i, int j) { return zusatz_[Index(k, i, j)]; }
    float KurvenZusatzwert(int k, int i, int j) const { return zusatz_[Index(k, i, j)]; }

private:
    static size_t Index(int k, int i, int j) {
        return (static_cast<size_t>(k) * (MaxZusatzPunkt + 1) + static_cast<size_t>(i)) * 2 + static_cast<size_t>(j);
    }
    std::vector<float> zusatz_ = std::vector<float>(static_cast<size_t>(MaxKurven + 1) * (MaxZusatzPunkt + 1) * 2);
};
QIRV_STATE(Slots2D, Graph2D)

// The chart colours (0x00BBGGRR) the design dialog chooses; the first window
// of a run gives them their start values.
struct Chartfarben {
    uint32_t FarbeZeichenflaeche = 0;  // plot area
    uint32_t FarbeAussenrand = 0;      // whole chart, header and footer
    uint32_t FarbeInnenrand = 0;       // chart area
    uint32_t FarbeInnenrand2 = 0;
    uint32_t FarbeGitter = 0;          // grid lines, text of header and footer
    uint32_t FarbeAchsen = 0;          // axes and numbers
    uint32_t FarbeLegendeHintergrund = 0;
    uint32_t FarbeLegendeSchrift = 0;
    std::array<uint8_t, 2> GitterModus{};
};
QIRV_STATE(Chartfarben, Farben2D)

// What the window's design and picture menus leave for the design dialog: the
// text its text page edits (1 header, 2 extra text, 3 x-axis title, 4 y-axis
// title, 5 curve label and legend), the picture output chosen (1 clipboard,
// 2 picture file, 3 printer) and the picture format code for the chart.
struct Gestaltungsauftrag2D {
    int TextAuswahl = 0;
    int BildAusgabeArt = 0;
    int BildFormat = 0;
    int DruckSkalierung = 2;  // the chart's print scaling: 2 width given, 3 height given
};
QIRV_STATE(Gestaltungsauftrag2D, Auftrag2D)

// The name of the numbered menu entry or control i: "name(i)".
inline std::string MenueEintrag(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

}  // namespace qirv
