#include "diagram3d/szene.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "diagram3d/konturen.h"

namespace qirv::chart3d {
namespace {

constexpr double kLuecke = 6;          // between an edge, its numbers and its title
constexpr double kMinKante = 20;       // pixels an axis must show to be numbered
constexpr double kTextPolster = 3;     // inside header and footer
constexpr uint8_t kHalbDeckend = 128;  // fills of a transparent surface
constexpr uint32_t kSchwarz = 0;

// Light on a cell: a key light from the upper left in front of the picture,
// a weaker one from the viewer and some ambient light make its brightness; the
// key light's highlight turns the colour towards white. Strong enough that a
// saturated colour (the surface's blue) still shows the shape.
constexpr double kUmgebung = 0.25, kHauptlicht = 0.6, kKopflicht = 0.45, kGlanz = 0.6, kGlanzExponent = 5;
Vektor Einheitsvektor(double u, double v, double w) {
    const double l = std::sqrt(u * u + v * v + w * w);
    return {u / l, v / l, w / l};
}
const Vektor kLicht = Einheitsvektor(-0.6, 0.6, -0.5);  // towards the light, in the viewer's frame
const Vektor kHalbwinkel = Einheitsvektor(kLicht.U, kLicht.V, kLicht.W - 1);

struct Licht {
    double Hell = 1;   // times the colour
    double Glanz = 0;  // share of white over it
};

// `n`: the unit normal of the side in view, in the viewer's frame (W < 0 towards the viewer).
Licht LichtAuf(const Vektor& n) {
    const double haupt = std::max(0.0, n.U * kLicht.U + n.V * kLicht.V + n.W * kLicht.W);
    const double kopf = std::max(0.0, -n.W);
    const double glanz = std::max(0.0, n.U * kHalbwinkel.U + n.V * kHalbwinkel.V + n.W * kHalbwinkel.W);
    return {kUmgebung + kHauptlicht * haupt + kKopflicht * kopf, kGlanz * std::pow(glanz, kGlanzExponent)};
}

uint32_t Beleuchtet(uint32_t farbe, Licht l) {
    auto kanal = [&](int s) {
        const double c = std::min(255.0, ((farbe >> s) & 0xFF) * l.Hell);
        return static_cast<uint32_t>(std::clamp(std::lround(c + (255 - c) * l.Glanz), 0L, 255L)) << s;
    };
    return kanal(0) | kanal(8) | kanal(16);
}

// Mesh lines: thin, in the colour of their cell taken towards black.
constexpr float kNetzBreite = 0.6f;
constexpr double kNetzAnteil = 0.5;
// Contour lines (and their projection on the ceiling): white with a dark
// border, wider than the mesh, so that they stand out on any colour.
constexpr uint32_t kKonturFarbe = 0xFFFFFF, kKonturRand = 0x1E1E1E;
constexpr float kKonturBreite = 1.3f, kKonturRandbreite = 2.9f;
// The ceiling's zones let the surface below show through.
constexpr uint8_t kDeckenDeckung = 160;
// Labels stand on a ground of the opposite lightness.
constexpr uint8_t kGrundDeckung = 215;
constexpr double kGrundPolster = 2;

uint32_t Dunkler(uint32_t farbe, double anteil) { return Beleuchtet(farbe, {anteil, 0}); }

// Relative luminance 0 (black) to 1 (white), roughly.
double Helligkeit(uint32_t farbe) {
    return (0.2126 * (farbe & 0xFF) + 0.7152 * ((farbe >> 8) & 0xFF) + 0.0722 * ((farbe >> 16) & 0xFF)) / 255;
}

Vektor Minus(const Vektor& a, const Vektor& b) { return {a.U - b.U, a.V - b.V, a.W - b.W}; }
Vektor Kreuz(const Vektor& a, const Vektor& b) {
    return {a.V * b.W - a.W * b.V, a.W * b.U - a.U * b.W, a.U * b.V - a.V * b.U};
}

bool Ueberlappt(const Rechteck& a, const Rechteck& b) {
    return a.Links < b.Rechts() && b.Links < a.Rechts() && a.Oben < b.Unten() && b.Oben < a.Unten();
}

double Ausdehnung(const Punkt& d, double w, double h) { return (std::fabs(d.X) * w + std::fabs(d.Y) * h) / 2; }

// The unit vector of `aussen` on the screen, or `ersatz` where it is seen end on.
Punkt Einheit(const Projektion& p, const Vektor& aussen, Punkt ersatz) {
    const Punkt d = p.Richtung(aussen);
    const double l = std::hypot(d.X, d.Y);
    if (l < 1e-9) return ersatz;
    return {d.X / l, d.Y / l};
}

}  // namespace

std::vector<Achsentext> Achsentexte(const Chartstand& st, const Projektion& proj, const platform::Textmass& mass) {
    std::vector<Achsentext> texte;
    const int hx = proj.Hinten(0), hy = proj.Hinten(1), hz = proj.Hinten(2);
    const double boden = hz - 0.5;
    // x: along the floor's edge in front; y likewise; z: the side edge further left.
    struct Kante {
        Vektor Anfang, Aussen;
        Punkt Ersatz;
    } kanten[3];
    kanten[0] = {{0, (1 - hy) - 0.5, boden}, {0, (1 - hy) - 0.5, boden}, {0, 1}};
    kanten[1] = {{(1 - hx) - 0.5, 0, boden}, {(1 - hx) - 0.5, 0, boden}, {0, 1}};
    {
        const Vektor a{hx - 0.5, (1 - hy) - 0.5, 0}, b{(1 - hx) - 0.5, hy - 0.5, 0};
        const Vektor& z = proj.ZuPixel(a).X <= proj.ZuPixel(b).X ? a : b;
        kanten[2] = {z, {z.U, z.V, 0}, {-1, 0}};
    }
    const uint32_t farbe = st.Diagrammflaeche.Vordergrund;
    std::vector<Rechteck> zahlen;
    for (int i = 0; i < 3; ++i) {
        const Achse& achse = i == 0 ? st.X : i == 1 ? st.Y : st.Z;
        const Spanne s = proj.Bereich(i);
        // An axis seen end on (z from the top) gets no numbers and no title.
        const Punkt kante = proj.Richtung({i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0});
        if (std::hypot(kante.X, kante.Y) < kMinKante) continue;
        const double abstand = skala::AutoAbstand(s.Max - s.Min);
        const Punkt d = Einheit(proj, kanten[i].Aussen, kanten[i].Ersatz);
        const double h = mass.Zeilenhoehe(achse.Zahlenschrift);
        double weitest = 0;
        for (double wert : skala::Teilung(s, false, abstand)) {
            Vektor v = kanten[i].Anfang;
            (i == 0 ? v.U : i == 1 ? v.V : v.W) = (wert - s.Min) / (s.Max - s.Min) - 0.5;
            const Punkt p = proj.ZuPixel(v);
            Szenentext t;
            t.Zeilen = {skala::ZahlText(wert, false, abstand)};
            t.Schrift = achse.Zahlenschrift;
            const double w = mass.Breite(t.Schrift, t.Zeilen[0]);
            const double weg = kLuecke + Ausdehnung(d, w, h);
            weitest = std::max(weitest, 2 * Ausdehnung(d, w, h));
            t.Box = {p.X + d.X * weg - w / 2, p.Y + d.Y * weg - h / 2, w, h};
            t.Farbe = farbe;
            // Where two axes meet their end numbers may collide: the later one gives way.
            if (std::any_of(zahlen.begin(), zahlen.end(), [&](const Rechteck& r) { return Ueberlappt(r, t.Box); }))
                continue;
            zahlen.push_back(t.Box);
            texte.push_back({Teil::Zahl, std::move(t)});
        }
        if (achse.Titel.empty()) continue;
        Szenentext t;
        t.Zeilen = platform::Zeilen(achse.Titel);
        t.Schrift = achse.Titelschrift;
        const double w = platform::ZeilenBreite(mass, t.Schrift, t.Zeilen);
        const double th = t.Zeilen.size() * mass.Zeilenhoehe(t.Schrift);
        const Punkt p = proj.ZuPixel(kanten[i].Anfang);
        const double weg = kLuecke + weitest + kLuecke + Ausdehnung(d, w, th);
        t.Box = {p.X + d.X * weg - w / 2, p.Y + d.Y * weg - th / 2, w, th};
        t.Farbe = farbe;
        texte.push_back({Teil::Titel, std::move(t)});
    }
    return texte;
}

namespace {

class Bauer {
public:
    Bauer(const Modell& m) : m_(m), st_(m.Stand()), g_(m.Gitter()), a_(m.Aufteilung()), p_(a_.Projektion) {
        sz_.Breite = a_.Breite;
        sz_.Hoehe = a_.Hoehe;
        sz_.Ausschnitt = a_.Flaeche;
    }

