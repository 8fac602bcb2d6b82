#include "diagram2d/chart2d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/trim.h"

namespace qirv::chart2d {
namespace {

constexpr double kLuecke = 4;      // between axis parts
constexpr double kTextPolster = 3; // inside header, footer and label boxes
constexpr double kLegPolster = 5;
constexpr double kMusterBreite = 30;  // line sample in the legend

std::string Nummer(int k) { return std::to_string(k); }

std::out_of_range Ausserhalb(const std::string& was) { return std::out_of_range(was + " gibt es nicht"); }

bool AbstandAutomatisch(const Abstand& abst, const Spanne& s, bool log) {
    return abst.Automatisch || !AbstandVerwendbar(s, log, abst.Wert);
}

// How the automatic numbering of an axis is made to fit its length: a coarser
// spacing, and where even two numbers do not fit, the middle one alone.
struct Zahlenwahl {
    double Abstand = 0;  // 0: the 1-2-5 spacing of the range
    bool NurMitte = false;
};

// Scale of one axis: range, spacings, values and texts (pixels come later).
Achsenbild Skala(const Achse& a, bool horizontal, const Zahlenwahl& wahl) {
    Achsenbild b;
    b.Sichtbar = a.Sichtbar;
    b.Horizontal = horizontal;
    b.Log = a.Logarithmisch;
    b.Skala = WirksameSpanne(a.Min, a.Max, a.Logarithmisch);
    const Abstand* abst[3] = {&a.Gitter, &a.Ticks, &a.Zahlen};
    for (int i = 0; i < 3; ++i) {
        b.Abstand[i] = WirksamerAbstand(b.Skala, b.Log, abst[i]->Wert, abst[i]->Automatisch);
        // Automatic grid lines and ticks stay with numbers made coarser, so that
        // every number keeps its tick; a spacing set by hand stays as set.
        if (wahl.Abstand > 0 && AbstandAutomatisch(*abst[i], b.Skala, b.Log)) b.Abstand[i] = wahl.Abstand;
    }
    for (double v : Teilung(b.Skala, b.Log, b.Abstand[0])) b.Gitter.push_back({v, 0, {}, {}});
    for (double v : Teilung(b.Skala, b.Log, b.Abstand[1])) b.Ticks.push_back({v, 0, {}, {}});
    std::vector<double> zahlen = Teilung(b.Skala, b.Log, b.Abstand[2]);
    if (wahl.NurMitte && zahlen.size() > 1) {
        auto lage = [&](double v) { return b.Log ? std::log10(v) : v; };
        const double mitte = (lage(b.Skala.Min) + lage(b.Skala.Max)) / 2;
        const double v = *std::min_element(zahlen.begin(), zahlen.end(), [&](double p, double q) {
            return std::fabs(lage(p) - mitte) < std::fabs(lage(q) - mitte);
        });
        zahlen = {v};
    }
    for (double v : zahlen) b.Zahlen.push_back({v, 0, ZahlText(v, b.Log, b.Abstand[2]), {}});
    b.ZahlenSenkrecht = !horizontal && a.Zahlenrichtung == Senkrecht;
    b.TitelSenkrecht = !horizontal && a.Titelrichtung == Senkrecht;
    return b;
}

// Whether two neighbouring numbers of an axis overlap or come closer than
// `luecke` pixels along it.
bool ZahlenZuEng(const Achsenbild& b, double luecke) {
    std::vector<std::pair<double, double>> strecken;
    for (const auto& z : b.Zahlen)
        strecken.push_back(b.Horizontal ? std::pair{z.Box.Links, z.Box.Rechts()} : std::pair{z.Box.Oben, z.Box.Unten()});
    std::sort(strecken.begin(), strecken.end());
    for (size_t i = 1; i < strecken.size(); ++i)
        if (strecken[i].first < strecken[i - 1].second + luecke) return true;
    return false;
}

// Width and height of the largest number box of an axis (turned for vertical numbers).
Punkt ZahlenGroesse(const Achsenbild& b, const Textmass& m, const FontSpec& f) {
    double w = 0;
    for (const auto& z : b.Zahlen) w = std::max(w, m.Breite(f, z.Text));
    const double h = m.Zeilenhoehe(f);
    return b.ZahlenSenkrecht ? Punkt{h, w} : Punkt{w, h};
}

Punkt TitelGroesse(const std::vector<std::string>& zeilen, const Textmass& m, const FontSpec& f, bool senkrecht) {
    if (zeilen.empty()) return {0, 0};
    const double w = ZeilenBreite(m, f, zeilen), h = zeilen.size() * m.Zeilenhoehe(f);
    return senkrecht ? Punkt{h, w} : Punkt{w, h};
}

// Where the other axis crosses: at its minimum, maximum or at zero (when zero
// is inside the range; otherwise at the minimum).
double Kreuzung(int ursprung, const Spanne& s, bool log, double p0, double p1) {
    if (ursprung == ImMaximum) return p1;
    if (ursprung == AnAchse && !log && s.Min <= 0 && s.Max >= 0) return ZuPixel(0, s, log, p0, p1);
    return p0;
}

std::optional<Rechteck> Textfeldbox(const Textfeld& t, const Textmass& m, std::vector<std::string>& zeilen,
                                    double breite, double hoehe, bool kopf) {
    if (t.Text.empty()) return std::nullopt;
    zeilen = Zeilen(t.Text);
    const double w = ZeilenBreite(m, t.Schrift, zeilen) + 2 * kTextPolster;
    const double h = zeilen.size() * m.Zeilenhoehe(t.Schrift) + 2 * kTextPolster;
    const double l = t.Links ? *t.Links : (breite - w) / 2;
    const double o = t.Oben ? *t.Oben : (kopf ? 5 : hoehe - h - 5);
    return Rechteck{l, o, w, h};
}

// The last character of `text` (UTF-8) starts at the returned index.
size_t LetztesZeichen(const std::string& text) {
    size_t i = text.size();
    while (i > 0 && (static_cast<unsigned char>(text[--i]) & 0xC0) == 0x80) {
    }
    return i;
}

// A word cut to `breite` with "…" at its end; at least its first character.
std::string Gekuerzt(const Textmass& m, const FontSpec& f, std::string wort, double breite) {
    const std::string punkte = "…";
    while (wort.size() > 1 && m.Breite(f, wort + punkte) > breite) {
        const size_t i = LetztesZeichen(wort);
        if (i == 0) break;
        wort.erase(i);
    }
    return wort + punkte;
}

// The lines of a legend text, each no wider than `breite`: broken at blanks,
// a word wider than that cut with "…".
std::vector<std::string> Umbrochen(const Textmass& m, const FontSpec& f, const std::vector<std::string>& zeilen,
                                   double breite) {
    std::vector<std::string> aus;
    for (const std::string& zeile : zeilen) {
        size_t anfang = 0;
        for (;;) {
            const std::string rest = zeile.substr(anfang);
            if (m.Breite(f, anfang == 0 ? rest : RTrim(rest)) <= breite) {
                aus.push_back(anfang == 0 ? rest : RTrim(rest));
                break;
            }
            // The longest part up to a blank that fits.
            size_t bis = std::string::npos;
            for (size_t b = rest.find(' ', 1); b != std::string::npos; b = rest.find(' ', b + 1))
                if (rest[b - 1] != ' ' && m.Breite(f, RTrim(rest.substr(0, b))) <= breite) bis = b;
            size_t weiter = 0;
            if (bis == std::string::npos) {
                const size_t ende = rest.find(' ');
                aus.push_back(Gekuerzt(m, f, rest.substr(0, ende), breite));
                if (ende == std::string::npos) break;
                weiter = ende;
            } else {
                aus.push_back(RTrim(rest.substr(0, bis)));
                weiter = bis;
            }
            const size_t naechstes = rest.find_first_not_of(' ', weiter);
            if (naechstes == std::string::npos) break;
            anfang += naechstes;
        }
    }
    return aus;
}

// The legend's entries, every shown series with a legend text, curves first;
// each text no wider than `textBreite`. A deleted curve is hidden and keeps
// its text for the "Legende" check; it is not drawn, so it is not listed.
std::vector<Legendenzeile> Legendeneintraege(const Chartstand& st, const Textmass& m, double textBreite) {
    std::vector<Legendenzeile> zeilen;
    const auto& lg = st.Legende;
    if (!lg.Sichtbar) return zeilen;
    const double lh = m.Zeilenhoehe(lg.Schrift);
    auto nimm = [&](int gruppe, const Reihe& r, int k) {
        if (r.Legendentext.empty() || r.Anzeige != Gezeigt) return;
        Legendenzeile e;
        e.Gruppe = gruppe;
        e.Reihe = k;
        e.Zeilen = Umbrochen(m, lg.Schrift, Zeilen(r.Legendentext), textBreite);
        const double h = std::max(e.Zeilen.size() * lh, static_cast<double>(r.Symbol.Groesse) + 2);
        e.Text = {0, 0, ZeilenBreite(m, lg.Schrift, e.Zeilen), h};
        zeilen.push_back(std::move(e));
    };
    for (int k = 1; k <= kReihenGruppe1; ++k) nimm(1, st.Gruppe1[static_cast<size_t>(k - 1)], k);
    for (int k = 1; k <= kReihenGruppe2; ++k) nimm(2, st.Gruppe2[static_cast<size_t>(k - 1)], k);
    return zeilen;
}

// Lays the entries out from (0, 0), a row legend in rows no wider than
// `breite`; returns the legend's size with its padding.
Punkt LegendeAnordnen(std::vector<Legendenzeile>& zeilen, bool reihe, double breite) {
    double x = kLegPolster, y = kLegPolster, zeilenHoehe = 0, w = 0;
    for (auto& e : zeilen) {
        const double ew = kMusterBreite + 6 + e.Text.Breite;
        if (reihe && x > kLegPolster && x + ew > breite - kLegPolster) {
            x = kLegPolster;
            y += zeilenHoehe + 2;
            zeilenHoehe = 0;
        }
        e.Muster = {x, y, kMusterBreite, e.Text.Hoehe};
        e.Text.Links = x + kMusterBreite + 6;
        e.Text.Oben = y;
        w = std::max(w, e.Text.Rechts());
        if (reihe) {
            x = e.Text.Rechts() + 12;
            zeilenHoehe = std::max(zeilenHoehe, e.Text.Hoehe);
        } else {
            y += e.Text.Hoehe + 2;
        }
    }
    if (zeilen.empty()) return {0, 0};
    const double h = reihe ? y + zeilenHoehe : y - 2;
    return {w + kLegPolster, h + kLegPolster};
}

void LegendeVerschieben(std::vector<Legendenzeile>& zeilen, double dx, double dy) {
    for (auto& e : zeilen) {
        e.Muster.Links += dx;
        e.Muster.Oben += dy;
        e.Text.Links += dx;
        e.Text.Oben += dy;
    }
}

bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.Links < b.Rechts() && b.Links < a.Rechts() && a.Oben < b.Unten() && b.Oben < a.Unten();
}

// The labels that can be drawn: shown, with text, at a drawable point inside
// the plot area. A label on a series whose box would cover one drawn before
// goes to the nearest point of its own series where it covers none (where
// there is none, it stays).
std::vector<Textbox> Beschriftungsboxen(const Chartstand& st, const Textmass& m, const Abbildung& abb,
                                        const Rechteck& z) {
    std::vector<Textbox> boxen;
    for (int k = 1; k <= kBeschriftungen; ++k) {
        const auto& b = st.Beschriftungen[static_cast<size_t>(k - 1)];
        if (!b.Sichtbar || b.Text.empty()) continue;
        const Reihe* r = nullptr;
        if (!b.AnKoordinate) {
            if (b.Reihennummer < 1 || b.Reihennummer > kReihenGruppe1) continue;
            r = &st.Gruppe1[static_cast<size_t>(b.Reihennummer - 1)];
            if (b.Punkt < 1 || b.Punkt > r->Punktzahl()) continue;
        }
        Textbox t;
        t.Nummer = k;
        // Blanks around a line would push the text away from its point (the
        // boiling-point mark has 22 in front): the box holds the trimmed lines.
        t.Zeilen = Zeilen(b.Text);
        for (std::string& zeile : t.Zeilen) zeile = Trim(zeile);
        const double w = ZeilenBreite(m, b.Schrift, t.Zeilen) + 2 * kTextPolster;
        const double h = t.Zeilen.size() * m.Zeilenhoehe(b.Schrift) + 2 * kTextPolster;
        const double abst = std::max(0, b.Abstand);
        // The box at point i of the series (or at the coordinates); none where it cannot be drawn.
        auto box = [&](int i) -> std::optional<Rechteck> {
            const double x = r ? r->X(i) : b.X, y = r ? r->Y(i) : b.Y;
            if (!abb.Zeichenbar(x, y)) return std::nullopt;
            const Punkt p = abb.ZuPixel(x, y);
            if (p.X < z.Links - 0.5 || p.X > z.Rechts() + 0.5 || p.Y < z.Oben - 0.5 || p.Y > z.Unten() + 0.5)
                return std::nullopt;
            const double l = (b.Anker & AnkerRechts) ? p.X + abst : (b.Anker & AnkerLinks) ? p.X - abst - w : p.X - w / 2;
            const double o = (b.Anker & AnkerOben) ? p.Y - abst - h : (b.Anker & AnkerUnten) ? p.Y + abst : p.Y - h / 2;
            return Rechteck{l, o, w, h};
        };
        auto frei = [&](const Rechteck& kasten) {
            return std::none_of(boxen.begin(), boxen.end(), [&](const Textbox& u) { return Ueberlappen(u.Box, kasten); });
        };
        const std::optional<Rechteck> eigen = box(b.Punkt);
        if (!eigen) continue;
        t.Box = *eigen;
        if (r && !frei(t.Box)) {
            for (int d = 1; d < r->Punktzahl(); ++d) {
                std::optional<Rechteck> neu;
                for (int i : {b.Punkt - d, b.Punkt + d}) {
                    if (neu || i < 1 || i > r->Punktzahl()) continue;
                    if (const auto kasten = box(i); kasten && frei(*kasten)) neu = kasten;
                }
                if (neu) {
                    t.Box = *neu;
                    break;
                }
            }
        }
        boxen.push_back(std::move(t));
    }
    return boxen;
}

}  // namespace

