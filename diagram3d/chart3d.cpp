/*
 * Holds the state of a 3D chart and turns it into pixel geometry. Non-const accessors report a
 * change through Geaendert, which repaints the attached view or, in batch mode, marks a repaint as
 * due. Mouse actions enter through FuehreAktionAus, which edits angles, scale and shift and keeps
 * the running drag in zug_ and the zoom box in zoom_. Aufteilung reads the result: it takes the
 * axis limits, lets Einpassen find the cube size at which the lettering fits, and builds
 * projection, corners and text boxes from that.
 */
#include "diagram3d/chart3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "diagram3d/szene.h"

namespace qirv::chart3d {
namespace {

constexpr double kTextPolster = 3;  // inside header and footer boxes
constexpr double kGradProPixel = 0.5;
constexpr double kPixelJeVerdopplung = 100;
constexpr double kMindestZoom = 3;  // pixels
constexpr double kFrei = 2;         // pixels inside the chart area's edge
constexpr double kMinFuellung = 0.4;

int AchsenIndex(std::string_view name) {
    if (name.size() == 1) {
        // toupper is defined for unsigned char values and EOF, so a negative char has to be cast
        // first.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c == 'X') return 0;
        if (c == 'Y') return 1;
        if (c == 'Z') return 2;
    }
    throw std::out_of_range("Achse \"" + std::string(name) + "\" gibt es nicht");
}

std::optional<Textlage> Textbox(const Textfeld& t, const platform::Textmass& m, int breite, int hoehe, bool kopf) {
    if (t.Text.empty()) return std::nullopt;
    Textlage l;
    l.Zeilen = platform::Zeilen(t.Text);
    const double w = platform::ZeilenBreite(m, t.Schrift, l.Zeilen) + 2 * kTextPolster;
    const double h = l.Zeilen.size() * m.Zeilenhoehe(t.Schrift) + 2 * kTextPolster;
    // A set position wins over centring. In a chart 640 wide, a box 100 wide without Links starts
    // at 270.
    const double links = t.Links ? *t.Links : (breite - w) / 2;
    const double oben = t.Oben ? *t.Oben : (kopf ? 5 : hoehe - h - 5);
    l.Box = {links, oben, w, h};
    return l;
}

// Where the picture of the cube at scale 1 without shift, with its numbers
// and titles, reaches, for the share `fuellung` of its size.
struct Huelle {
    // The inverted infinite limits make the first point taken set all four sides.
    double Links = HUGE_VAL, Rechts = -HUGE_VAL, Oben = HUGE_VAL, Unten = -HUGE_VAL;
    void Nimm(double x, double y, double breite = 0, double hoehe = 0) {
        Links = std::min(Links, x);
        Rechts = std::max(Rechts, x + breite);
        Oben = std::min(Oben, y);
        Unten = std::max(Unten, y + hoehe);
    }
};
Huelle BildHuelle(const Chartstand& st, const platform::Textmass& mass, const Spanne (&achsen)[3], const Blick& b,
                  const Rechteck& f, double fuellung) {
    const Projektion p(achsen[0], achsen[1], achsen[2], b, f, fuellung);
    Huelle h;
    // The bits of k pick the low or high end of x, y and z: k = 5 is the corner (1, 0, 1).
    for (int k = 0; k < 8; ++k) {
        const Punkt e = p.ZuPixel(Projektion::Ecke(k & 1, (k >> 1) & 1, (k >> 2) & 1));
        h.Nimm(e.X, e.Y);
    }
    for (const Achsentext& t : Achsentexte(st, p, mass)) h.Nimm(t.Text.Box.Links, t.Text.Box.Oben, t.Text.Box.Breite, t.Text.Box.Hoehe);
    return h;
}

// How far the picture does not fit the chart area `f` (2 pixels kept free):
// sideways it may be moved, up and down it stays; 0 or less: it fits.
double Ueberstand(const Huelle& h, const Rechteck& f) {
    return std::max({(h.Rechts - h.Links) - (f.Breite - 2 * kFrei), f.Oben + kFrei - h.Oben,
                     h.Unten - (f.Unten() - kFrei)});
}

// A narrow chart area would cut the lettering of the cube: the cube keeps the
// largest share of its size (down to kMinFuellung) at which the picture, moved
// sideways as little as needed, fits. The overhang shrinks with the cube as
// long as the same texts stand at its edges: a few steps of regula falsi
// between a share that fits and one that does not find it.
struct Einpassung {
    double Fuellung = 1;
    Punkt Versatz;
};
Einpassung Einpassen(const Chartstand& st, const platform::Textmass& mass, const Spanne (&achsen)[3], Blick b,
                     const Rechteck& f) {
    // The fit is measured at scale 1 without shift, so zooming or moving the view does not change
    // the size of the cube's share.
    b.Skalierung = 1;
    b.VerschiebungX = b.VerschiebungY = 0;
    const auto ueber = [&](double fuellung) { return Ueberstand(BildHuelle(st, mass, achsen, b, f, fuellung), f); };
    Einpassung e;
    double zuGross = 1, ueberZuGross = ueber(zuGross);
    if (ueberZuGross > 0) {
        // If even the smallest share does not fit, ueberPasst is positive, the loop is skipped and
        // the cube stays at kMinFuellung.
        double passt = kMinFuellung, ueberPasst = ueber(passt);
        for (int k = 0; k < 8 && ueberPasst < -0.5 && zuGross - passt > 1e-3; ++k) {
            // Straight line through both overhangs, cut at zero: 20 pixels too many at share 1 and
            // -40 at 0.4 give 1 - 20 * 0.6 / 60 = 0.8. The divisor is positive, because one
            // overhang is above 0 and the other below -0.5.
            const double neu = zuGross - ueberZuGross * (zuGross - passt) / (ueberZuGross - ueberPasst);
            const double u = ueber(neu);
            if (u > 0)
                zuGross = neu, ueberZuGross = u;
            else
                passt = neu, ueberPasst = u;
        }
        e.Fuellung = passt;
    }
    const Huelle h = BildHuelle(st, mass, achsen, b, f, e.Fuellung);
    // The move is capped by the room on the opposite side: 6 pixels over at the left with 4 free
    // at the right moves the picture by 4.
    if (h.Links < f.Links + kFrei)
        e.Versatz.X = std::min(f.Links + kFrei - h.Links, f.Rechts() - kFrei - h.Rechts);
    else if (h.Rechts > f.Rechts() - kFrei)
        e.Versatz.X = std::max(f.Rechts() - kFrei - h.Rechts, f.Links + kFrei - h.Links);
    return e;
}

}  // namespace

Flaechenlage Gehalten(Flaechenlage l) {
    l.Links = std::clamp(l.Links, 0, kMaxLage);
    l.Oben = std::clamp(l.Oben, 0, kMaxLage);
    l.Breite = std::clamp(l.Breite, kMinGroesse, kMaxLage);
    l.Hoehe = std::clamp(l.Hoehe, kMinGroesse, kMaxLage);
    return l;
}

Modell::Modell() {
    FuegeAktionHinzu({Ereignis::LinksRunter, 0, 0, AktionBeginn});
    FuegeAktionHinzu({Ereignis::LinksZiehen, 1, 0, AktionDrehen});
    FuegeAktionHinzu({Ereignis::LinksHoch, 0, 0, AktionEnde});
    FuegeAktionHinzu({Ereignis::Taste, 1, 27, AktionAbbruch});
}

// Inside a batch the change is only remembered; SetzeStapel calls this again when the outermost
// batch ends.
void Modell::Geaendert() {
    if (stapel_ > 0) {
        offen_ = true;
        return;
    }
    if (ansicht_) ansicht_->Neuzeichnen();
}

void Modell::SetzeStapel(bool an) {
    if (an) {
        ++stapel_;
        return;
    }
    // An end without a matching start is ignored, so the depth cannot go below zero.
    if (stapel_ == 0) return;
    // The depth is already 0 when Geaendert runs, so that call gets through to the view instead of
    // setting offen_ again.
    if (--stapel_ == 0 && offen_) {
        offen_ = false;
        Geaendert();
    }
}

void Modell::LadeGitter(Hoehengitter g) {
    // Checked before anything else: a grid that is refused throws here, leaving the old one in
    // place and causing no repaint.
    PruefeGitter(g);
    Geaendert();
    gitter_ = std::move(g);
}

chart3d::Achse& Modell::Achse(std::string_view name) {
    // The name is resolved first, so an unknown axis throws without reporting a change.
    const int i = AchsenIndex(name);
    Geaendert();
    return i == 0 ? s_.X : i == 1 ? s_.Y : s_.Z;
}

const chart3d::Achse& Modell::Achse(std::string_view name) const {
    const int i = AchsenIndex(name);
    return i == 0 ? s_.X : i == 1 ? s_.Y : s_.Z;
}

Spanne Modell::Grenzen(std::string_view name) const {
    const int i = AchsenIndex(name);
    const chart3d::Achse& a = Achse(name);
    Spanne daten{0, 1};
    if (i == 0)
        daten = gitter_.XBereich();
    else if (i == 1)
        daten = gitter_.YBereich();
    else
        gitter_.ZBereich(daten);
    // Each end is chosen on its own: x data from 2 to 8 with a fixed Max of 10 passes 2 and 10 on.
    return skala::WirksameSpanne(a.MinAutomatisch ? daten.Min : a.Min, a.MaxAutomatisch ? daten.Max : a.Max, false);
}

// The notice goes out before the caller writes through the reference, so Neuzeichnen should
// schedule the drawing rather than draw at once. Later writes through a kept reference report
// nothing; take the element anew for each change.
chart3d::Blick& Modell::Blick() {
    Geaendert();
    return s_.Blick;
}
chart3d::Oberflaeche& Modell::Oberflaeche() {
    Geaendert();
    return s_.Oberflaeche;
}
chart3d::Erhebung& Modell::Erhebung() {
    Geaendert();
    return s_.Erhebung;
}
chart3d::Konturen& Modell::Konturen() {
    Geaendert();
    return s_.Konturen;
}
chart3d::Decke& Modell::Decke() {
    Geaendert();
    return s_.Decke;
}
Textfeld& Modell::Kopf() {
    Geaendert();
    return s_.Kopf;
}
Textfeld& Modell::Fuss() {
    Geaendert();
    return s_.Fuss;
}
Chartrahmen& Modell::Chart() {
    Geaendert();
    return s_.Chart;
}
chart3d::Diagrammflaeche& Modell::Diagrammflaeche() {
    Geaendert();
    return s_.Diagrammflaeche;
}

Flaechenlage Modell::Lage() const {
    if (s_.Lage) return *s_.Lage;
    // A chart smaller than kMinGroesse still gets an area of that size: 5 by 5 pixels yield 20 by
    // 20.
    return Gehalten({0, 0, Breite(), Hoehe()});
}

void Modell::SetzeLage(Flaechenlage lage) {
    Geaendert();
    s_.Lage = Gehalten(lage);
}

int Modell::NeueBeschriftung() {
    if (Beschriftungszahl() >= kMaxBeschriftungen) throw std::out_of_range("zu viele Beschriftungen");
    Geaendert();
    // Growing the vector can move the labels, so references obtained earlier from Beschriftung
    // must not be used after this.
    s_.Beschriftungen.emplace_back();
    return Beschriftungszahl();
}

chart3d::Beschriftung& Modell::Beschriftung(int k) {
    if (k < 1 || k > Beschriftungszahl())
        throw std::out_of_range("Beschriftung " + std::to_string(k) + " gibt es nicht");
    Geaendert();
    return s_.Beschriftungen[static_cast<size_t>(k - 1)];
}

const chart3d::Beschriftung& Modell::Beschriftung(int k) const {
    if (k < 1 || k > Beschriftungszahl())
        throw std::out_of_range("Beschriftung " + std::to_string(k) + " gibt es nicht");
    return s_.Beschriftungen[static_cast<size_t>(k - 1)];
}

void Modell::SetzeStand(Chartstand stand) {
    if (stand.Lage) stand.Lage = Gehalten(*stand.Lage);
    Geaendert();
    s_ = std::move(stand);
}

void Modell::LoescheAktionen() { aktionen_.clear(); }

void Modell::FuegeAktionHinzu(const Aktionseintrag& e) { aktionen_.push_back(e); }

std::optional<int> Modell::AktionFuer(Ereignis art, int modifikator, int taste) const {
    for (const auto& e : aktionen_)
        if (e.Art == art && e.Modifikator == modifikator && e.Taste == taste) return e.Aktion;
    return std::nullopt;
}

void Modell::SetzeDrehhaken(std::function<void(double&, double&)> haken) { drehhaken_ = std::move(haken); }

std::optional<Rechteck> Modell::Zoomrahmen() const {
    if (!zoom_) return std::nullopt;
    const auto& [a, b] = *zoom_;
    // The corners may be dragged in any direction: from (50, 80) to (20, 30) gives a box at (20,
    // 30), 30 wide and 50 high.
    return Rechteck{std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(a.X - b.X), std::fabs(a.Y - b.Y)};
}

// Needs a box with non-zero sides, which ZoomEnde ensures through kMindestZoom. The caller also
// reports the change, as s_.Blick is written directly here.
void Modell::ZoomeAuf(const Rechteck& r) {
    const Flaechenlage l = Lage();
    auto& b = s_.Blick;
    // The smaller ratio keeps the whole box visible: an area of 600 by 400 and a box of 100 by 100
    // give 4, not 6.
    double f = std::min(l.Breite / r.Breite, l.Hoehe / r.Hoehe);
    if (!std::isfinite(b.Skalierung) || b.Skalierung <= 0) b.Skalierung = 1;
    // The factor is recomputed from the clamped scale, so that the shift below matches the
    // enlargement really reached at a limit.
    f = std::clamp(f * b.Skalierung, kMinSkalierung, kMaxSkalierung) / b.Skalierung;
    // The box's centre goes to the chart area's; the cube is drawn about the
    // area's centre moved by the lettering's room.
    const Punkt versatz = Aufteilung().Versatz;
    const double cx = l.Links + l.Breite / 2.0, cy = l.Oben + l.Hoehe / 2.0;
    b.Skalierung *= f;
    // The distance from the box's centre to the cube's present centre grows by f. With cx 300, no
    // offset or shift, a box centre at 200 and f = 4, the new shift is 400. The offset is taken
    // off again because the projection adds it itself.
    b.VerschiebungX = f * (cx + versatz.X + b.VerschiebungX - (r.Links + r.Breite / 2)) - versatz.X;
    b.VerschiebungY = f * (cy + versatz.Y + b.VerschiebungY - (r.Oben + r.Hoehe / 2)) - versatz.Y;
}

void Modell::FuehreAktionAus(int aktion, double x, double y) {
    const Punkt p{x, y};
    auto& b = s_.Blick;
    switch (aktion) {
        case AktionBeginn:
            // The view is saved along with the point, so that AktionAbbruch can restore it.
            zug_ = {true, p, b};
            return;
        case AktionEnde:
            zug_.Aktiv = false;
            return;
        case AktionAbbruch:
            // Without this test a cancel after the end of a drag would bring back an outdated
            // view.
            if (!zug_.Aktiv) return;
            zug_.Aktiv = false;
            Geaendert();
            b = zug_.Vorher;
            return;
        case AktionDrehen:
        case AktionVergroessern:
        case AktionVerschieben: {
            // A step without a preceding AktionBeginn starts the drag itself and moves nothing, so
            // the view does not jump from an old point.
            if (!zug_.Aktiv) {
                zug_ = {true, p, b};
                return;
            }
            const double dx = x - zug_.Letzter.X, dy = y - zug_.Letzter.Y;
            // The point advances with each step, so the changes below add up piece by piece: 40
            // pixels to the right turn the third angle by 20 degrees in total.
            zug_.Letzter = p;
            if (dx == 0 && dy == 0) return;
            Geaendert();
            if (aktion == AktionDrehen) {
                b.Dritter += kGradProPixel * dx;
                b.Erster += kGradProPixel * dy;
                // The hook runs after the step and so has the last word on the first two angles.
                if (drehhaken_) drehhaken_(b.Erster, b.Zweiter);
            } else if (aktion == AktionVergroessern) {
                b.Skalierung =
                    std::clamp(b.Skalierung * std::exp2(-dy / kPixelJeVerdopplung), kMinSkalierung, kMaxSkalierung);
            } else {
                b.VerschiebungX += dx;
                b.VerschiebungY += dy;
            }
            return;
        }
        // The zoom box is no part of the look: the widget shows it over the picture.
        case ZoomBeginn:
            zoom_ = {p, p};
            return;
        case ZoomZiehen:
            if (zoom_) zoom_->second = p;
            return;
        case ZoomEnde: {
            if (!zoom_) return;
            zoom_->second = p;
            // The box has to be read before the reset, since Zoomrahmen returns nothing once zoom_
            // is empty.
            const Rechteck r = *Zoomrahmen();
            zoom_.reset();
            // A plain click or a sliver ends the zoom without changing the view.
            if (r.Breite >= kMindestZoom && r.Hoehe >= kMindestZoom) {
                Geaendert();
                ZoomeAuf(r);
            }
            return;
        }
        case ZoomAbbruch:
            zoom_.reset();
            return;
        case AktionZuruecksetzen:
            Geaendert();
            // The angles are kept.
            b.Skalierung = 1;
            b.VerschiebungX = b.VerschiebungY = 0;
            return;
        default:
            return;
    }
}

// The model does not own the view and calls it on every change outside a batch, so it must be
// detached with nullptr before it is destroyed.
void Modell::SetzeAnsicht(chart3d::Ansicht* ansicht) { ansicht_ = ansicht; }

void Modell::SetzeGroesse(int breite, int hoehe) {
    Geaendert();
    breite_ = std::max(1, breite);
    hoehe_ = std::max(1, hoehe);
}

// An attached view's size takes precedence over that of SetzeGroesse; at least 1 pixel is reported
// either way.
int Modell::Breite() const { return ansicht_ ? std::max(1, ansicht_->Breite()) : breite_; }
int Modell::Hoehe() const { return ansicht_ ? std::max(1, ansicht_->Hoehe()) : hoehe_; }

const platform::Textmass& Modell::Mass() const {
    static const platform::Schaetzmass schaetzung;
    return ansicht_ ? ansicht_->Mass() : schaetzung;
}

chart3d::Aufteilung Modell::Aufteilung() const {
    chart3d::Aufteilung a;
    a.Breite = Breite();
    a.Hoehe = Hoehe();
    const Flaechenlage l = Lage();
    a.Flaeche = {static_cast<double>(l.Links), static_cast<double>(l.Oben), static_cast<double>(l.Breite),
                 static_cast<double>(l.Hoehe)};
    // Unusable numbers are replaced in a copy, because this method is const; the stored view keeps
    // them.
    chart3d::Blick b = s_.Blick;
    if (!std::isfinite(b.Skalierung) || b.Skalierung <= 0) b.Skalierung = 1;
    for (double* w : {&b.Erster, &b.Zweiter, &b.Dritter, &b.VerschiebungX, &b.VerschiebungY})
        if (!std::isfinite(*w)) *w = 0;
    const Spanne achsen[3] = {Grenzen("X"), Grenzen("Y"), Grenzen("Z")};
    const Einpassung e = Einpassen(s_, Mass(), achsen, b, a.Flaeche);
    a.Fuellung = e.Fuellung;
    a.Versatz = e.Versatz;
    a.Projektion = chart3d::Projektion(achsen[0], achsen[1], achsen[2], b, a.Flaeche, a.Fuellung, a.Versatz);
    // Uses the same bit order as BildHuelle, giving the index ix + 2 iy + 4 iz.
    for (int k = 0; k < 8; ++k) a.Ecken[k] = a.Projektion.ZuPixel(Projektion::Ecke(k & 1, (k >> 1) & 1, (k >> 2) & 1));
    a.Kopf = Textbox(s_.Kopf, Mass(), a.Breite, a.Hoehe, true);
    a.Fuss = Textbox(s_.Fuss, Mass(), a.Breite, a.Hoehe, false);
    return a;
}

}  // namespace qirv::chart3d