    Szene Bauen() {
        Hintergrund();
        Waende();
        VorbereitenKonturen();
        Flaeche();
        Decke();  // over the surface: it would hide the projection
        Achsen();
        Texte();
        return std::move(sz_);
    }

private:
    // ---- primitives ----
    Element& Neu(Teil art, Form form, uint32_t farbe, bool beschnitten) {
        Element e;
        e.Art = art;
        e.Form = form;
        e.Farbe = farbe;
        e.Beschnitten = beschnitten;
        e.Erster = static_cast<int>(sz_.Punkte.size());
        sz_.Elemente.push_back(e);
        return sz_.Elemente.back();
    }
    void Schliesse(Element& e) { e.Anzahl = static_cast<int>(sz_.Punkte.size()) - e.Erster; }

    Element& Strecke(Teil art, uint32_t farbe, int muster, const Punkt& a, const Punkt& b, int zelle = -1) {
        Element& e = Neu(art, Form::Linie, farbe, true);
        e.Muster = muster;
        e.Zelle = zelle;
        sz_.Punkte.push_back(a);
        sz_.Punkte.push_back(b);
        e.Anzahl = 2;
        return e;
    }
    void Konturlinie(Teil art, const Punkt& a, const Punkt& b, int zelle = -1) {
        Element& e = Strecke(art, kKonturFarbe, GitterVoll, a, b, zelle);
        e.Breite = kKonturBreite;
        e.Randfarbe = kKonturRand;
        e.Randbreite = kKonturRandbreite;
    }