bool StreckenAnteil(double x0, double y0, double x1, double y1, const Rechteck& r, double& t0, double& t1) {
    const double dx = x1 - x0, dy = y1 - y0;
    t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.Links, r.Rechts() - x0, y0 - r.Oben, r.Unten() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    return true;
}

bool Abbildung::Zeichenbar(double x, double y) const {
    return chart2d::Zeichenbar(x, LogX) && chart2d::Zeichenbar(y, LogY);
}

Punkt Abbildung::ZuPixel(double x, double y) const {
    return {chart2d::ZuPixel(x, X, LogX, Flaeche.Links, Flaeche.Rechts()),
            chart2d::ZuPixel(y, Y, LogY, Flaeche.Unten(), Flaeche.Oben)};
}

Punkt Abbildung::ZuDaten(double px, double py) const {
    return {ZuWert(px, X, LogX, Flaeche.Links, Flaeche.Rechts()), ZuWert(py, Y, LogY, Flaeche.Unten(), Flaeche.Oben)};
}

// ---- series -----------------------------------------------------------------

void Reihe::SetzePunktzahl(int n) {
    if (n < 0 || n > kMaxPunkte) throw Ausserhalb("Punktzahl " + Nummer(n));
    x_.resize(static_cast<size_t>(n), kLoch);
    y_.resize(static_cast<size_t>(n), kLoch);
}

