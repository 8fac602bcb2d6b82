#pragma once
// The 2D chart as data, fixed at creation: chart group 1 with 39 series (the 24
// curve slots, the range series and the markings), chart group 2 with 12 (the
// point sets), 39 text labels, the axes "X", "Y" and "Y2", header, footer,
// legend, the chart area and the plot area inside it. Nothing adds or removes
// series or labels. Qt-free: the widget of diagram2d/ui draws it, the engine
// answers the questions of the mouse handling (mapping, nearest point, region).
//
// Numbers follow the chart's codes that the windows pass (constants below);
// colours are 0x00BBGGRR like all colours of the program. Series, points and
// labels count from 1; an index outside throws std::out_of_range, so that a
// caller can skip a failing step as the windows do.
//
// Changing: take an element through a non-const accessor and set its fields;
// the accessor tells the view to repaint (unless the repaint hold is on). Take
// the reference anew for each change rather than keeping it.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram2d/achsenskala.h"
#include "diagram2d/aufteilung.h"
#include "platform/services.h"

namespace qirv::chart2d {

using platform::FontSpec;

inline constexpr int kReihenGruppe1 = 39;
inline constexpr int kReihenGruppe2 = 12;
inline constexpr int kBeschriftungen = 39;
inline constexpr int kMaxPunkte = 200'000;  // per series

inline constexpr uint32_t kWeiss = 0xFFFFFF;
// Legend background: none.
inline constexpr uint32_t kTransparent = 0xFFFFFFFF;
// Text colour of an axis title: that of the chart area's foreground.
inline constexpr uint32_t kWieVordergrund = 0xFF000000;

// Display state of a series. Hidden and excluded series are not drawn, not hit
// and not read out; they keep their points.
enum Anzeigecode : int { Gezeigt = 1, Verborgen = 2, Ausgeschlossen = 3 };

// Line patterns; 5 and 6 are the marking lines' own.
enum Linienmuster : int {
    LinieKeine = 1,
    LinieVoll = 2,
    LinieGestrichelt = 3,
    LiniePunktiert = 4,
    LinieKurzstrich = 5,
    LinieStrichPunktPunkt = 6,
    LinieStrichPunkt = 7,
};

// Symbol shapes (7, 8 and 13 are not offered in the style lists; 13 marks
// the critical point).
enum Symbolform : int {
    SymbolKeins = 1,
    KreisVoll = 2,
    QuadratVoll = 3,
    DreieckObenVoll = 4,
    RhombusVoll = 5,
    Stern = 6,
    StrichWaagrecht = 7,
    StrichSenkrecht = 8,
    KreuzSchraeg = 9,
    KreisHohl = 10,
    QuadratHohl = 11,
    DreieckUntenVoll = 12,
    KreuzGerade = 13,
    DreieckObenHohl = 14,
    RhombusHohl = 15,
    DreieckUntenHohl = 16,
};

// Border types of chart, chart area, header, footer, legend and labels.
enum Rahmenart : int { OhneRahmen = 0, Rahmen3D = 1, RahmenNormal = 4, Doppelleiste = 9 };

// Where an axis's numbers stand, and where an axis crosses the other one
// (origin placement of "X": the x at which the y axis stands).
enum Lage : int { AnAchse = 1, ImMinimum = 2, ImMaximum = 3 };

// Orientation of the "Y" title and numbers.
enum Richtung : int { Waagrecht = 1, Senkrecht = 2 };
// Orientation of the legend: one entry per line, or all in one row.
enum Legendenrichtung : int { LegendeSenkrecht = 1, LegendeWaagrecht = 2 };

// Where a label's text box lies from its point: on it (0), or `Abstand` pixels
// to the right (1), left (2), above (16) or below (32); right/left and
// above/below combine as bits.
enum Anker : int { AnkerAufPunkt = 0, AnkerRechts = 1, AnkerLinks = 2, AnkerOben = 16, AnkerUnten = 32 };

struct Linienstil {
    int Muster = LinieVoll;
    uint32_t Farbe = 0;
    int Breite = 1;  // pixels
    bool operator==(const Linienstil&) const = default;
};

struct Symbolstil {
    int Form = SymbolKeins;
    uint32_t Farbe = 0;
    int Groesse = 6;  // pixels; 0 draws no symbol
    bool operator==(const Symbolstil&) const = default;
};

class Reihe {
public:
    int Anzeige = Gezeigt;
    Linienstil Linie;
    Symbolstil Symbol;
    std::string Legendentext;  // the series is in the legend while it is shown and this is not empty

    int Punktzahl() const { return static_cast<int>(x_.size()); }
    // 0 to kMaxPunkte; points added are holes until set.
    void SetzePunktzahl(int n);
    double X(int i) const;
    double Y(int i) const;
    void SetzeX(int i, double x);
    void SetzeY(int i, double y);