    void Rechteckzug(Teil art, uint32_t farbe, const Rechteck& r) {
        Element& e = Neu(art, Form::Linie, farbe, false);
        sz_.Punkte.insert(sz_.Punkte.end(), {{r.Links, r.Oben},
                                             {r.Rechts(), r.Oben},
                                             {r.Rechts(), r.Unten()},
                                             {r.Links, r.Unten()},
                                             {r.Links, r.Oben}});
        Schliesse(e);
    }

    void Text(Teil art, Szenentext t, bool beschnitten) {
        Element& e = Neu(art, Form::Text, t.Farbe, beschnitten);
        e.Erster = static_cast<int>(sz_.Texte.size());
        e.Anzahl = 1;
        sz_.Texte.push_back(std::move(t));
    }

    Punkt Px(double u, double v, double w) const { return p_.ZuPixel(Vektor{u, v, w}); }

    // ---- background and frames ----
    void Hintergrund() {
        Element& e = Neu(Teil::Hintergrund, Form::Polygon, st_.Chart.Hintergrund, false);
        const double w = sz_.Breite, h = sz_.Hoehe;
        sz_.Punkte.insert(sz_.Punkte.end(), {{0, 0}, {w, 0}, {w, h}, {0, h}});
        Schliesse(e);
        if (st_.Chart.Rahmen != OhneRahmen) Rechteckzug(Teil::Rahmen, kSchwarz, {0.5, 0.5, w - 1, h - 1});
        if (st_.Diagrammflaeche.Rahmen != OhneRahmen) {
            const Rechteck& f = a_.Flaeche;
            Rechteckzug(Teil::Rahmen, st_.Diagrammflaeche.Vordergrund,
                        {f.Links + 0.5, f.Oben + 0.5, f.Breite - 1, f.Hoehe - 1});
        }
    }

    // ---- walls behind the cube: grid lines and edges ----
    static const Achse& AchseNr(const Chartstand& st, int i) { return i == 0 ? st.X : i == 1 ? st.Y : st.Z; }

    std::vector<double> Teilwerte(int achse) const {
        const Spanne s = p_.Bereich(achse);
        return skala::Teilung(s, false, skala::AutoAbstand(s.Max - s.Min));
    }