size_t Reihe::Index(int i) const {
    if (i < 1 || i > Punktzahl()) throw Ausserhalb("Punkt " + Nummer(i));
    return static_cast<size_t>(i - 1);
}

double Reihe::X(int i) const { return x_[Index(i)]; }
double Reihe::Y(int i) const { return y_[Index(i)]; }
void Reihe::SetzeX(int i, double x) { x_[Index(i)] = x; }
void Reihe::SetzeY(int i, double y) { y_[Index(i)] = y; }

// ---- state ------------------------------------------------------------------

Chartstand::Chartstand() {
    Y.Titelrichtung = Senkrecht;
    Y2.Sichtbar = false;
    Y2.Titelrichtung = Senkrecht;
    for (int k = 0; k < kBeschriftungen; ++k) Beschriftungen[k].Reihennummer = k + 1;
}

Modell::Modell() = default;

void Modell::Geaendert() {
    if (!halt_ && ansicht_) ansicht_->Neuzeichnen();
}

chart2d::Reihe& Modell::Reihe(int gruppe, int k) {
    const auto& r = static_cast<const Modell&>(*this).Reihe(gruppe, k);
    Geaendert();
    return const_cast<chart2d::Reihe&>(r);
}

const chart2d::Reihe& Modell::Reihe(int gruppe, int k) const {
    if (gruppe == 1 && k >= 1 && k <= kReihenGruppe1) return s_.Gruppe1[k - 1];
    if (gruppe == 2 && k >= 1 && k <= kReihenGruppe2) return s_.Gruppe2[k - 1];
    throw Ausserhalb("Reihe " + Nummer(k) + " der Gruppe " + Nummer(gruppe));
}

