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
    // Each inner point against the parabola in 1/T through three neighbours,
    // one on its one side and two on the other (the straight line through its
    // two neighbours where there are only three temperatures).
    const size_t n = T_.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        std::vector<size_t> nachbarn = {i - 1, i + 1};
        if (n >= 4) nachbarn.push_back(i + 2 < n ? i + 2 : i - 2);
        double d = lnp_[i], v = 1 / n_[i];
        for (const size_t j : nachbarn) {
            // Lagrange's weight of point j at u_i.
            double c = 1;
            for (const size_t k : nachbarn)
                if (k != j) c *= (u_[i] - u_[k]) / (u_[j] - u_[k]);
            d -= c * lnp_[j];
            v += c * c / n_[j];
        }
        abweichungen.push_back(std::fabs(d) / std::sqrt(v));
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

namespace {

// Ambrose and Walton's reduced vapour pressure: ln p/p(krit) = f0 + omega f1
// + omega^2 f2 at Tr = T/T(krit), each 0 at T(krit); with omega = 0 it passes
// p(krit)/10 at 0.7 T(krit), and one omega more a tenth of that.
double AmbroseWalton(double Tr, double omega) {
    const double tau = 1 - Tr, t15 = tau * std::sqrt(tau), t25 = t15 * tau, t5 = t25 * t25;
    const double f0 = -5.97616 * tau + 1.29874 * t15 - 0.60394 * t25 - 1.06841 * t5;
    const double f1 = -5.03365 * tau + 1.11505 * t15 - 5.41217 * t25 - 7.46628 * t5;
    const double f2 = -0.64771 * tau + 2.41539 * t15 - 4.26979 * t25 + 3.25259 * t5;
    return (f0 + omega * (f1 + omega * f2)) / Tr;
}
// Its change with omega.
double AmbroseWaltonNachOmega(double Tr, double omega) {
    const double tau = 1 - Tr, t15 = tau * std::sqrt(tau), t25 = t15 * tau, t5 = t25 * t25;
    const double f1 = -5.03365 * tau + 1.11505 * t15 - 5.41217 * t25 - 7.46628 * t5;
    const double f2 = -0.64771 * tau + 2.41539 * t15 - 4.26979 * t25 + 3.25259 * t5;
    return (f1 + 2 * omega * f2) / Tr;
}

// The acentric factors searched: beyond the vapour pressures known (some
// -0.4 to 1.5) on either side.
constexpr double OmegaVon = -1, OmegaBis = 3;

}  // namespace

std::optional<Punktkurve::Verlaengerung> Punktkurve::Verlaengert(double T, double Tkrit) const {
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
    Verlaengerung v{Wert{ym + b * (u - um), std::sqrt(1 / sw + (u - um) * (u - um) / suu)}, std::nullopt};
    if (!(Tkrit > std::max(T, T_[von + m - 1]))) return v;
    // The shape: for each omega ln p(krit) is the weighted mean of ln p - shape;
    // omega where the sum of squares is least, on a grid, then narrowed.
    auto summe = [&](double omega, double& lnpc) {
        double s1 = 0;
        for (size_t i = von; i < von + m; ++i) s1 += n_[i] * (lnp_[i] - AmbroseWalton(T_[i] / Tkrit, omega));
        lnpc = s1 / sw;
        double q = 0;
        for (size_t i = von; i < von + m; ++i) {
            const double r = lnp_[i] - AmbroseWalton(T_[i] / Tkrit, omega) - lnpc;
            q += n_[i] * r * r;
        }
        return q;
    };
    constexpr int Schritte = 200;
    constexpr double Schritt = (OmegaBis - OmegaVon) / Schritte;
    double omega = OmegaVon, lnpc = 0, beste = HUGE_VAL;
    for (int k = 0; k <= Schritte; ++k) {
        double c = 0;
        const double w = OmegaVon + k * Schritt, q = summe(w, c);
        if (q < beste) beste = q, omega = w;
    }
    double a = std::max(OmegaVon, omega - Schritt), e = std::min(OmegaBis, omega + Schritt);
    for (int k = 0; k < 60; ++k) {
        const double x1 = a + (e - a) * 0.381966, x2 = a + (e - a) * 0.618034;
        double c = 0;
        if (summe(x1, c) < summe(x2, c)) e = x2;
        else a = x1;
    }
    omega = (a + e) / 2;
    summe(omega, lnpc);
    // Its standard error, linearised in omega.
    double sx = 0;
    for (size_t i = von; i < von + m; ++i) sx += n_[i] * AmbroseWaltonNachOmega(T_[i] / Tkrit, omega);
    const double xm = sx / sw;
    double sxx = 0;
    for (size_t i = von; i < von + m; ++i) {
        const double x = AmbroseWaltonNachOmega(T_[i] / Tkrit, omega) - xm;
        sxx += n_[i] * x * x;
    }
    if (!(sxx > 0)) return v;
    const double x = AmbroseWaltonNachOmega(T / Tkrit, omega) - xm;
    v.form = Wert{lnpc + AmbroseWalton(T / Tkrit, omega), std::sqrt(1 / sw + x * x / sxx)};
    v.omega = omega;
    return v;
}