    void Waende() {
        const int h[3] = {p_.Hinten(0), p_.Hinten(1), p_.Hinten(2)};
        const double wand[3] = {h[0] - 0.5, h[1] - 0.5, h[2] - 0.5};
        for (int i = 0; i < 3; ++i) {
            const Achse& a = AchseNr(st_, i);
            const bool ebenen[3] = {a.Gitter.XY, a.Gitter.XZ, a.Gitter.YZ};
            if (!ebenen[0] && !ebenen[1] && !ebenen[2]) continue;
            const Spanne s = p_.Bereich(i);
            for (double wert : Teilwerte(i)) {
                const double n = (wert - s.Min) / (s.Max - s.Min) - 0.5;
                // Plane xy: the wall across z; xz: across y; yz: across x. The
                // line runs along the plane's other axis.
                for (int e = 0; e < 3; ++e) {
                    if (!ebenen[e]) continue;
                    const int quer = e == 0 ? 2 : e == 1 ? 1 : 0;  // the axis the wall stands across
                    if (quer == i) continue;                       // not a plane of this axis
                    const int laengs = 3 - i - quer;
                    double a0[3], a1[3];
                    a0[i] = a1[i] = n;
                    a0[quer] = a1[quer] = wand[quer];
                    a0[laengs] = -0.5;
                    a1[laengs] = 0.5;
                    Strecke(Teil::Gitter, a.Gitterfarbe, a.Gittermuster, Px(a0[0], a0[1], a0[2]),
                            Px(a1[0], a1[1], a1[2]));
                }
            }
        }
        // The nine edges of the three walls behind.
        const uint32_t farbe = st_.Diagrammflaeche.Vordergrund;
        for (int laengs = 0; laengs < 3; ++laengs)
            for (int s1 = 0; s1 < 2; ++s1)
                for (int s2 = 0; s2 < 2; ++s2) {
                    const int q1 = (laengs + 1) % 3, q2 = (laengs + 2) % 3;
                    // An edge lies on a wall behind when one of its two sides is that wall.
                    if (s1 != h[q1] && s2 != h[q2]) continue;
                    double a0[3], a1[3];
                    a0[q1] = a1[q1] = s1 - 0.5;
                    a0[q2] = a1[q2] = s2 - 0.5;
                    a0[laengs] = -0.5;
                    a1[laengs] = 0.5;
                    Strecke(Teil::Kante, farbe, GitterVoll, Px(a0[0], a0[1], a0[2]), Px(a1[0], a1[1], a1[2]));
                }
    }

    // ---- contours and zones ----
    void VorbereitenKonturen() {
        const bool linien = st_.Konturen.Linien || st_.Decke.Linien;
        const bool zonen = st_.Konturen.Zonen || st_.Decke.Zonen;
        if (!linien && !zonen) return;
        stufen_ = std::clamp(st_.Konturen.Stufen, 1, kMaxStufen);
        werte_ = Konturwerte(p_.Bereich(2), stufen_);
        if (linien) strecken_ = Konturstrecken(g_, werte_);
        if (zonen) zonen_ = ZonenAufteilen(g_, werte_);
        // Where each cell's pieces start.
        const int n = g_.Zellen();
        streckenAb_.assign(n + 1, 0);
        for (const auto& s : strecken_) ++streckenAb_[s.Zelle + 1];
        std::partial_sum(streckenAb_.begin(), streckenAb_.end(), streckenAb_.begin());
        zonenAb_.assign(n + 1, 0);
        for (const auto& s : zonen_.Stuecke) ++zonenAb_[s.Zelle + 1];
        std::partial_sum(zonenAb_.begin(), zonenAb_.end(), zonenAb_.begin());
    }

    Punkt Datenpunkt(double x, double y, double z) const { return p_.ZuPixel(p_.Normiert(x, y, z)); }

    void Zonenstueck(const Zonen::Stueck& s, Teil art, std::optional<double> hoehe, Licht licht, uint8_t deckung) {
        Element& e = Neu(art, Form::Polygon, Beleuchtet(Zonenfarbe(s.Zone, stufen_), licht), true);
        e.Deckung = deckung;
        e.Zelle = s.Zelle;
        for (int k = 0; k < s.Anzahl; ++k) {
            const Punkt3& q = zonen_.Punkte[static_cast<size_t>(s.Erster + k)];
            sz_.Punkte.push_back(Datenpunkt(q.X, q.Y, hoehe ? *hoehe : q.Z));
        }
        Schliesse(e);
    }

    void Decke() {
        const double oben = p_.Bereich(2).Max;
        if (st_.Decke.Zonen)
            for (const auto& s : zonen_.Stuecke) Zonenstueck(s, Teil::Decke, oben, {}, kDeckenDeckung);
        if (st_.Decke.Linien)
            for (const auto& s : strecken_)
                Konturlinie(Teil::Decke, Datenpunkt(s.X0, s.Y0, oben), Datenpunkt(s.X1, s.Y1, oben));
    }