int Modell::Reihenzahl(int gruppe) {
    if (gruppe == 1) return kReihenGruppe1;
    if (gruppe == 2) return kReihenGruppe2;
    throw Ausserhalb("Gruppe " + Nummer(gruppe));
}

const chart2d::Achse& Modell::Achse(std::string_view name) const {
    auto gleich = [&](std::string_view n) {
        return name.size() == n.size() &&
               std::equal(name.begin(), name.end(), n.begin(), [](char a, char b) { return std::toupper(a) == b; });
    };
    if (gleich("X")) return s_.X;
    if (gleich("Y")) return s_.Y;
    if (gleich("Y2")) return s_.Y2;
    throw Ausserhalb("Achse \"" + std::string(name) + "\"");
}

chart2d::Achse& Modell::Achse(std::string_view name) {
    const auto& a = static_cast<const Modell&>(*this).Achse(name);
    Geaendert();
    return const_cast<chart2d::Achse&>(a);
}

Textfeld& Modell::Kopf() {
    Geaendert();
    return s_.Kopf;
}
Textfeld& Modell::Fuss() {
    Geaendert();
    return s_.Fuss;
}
chart2d::Legende& Modell::Legende() {
    Geaendert();
    return s_.Legende;
}
Chartrahmen& Modell::Chart() {
    Geaendert();
    return s_.Chart;
}
chart2d::Diagrammflaeche& Modell::Diagrammflaeche() {
    Geaendert();
    return s_.Diagrammflaeche;
}
chart2d::Zeichenflaeche& Modell::Zeichenflaeche() {
    Geaendert();
    return s_.Zeichenflaeche;
}

