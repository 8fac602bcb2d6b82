#pragma once
// The 3D chart as data: the elevation grid of chart group 1 and the chart's
// look (axes "X", "Y", "Z", view, surface, contours, ceiling projection,
// header, footer, labels, chart area, frames), the action map of the mouse and
// the view actions themselves. Qt-free: the widget of diagram3d/ui draws the
// scene that Szene() builds from it.
//
// Changing: take an element through a non-const accessor and set its fields;
// the accessor tells the view to repaint, unless batch mode is on. Batch mode
// nests: SetzeStapel(true) as often as SetzeStapel(false), and the chart
// repaints once at the end if anything changed meanwhile. Colours 0x00BBGGRR.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram3d/gitter.h"
#include "diagram3d/projektion.h"
#include "platform/services.h"
#include "platform/textmass.h"

namespace qirv::chart3d {

using platform::FontSpec;

inline constexpr uint32_t kWeiss = 0xFFFFFF;
inline constexpr int kMaxBeschriftungen = 1000;

// Frames: 0 none; header and footer are framed for any other value (the
// windows use 4), chart and chart area for any other value (the windows use 6).
enum Rahmenart : int { OhneRahmen = 0, RahmenText = 4, RahmenFlaeche = 6 };
// Grid line patterns.
enum Gittermuster : int { GitterVoll = 2, GitterPunktiert = 4 };

// Planes of the plot cube on which an axis's grid lines stand (at the wall
// facing away from the viewer).
struct Gitterebenen {
    bool XY = false, XZ = false, YZ = false;
    bool operator==(const Gitterebenen&) const = default;
};

struct Achse {
    // Limits; an automatic one follows the data (x and y: the grid's nodes,
    // z: the values that are not holes).
    double Min = 0, Max = 1;
    bool MinAutomatisch = true, MaxAutomatisch = true;
    std::string Titel;                   // lines separated by CR
    FontSpec Titelschrift{"ARIAL", 8};   // the first lettering font
    FontSpec Zahlenschrift{"ARIAL", 8};  // the second lettering font
    Gitterebenen Gitter;
    uint32_t Gitterfarbe = 0x808080;
    int Gittermuster = GitterVoll;
    bool operator==(const Achse&) const = default;
};

// The chart area's surface settings.
struct Oberflaeche {
    bool Massiv = true;                   // the surface hides what lies behind it
    bool XLinien = true, YLinien = true;  // mesh lines along x (one per y node) and along y
    int XFilter = 1, YFilter = 1;         // 2 draws every second line, 0 and 1 every line
    bool operator==(const Oberflaeche&) const = default;
};

// Chart group 1's elevation settings.
struct Erhebung {
    bool Netz = true;            // mesh lines drawn at all
    bool Schattierung = false;   // the surface filled in its colours, lit
    bool Transparent = false;    // fills let what lies behind show through
    uint32_t Vorn = 0xFF0000;    // colour of the upper side
    uint32_t Hinten = 0xC0C0C0;  // colour of the underside
    bool operator==(const Erhebung&) const = default;
};

// Chart group 1's contour settings: `Stufen` levels cut the z range into as
// many zones, with Stufen - 1 contour lines between them.
struct Konturen {
    bool Linien = false;
    bool Zonen = false;
    int Stufen = 10;
    bool operator==(const Konturen&) const = default;
};

// Contour lines and zones projected onto the ceiling of the plot cube.
struct Decke {
    bool Linien = false;
    bool Zonen = false;
    bool operator==(const Decke&) const = default;
};

// Header or footer: lines separated by CR. Without a left position it is
// centred; without a top the header stands at the top, the footer at the bottom.
struct Textfeld {
    std::string Text;
    FontSpec Schrift{"ARIAL", 10};
    uint32_t Textfarbe = 0;
    uint32_t Hintergrund = kWeiss;
    int Rahmen = OhneRahmen;
    std::optional<int> Links, Oben;  // chart pixels
    bool operator==(const Textfeld&) const = default;
};

struct Chartrahmen {
    uint32_t Hintergrund = kWeiss;
    int Rahmen = OhneRahmen;
    bool operator==(const Chartrahmen&) const = default;
};

// The rectangle that holds the plot cube, its numbers and titles.
struct Flaechenlage {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    bool operator==(const Flaechenlage&) const = default;
};
inline constexpr int kMaxLage = 32767;
inline constexpr int kMinGroesse = 20;

struct Diagrammflaeche {
    int Rahmen = OhneRahmen;
    uint32_t Vordergrund = 0;  // axes, numbers and titles
    bool operator==(const Diagrammflaeche&) const = default;
};

// A text at a point of the data space.
struct Beschriftung {
    std::string Text;  // lines separated by CR
    FontSpec Schrift{"ARIAL", 9};
    uint32_t Textfarbe = 0;
    bool Sichtbar = true;
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Beschriftung&) const = default;
};