    // ---- the surface ----
    void Flaeche() {
        const int nx = g_.Zeilen, ny = g_.Spalten;
        const int zellen = g_.Zellen();
        if (zellen == 0) return;
        // Every node once: normalised, on the screen, its depth.
        std::vector<Vektor> norm(static_cast<size_t>(nx) * ny);
        std::vector<Punkt> px(norm.size());
        std::vector<double> tiefe(norm.size());
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const size_t k = static_cast<size_t>(i) * ny + j;
                if (g_.Loch(i, j)) continue;
                norm[k] = p_.Normiert(g_.X(i), g_.Y(j), g_.Wert(i, j));
                px[k] = p_.ZuPixel(norm[k]);
                tiefe[k] = p_.Tiefe(norm[k]);
            }
        auto knoten = [&](int i, int j) { return static_cast<size_t>(i) * ny + j; };
        // The cells to draw, farthest first; rang: place in that order (-1 not drawn).
        std::vector<int> folge;
        std::vector<double> zellTiefe(zellen);
        std::vector<int> rang(zellen, -1);
        for (int i = 0; i + 1 < nx; ++i)
            for (int j = 0; j + 1 < ny; ++j) {
                if (g_.Loch(i, j) || g_.Loch(i + 1, j) || g_.Loch(i + 1, j + 1) || g_.Loch(i, j + 1)) continue;
                const int c = g_.Zelle(i, j);
                zellTiefe[c] = tiefe[knoten(i, j)] + tiefe[knoten(i + 1, j)] + tiefe[knoten(i + 1, j + 1)] +
                               tiefe[knoten(i, j + 1)];
                folge.push_back(c);
            }
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return zellTiefe[a] > zellTiefe[b]; });
        for (size_t r = 0; r < folge.size(); ++r) rang[folge[r]] = static_cast<int>(r);