Punktkurve::Gerade Punktkurve::Ausgleichsgerade() const {
    double sw = 0, su = 0, sy = 0;
    for (size_t i = 0; i < T_.size(); ++i) sw += n_[i], su += n_[i] * u_[i], sy += n_[i] * lnp_[i];
    const double um = su / sw, ym = sy / sw;
    double suu = 0, suy = 0;
    for (size_t i = 0; i < T_.size(); ++i) {
        suu += n_[i] * (u_[i] - um) * (u_[i] - um);
        suy += n_[i] * (u_[i] - um) * (lnp_[i] - ym);
    }
    return {suy / suu, std::sqrt(1 / suu)};
}

std::optional<StoffSteigung> SteigungDesStoffs(const Stoff& s) {
    std::vector<StoffPunkt> p = GegebenePunkte(s);
    if (p.size() < 2) return std::nullopt;
    // T(b) and T(krit) where both are given: the triple point's pressure is
    // often an estimate, and far from most points.
    if (p.size() == 3) p.erase(p.begin() + 1);
    StoffSteigung st{p[0], p[1], 0};
    if (!(st.von.T != st.bis.T)) return std::nullopt;
    st.steigung = std::log(st.bis.p / st.von.p) / (1 / st.bis.T - 1 / st.von.T);
    return st;
}

std::optional<double> SteigungGegenStoff(const Punktkurve& k, const StoffSteigung& st) {
    if (k.Leer()) return std::nullopt;
    const Punktkurve::Gerade g = k.Ausgleichsgerade();
    const double verhaeltnis = g.steigung / st.steigung;
    if (!(verhaeltnis > 0)) return verhaeltnis;
    const double fehler = 4 * std::clamp(k.Streuung(), 0.02, StreuungOhneEinheit) * g.g / std::fabs(g.steigung);
    if (std::fabs(std::log(verhaeltnis)) > std::log(1.5) + fehler) return verhaeltnis;
    return std::nullopt;
}

namespace {

// Lee and Kesler's reduced vapour pressure: ln p/p(krit) = F0 + omega * F1, both 0 at T(krit).
double F0(double Tr) { return 5.92714 - 6.09648 / Tr - 1.28862 * std::log(Tr) + 0.169347 * std::pow(Tr, 6); }
double F1(double Tr) { return 15.2518 - 15.6875 / Tr - 13.4721 * std::log(Tr) + 0.43577 * std::pow(Tr, 6); }

}  // namespace