const chart2d::Beschriftung& Modell::Beschriftung(int k) const {
    if (k < 1 || k > kBeschriftungen) throw Ausserhalb("Beschriftung " + Nummer(k));
    return s_.Beschriftungen[k - 1];
}

chart2d::Beschriftung& Modell::Beschriftung(int k) {
    const auto& b = static_cast<const Modell&>(*this).Beschriftung(k);
    Geaendert();
    return const_cast<chart2d::Beschriftung&>(b);
}

void Modell::SetzeStand(Chartstand stand) {
    Geaendert();
    s_ = std::move(stand);
}

void Modell::SetzeHalt(bool an) {
    const bool war = halt_;
    halt_ = an;
    if (war && !an) Geaendert();
}

void Modell::SetzeAnsicht(Ansicht* ansicht) {
    ansicht_ = ansicht;
    Geaendert();
}

void Modell::SetzeGroesse(int breite, int hoehe) {
    breite_ = std::max(1, breite);
    hoehe_ = std::max(1, hoehe);
    Geaendert();
}

int Modell::Breite() const { return std::max(1, ansicht_ ? ansicht_->Breite() : breite_); }
int Modell::Hoehe() const { return std::max(1, ansicht_ ? ansicht_->Hoehe() : hoehe_); }

const Textmass& Modell::Mass() const {
    static const Schaetzmass schaetzung;
    return ansicht_ ? ansicht_->Mass() : schaetzung;
}

double Modell::Abstand(std::string_view achse, Abstandsart art) const {
    // The layout's: an automatic numbering may have been made coarser to fit.
    const auto& a = Achse(achse);
    const chart2d::Aufteilung auf = Aufteilung();
    const Achsenbild& b = &a == &s_.X ? auf.X : &a == &s_.Y ? auf.Y : auf.Y2;
    return b.Abstand[art == Abstandsart::Gitter ? 0 : art == Abstandsart::Ticks ? 1 : 2];
}

// ---- layout -----------------------------------------------------------------

