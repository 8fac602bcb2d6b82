#pragma once
// The curve engine of the draw command replaced: each call is recorded with the
// request as it stood, and answered from a queue (the last answer again when it
// runs empty).
#include <deque>
#include <functional>
#include <vector>

#include "session/kurvendienste.h"
#include "diagram2d/zeichnen2d.h"
#include "support/dienste_fake.h"

namespace qirv::test {

// n points on the straight line from (x0, y0) to (x1, y1); element 0 holds n
// and the kinds of the extra values, point i has the extra values i and -i.
inline XYPunkte Strecke(int n, float x0, float y0, float x1, float y1) {
    XYPunkte p(static_cast<size_t>(n) + 1);
    p[0] = {static_cast<float>(n), 0, ZusatzTemperatur, ZusatzDruck};
    for (int i = 1; i <= n; ++i) {
        const float t = n > 1 ? static_cast<float>(i - 1) / static_cast<float>(n - 1) : 0.f;
        p[static_cast<size_t>(i)] = {x0 + t * (x1 - x0), y0 + t * (y1 - y0), static_cast<float>(i),
                                     -static_cast<float>(i)};
    }
    return p;
}

inline KurvenErgebnis Ergebnis(XYPunkte punkte, int status = KurveNormal, std::string meldung = "",
                               bool ausserhalb = false) {
    KurvenErgebnis e;
    e.Punkte = std::move(punkte);
    e.Status = status;
    e.Meldung = std::move(meldung);
    e.AlleAusserhalb = ausserhalb;
    return e;
}

class KurvenrechnerAttrappe : public Aufnahme<Kurvenrechner2D, &InstalliereKurvenrechner> {
public:
    struct Aufruf {
        int Code = 0;
        int KurvenArt = 0;
        double EtaV = 0;
        double T = 0, p = 0, v = 0;
    };

    KurvenErgebnis Rechne(const Diagramm2DAnfrage& a, double T, double p, double v, KurvenErgebnis) override {
        aufrufe.push_back({a.DiagrammTyp, a.KurvenArt, KurvenAnfrage.EtaV, T, p, v});
        if (beimRechnen) beimRechnen();
        if (antworten.size() > 1) {
            KurvenErgebnis e = antworten.front();
            antworten.pop_front();
            return e;
        }
        return antworten.empty() ? Ergebnis(Strecke(10, 0, 0, 1, 1)) : antworten.front();
    }

    std::vector<Aufruf> aufrufe;
    std::deque<KurvenErgebnis> antworten;
    std::function<void()> beimRechnen;  // runs at every call
};

}  // namespace qirv::test