std::optional<Punktkurve::Kritisch> Punktkurve::BisKritisch(double Tkrit) const {
    if (Leer() || !(Tkrit > T_.back())) return std::nullopt;
    const size_t n = T_.size();
    // As far as Verlaengert reaches.
    if (u_[n - 1] - 1 / Tkrit > 1.5 * (u_[0] - u_[n - 1])) return std::nullopt;
    const size_t m = std::max<size_t>(2, (n + 1) / 2), von = n - m;
    // ln p - F0 straight in F1: the intercept is ln p(krit), the slope omega.
    double sw = 0, sx = 0, sy = 0;
    for (size_t i = von; i < n; ++i) {
        const double Tr = T_[i] / Tkrit;
        sw += n_[i], sx += n_[i] * F1(Tr), sy += n_[i] * (lnp_[i] - F0(Tr));
    }
    const double xm = sx / sw, ym = sy / sw;
    double sxx = 0, sxy = 0;
    for (size_t i = von; i < n; ++i) {
        const double Tr = T_[i] / Tkrit, x = F1(Tr) - xm;
        sxx += n_[i] * x * x;
        sxy += n_[i] * x * (lnp_[i] - F0(Tr) - ym);
    }
    if (!(sxx > 0)) return std::nullopt;
    Kritisch k;
    k.omega = sxy / sxx;
    k.gOmega = std::sqrt(1 / sxx);
    const double x1 = F1(1) - xm;
    k.pkrit = Wert{ym + k.omega * x1 + F0(1), std::sqrt(1 / sw + x1 * x1 / sxx)};
    return k;
}

double Spielraum(double streuung, const Punktkurve::Wert& w, bool verlaengert) {
    return std::log(verlaengert ? 2.0 : 1.25) + 4 * std::clamp(streuung, 0.02, StreuungOhneEinheit) * w.g;
}

namespace {

// Beyond the points the edges bound what they say: three standard errors.
double Kante(double streuung, double g) {
    return std::log(1.25) + 3 * std::clamp(streuung, 0.02, StreuungOhneEinheit) * g;
}

}  // namespace

double SpielraumUnten(double streuung, const Punktkurve::Verlaengerung& v) {
    if (!v.form) return Spielraum(streuung, v.gerade, true);
    return Kante(streuung, v.form->lnp <= v.Mitte() ? v.form->g : (v.form->g + v.gerade.g) / 2);
}

double SpielraumOben(double streuung, const Punktkurve::Verlaengerung& v) {
    if (!v.form) return Spielraum(streuung, v.gerade, true);
    return Kante(streuung, v.formAllein || v.form->lnp > v.Mitte() ? v.form->g : (v.form->g + v.gerade.g) / 2);
}

std::optional<double> OmegaDesStoffs(const Stoff& s) {
    if (!StoffWertGegeben(s.Tsiede) || !StoffWertGegeben(s.Tkrit) || !StoffWertGegeben(s.pkrit) ||
        !(s.Tsiede < s.Tkrit))
        return std::nullopt;
    // The shape falls as omega grows, at every T below T(krit).
    const double Tr = s.Tsiede / s.Tkrit, ziel = std::log(101.325 / s.pkrit);
    double a = OmegaVon, e = OmegaBis;
    if (!(AmbroseWalton(Tr, a) >= ziel && AmbroseWalton(Tr, e) <= ziel)) return std::nullopt;
    for (int k = 0; k < 60; ++k) (AmbroseWalton(Tr, (a + e) / 2) > ziel ? a : e) = (a + e) / 2;
    return (a + e) / 2;
}

bool BiegtWieDerStoff(const Punktkurve::Verlaengerung& v, double omegaStoff) {
    return v.form && v.omega >= omegaStoff - 0.1;
}

bool UndenkbaresOmega(const Punktkurve::Kritisch& k, double Tkrit, double streuung) {
    const double fehler = 4 * std::clamp(streuung, 0.02, StreuungOhneEinheit) * k.gOmega;
    return k.omega - fehler > 2 || (Tkrit >= 50 && k.omega + fehler < -0.05);
}

double SpielraumKritisch() {
    double naechste = HUGE_VAL;
    for (const DruckEinheit& e : DruckEinheiten)
        if (e.kPa != 1) naechste = std::min(naechste, std::fabs(std::log(e.kPa)));
    return naechste / 2;
}

