/*
 * Works out texts, positions and start values for the 3D window as plain numbers and strings, and
 * writes the chart settings into the model passed in. RichteChart3DEin sets up the look and needs
 * the chart's size; InitGraph3D sets limits, titles and grids from a request. The layout functions
 * depend only on their arguments and can be called in any order.
 */
#include "diagram3d/fenster3d.h"

#include <algorithm>
#include <cmath>

#include "core/numtext.h"

namespace qirv {
namespace {

using chart3d::Gitterebenen;

// Strips blanks only, not tabs or line ends. An empty or all-blank text returns early, because
// substr from npos would throw.
std::string Getrimmt(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool Kalorisch(int typ) { return typ >= 4 && typ <= 10; }

// Halves to the even number, as a 16-bit integer takes a value.
int Ganzzahl(double x) { return static_cast<int>(std::nearbyint(x)); }

// One axis: both limits fixed, or automatic where `automatisch`.
void Grenzen(chart3d::Achse& a, float min, float max, bool minAuto, bool maxAuto) {
    a.MinAutomatisch = minAuto;
    a.MaxAutomatisch = maxAuto;
    // An automatic limit keeps its previous number, so a no-limit marker is not written into the
    // axis.
    if (!minAuto) a.Min = min;
    if (!maxAuto) a.Max = max;
}

}  // namespace

std::string Graph3DFenstertitel(const std::string& stoffName) { return " 3D-Diagramm, " + Getrimmt(stoffName); }

std::string Graph3DKopftext(const std::string& titel3D, const std::string& stoffName) {
    return titel3D + " für " + stoffName;
}

int Graph3DKopfgroesse(int bildschirmBreitePixel) { return bildschirmBreitePixel >= 800 ? 11 : 10; }

std::array<std::string, 6> Koordinatenetiketten(int typ) {
    // Types 4 to 10 fall through to T over p with a plain z. Type 3, for example, gives p(min),
    // p(max), v(min), v(max), T(min), T(max).
    const char* y = typ == 3 ? "p" : "T";
    const char* x = typ == 1 || typ == 3 ? "v" : "p";
    const char* z = typ == 1 ? "p" : typ == 2 ? "v" : typ == 3 ? "T" : "z";
    const auto min = [](const char* q) { return std::string(q) + "(min)"; };
    const auto max = [](const char* q) { return std::string(q) + "(max)"; };
    return {min(y), max(y), min(x), max(x), min(z), max(z)};
}

void RichteChart3DEin(chart3d::Modell& m, const std::string& kopftext, int kopfgroesse, int linkerRand) {
    m.SetzeStapel(true);
    m.Chart().Rahmen = chart3d::OhneRahmen;
    m.Diagrammflaeche().Rahmen = chart3d::RahmenFlaeche;

    chart3d::Flaechenlage lage = m.Lage();
    // The offsets are added to the position the chart already has, so another call on the same
    // chart adds them again. ChartflaecheFuer then recomputes width and height for the moved
    // corner.
    lage.Oben += 25;
    lage.Links += linkerRand;
    lage = ChartflaecheFuer(lage, m.Breite(), m.Hoehe());
    m.SetzeLage(lage);
    m.Fuss().Links = 20;
    // Reads the height back from the model, so this has to follow SetzeLage.
    m.Fuss().Oben = m.Lage().Hoehe - 30;
    m.Fuss().Schrift.size = kopfgroesse;

    chart3d::Textfeld& kopf = m.Kopf();
    kopf.Schrift.size = kopfgroesse;
    kopf.Oben = 25;
    kopf.Rahmen = chart3d::OhneRahmen;
    kopf.Hintergrund = m.Chart().Hintergrund;
    kopf.Text = kopftext;
    // Without a left edge the chart keeps the header centred.
    kopf.Links.reset();

    for (const char* name : {"X", "Y", "Z"}) {
        chart3d::Achse& a = m.Achse(name);
        a.Titelschrift.name = a.Zahlenschrift.name = "ARIAL";
        a.Titelschrift.size = a.Zahlenschrift.size = 8;
    }
    m.Achse("X").Titelschrift.bold = false;
    m.Achse("X").Titelschrift.italic = false;

    m.Blick().Zweiter = StartDrehung2Wert;
    m.Blick().Dritter = StartDrehung3Wert;

    m.Oberflaeche() = {true, true, false, 1, 1};
    chart3d::Konturen& k = m.Konturen();
    k.Zonen = false;
    k.Stufen = SchnitteStart;
    chart3d::Erhebung& e = m.Erhebung();
    e.Netz = true;
    e.Vorn = FlaecheVorn;
    e.Hinten = FlaecheHinten;
    e.Schattierung = true;

    while (m.Beschriftungszahl() < 2) m.Beschriftung(m.NeueBeschriftung()).Sichtbar = false;
    m.SetzeStapel(false);
}

void InitGraph3D(chart3d::Modell& m, const Bereich3DDaten& b, int typ) {
    m.SetzeStapel(true);
    Grenzen(m.Achse("X"), b.xmin, b.xmax, false, false);
    Grenzen(m.Achse("Y"), b.ymin, b.ymax, false, false);
    // The marker test applies to each z limit separately. Type 5 with zmin at its marker and a
    // real zmax gets an automatic minimum and a fixed maximum; types 1 to 3 take both numbers as
    // they are.
    const bool k = Kalorisch(typ);
    Grenzen(m.Achse("Z"), b.zmin, b.zmax, k && b.zmin == KeinZSchnittMin, k && b.zmax == KeinZSchnittMax);
    m.Achse("X").Gitter = Gitterebenen{true, true, false};
    m.Achse("Y").Gitter = Gitterebenen{true, false, true};
    m.Achse("Z").Gitter = Gitterebenen{false, true, true};
    m.Achse("X").Titel = b.Titel3DX;
    m.Achse("Y").Titel = b.Titel3DY;
    m.Achse("Z").Titel = b.Titel3DZ;
    for (const char* name : {"X", "Y", "Z"}) m.Achse(name).Gitterfarbe = Gitterfarbe3D;
    m.SetzeStapel(false);
}

Anordnung3D ChartAnordnung(int fensterBreite, int fensterHoehe, int innenBreite, int innenHoehe) {
    Anordnung3D a;
    // The outer size decides whether there is a chart, the client size how large it is. With an
    // outer height of 700 and a client height of 600 the chart is 600 - 355 = 245 high; at an
    // outer height of 680 it is 0.
    a.BreiteNull = fensterBreite <= 350;
    a.HoeheNull = fensterHoehe <= 680;
    a.Chart.Links = 0;
    a.Chart.Oben = ChartOben3D;
    a.Chart.Breite = a.BreiteNull ? 0 : std::max(0, innenBreite);
    a.Chart.Hoehe = a.HoeheNull ? 0 : std::max(0, innenHoehe - ChartOben3D);
    return a;
}

chart3d::Flaechenlage ChartflaecheFuer(const chart3d::Flaechenlage& bisher, int breite, int hoehe) {
    return chart3d::Gehalten({bisher.Links, bisher.Oben, breite - bisher.Links, hoehe - bisher.Oben});
}

Rechteck3D UntenRechts(const Rechteck3D& c, int b, int h) {
    // A panel 400 wide on a chart 300 wide at left 0 would start at -100; max holds it at 0.
    return {std::max(c.Links, c.Links + c.Breite - b), std::max(c.Oben, c.Oben + c.Hoehe - h), b, h};
}

Rechteck3D ObenRechts(const Rechteck3D& c, int b, int h) {
    return {std::max(c.Links, c.Links + c.Breite - b), c.Oben, b, h};
}

Bildlaufleisten3D BildlaufleistenAn(const Rechteck3D& c, int dickeH, int dickeV) {
    Bildlaufleisten3D l;
    // The horizontal bar starts where the vertical one ends: a chart 1000 wide with dickeV 200
    // gives it 800 from position 200. max keeps the length from going negative on a small chart.
    l.H = {c.Links + dickeV, c.Oben, std::max(0, c.Breite - dickeV), dickeH};
    l.V = {c.Links, c.Oben, dickeV, std::max(0, c.Hoehe - dickeH / 2)};
    return l;
}

Bildlaufwerte BildlaufUeber(int anfang, int laenge) {
    Bildlaufwerte w;
    w.Min = anfang;
    // Both ends count, so anfang 20 and laenge 101 give 20 to 120. For laenge 0 Max falls one
    // below Min, and BildlaufMitte then returns Min.
    w.Max = anfang + laenge - 1;
    w.Wert = BildlaufMitte(w.Min, w.Max);
    return w;
}

// Half the span, not the midpoint: 20 to 120 gives 50, and 200 to 300 also gives 50, which is
// raised to 200. The inner max keeps the upper bound from falling below the lower, which
// std::clamp requires.
int BildlaufMitte(int min, int max) { return std::clamp(Ganzzahl((max - min) / 2.0), min, std::max(min, max)); }

int ZahlImEtikett(const std::string& caption) {
    const double x = Val(caption);
    // The clamp comes before the cast, since converting a double outside the range of int is
    // undefined. A caption of 2.5 counts as 2, a value that is not finite as 0.
    return std::isfinite(x) ? Ganzzahl(std::clamp(x, -32768.0, 32767.0)) : 0;
}

int KonturstufenFuer(int schnitte) { return schnitte + 1; }

int MaschenfilterFuer(bool halbe) { return halbe ? 2 : 0; }

}  // namespace qirv