chart2d::Aufteilung Modell::Aufteilung() const {
    chart2d::Aufteilung a;
    const Textmass& m = Mass();
    a.Breite = Breite();
    a.Hoehe = Hoehe();

    a.Kopf = Textfeldbox(s_.Kopf, m, a.KopfZeilen, a.Breite, a.Hoehe, true);
    a.Fuss = Textfeldbox(s_.Fuss, m, a.FussZeilen, a.Breite, a.Hoehe, false);

    // A legend without a place stands beside the chart area and takes half
    // the chart at most; one with a place is laid out once the plot area is
    // known (LegendeImDiagramm).
    const auto& lg = s_.Legende;
    const bool reihe = lg.Ausrichtung == LegendeWaagrecht;
    double legW = 0, legH = 0;
    if (!lg.Links) {
        const double legMax = std::max(1.0, a.Breite / 2.0 - 15);
        a.Legendenzeilen = Legendeneintraege(s_, m, legMax - 2 * kLegPolster - kMusterBreite - 6);
        const Punkt g = LegendeAnordnen(a.Legendenzeilen, reihe, legMax);
        legW = g.X;
        legH = g.Y;
    }
    // The chart area fills what header, footer and a legend without a place leave.
    const auto& df = s_.Diagrammflaeche;
    const bool legendeRechts = !a.Legendenzeilen.empty() && !lg.Links;
    const double dl = df.Links.value_or(0), dob = df.Oben.value_or(a.Kopf ? a.Kopf->Unten() + 4 : 0);
    const double rechts = legendeRechts ? a.Breite - legW - 15 : a.Breite;
    const double unten = a.Fuss ? a.Fuss->Oben - 4 : a.Hoehe;
    a.Diagrammflaeche = {dl, dob, std::max(1.0, df.Breite ? *df.Breite : rechts - dl),
                         std::max(1.0, df.Hoehe ? *df.Hoehe : unten - dob)};
    const Rechteck& d = a.Diagrammflaeche;

    const auto xTitel = Zeilen(s_.X.Titel), yTitel = Zeilen(s_.Y.Titel), y2Titel = Zeilen(s_.Y2.Titel);
    const bool yZahlenRechts = s_.Y.Zahlenposition == ImMaximum;
    // The numbers decide the margins and the margins the room for the numbers:
    // an automatic numbering whose neighbours come too close is made coarser
    // and everything laid out again (in an ordinary window never).
    const chart2d::Achse* achsen[3] = {&s_.X, &s_.Y, &s_.Y2};
    Achsenbild* bilder[3] = {&a.X, &a.Y, &a.Y2};
    std::array<Zahlenwahl, 3> wahl{};
    Punkt xz, yz, y2z, xt, yt, y2t;
    double xZahlOben = 0;
    for (int runde = 0;; ++runde) {
        for (int i = 0; i < 3; ++i) *bilder[i] = Skala(*achsen[i], i == 0, wahl[static_cast<size_t>(i)]);
        xz = ZahlenGroesse(a.X, m, s_.X.Zahlenschrift);
        yz = ZahlenGroesse(a.Y, m, s_.Y.Zahlenschrift);
        y2z = ZahlenGroesse(a.Y2, m, s_.Y2.Zahlenschrift);
        xt = TitelGroesse(xTitel, m, s_.X.Titelschrift, false);
        yt = TitelGroesse(yTitel, m, s_.Y.Titelschrift, a.Y.TitelSenkrecht);
        y2t = TitelGroesse(y2Titel, m, s_.Y2.Titelschrift, true);

        // Margins the chart chooses: room for numbers, ticks and titles.
        double autoRand[4];
        autoRand[RandLinks] = kLuecke;
        autoRand[RandRechts] = 2 * kLuecke;
        if (a.Y.Sichtbar) {
            const double zahlen = yz.X + kTicklaenge + kLuecke;
            (yZahlenRechts ? autoRand[RandRechts] : autoRand[RandLinks]) += zahlen;
            if (a.Y.TitelSenkrecht && yt.X > 0) autoRand[RandLinks] += yt.X + kLuecke;
        }
        if (a.X.Sichtbar && !a.X.Zahlen.empty())
            autoRand[RandRechts] = std::max(autoRand[RandRechts], xz.X / 2 + kLuecke);
        if (a.Y2.Sichtbar) autoRand[RandRechts] += y2z.X + kTicklaenge + kLuecke + (y2t.X > 0 ? y2t.X + kLuecke : 0);
        autoRand[RandOben] = std::max(2 * kLuecke, yz.Y / 2 + kLuecke);
        if (a.Y.Sichtbar && !a.Y.TitelSenkrecht && yt.Y > 0) autoRand[RandOben] += yt.Y + kLuecke;
        autoRand[RandUnten] = std::max(2 * kLuecke, yz.Y / 2 + kLuecke);
        if (a.X.Sichtbar) {
            const double zahlen = xz.Y + kTicklaenge + kLuecke;
            if (s_.X.Zahlenposition == ImMaximum)
                autoRand[RandOben] += zahlen;
            else
                autoRand[RandUnten] = std::max(autoRand[RandUnten], zahlen + kLuecke);
            if (xt.Y > 0) autoRand[RandUnten] += xt.Y + kLuecke;
        }
        for (int i = 0; i < 4; ++i) {
            const Rand& r = s_.Zeichenflaeche.Raender[i];
            a.Raender[i] = r.Automatisch ? std::round(autoRand[i]) : r.Wert;
        }
        a.Zeichenflaeche = {d.Links + a.Raender[RandLinks], d.Oben + a.Raender[RandOben],
                            std::max(1.0, d.Breite - a.Raender[RandLinks] - a.Raender[RandRechts]),
                            std::max(1.0, d.Hoehe - a.Raender[RandOben] - a.Raender[RandUnten])};
        const Rechteck& z = a.Zeichenflaeche;
        a.Abb = {z, a.X.Skala, a.Y.Skala, a.X.Log, a.Y.Log};

        // Pixels along the axes, and where the axis lines stand.
        auto pixel = [](Achsenbild& b, double p0, double p1) {
            for (auto* liste : {&b.Gitter, &b.Ticks, &b.Zahlen})
                for (auto& mk : *liste) mk.Pixel = chart2d::ZuPixel(mk.Wert, b.Skala, b.Log, p0, p1);
        };
        pixel(a.X, z.Links, z.Rechts());
        pixel(a.Y, z.Unten(), z.Oben);
        pixel(a.Y2, z.Unten(), z.Oben);
        a.X.Linie = Kreuzung(s_.Y.Ursprung, a.Y.Skala, a.Y.Log, z.Unten(), z.Oben);
        a.Y.Linie = Kreuzung(s_.X.Ursprung, a.X.Skala, a.X.Log, z.Links, z.Rechts());
        a.Y2.Linie = z.Rechts();

        // Number boxes.
        xZahlOben = s_.X.Zahlenposition == ImMaximum ? z.Oben - kTicklaenge - 2 - xz.Y
                    : s_.X.Zahlenposition == AnAchse ? a.X.Linie + kTicklaenge + 2
                                                     : z.Unten() + kTicklaenge + 2;
        for (auto& mk : a.X.Zahlen) {
            const double w = m.Breite(s_.X.Zahlenschrift, mk.Text);
            mk.Box = {mk.Pixel - w / 2, xZahlOben, w, xz.Y};
        }
        auto yZahlen = [&](Achsenbild& b, const chart2d::Achse& achse, double kante, bool rechts) {
            for (auto& mk : b.Zahlen) {
                const double w = m.Breite(achse.Zahlenschrift, mk.Text), h = m.Zeilenhoehe(achse.Zahlenschrift);
                const double bw = b.ZahlenSenkrecht ? h : w, bh = b.ZahlenSenkrecht ? w : h;
                const double l = rechts ? kante + kTicklaenge + 2 : kante - kTicklaenge - 2 - bw;
                mk.Box = {l, mk.Pixel - bh / 2, bw, bh};
            }
        };
        yZahlen(a.Y, s_.Y, yZahlenRechts ? z.Rechts() : s_.Y.Zahlenposition == AnAchse ? a.Y.Linie : z.Links,
                yZahlenRechts);
        yZahlen(a.Y2, s_.Y2, z.Rechts(), true);

        // Side by side the numbers keep a blank between them; stacked, their lines
        // do not overlap (by more than the pixel a line's height is rounded up by).
        bool neu = false;
        for (int i = 0; i < 3 && runde < 100; ++i) {
            const Achsenbild& b = *bilder[i];
            Zahlenwahl& w = wahl[static_cast<size_t>(i)];
            if (!b.Sichtbar || w.NurMitte || !AbstandAutomatisch(achsen[i]->Zahlen, b.Skala, b.Log)) continue;
            const bool quer = b.Horizontal || b.ZahlenSenkrecht;
            if (!ZahlenZuEng(b, quer ? m.Breite(achsen[i]->Zahlenschrift, " ") : -1)) continue;
            const double groeber = GroebererAbstand(b.Abstand[2]);
            if (Teilung(b.Skala, b.Log, groeber).empty())
                w.NurMitte = true;
            else
                w.Abstand = groeber;
            neu = true;
        }
        if (!neu) break;
    }

    const Rechteck& z = a.Zeichenflaeche;
    // Titles.
    if (xt.X > 0) {
        const double oben = (s_.X.Zahlenposition == ImMaximum ? z.Unten() + kTicklaenge : xZahlOben + xz.Y) + kLuecke;
        a.X.Titel = Rechteck{z.Links + (z.Breite - xt.X) / 2, oben, xt.X, xt.Y};
    }
    if (yt.X > 0) {
        if (a.Y.TitelSenkrecht) {
            const double rechts = (yZahlenRechts ? z.Links - kTicklaenge : z.Links - kTicklaenge - 2 - yz.X) - kLuecke;
            a.Y.Titel = Rechteck{rechts - yt.X, z.Oben + (z.Hoehe - yt.Y) / 2, yt.X, yt.Y};
        } else {
            a.Y.Titel = Rechteck{z.Links - yz.X / 2, z.Oben - yz.Y / 2 - kLuecke - yt.Y, yt.X, yt.Y};
        }
    }
    if (a.Y2.Sichtbar && y2t.X > 0)
        a.Y2.Titel = Rechteck{z.Rechts() + kTicklaenge + 2 + y2z.X + kLuecke, z.Oben + (z.Hoehe - y2t.Y) / 2, y2t.X,
                              y2t.Y};

    if (lg.Links) {
        LegendeImDiagramm(a, m);
    } else if (!a.Legendenzeilen.empty()) {
        const double l = (df.Breite ? d.Rechts() : a.Breite) - legW - 5;
        const double o = lg.Oben ? *lg.Oben : d.Oben + (d.Hoehe - legH) / 2;
        a.Legende = Rechteck{l, o, legW, legH};
        LegendeVerschieben(a.Legendenzeilen, l, o);
    }
    a.Beschriftungen = Beschriftungsboxen(s_, m, a.Abb, z);
    return a;
}