std::optional<PunktVergleich> VergleichMit(const Punktkurve& k, const StoffPunkt& x, double Tkrit,
                                           std::optional<double> omegaStoff) {
    const double lnp = std::log(x.p);
    if (const std::optional<Punktkurve::Wert> w = k.Bei(x.T)) {
        const double r = Spielraum(k.Streuung(), *w);
        return PunktVergleich{x, w->lnp - lnp, r, r};
    }
    if (x.art == StoffPunkt::KritischerPunkt) {
        if (const std::optional<Punktkurve::Kritisch> c = k.BisKritisch(x.T)) {
            // A unit is told as by a point they cover; asked beyond half psi's factor.
            PunktVergleich v{x, c->pkrit.lnp - lnp, Spielraum(k.Streuung(), c->pkrit), SpielraumKritisch(), true};
            v.undenkbar = UndenkbaresOmega(*c, x.T, k.Streuung());
            v.omega = c->omega;
            return v;
        }
        return std::nullopt;
    }
    if (std::optional<Punktkurve::Verlaengerung> w = k.Verlaengert(x.T, Tkrit)) {
        // The substance's omega speaks for the curve from T(b) to T(krit), not
        // below: methanol's points from 0.55 to 0.98 Tc take it within 0.06,
        // and its triple point lies 3.4 times above their shape.
        w->formAllein = x.art == StoffPunkt::Siedepunkt && omegaStoff && BiegtWieDerStoff(*w, *omegaStoff);
        const double oben = SpielraumOben(k.Streuung(), *w);
        PunktVergleich v{x, w->Oben() - lnp, oben, oben, true, false};
        v.spanne = true;
        // The line alone bounds them from above only.
        v.bis = w->form ? w->Unten() - lnp : -HUGE_VAL;
        v.spielraumBis = SpielraumUnten(k.Streuung(), *w);
        return v;
    }
    return std::nullopt;
}

