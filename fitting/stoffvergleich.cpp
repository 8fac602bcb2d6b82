#include "fitting/stoffvergleich.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "fitting/fitmodelle.h"

namespace qirv {

bool StoffWertGegeben(double x) { return x > static_cast<double>(LeerWert); }

namespace {

// A kelvin: the database keeps a block's range in whole kelvins (propane's
// WAGNER block from 85 K, its triple point at 85.525 K).
constexpr double Rundung = 1;
// The coldest liquid, in parts of T(krit), where no triple point is given.
constexpr double KaeltesteFluessigkeit = 0.2;
constexpr double Celsius = 273.15;

}  // namespace

int Fluessigbereich::Verlassen(double lo, double hi) const {
    if (unten > 0 && lo < unten - Rundung) return -1;
    if (oben > 0 && hi > oben + Rundung) return 1;
    return 0;
}

Fluessigbereich FluessigbereichDes(const Stoff& s) {
    Fluessigbereich b;
    if (StoffWertGegeben(s.Tkrit)) b.oben = s.Tkrit;
    if (StoffWertGegeben(s.Ttripel)) {
        b.unten = s.Ttripel;
        b.tripel = true;
    } else {
        b.unten = KaeltesteFluessigkeit * b.oben;
    }
    return b;
}

std::vector<StoffPunkt> GegebenePunkte(const Stoff& s) {
    std::vector<StoffPunkt> v;
    if (StoffWertGegeben(s.Tsiede)) v.push_back({StoffPunkt::Siedepunkt, s.Tsiede, 101.325});
    if (StoffWertGegeben(s.Ttripel) && StoffWertGegeben(s.ptripel))
        v.push_back({StoffPunkt::Tripelpunkt, s.Ttripel, s.ptripel});
    if (StoffWertGegeben(s.Tkrit) && StoffWertGegeben(s.pkrit))
        v.push_back({StoffPunkt::KritischerPunkt, s.Tkrit, s.pkrit});
    return v;
}

Punktkurve::Punktkurve(const FitZustand& f, double dT) {
    std::vector<std::pair<double, double>> punkte;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& q = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(q) || !(q.y > 0)) continue;
        const double T = static_cast<double>(q.x) + dT;
        // A temperature at or below 0 K: the points are not read so.
        if (!(T > 0)) return;
        punkte.emplace_back(T, std::log(static_cast<double>(q.y)));
    }
    std::sort(punkte.begin(), punkte.end());
    // Points at one T as their mean; their deviations from it tell the scatter too.
    std::vector<double> abweichungen;
    for (size_t i = 0; i < punkte.size();) {
        size_t j = i;
        double s = 0;
        while (j < punkte.size() && punkte[j].first == punkte[i].first) s += punkte[j++].second;
        const double n = static_cast<double>(j - i), mittel = s / n;
        if (n > 1)
            for (size_t k = i; k < j; ++k) abweichungen.push_back(std::fabs(punkte[k].second - mittel) * std::sqrt(n / (n - 1)));
        T_.push_back(punkte[i].first);
        u_.push_back(1 / punkte[i].first);
        lnp_.push_back(mittel);
        n_.push_back(n);
        i = j;
    }
    // Each inner point against the straight line through its neighbours.
    for (size_t i = 1; i + 1 < T_.size(); ++i) {
        const double l = (u_[i] - u_[i - 1]) / (u_[i + 1] - u_[i - 1]);
        const double d = lnp_[i] - ((1 - l) * lnp_[i - 1] + l * lnp_[i + 1]);
        abweichungen.push_back(std::fabs(d) / std::sqrt(1 / n_[i] + (1 - l) * (1 - l) / n_[i - 1] + l * l / n_[i + 1]));
    }
    // Their root mean square, as one point's standard error.
    if (abweichungen.empty()) return;
    double summe = 0;
    for (const double a : abweichungen) summe += a * a;
    streuung_ = std::sqrt(summe / static_cast<double>(abweichungen.size()));
}

std::optional<Punktkurve::Wert> Punktkurve::Bei(double T) const {
    if (Leer() || !(T > 0)) return std::nullopt;
    const size_t n = T_.size();
    const double u = 1 / T;
    size_t i = 0;  // the pair i, i + 1 it is taken from
    if (T < T_.front()) {
        // Beyond the coldest point by no more than its distance to the next.
        if (u - u_[0] > u_[0] - u_[1]) return std::nullopt;
    } else if (T > T_.back()) {
        if (u_[n - 1] - u > u_[n - 2] - u_[n - 1]) return std::nullopt;
        i = n - 2;
    } else {
        while (i + 2 < n && T_[i + 1] < T) ++i;
    }
    const double l = (u - u_[i]) / (u_[i + 1] - u_[i]);
    return Wert{(1 - l) * lnp_[i] + l * lnp_[i + 1], std::sqrt((1 - l) * (1 - l) / n_[i] + l * l / n_[i + 1])};
}