void Modell::LegendeImDiagramm(chart2d::Aufteilung& a, const Textmass& m) const {
    // A legend placed in the plot area keeps within it, one placed beyond it
    // within the chart: its texts are broken to the room right of its place,
    // at least a third of that width, and where they still run out it moves in.
    const auto& lg = s_.Legende;
    const Rechteck& z = a.Zeichenflaeche;
    const bool imDiagramm = *lg.Links < z.Rechts();
    const double rechts = imDiagramm ? z.Rechts() : a.Breite;
    const double links = imDiagramm ? z.Links : 0;
    const double raum = std::max(1.0, rechts - links - 5);
    const bool reihe = lg.Ausrichtung == LegendeWaagrecht;
    const double legMax = reihe ? raum : std::min(raum, std::max(rechts - *lg.Links - 5, raum / 3));
    a.Legendenzeilen = Legendeneintraege(s_, m, legMax - 2 * kLegPolster - kMusterBreite - 6);
    if (a.Legendenzeilen.empty()) return;
    const Punkt g = LegendeAnordnen(a.Legendenzeilen, reihe, legMax);
    const double l = std::max(links, std::min<double>(*lg.Links, rechts - g.X - 5));
    const double o = lg.Oben ? *lg.Oben : a.Diagrammflaeche.Oben + (a.Diagrammflaeche.Hoehe - g.Y) / 2;
    a.Legende = Rechteck{l, o, g.X, g.Y};
    LegendeVerschieben(a.Legendenzeilen, l, o);
}