// The look: everything a design file holds.
struct Chartstand {
    Chartrahmen Chart;
    chart3d::Diagrammflaeche Diagrammflaeche;
    std::optional<Flaechenlage> Lage;  // none: the whole chart
    Achse X, Y, Z;
    chart3d::Blick Blick;
    chart3d::Oberflaeche Oberflaeche;
    chart3d::Erhebung Erhebung;
    chart3d::Konturen Konturen;
    chart3d::Decke Decke;
    Textfeld Kopf, Fuss;
    std::vector<Beschriftung> Beschriftungen;
    bool operator==(const Chartstand&) const = default;
};

// Chart actions, by the numbers the windows pass.
enum Aktion : int {
    AktionBeginn = 1,  // a modification starts at the point
    AktionEnde = 2,
    AktionAbbruch = 3,       // back to the view at the start
    AktionDrehen = 4,        // 0.5 degrees per pixel: x turns the third angle, y the first
    AktionVergroessern = 5,  // 100 pixels up double the scale
    AktionVerschieben = 6,
    ZoomBeginn = 7,  // box zoom: first corner
    ZoomZiehen = 8,  // the other corner
    ZoomEnde = 9,    // zoom into the box (3 pixels or more each way)
    ZoomAbbruch = 10,
    AktionZuruecksetzen = 11,  // scale 1, no shift
};

// What the widget reports to the action map.
enum class Ereignis : int { LinksRunter, LinksZiehen, LinksHoch, Taste };
// Modifier bits of an event: 1 left button held, 2 shift, 4 control.
struct Aktionseintrag {
    Ereignis Art = Ereignis::LinksRunter;
    int Modifikator = 0;
    int Taste = 0;  // key code, 27 Esc
    int Aktion = 0;
    bool operator==(const Aktionseintrag&) const = default;
};

// What the chart learns from the widget that shows it.
class Ansicht {
public:
    virtual ~Ansicht() = default;
    virtual int Breite() const = 0;  // pixels
    virtual int Hoehe() const = 0;
    virtual const platform::Textmass& Mass() const = 0;
    virtual void Neuzeichnen() = 0;  // the chart changed
};

struct Textlage {
    Rechteck Box;
    std::vector<std::string> Zeilen;
};

struct Aufteilung {
    int Breite = 0, Hoehe = 0;
    Rechteck Flaeche;
    // The share of its size the cube keeps, and how far it moves from the
    // chart area's centre, so that at scale 1 without shift its corners,
    // numbers and titles stay inside the chart area (1 and none: all fit).
    double Fuellung = 1;
    Punkt Versatz;
    chart3d::Projektion Projektion;
    // Corner (ix, iy, iz) at index ix + 2 iy + 4 iz; 0 the low end of an axis.
    std::array<Punkt, 8> Ecken{};
    std::optional<Textlage> Kopf, Fuss;
};

class Modell {
public:
    Modell();
    Modell(const Modell&) = delete;
    Modell& operator=(const Modell&) = delete;

    // Batch mode (nests).
    void SetzeStapel(bool an);
    bool Stapel() const { return stapel_ > 0; }

    // The whole grid in one call; throws std::invalid_argument (see PruefeGitter).
    void LadeGitter(Hoehengitter g);
    const Hoehengitter& Gitter() const { return gitter_; }