    bool operator==(const Reihe&) const = default;

private:
    size_t Index(int i) const;
    std::vector<double> x_, y_;
};

// Grid, tick or number spacing: a value and whether the chart chooses it.
struct Abstand {
    double Wert = 1;
    bool Automatisch = true;
    bool operator==(const Abstand&) const = default;
};
enum class Abstandsart { Gitter, Ticks, Zahlen };

struct Achse {
    bool Sichtbar = true;
    double Min = 0;   // the range shown; the zoom changes it
    double Max = 10;
    double Min2 = 0;  // the second pair, kept for the range procedures
    double Max2 = 10;
    bool Logarithmisch = false;
    std::string Titel;              // lines separated by CR
    FontSpec Titelschrift;          // the lettering font
    FontSpec Zahlenschrift;         // the second lettering font
    uint32_t Textfarbe = kWieVordergrund;  // of the title
    int Gittermuster = LinieKeine;  // 1 none, 2 solid, 4 dotted
    uint32_t Gitterfarbe = 0;
    Abstand Gitter, Ticks, Zahlen;
    int Zahlenposition = ImMinimum;
    int Ursprung = ImMinimum;
    int Titelrichtung = Waagrecht;  // "Y": 1 horizontal above the axis, 2 vertical
    int Zahlenrichtung = Waagrecht;
    bool operator==(const Achse&) const = default;
};

// Header or footer: a text of lines separated by CR. Without a left position
// it is centred; without a top the header stands at the top, the footer at the bottom.
struct Textfeld {
    std::string Text;
    FontSpec Schrift;
    uint32_t Textfarbe = 0;
    uint32_t Hintergrund = kWeiss;
    int Rahmen = OhneRahmen;
    int Rahmenbreite = 1;
    std::optional<int> Links, Oben;  // pixels in the chart
    bool operator==(const Textfeld&) const = default;
};

struct Legende {
    bool Sichtbar = true;
    int Ausrichtung = LegendeSenkrecht;
    std::optional<int> Links, Oben;  // without: at the right edge of the chart area
    int Rahmen = OhneRahmen;
    int Rahmenbreite = 1;
    uint32_t Textfarbe = 0;
    uint32_t Hintergrund = kWeiss;   // kTransparent: none
    FontSpec Schrift;
    bool operator==(const Legende&) const = default;
};

// The whole chart: background (the outer border) and frame.
struct Chartrahmen {
    uint32_t Hintergrund = kWeiss;
    int Rahmen = OhneRahmen;
    int Rahmenbreite = 1;
    bool operator==(const Chartrahmen&) const = default;
};

// The rectangle that holds axes and plot area, in chart pixels; a missing
// value is the chart's own (left and top 0, width and height to the edge).
struct Diagrammflaeche {
    std::optional<int> Links, Oben, Breite, Hoehe;
    int Rahmen = OhneRahmen;
    uint32_t Vordergrund = 0;  // axes, numbers, frame of the plot area
    uint32_t Hintergrund = kWeiss;
    bool operator==(const Diagrammflaeche&) const = default;
};

struct Rand {
    int Wert = 0;  // pixels
    bool Automatisch = true;
    bool operator==(const Rand&) const = default;
};
enum Randseite : int { RandLinks = 0, RandOben = 1, RandRechts = 2, RandUnten = 3 };

// The data rectangle inside the chart area, with a margin per edge.
struct Zeichenflaeche {
    uint32_t Hintergrund = kWeiss;
    bool Gerahmt = true;
    std::array<Rand, 4> Raender{};  // by Randseite
    bool operator==(const Zeichenflaeche&) const = default;
};

// A text label: on point `Punkt` of series `Reihennummer` of group 1, or at
// (X, Y) in data coordinates. Not drawn while hidden, while its point does not
// exist or cannot be drawn, or while that point lies outside the plot area.
struct Beschriftung {
    std::string Text;  // lines separated by CR
    bool Sichtbar = false;
    FontSpec Schrift;
    uint32_t Textfarbe = 0;
    uint32_t Hintergrund = kWeiss;
    int Rahmen = OhneRahmen;
    int Rahmenbreite = 1;
    bool AnKoordinate = false;
    int Reihennummer = 1;
    int Punkt = 1;
    double X = 0, Y = 0;
    int Abstand = 0;        // pixels between the point and the text box
    int Ausrichtung = 1;    // first placement code: the lines of the text 1 left, 2 centred, 3 right
    int Platzierung = 1;    // second placement code: kept for the windows (1 or 2)
    int Anker = AnkerOben;  // third placement code
    bool operator==(const Beschriftung&) const = default;
};

// Everything a design file holds.
struct Chartstand {
    std::array<Reihe, kReihenGruppe1> Gruppe1{};
    std::array<Reihe, kReihenGruppe2> Gruppe2{};
    Achse X, Y, Y2;
    Textfeld Kopf, Fuss;
    chart2d::Legende Legende;
    Chartrahmen Chart;
    chart2d::Diagrammflaeche Diagrammflaeche;
    chart2d::Zeichenflaeche Zeichenflaeche;
    std::array<Beschriftung, kBeschriftungen> Beschriftungen{};