Punkt Modell::ZuPixel(double x, double y) const { return Aufteilung().Abb.ZuPixel(x, y); }

Punkt Modell::ZuDaten(double px, double py) const { return Aufteilung().Abb.ZuDaten(px, py); }

Treffer Modell::NaechsterPunkt(int gruppe, double px, double py, int bisReihe) const {
    const int n = std::min(Reihenzahl(gruppe), bisReihe);
    const Abbildung abb = Aufteilung().Abb;
    Treffer t;
    double best = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= n; ++k) {
        const auto& r = Reihe(gruppe, k);
        if (r.Anzeige != Gezeigt) continue;
        for (int i = 1; i <= r.Punktzahl(); ++i) {
            const double x = r.X(i), y = r.Y(i);
            if (!abb.Zeichenbar(x, y)) continue;
            const Punkt p = abb.ZuPixel(x, y);
            const double d2 = (p.X - px) * (p.X - px) + (p.Y - py) * (p.Y - py);
            if (d2 < best) {
                best = d2;
                t = {k, i, std::sqrt(d2)};
            }
        }
    }
    return t;
}

Bereich Modell::BereichAn(double px, double py) const {
    const auto a = Aufteilung();
    if (a.Legende && a.Legende->Enthaelt(px, py)) return Bereich::Legende;
    if (a.Kopf && a.Kopf->Enthaelt(px, py)) return Bereich::Kopf;
    if (a.Fuss && a.Fuss->Enthaelt(px, py)) return Bereich::Fuss;
    if (a.Zeichenflaeche.Enthaelt(px, py)) return Bereich::Zeichenflaeche;
    return Bereich::Sonst;
}

}  // namespace qirv::chart2d