std::optional<Punktkurve::Wert> Punktkurve::Verlaengert(double T) const {
    if (Leer() || !(T > 0)) return std::nullopt;
    const size_t n = T_.size();
    const double u = 1 / T;
    const bool kaelter = T < T_.front();
    if (!kaelter && !(T > T_.back())) return std::nullopt;
    // The half nearer to T, at least two temperatures; by no more than 1.5 times the points' width.
    const size_t m = std::max<size_t>(2, (n + 1) / 2), von = kaelter ? 0 : n - m;
    if ((kaelter ? u - u_[0] : u_[n - 1] - u) > 1.5 * (u_[0] - u_[n - 1])) return std::nullopt;
    double sw = 0, su = 0, sy = 0;
    for (size_t i = von; i < von + m; ++i) sw += n_[i], su += n_[i] * u_[i], sy += n_[i] * lnp_[i];
    const double um = su / sw, ym = sy / sw;
    double suu = 0, suy = 0;
    for (size_t i = von; i < von + m; ++i) {
        suu += n_[i] * (u_[i] - um) * (u_[i] - um);
        suy += n_[i] * (u_[i] - um) * (lnp_[i] - ym);
    }
    const double b = suy / suu;
    return Wert{ym + b * (u - um), std::sqrt(1 / sw + (u - um) * (u - um) / suu)};
}

double Spielraum(double streuung, const Punktkurve::Wert& w, bool verlaengert) {
    return std::log(verlaengert ? 2.0 : 1.25) + 4 * std::clamp(streuung, 0.02, 0.1) * w.g;
}

namespace {

// One reading of the points' temperatures: whether it keeps them in the
// liquid range, and at each given point they cover ln p of theirs minus the
// substance's, with the allowance.
struct Lesung {
    bool moeglich = false, drin = false;
    struct Vergleich {
        StoffPunkt punkt;
        double d = 0, spielraum = 0;
    };
    std::vector<Vergleich> vergleiche;
    // Whether the points in unit e agree with every given point they cover.
    bool Passt(double kPa) const {
        if (!moeglich || !drin) return false;
        for (const Vergleich& v : vergleiche)
            if (std::fabs(v.d + std::log(kPa)) > v.spielraum) return false;
        return true;
    }
};

Lesung LiesAls(const FitZustand& f, const Fluessigbereich& b, const std::vector<StoffPunkt>& punkte, double dT) {
    Lesung l;
    const Punktkurve k(f, dT);
    if (k.Leer()) return l;
    l.moeglich = true;
    l.drin = b.Verlassen(k.Tmin(), k.Tmax()) == 0;
    for (const StoffPunkt& p : punkte)
        if (const std::optional<Punktkurve::Wert> w = k.Bei(p.T))
            l.vergleiche.push_back({p, w->lnp - std::log(p.p), Spielraum(k.Streuung(), *w)});
    return l;
}

bool BarOderAtm(int e) {
    const char* n = DruckEinheiten[e].Name;
    return std::strcmp(n, "bar") == 0 || std::strcmp(n, "atm") == 0;
}

}  // namespace

bool Einheitsbefund::DruckUmrechnen() const {
    return std::any_of(druck.begin(), druck.end(), [](int e) { return DruckEinheiten[e].kPa != 1; });
}

Einheitsbefund BefundDerPunkte(const FitZustand& f, const Stoff& s) {
    Einheitsbefund befund;
    const Fluessigbereich bereich = FluessigbereichDes(s);
    const std::vector<StoffPunkt> punkte = GegebenePunkte(s);
    const Lesung alsK = LiesAls(f, bereich, punkte, 0), alsC = LiesAls(f, bereich, punkte, Celsius);
    if (alsK.moeglich) {
        const Punktkurve k(f);
        befund.verlassen = bereich.Verlassen(k.Tmin(), k.Tmax());
    }
    for (const Lesung::Vergleich& v : alsK.vergleiche)
        if (std::fabs(v.d) > v.spielraum) {
            befund.abweichung = v.punkt;
            befund.abweichungP = v.punkt.p * std::exp(v.d);
            break;
        }
    auto passende = [](const Lesung& l) {
        std::vector<int> e;
        for (int i = 0; i < static_cast<int>(std::size(DruckEinheiten)); ++i)
            if (l.Passt(DruckEinheiten[i].kPa)) e.push_back(i);
        return e;
    };
    const std::vector<int> inK = passende(alsK), inC = passende(alsC);
    befund.celsius = inK.empty() && !inC.empty();
    befund.kelvin = !inK.empty() && inC.empty();
    // Both agree, and in degrees Celsius the points meet a given point: they
    // may be in degrees Celsius, whatever else says they are not.
    befund.offen = !inK.empty() && !inC.empty() && !alsC.vergleiche.empty();
    const Lesung& lesung = befund.celsius ? alsC : alsK;
    const std::vector<int>& einheiten = befund.celsius ? inC : inK;
    // A unit of pressure only where a given point covered tells it, in the
    // reading of the temperatures told, or as typed where degrees Celsius
    // cover none.
    if (lesung.vergleiche.empty() || einheiten.empty()) return befund;
    if (befund.offen) return befund;
    if (einheiten.size() == 1 || (einheiten.size() == 2 && BarOderAtm(einheiten[0]) && BarOderAtm(einheiten[1])))
        befund.druck = einheiten;
    return befund;
}

}  // namespace qirv