    Chartstand();
    bool operator==(const Chartstand&) const = default;
};

// What the chart learns from the widget that shows it.
class Ansicht {
public:
    virtual ~Ansicht() = default;
    virtual int Breite() const = 0;  // pixels
    virtual int Hoehe() const = 0;
    virtual const Textmass& Mass() const = 0;
    virtual void Neuzeichnen() = 0;  // the chart changed (called before the change lands)
};

// The nearest point of a group: series and point -1 when there is none.
struct Treffer {
    int Reihe = -1;
    int Punkt = -1;
    double Abstand = std::numeric_limits<double>::infinity();  // pixels
    bool operator==(const Treffer&) const = default;
};

enum class Bereich { Zeichenflaeche, Legende, Kopf, Fuss, Sonst };

class Modell {
public:
    Modell();
    Modell(const Modell&) = delete;
    Modell& operator=(const Modell&) = delete;

    chart2d::Reihe& Reihe(int gruppe, int k);
    const chart2d::Reihe& Reihe(int gruppe, int k) const;
    static int Reihenzahl(int gruppe);  // 39 or 12
    // "X", "Y" or "Y2", case ignored.
    chart2d::Achse& Achse(std::string_view name);
    const chart2d::Achse& Achse(std::string_view name) const;
    Textfeld& Kopf();
    const Textfeld& Kopf() const { return s_.Kopf; }
    Textfeld& Fuss();
    const Textfeld& Fuss() const { return s_.Fuss; }
    chart2d::Legende& Legende();
    const chart2d::Legende& Legende() const { return s_.Legende; }
    Chartrahmen& Chart();
    const Chartrahmen& Chart() const { return s_.Chart; }
    chart2d::Diagrammflaeche& Diagrammflaeche();
    const chart2d::Diagrammflaeche& Diagrammflaeche() const { return s_.Diagrammflaeche; }
    chart2d::Zeichenflaeche& Zeichenflaeche();
    const chart2d::Zeichenflaeche& Zeichenflaeche() const { return s_.Zeichenflaeche; }
    chart2d::Beschriftung& Beschriftung(int k);
    const chart2d::Beschriftung& Beschriftung(int k) const;

    const Chartstand& Stand() const { return s_; }
    void SetzeStand(Chartstand stand);

    // Repaint hold: while on, changes are collected; switching it off repaints once.
    void SetzeHalt(bool an);
    bool Halt() const { return halt_; }

    // The widget that shows the chart; without one the chart has the size of
    // SetzeGroesse and estimates its texts.
    void SetzeAnsicht(Ansicht* ansicht);
    void SetzeGroesse(int breite, int hoehe);
    int Breite() const;
    int Hoehe() const;
    const Textmass& Mass() const;

    // The spacing in effect (the computed one while automatic: the 1-2-5
    // spacing of the range, coarser where the numbers would not fit).
    double Abstand(std::string_view achse, Abstandsart art) const;

    // Where everything lies now, in chart pixels.
    chart2d::Aufteilung Aufteilung() const;
    Punkt ZuPixel(double x, double y) const;
    Punkt ZuDaten(double px, double py) const;
    // The nearest drawn point of the group's series 1 to `bisReihe`.
    Treffer NaechsterPunkt(int gruppe, double px, double py, int bisReihe = kReihenGruppe1) const;
    Bereich BereichAn(double px, double py) const;

private:
    // The legend with a place of its own, laid out in `a` once its plot area is known.
    void LegendeImDiagramm(chart2d::Aufteilung& a, const Textmass& m) const;
    void Geaendert();
    Chartstand s_;
    bool halt_ = false;
    Ansicht* ansicht_ = nullptr;
    int breite_ = 640, hoehe_ = 480;
};

// Holds the chart's repaints for the lifetime of the object: one repaint at its end.
class Halt {
public:
    explicit Halt(Modell& m) : m_(m) { m_.SetzeHalt(true); }
    ~Halt() { m_.SetzeHalt(false); }
    Halt(const Halt&) = delete;
    Halt& operator=(const Halt&) = delete;

private:
    Modell& m_;
};

}  // namespace qirv::chart2d
