#include "platform/fensterlage.h"

#include <algorithm>
#include <compare>
#include <cstdlib>

namespace qirv::platform {

namespace {
// The start of a stretch of `laenge` within [anfang, anfang + platz): moved in
// as little as needed; a stretch longer than the room starts at the room's start.
int Hinein(int start, int laenge, int anfang, int platz) {
    if (start + laenge > anfang + platz) start = anfang + platz - laenge;
    return std::max(start, anfang);
}
}  // namespace

Flaeche AufDemBildschirm(Flaeche fenster, const Flaeche& frei, int mindestBreite, int mindestHoehe) {
    if (frei.Breite <= 0 || frei.Hoehe <= 0) return fenster;
    fenster.Breite = std::min(fenster.Breite, std::max(frei.Breite, mindestBreite));
    fenster.Hoehe = std::min(fenster.Hoehe, std::max(frei.Hoehe, mindestHoehe));
    fenster.Links = Hinein(fenster.Links, fenster.Breite, frei.Links, frei.Breite);
    fenster.Oben = Hinein(fenster.Oben, fenster.Hoehe, frei.Oben, frei.Hoehe);
    return fenster;
}

Flaeche InDerArbeitsflaeche(Flaeche fenster, int breite, int hoehe) {
    fenster.Breite = std::min(fenster.Breite, std::max(0, breite));
    fenster.Hoehe = std::min(fenster.Hoehe, std::max(0, hoehe));
    if (fenster.Rechts() > breite) fenster.Links = std::min(fenster.Links, std::max(0, breite - fenster.Breite));
    if (fenster.Unten() > hoehe) fenster.Oben = std::min(fenster.Oben, std::max(0, hoehe - fenster.Hoehe));
    return fenster;
}

namespace {
long long Ueberdeckung(const Flaeche& a, const Flaeche& b) {
    const long long breite = std::min(a.Rechts(), b.Rechts()) - std::max(a.Links, b.Links);
    const long long hoehe = std::min(a.Unten(), b.Unten()) - std::max(a.Oben, b.Oben);
    return breite > 0 && hoehe > 0 ? breite * hoehe : 0;
}

// The gap between two rectangles along both axes; 0 where they touch or overlap.
int Luecke(const Flaeche& a, const Flaeche& b) {
    const int x = std::max({0, a.Links - b.Rechts(), b.Links - a.Rechts()});
    const int y = std::max({0, a.Oben - b.Unten(), b.Oben - a.Unten()});
    return x + y;
}
}  // namespace

Flaeche AbseitsDerBedienteile(Flaeche fenster, const std::vector<Flaeche>& bedienteile, int breite, int hoehe,
                              const std::optional<Flaeche>& geklickt) {
    const int B = fenster.Breite, H = fenster.Hoehe;
    // What a place costs, compared in this order.
    struct Deckung {
        int Teile = 0;
        bool Geklickt = false;
        long long Flaeche = 0;
        long long Weg = 0;
        auto operator<=>(const Deckung&) const = default;
    };
    const auto kosten = [&](int x, int y) {
        Deckung k;
        const struct Flaeche f{x, y, B, H};
        k.Geklickt = geklickt && Ueberdeckung(f, *geklickt) > 0;
        for (const struct Flaeche& t : bedienteile)
            if (const long long ueber = Ueberdeckung(f, t); ueber > 0) {
                ++k.Teile;
                k.Flaeche += ueber;
            }
        k.Weg = std::llabs(static_cast<long long>(x) - fenster.Links) +
                std::llabs(static_cast<long long>(y) - fenster.Oben);
        return k;
    };
    // The covered parts change only where an edge of the window meets an edge
    // of a part, and the way grows away from the window's place: the best
    // place lies at such an edge, at the area's edge or in line with the place.
    std::vector<int> xs{fenster.Links, 0, breite - B}, ys{fenster.Oben, 0, hoehe - H};
    for (const struct Flaeche& t : bedienteile) {
        xs.insert(xs.end(), {t.Links - B, t.Rechts()});
        ys.insert(ys.end(), {t.Oben - H, t.Unten()});
    }
    Flaeche beste{Hinein(fenster.Links, B, 0, breite), Hinein(fenster.Oben, H, 0, hoehe), B, H};
    Deckung wenigste = kosten(beste.Links, beste.Oben);
    for (int x : xs)
        for (int y : ys) {
            const int links = Hinein(x, B, 0, breite), oben = Hinein(y, H, 0, hoehe);
            const Deckung k = kosten(links, oben);
            if (k < wenigste) {
                wenigste = k;
                beste = {links, oben, B, H};
            }
        }
    return beste;
}

namespace {
// What a place of the box costs, compared in this order.
struct Kosten {
    long long Zeilen = 0, Andere = 0, Teile = 0, Fenster = 0;
    int Luecke = 0;
    auto operator<=>(const Kosten&) const = default;
    bool Nichts() const { return Zeilen == 0 && Andere == 0 && Teile == 0 && Fenster == 0; }
};
}  // namespace

Flaeche NebenDemFenster(Flaeche box, const Flaeche& fenster, const Flaeche& zeilen, const std::vector<Flaeche>& andere,
                        const Flaeche& frei, const std::vector<Flaeche>& teile) {
    if (frei.Breite <= 0 || frei.Hoehe <= 0) return box;
    const auto kosten = [&](const Flaeche& b) {
        Kosten k{Ueberdeckung(b, zeilen), 0, 0, Ueberdeckung(b, fenster), Luecke(b, fenster)};
        for (const Flaeche& a : andere) k.Andere += Ueberdeckung(b, a);
        for (const Flaeche& t : teile) k.Teile += Ueberdeckung(b, t);
        return k;
    };
    if (frei.Enthaelt(box) && kosten(box).Nichts()) return box;
    const int B = box.Breite, H = box.Hoehe;
    const auto ort = [&](int links, int oben) {
        return Flaeche{Hinein(links, B, frei.Links, frei.Breite), Hinein(oben, H, frei.Oben, frei.Hoehe), B, H};
    };
    // Beside the window first, in this order, where the desktop has room.
    std::vector<Flaeche> orte;
    for (const Flaeche& b : {Flaeche{fenster.Rechts(), ort(0, fenster.Oben).Oben, B, H},
                             Flaeche{fenster.Links - B, ort(0, fenster.Oben).Oben, B, H},
                             Flaeche{ort(fenster.Links, 0).Links, fenster.Unten(), B, H},
                             Flaeche{ort(fenster.Links, 0).Links, fenster.Oben - H, B, H}})
        if (frei.Enthaelt(b)) orte.push_back(b);
    // Then anywhere on the desktop. The covered areas change their slope only
    // where an edge of the box meets an edge of the window or of a row: the
    // least of them lies at such a place (or at the desktop's edge).
    std::vector<int> xs{frei.Links, frei.Rechts() - B}, ys{frei.Oben, frei.Unten() - H};
    const auto kanten = [&](const Flaeche& r) {
        for (int x : {r.Links - B, r.Links, r.Rechts() - B, r.Rechts()}) xs.push_back(x);
        for (int y : {r.Oben - H, r.Oben, r.Unten() - H, r.Unten()}) ys.push_back(y);
    };
    kanten(fenster);
    kanten(zeilen);
    for (const Flaeche& a : andere) kanten(a);
    for (const Flaeche& t : teile) kanten(t);
    for (int x : xs)
        for (int y : ys) orte.push_back(ort(x, y));
    Flaeche beste = orte.front();
    Kosten wenigste = kosten(beste);
    for (const Flaeche& b : orte) {
        const Kosten k = kosten(b);
        if (k < wenigste) {
            beste = b;
            wenigste = k;
        }
    }
    return beste;
}

}  // namespace qirv::platform