    // "X", "Y" or "Z", case ignored; another name throws std::out_of_range.
    chart3d::Achse& Achse(std::string_view name);
    const chart3d::Achse& Achse(std::string_view name) const;
    // The limits in effect: automatic ones from the data, put in order and
    // widened when they are equal.
    Spanne Grenzen(std::string_view name) const;

    chart3d::Blick& Blick();
    const chart3d::Blick& Blick() const { return s_.Blick; }
    chart3d::Oberflaeche& Oberflaeche();
    const chart3d::Oberflaeche& Oberflaeche() const { return s_.Oberflaeche; }
    chart3d::Erhebung& Erhebung();
    const chart3d::Erhebung& Erhebung() const { return s_.Erhebung; }
    chart3d::Konturen& Konturen();
    const chart3d::Konturen& Konturen() const { return s_.Konturen; }
    chart3d::Decke& Decke();
    const chart3d::Decke& Decke() const { return s_.Decke; }
    Textfeld& Kopf();
    const Textfeld& Kopf() const { return s_.Kopf; }
    Textfeld& Fuss();
    const Textfeld& Fuss() const { return s_.Fuss; }
    Chartrahmen& Chart();
    const Chartrahmen& Chart() const { return s_.Chart; }
    chart3d::Diagrammflaeche& Diagrammflaeche();
    const chart3d::Diagrammflaeche& Diagrammflaeche() const { return s_.Diagrammflaeche; }

    // The chart area in effect (the whole chart until one is set), and setting
    // it: each edge is held to 0..kMaxLage, width and height to kMinGroesse..kMaxLage.
    Flaechenlage Lage() const;
    void SetzeLage(Flaechenlage lage);

    // Labels count from 1; NeueBeschriftung appends one and gives its number.
    int NeueBeschriftung();
    int Beschriftungszahl() const { return static_cast<int>(s_.Beschriftungen.size()); }
    chart3d::Beschriftung& Beschriftung(int k);
    const chart3d::Beschriftung& Beschriftung(int k) const;

    const Chartstand& Stand() const { return s_; }
    // Takes a look over (a chart area outside the limits is held to them); the grid stays.
    // Its labels are those of a design file, whose reader refuses more than kMaxBeschriftungen.
    void SetzeStand(Chartstand stand);

    // The mouse's action map (not part of the look). A new chart rotates with
    // the left button.
    void LoescheAktionen();
    void FuegeAktionHinzu(const Aktionseintrag& eintrag);
    const std::vector<Aktionseintrag>& Aktionen() const { return aktionen_; }
    // The action of the first entry that matches exactly.
    std::optional<int> AktionFuer(Ereignis art, int modifikator, int taste) const;

    // Runs an action at a point in chart pixels, as the mouse does.
    void FuehreAktionAus(int aktion, double x, double y);
    // Called after each step of a rotation with the first and second angle,
    // which it may change.
    void SetzeDrehhaken(std::function<void(double& erster, double& zweiter)> haken);
    // The zoom box while one is being drawn.
    std::optional<Rechteck> Zoomrahmen() const;

    void SetzeAnsicht(chart3d::Ansicht* ansicht);
    void SetzeGroesse(int breite, int hoehe);  // without a widget
    int Breite() const;
    int Hoehe() const;
    const platform::Textmass& Mass() const;

    chart3d::Aufteilung Aufteilung() const;

private:
    void Geaendert();
    void ZoomeAuf(const Rechteck& r);

    Chartstand s_;
    Hoehengitter gitter_;
    int stapel_ = 0;
    bool offen_ = false;
    std::vector<Aktionseintrag> aktionen_;
    std::function<void(double&, double&)> drehhaken_;
    struct Zug {
        bool Aktiv = false;
        Punkt Letzter;
        chart3d::Blick Vorher;
    } zug_;
    std::optional<std::pair<Punkt, Punkt>> zoom_;
    chart3d::Ansicht* ansicht_ = nullptr;
    int breite_ = 640, hoehe_ = 480;
};

// Held to the limits of SetzeLage.
Flaechenlage Gehalten(Flaechenlage lage);

}  // namespace qirv::chart3d