        const auto& o = st_.Oberflaeche;
        const auto& eh = st_.Erhebung;
        auto gewaehlt = [](int linie, int filter) { return filter <= 1 || linie % filter == 0; };
        const bool xNetz = eh.Netz && o.XLinien, yNetz = eh.Netz && o.YLinien;
        const uint8_t deckung = eh.Transparent ? kHalbDeckend : 255;
        const double richtung = (g_.ZeilenSchritt < 0) != (g_.SpaltenSchritt < 0) ? -1 : 1;
        for (int c : folge) {
            const int i = c / (ny - 1), j = c % (ny - 1);
            const size_t k00 = knoten(i, j), k10 = knoten(i + 1, j), k11 = knoten(i + 1, j + 1), k01 = knoten(i, j + 1);
            // Lighting from the normal of the upper side, turned into the viewer's frame.
            Vektor n = Kreuz(Minus(norm[k11], norm[k00]), Minus(norm[k01], norm[k10]));
            n = {n.U * richtung, n.V * richtung, n.W * richtung};
            Vektor s = p_.Gedreht(n);
            const bool oberseite = s.W <= 0;
            const double laenge = std::sqrt(s.U * s.U + s.V * s.V + s.W * s.W);
            Licht licht;
            if (laenge > 0) {
                const double f = oberseite ? 1 / laenge : -1 / laenge;
                licht = LichtAuf({s.U * f, s.V * f, s.W * f});
            }
            const Licht schatten = eh.Schattierung ? licht : Licht{};
            // The fill: zones, or the lit colour of the side in view, or hiding only.
            uint32_t grund = eh.Schattierung ? Beleuchtet(oberseite ? eh.Vorn : eh.Hinten, licht) : st_.Chart.Hintergrund;
            if (st_.Konturen.Zonen) {
                for (int z = zonenAb_[c]; z < zonenAb_[c + 1]; ++z) {
                    const auto& stueck = zonen_.Stuecke[static_cast<size_t>(z)];
                    if (z == zonenAb_[c]) grund = Beleuchtet(Zonenfarbe(stueck.Zone, stufen_), schatten);
                    Zonenstueck(stueck, Teil::Flaeche, std::nullopt, schatten, deckung);
                }
            } else if (eh.Schattierung || o.Massiv) {
                Element& e = Neu(Teil::Flaeche, Form::Polygon, grund, true);
                e.Deckung = deckung;
                e.Zelle = c;
                sz_.Punkte.insert(sz_.Punkte.end(), {px[k00], px[k10], px[k11], px[k01]});
                Schliesse(e);
            } else {
                grund = oberseite ? eh.Vorn : eh.Hinten;  // lines only, in the side's colour
            }
            const uint32_t netz = Dunkler(grund, kNetzAnteil);
            auto netzlinie = [&](const Punkt& a, const Punkt& b) {
                Strecke(Teil::Netz, netz, GitterVoll, a, b, c).Breite = kNetzBreite;
            };
            // Mesh lines on the cell's edges. An edge two drawn cells share is
            // drawn with the later one, so that the earlier fill cannot cover it.
            auto spaeter = [&](int ni, int nj) {
                if (ni < 0 || nj < 0 || ni + 1 >= nx || nj + 1 >= ny) return true;
                const int r = rang[g_.Zelle(ni, nj)];
                return r < 0 || r < rang[c];
            };
            if (xNetz) {
                if (gewaehlt(j, o.XFilter) && spaeter(i, j - 1)) netzlinie(px[k00], px[k10]);
                if (gewaehlt(j + 1, o.XFilter) && spaeter(i, j + 1)) netzlinie(px[k01], px[k11]);
            }
            if (yNetz) {
                if (gewaehlt(i, o.YFilter) && spaeter(i - 1, j)) netzlinie(px[k00], px[k01]);
                if (gewaehlt(i + 1, o.YFilter) && spaeter(i + 1, j)) netzlinie(px[k10], px[k11]);
            }
            if (st_.Konturen.Linien)
                for (int k = streckenAb_[c]; k < streckenAb_[c + 1]; ++k) {
                    const auto& s = strecken_[static_cast<size_t>(k)];
                    const double z = werte_[static_cast<size_t>(s.Stufe)];
                    Konturlinie(Teil::Kontur, Datenpunkt(s.X0, s.Y0, z), Datenpunkt(s.X1, s.Y1, z), c);
                }
        }
    }

    // ---- numbers and titles along three edges ----
    void Achsen() {
        for (Achsentext& t : Achsentexte(st_, p_, m_.Mass())) Text(t.Art, std::move(t.Text), true);
    }

    // ---- labels, header, footer ----
    void Texte() {
        const auto& mass = m_.Mass();
        for (const auto& b : st_.Beschriftungen) {
            if (!b.Sichtbar || b.Text.empty()) continue;
            const Punkt p = p_.ZuPixel(p_.Normiert(b.X, b.Y, b.Z, false));
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
            Szenentext t;
            t.Zeilen = platform::Zeilen(b.Text);
            t.Schrift = b.Schrift;
            const double w = platform::ZeilenBreite(mass, t.Schrift, t.Zeilen) + 2 * kGrundPolster;
            const double h = t.Zeilen.size() * mass.Zeilenhoehe(t.Schrift) + 2 * kGrundPolster;
            // The text stands above and to the right of its point, on a ground
            // that sets it off from the surface behind it.
            t.Box = {p.X + 2, p.Y - 2 - h, w, h};
            t.Polster = kGrundPolster;
            t.Farbe = b.Textfarbe;
            t.Hintergrund = Helligkeit(b.Textfarbe) < 0.5 ? kWeiss : kSchwarz;
            t.HintergrundDeckung = kGrundDeckung;
            Text(Teil::Beschriftung, std::move(t), false);
        }
        auto feld = [&](const std::optional<Textlage>& lage, const Textfeld& f, Teil art) {
            if (!lage) return;
            Szenentext t;
            t.Zeilen = lage->Zeilen;
            t.Schrift = f.Schrift;
            t.Box = lage->Box;
            t.Polster = kTextPolster;
            t.Farbe = f.Textfarbe;
            t.Hintergrund = f.Hintergrund;
            t.Gerahmt = f.Rahmen != OhneRahmen;
            Text(art, std::move(t), false);
        };
        feld(a_.Kopf, st_.Kopf, Teil::Kopf);
        feld(a_.Fuss, st_.Fuss, Teil::Fuss);
    }

    const Modell& m_;
    const Chartstand& st_;
    const Hoehengitter& g_;
    const chart3d::Aufteilung a_;
    const Projektion& p_;
    Szene sz_;
    int stufen_ = 1;
    std::vector<double> werte_;
    std::vector<Konturstrecke> strecken_;
    Zonen zonen_;
    std::vector<int> streckenAb_, zonenAb_;
};

}  // namespace

Szene BaueSzene(const Modell& chart) { return Bauer(chart).Bauen(); }

}  // namespace qirv::chart3d