namespace {

// One reading of the points' temperatures: whether it keeps them in the
// liquid range, and at each given point they cover or reach ln p of theirs
// minus the substance's, with the allowance.
struct Lesung {
    bool moeglich = false, drin = false;
    std::optional<double> steigung;  // SteigungGegenStoff
    double streuung = 0;
    using Vergleich = PunktVergleich;
    std::vector<Vergleich> vergleiche;
    // Whether the points in unit e agree with every given point they reach
    // (and lie in the liquid range: `bereich`). Where a point they cover
    // agrees, T(krit) along the bend from far below says less than it, and
    // only must not gainsay them (ethanol's points from its triple point to
    // 0.5 Tc miss p(krit) by a factor of 1.8, where they meet its triple
    // point and T(b)).
    // `locker`: T(krit) must not gainsay them in any case; and where a point
    // they cover agrees, a given point beyond them only by more than half
    // psi's factor (Duldet): so far beyond them scatter shifts their curves
    // (benzene's 14 points around T(b) in mmHg with 3 per cent scatter meet
    // T(b), and along the shape miss its triple point 1.37 times their width
    // beyond them by 1.65 times).
    bool Passt(double kPa, bool bereich = true, bool locker = false) const {
        if (!moeglich || (bereich && !drin) || steigung) return false;
        const bool gedeckt = std::any_of(vergleiche.begin(), vergleiche.end(), [kPa](const Vergleich& v) {
            return v.nennt && !v.verlaengert && v.Passt(kPa);
        });
        return std::all_of(vergleiche.begin(), vergleiche.end(), [kPa, gedeckt, locker](const Vergleich& v) {
            if (locker && gedeckt) return v.Duldet(kPa);
            return gedeckt || locker ? v.Stimmt(kPa) : v.Passt(kPa);
        });
    }
    // Whether a given point that tells a unit meets the points in it.
    bool Sagt(double kPa) const {
        return std::any_of(vergleiche.begin(), vergleiche.end(),
                           [kPa](const Vergleich& v) { return v.nennt && v.Passt(kPa); });
    }
    bool Nennt() const {
        return std::any_of(vergleiche.begin(), vergleiche.end(), [](const Vergleich& v) { return v.nennt; });
    }
};

Lesung LiesAls(const FitZustand& f, const Stoff& s, const Fluessigbereich& b, const std::vector<StoffPunkt>& punkte,
               double dT) {
    Lesung l;
    const Punktkurve k(f, dT);
    if (k.Leer()) return l;
    l.moeglich = true;
    l.drin = b.Verlassen(k.Tmin(), k.Tmax()) == 0;
    l.streuung = k.Streuung();
    if (const std::optional<StoffSteigung> st = SteigungDesStoffs(s)) l.steigung = SteigungGegenStoff(k, *st);
    for (const StoffPunkt& p : punkte)
        if (const std::optional<Lesung::Vergleich> v = VergleichMit(k, p, b.oben, OmegaDesStoffs(s)))
            l.vergleiche.push_back(*v);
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
    const Lesung alsK = LiesAls(f, s, bereich, punkte, 0), alsC = LiesAls(f, s, bereich, punkte, Celsius);
    befund.steigung = alsK.steigung;
    if (const std::optional<StoffSteigung> st = SteigungDesStoffs(s)) befund.st = *st;
    if (alsK.moeglich) {
        const Punktkurve k(f);
        befund.verlassen = bereich.Verlassen(k.Tmin(), k.Tmax());
    }
    for (const Lesung::Vergleich& v : alsK.vergleiche)
        if (!v.verlaengert && v.Fragt()) {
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
    // Scattered as by a point typed in another unit among them, a reading tells none.
    auto glatt = [](const Lesung& l) { return l.moeglich && l.streuung <= StreuungOhneEinheit; };
    // No reading agrees, nor would one but for the liquid range (the
    // question's range line says where they leave it: water's own points
    // from 0.40 Tc lie 14 K below its triple point), or with T(krit) along
    // the bend within the question's allowance (alcohols' points far below
    // T(krit) bend there some 1.8 times off).
    auto irgendeine = [](const Lesung& l) {
        return std::any_of(std::begin(DruckEinheiten), std::end(DruckEinheiten),
                           [&l](const DruckEinheit& e) { return l.Passt(e.kPa, false, true); });
    };
    befund.keineLesung = !irgendeine(alsK) && !irgendeine(alsC);
    befund.keine = (glatt(alsK) || glatt(alsC)) && befund.keineLesung;
    befund.celsius = inK.empty() && !inC.empty();
    befund.kelvin = !inK.empty() && inC.empty();
    // Both agree, and in degrees Celsius the points meet a given point: they
    // may be in degrees Celsius, whatever else says they are not.
    befund.offen = !inK.empty() && !inC.empty() && alsC.Nennt();
    const Lesung& lesung = befund.celsius ? alsC : alsK;
    const std::vector<int>& einheiten = befund.celsius ? inC : inK;
    // A unit of pressure only where a given point covered or T(krit) tells
    // it, in the reading of the temperatures told, or as typed where degrees
    // Celsius meet none.
    if (!lesung.Nennt() || einheiten.empty() || !glatt(lesung)) return befund;
    if (befund.offen) return befund;
    if (!std::all_of(einheiten.begin(), einheiten.end(), [&](int e) { return lesung.Sagt(DruckEinheiten[e].kPa); }))
        return befund;
    if (einheiten.size() == 1 || (einheiten.size() == 2 && BarOderAtm(einheiten[0]) && BarOderAtm(einheiten[1])))
        befund.druck = einheiten;
    // 1.3 per cent apart, nothing tells bar from atm: one told is both.
    if (befund.druck.size() == 1 && BarOderAtm(befund.druck[0])) {
        befund.druck.clear();
        for (int i = 0; i < static_cast<int>(std::size(DruckEinheiten)); ++i)
            if (BarOderAtm(i)) befund.druck.push_back(i);
    }
    return befund;
}

}  // namespace qirv
