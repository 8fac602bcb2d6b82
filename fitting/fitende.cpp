#include "fitting/fitende.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "fitting/ausgleich.h"

namespace qirv::mq {
namespace {

// An end point is stationary when the Gauss-Newton step predicts a drop of
// the sum of squares below this part of it; one that is not gets
// Gauss-Newton steps until the drop is below the second.
constexpr double Stationaritaet = 1e-7;
constexpr double Nachbesserung = 1e-9;
// A position held at a bound is freed where that promises a drop above this
// part of the sum.
constexpr double Freigabe = 1e-6;
// A linearisation whose condition (columns of length 1) is below this holds
// its step to the accuracy of the end's Richardson derivatives; a drop it
// promises below the second part of the sum may be one its curvature takes
// back.
constexpr double Verlaesslich = 1e8;
constexpr double Unrealisiert = 1e-3;
// A faded term is tried again where that lowers the sum by more than this
// part of it; the fits that go on from such trials are at most this many deep.
constexpr double Verblassen = 1e-6;
constexpr int MaxTiefe = 4;

// Two parameter values the trials take for one.
bool Gleich(double u, double w) { return std::fabs(u - w) <= 1e-9 * std::fabs(w); }

// The part of a sum of squares below the rounding of its residuals (an exact
// fit), where no predicted drop counts.
double Rundungsanteil(const FitZustand& f, const Ableitungen& a) {
    double s = 0;
    for (size_t i = 0; i < a.r.size(); ++i) {
        const double y = f.FitPunkte[static_cast<size_t>(a.Punkt[i])].y;
        const double e = 1e-16 * (std::fabs(a.r[i]) + std::fabs(f.LogFit ? std::log(y) : y));
        s += e * e;
    }
    return s;
}

// The noise of a sum of squares: the rounding of its residuals carried into
// it. A step that lowers the sum by no more does not lower it.
double Rauschen(const FitZustand& f, const Ableitungen& a) {
    double s = 0;
    for (size_t i = 0; i < a.r.size(); ++i) {
        const double y = f.FitPunkte[static_cast<size_t>(a.Punkt[i])].y;
        s += 4e-16 * std::fabs(a.r[i]) * (std::fabs(a.r[i]) + std::fabs(f.LogFit ? std::log(y) : y));
    }
    return s + Rundungsanteil(f, a);
}

// The rows at q by Richardson differences over the positions not fixed (the
// others 0): the linearisation an end point is judged by. Each column's step
// is sized so that the largest residual changes by a thousandth of the
// residuals' size: far above their rounding, and small enough for the h^4
// error, whatever the parameter's own scale. A parameter that changes no
// residual by more than 1e-12 of that size over a step of a hundredth of
// itself (plus one) does not act there: its column is 0, not rounding noise.
// Whether it acts at some point by that point's own size is kept beside it:
// a point far larger than the others hides there what it does at them.
// Returns the residual sweeps it took; -1 when a residual cannot be formed at q.
int ZentralAbleiten(const FitZustand& f, int NPar, const ParVektor& q, const Status& st, Ableitungen& a) {
    a.Punkt.clear();
    a.r.clear();
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) continue;
        const std::optional<double> r = Rest(f, i, q);
        if (!r) return -1;
        a.Punkt.push_back(i);
        a.r.push_back(*r);
    }
    int durchlaeufe = 1;
    a.J.assign(a.r.size(), ParVektor{});
    a.Rand.fill(0);
    a.WirktAnEinemPunkt.fill(false);
    const double groesse = Residuengroesse(f, a);
    std::vector<double> spalte;
    for (int j = 1; j <= NPar; ++j) {
        if (st[static_cast<size_t>(j)] == Fest) continue;
        const double h0 = 1e-6 * (std::fabs(q[j]) + 1);
        const double probe = Spalte(f, j, q, h0, Differenz::Zentral, a, spalte, &a.Rand[static_cast<size_t>(j)]);
        durchlaeufe += 2;
        double h = h0;
        double aenderung = probe;
        if (probe > 0) {
            h = std::clamp(h0 * 1e-3 * groesse / probe, h0, 1e-2 * (std::fabs(q[j]) + 1));
            aenderung = Spalte(f, j, q, h, Differenz::Richardson, a, spalte);
            durchlaeufe += 4;
        }
        bool& wirkt = a.WirktAnEinemPunkt[static_cast<size_t>(j)];
        for (size_t i = 0; i < a.r.size() && !wirkt; ++i)
            wirkt = std::fabs(spalte[i]) * h > 1e-12 * Punktgroesse(f, a, i);
        if (!(aenderung > 1e-12 * groesse)) continue;
        for (size_t i = 0; i < a.r.size(); ++i) a.J[i][j] = spalte[i];
    }
    return durchlaeufe;
}

// The linearised problem at the point of the rows over the free positions
// (status Frei): the Gauss-Newton drop of the sum of squares it predicts and
// (J'J)^-1 ii; positions whose columns depend on others are marked.
struct Linearisierung {
    double Abfall = 0;
    bool Abhaengig = false;
    ParVektor InversDiag{};
    ParVektor Schritt{};  // the Gauss-Newton step
    double Kondition = 0;  // of the free columns scaled to length 1
};

Linearisierung Linearisiere(const Ableitungen& a, const Status& st, int NPar) {
    std::vector<std::vector<double>> spalten;
    std::vector<int> pos;
    for (int j = 1; j <= NPar; ++j) {
        if (st[static_cast<size_t>(j)] != Frei) continue;
        pos.push_back(j);
        std::vector<double> s;
        s.reserve(a.J.size());
        for (const ParVektor& z : a.J) s.push_back(z[j]);
        spalten.push_back(std::move(s));
    }
    const Ausgleich e = KleinsteQuadrate(std::move(spalten), a.r, true);
    Linearisierung l;
    l.Abfall = e.Erklaert;
    l.Abhaengig = e.Abhaengige();
    l.Kondition = e.Kondition;
    for (size_t u = 0; u < pos.size(); ++u) {
        l.InversDiag[static_cast<size_t>(pos[u])] = e.InversDiag[u];
        l.Schritt[static_cast<size_t>(pos[u])] = -e.x[u];  // J d = -r
    }
    return l;
}

// The end of one fit: its point X with the sum S, the status of the
// positions, the rows there and their linearisation. Its own work is
// bounded by residual sweeps as the loop's is by sums.
class Ende {
public:
    Ende(const FitZustand& f, int NPar, int NAktiv, const Grenzen& g, const SchleifenStand& s, MarquardtErgebnis& e)
        : f_(f), NPar_(NPar), NAktiv_(NAktiv), g_(g), X_(s.X), S_(s.S), st_(s.st), nfrei_(s.nfrei),
          amLimit_(s.amLimit), start_(s.Start),
          weiter_(s.Weiter), e_(e), endeGrenze_(300 * std::max(NPar, 1)) {}

    void Urteile();

private:
    bool Ableiten();
    Linearisierung LinearisiereGehalten();
    bool Stationaer(double schwelle) const;
    int Nachbessern();
    bool Freigeben();
    // The linearisation with the held position j freed beside the free
    // ones, where its step leads back inside with a drop above `anteil` of
    // the sum. It is asked where the free positions promise no drop (the
    // rules' release, Freigabe) or none a step realises (the check, any drop).
    std::optional<Linearisierung> Freigabeschritt(int j, double anteil = Freigabe) const;
    // An unrealised drop of the free positions counts as none: at an end
    // held at a bound, below Unrealisiert of the sum, over independent
    // columns whose condition lets the end's derivatives hold the step.
    bool UnrealisiertOhneAbfall() const;
    // A point inside the bounds whose sum is lower than the end's by more
    // than a stationary end allows: found (in tiefer_), none, or the end's
    // work ran out before either was known.
    enum class Suche { Gefunden, Keiner, ArbeitAus };
    Suche SucheTiefer(const std::vector<ParVektor>& schritte, double anteil = Stationaritaet);
    bool Plateau() const;
    bool ModellVernachlaessigbar() const;
    // The model below 1e-7 of the value of the end's i-th active point.
    bool VernachlaessigbarBei(size_t i) const;
    std::vector<int> Randpunkte();
    // The best trials that lowered the sum: the faded positions together at
    // their start values, and the best single one; unklar where a position
    // could not be judged.
    struct Proben {
        std::optional<MarquardtErgebnis> zusammen, einzeln;
        bool unklar = false;
    };
    Proben Probiere(const std::vector<int>& stumm, double schwelle);
    // A trial: positions fixed at values, the joint one of the faded term or a single one.
    struct Probe {
        std::vector<std::pair<int, double>> werte;
        bool zusammen;
    };
    std::vector<Probe> Probenliste(const std::vector<int>& stumm, std::array<bool, 8>& ausgewertet) const;
    MarquardtErgebnis Versuche(const Probe& probe, const ParVektor& von, double ziel) const;
    std::vector<ParVektor> Ausgaenge() const;
    // The sum at the start of a trial; nullopt where it cannot be formed.
    std::optional<double> Anfangssumme(const Probe& probe, const ParVektor& von);
    // The verdict of the check before an end is offered: offered, a lower
    // point to go on from (tiefer_, or the trials of faded terms in proben_),
    // short of the optimum, or the model negligible at the points.
    enum class Pruefung { Angeboten, Tiefer, Verblasst, Kurz, Vernachlaessigbar };
    Pruefung Angebot();
    Pruefung GehalteneSchritte();
    bool GeheWeiter(const std::vector<ParVektor>& von);
    // Short of the optimum, unless the fit goes on from a lower point in `von`.
    void GeheWeiterOderKurz(const std::vector<ParVektor>& von);
    void NurSumme();
    void NichtStationaer();
    void BieteAn();
    // dS/dq(j) / 2 = sum r J(j) over the end's rows.
    double Gefaelle(int j) const;
    void Abweichungen();
    void Seitenblick();
    void Kurz();
    void Vernachlaessigt();
    void Wirkungslos();
    void OhneWirkung();
    // The end's work in residual sweeps, charged also to the store of the
    // fits gone on from faded terms; out where either is spent.
    void Arbeite(long durchlaeufe) {
        ende_ += static_cast<int>(durchlaeufe);
        e_.Enddurchlaeufe += static_cast<int>(durchlaeufe);
        weiter_.Verbrauche(durchlaeufe);
    }
    bool ArbeitAus() const { return ende_ >= endeGrenze_ || weiter_.Erschoepft(); }

    const FitZustand& f_;
    const int NPar_, NAktiv_;
    const Grenzen& g_;
    ParVektor X_;
    double S_;
    Status st_;
    const int nfrei_;
    const bool amLimit_;
    const ParVektor start_;
    const Fortsetzung weiter_;
    MarquardtErgebnis& e_;
    const int endeGrenze_;
    int ende_ = 0;  // residual sweeps of the end
    Ableitungen abl_;
    ParVektor ablX_{};  // the point abl_ was taken at
    Linearisierung lin_;
    // The last Gauss-Newton steps found no lower sum, however short.
    bool unrealisiert_ = false;
    ParVektor tiefer_{};  // the lower point SucheTiefer found
    Proben proben_;
};

// The rows at X anew; false when a residual cannot be formed there.
bool Ende::Ableiten() {
    const int d = ZentralAbleiten(f_, NPar_, X_, st_, abl_);
    Arbeite(std::max(d, 0));
    ablX_ = X_;
    return d >= 0;
}

// The linearisation at X, where a free position on its bound whose step
// leads out is held there.
Linearisierung Ende::LinearisiereGehalten() {
    Linearisierung l = Linearisiere(abl_, st_, NPar_);
    while (g_.HalteAuswaerts(X_, l.Schritt, st_, NPar_)) l = Linearisiere(abl_, st_, NPar_);
    return l;
}

// The Gauss-Newton step in the free positions predicts no clear drop.
bool Ende::Stationaer(double schwelle) const { return lin_.Abfall <= schwelle * S_ + Rundungsanteil(f_, abl_); }

// Gauss-Newton steps on the end's derivatives: the Marquardt steps on
// forward differences stall short of an optimum whose parameters are nearly
// dependent (a narrow range, a polynomial with T^3). A step is taken only
// when it lowers the sum, halved up to 30 times. Returns the steps taken; -1
// when the derivatives fail.
int Ende::Nachbessern() {
    unrealisiert_ = false;
    int genommen = 0;
    for (int schritt = 0; schritt < 20 && !Stationaer(Nachbesserung) && !ArbeitAus(); ++schritt) {
        const ParVektor& dq = lin_.Schritt;
        double s = g_.Schrittweite(X_, dq, NPar_);
        bool besser = false;
        int versucht = 0;  // shortened steps whose sum was taken
        for (int halb = 0; halb < 30 && !besser && !ArbeitAus(); ++halb, s /= 2) {
            ParVektor qt = X_;
            bool bewegt = false;
            for (int j = 1; j <= NPar_; ++j) {
                if (st_[j] != Frei) continue;
                qt[j] = std::clamp(X_[j] + s * dq[j], g_.unten[j], g_.oben[j]);
                bewegt = bewegt || qt[j] + Vergleichsoffset != X_[j] + Vergleichsoffset;
            }
            if (!bewegt) break;
            Arbeite(1);
            ++versucht;
            const std::optional<double> St = calcFQS_Marquardt(f_, qt, e_.Auswertungen);
            if (St && *St < S_) {
                besser = true;
                X_ = qt;
                S_ = *St;
            }
        }
        if (!besser) {
            // Unrealised where a shortened step was taken and none lowered the
            // sum: one that moves no position moves none when shorter either. A
            // step that moved nothing from the first was never tried.
            unrealisiert_ = versucht > 0;
            break;
        }
        ++genommen;
        ++e_.Nachbesserungen;
        g_.HalteAmRand(X_, st_, NPar_);
        if (!Ableiten()) return -1;
        lin_ = LinearisiereGehalten();
    }
    return genommen;
}

// The end is the bounded optimum: a held position whose step, freed beside
// the free ones, leads back inside with a clear drop is freed, and stays
// free when the steps that follow reach a stationary end (over a nearly
// dependent set of columns the linearisation promises drops no step
// realises: the end is then the one before, the position held). False when
// the derivatives fail.
bool Ende::Freigeben() {
    for (int runde = 0; runde < NPar_ && Stationaer(Stationaritaet); ++runde) {
        int frei = 0;
        for (int j = 1; j <= NPar_ && frei == 0; ++j)
            if (st_[j] < 0 && Freigabeschritt(j)) frei = j;
        if (frei == 0) break;
        const Status stVorher = st_;
        const ParVektor XVorher = X_;
        const double SVorher = S_;
        const Ableitungen ablVorher = abl_;
        const Linearisierung linVorher = lin_;
        const bool unrealisiertVorher = unrealisiert_;
        st_[frei] = Frei;
        lin_ = Linearisiere(abl_, st_, NPar_);
        if (Nachbessern() < 0) return false;
        if (!Stationaer(Stationaritaet)) {
            st_ = stVorher;
            X_ = XVorher;
            S_ = SVorher;
            abl_ = ablVorher;
            lin_ = linVorher;
            unrealisiert_ = unrealisiertVorher;
            break;
        }
    }
    return true;
}

std::optional<Linearisierung> Ende::Freigabeschritt(int j, double anteil) const {
    Status mit = st_;
    mit[j] = Frei;
    Linearisierung lj = Linearisiere(abl_, mit, NPar_);
    const bool hinein = st_[j] == AmUnteren ? lj.Schritt[j] > 0 : lj.Schritt[j] < 0;
    if (hinein && lj.Abfall > anteil * S_ + Rundungsanteil(f_, abl_)) return lj;
    return std::nullopt;
}

bool Ende::UnrealisiertOhneAbfall() const {
    const bool gehalten = std::any_of(st_.begin() + 1, st_.begin() + 1 + NPar_, [](int z) { return z < 0; });
    return gehalten && !lin_.Abhaengig && lin_.Kondition < Verlaesslich &&
           lin_.Abfall <= Unrealisiert * S_ + Rundungsanteil(f_, abl_);
}

// A step inside the bounds that lowers the sum by more than `anteil` of it
// (beyond its noise; a stationary end allows 1e-7): each of `schritte` (a linearisation's
// step) cut to the bounds and halved up to 30 times, the steepest descent of
// the free positions, shortened as those, and each position not fixed alone
// by a hundredth down to 1e-8 of its size (one held at a bound back inside).
// Where none does, a drop a linearisation promised is not there (its
// curvature is too strong for it, next to a bound or where two terms cancel).
Ende::Suche Ende::SucheTiefer(const std::vector<ParVektor>& schritte, double anteil) {
    const double grenze = S_ - anteil * S_ - Rauschen(f_, abl_);
    auto senkt = [&](const ParVektor& qt) {
        bool bewegt = false;
        for (int j = 1; j <= NPar_; ++j) bewegt = bewegt || qt[j] + Vergleichsoffset != X_[j] + Vergleichsoffset;
        if (!bewegt) return false;
        Arbeite(1);
        const std::optional<double> St = calcFQS_Marquardt(f_, qt, e_.Auswertungen);
        if (!St || !(*St < grenze)) return false;
        tiefer_ = qt;
        return true;
    };
    for (const ParVektor& d : schritte) {
        double s = g_.Schrittweite(X_, d, NPar_);
        for (int halb = 0; halb < 30; ++halb, s /= 2) {
            if (ArbeitAus()) return Suche::ArbeitAus;
            ParVektor qt = X_;
            for (int j = 1; j <= NPar_; ++j)
                if (d[j] != 0) qt[j] = std::clamp(X_[j] + s * d[j], g_.unten[j], g_.oben[j]);
            if (senkt(qt)) return Suche::Gefunden;
        }
    }
    ParVektor g{};
    double lg = 0, lgn = 0;
    for (int j = 1; j <= NPar_; ++j) {
        if (st_[j] != Frei) continue;
        g[j] = Gefaelle(j);
        lg += g[j] * g[j];
        lgn += lin_.Schritt[j] * lin_.Schritt[j];
    }
    if (lg > 0 && lgn > 0) {
        double s = std::sqrt(lgn / lg);
        for (int halb = 0; halb < 30; halb += 2, s /= 4) {
            if (ArbeitAus()) return Suche::ArbeitAus;
            ParVektor qt = X_;
            for (int j = 1; j <= NPar_; ++j)
                if (st_[j] == Frei) qt[j] = std::clamp(X_[j] - s * g[j], g_.unten[j], g_.oben[j]);
            if (senkt(qt)) return Suche::Gefunden;
        }
    }
    // A held position outward stays on its bound: that trial changes nothing.
    for (int j = 1; j <= NPar_; ++j) {
        if (st_[j] == Fest) continue;
        for (double teil = 1e-2; teil >= 1e-8; teil /= 100)
            for (const double seite : {-1.0, 1.0}) {
                if (ArbeitAus()) return Suche::ArbeitAus;
                ParVektor qt = X_;
                qt[j] = std::clamp(X_[j] + seite * teil * (std::fabs(X_[j]) + 1), g_.unten[j], g_.oben[j]);
                if (senkt(qt)) return Suche::Gefunden;
            }
    }
    return Suche::Keiner;
}

double Ende::Gefaelle(int j) const {
    double g = 0;
    for (size_t i = 0; i < abl_.r.size(); ++i) g += abl_.r[i] * abl_.J[i][j];
    return g;
}

// The active points just beyond the end where the model has no value, where
// the sum falls toward them: the end lies at the edge of the model's domain
// (a pole on a point, a root that ceases to exist), short of an optimum that
// the model cannot reach. Judged per free position that acts, by its first
// difference step: a side where a residual could not be formed, toward which
// the sum's slope falls by more than its noise over that step.
std::vector<int> Ende::Randpunkte() {
    std::vector<int> punkte;
    const double rauschen = Rauschen(f_, abl_);
    for (int j = 1; j <= NPar_; ++j) {
        if (st_[j] != Frei || abl_.Rand[static_cast<size_t>(j)] == 0 || SpalteNull(abl_, j)) continue;
        const double g = Gefaelle(j);
        const int seite = g > 0 ? 2 : 1;  // the sum falls toward smaller q(j) where g > 0
        const double h0 = 1e-6 * (std::fabs(X_[j]) + 1);
        if (!(abl_.Rand[static_cast<size_t>(j)] & seite) || !(2 * std::fabs(g) * h0 > rauschen)) continue;
        ParVektor qt = X_;
        qt[j] += seite == 1 ? h0 : -h0;
        for (const int i : abl_.Punkt)
            if (!Rest(f_, i, qt)) punkte.push_back(i);
    }
    std::sort(punkte.begin(), punkte.end());
    punkte.erase(std::unique(punkte.begin(), punkte.end()), punkte.end());
    return punkte;
}

// The fit goes on from each lower point with every position free but those
// the user fixed; the lowest end counts and is judged as any (in e_). False
// where that cannot be: the fits gone on are too deep already, or all of
// them failed, and this end is kept. One that only accepts lower points ends
// at or below the point it started from, which is below this end.
bool Ende::GeheWeiter(const std::vector<ParVektor>& von) {
    if (weiter_.Tiefe + 1 >= MaxTiefe) return false;
    std::optional<MarquardtErgebnis> bestes;
    MarquardtErgebnis arbeit;
    for (const ParVektor& q : von) {
        MarquardtErgebnis w = Anpassung(f_, NPar_, NAktiv_, q, start_, {weiter_.Tiefe + 1, weiter_.Vorrat});
        if (w.Fehler || (bestes && !(w.FQS < bestes->FQS))) {
            ZaehleDazu(arbeit, w);
            continue;
        }
        if (bestes) ZaehleDazu(arbeit, *bestes);
        bestes = std::move(w);
    }
    ZaehleDazu(e_, arbeit);
    if (!bestes) return false;
    ZaehleDazu(*bestes, e_);
    e_ = std::move(*bestes);
    return true;
}

// The trials of the faded positions `stumm` (C/T of the DIPPR cp beyond
// about 40, a term below the rounding of the others): the faded positions
// together at their start values, and each alone at its start value, a tenth
// and ten times its end value, and at the powers of ten from 1e-3 up to its
// bound and the bound itself, of both signs (inside its bounds). A position
// with no value to try counts as judged (in `ausgewertet`).
std::vector<Ende::Probe> Ende::Probenliste(const std::vector<int>& stumm, std::array<bool, 8>& ausgewertet) const {
    std::vector<Probe> proben;
    if (stumm.size() > 1) {
        std::vector<std::pair<int, double>> alle;
        for (const int j : stumm) alle.emplace_back(j, std::clamp(start_[j], g_.unten[j], g_.oben[j]));
        if (std::any_of(alle.begin(), alle.end(), [&](const auto& jw) { return !Gleich(X_[jw.first], jw.second); }))
            proben.push_back({alle, true});
    }
    for (const int j : stumm) {
        std::vector<double> kandidaten = {start_[j], X_[j] / 10, X_[j] * 10};
        for (double m = 1e-3; m < g_.oben[j]; m *= 10) kandidaten.insert(kandidaten.end(), {m, -m});
        kandidaten.insert(kandidaten.end(), {g_.oben[j], g_.unten[j]});
        std::vector<double> werte;
        for (const double v : kandidaten) {
            const double w = std::clamp(v, g_.unten[j], g_.oben[j]);
            if (!Gleich(X_[j], w) && std::none_of(werte.begin(), werte.end(), [&](double u) { return Gleich(u, w); }))
                werte.push_back(w);
        }
        if (werte.empty()) ausgewertet[static_cast<size_t>(j)] = true;
        for (const double w : werte) proben.push_back({{{j, w}}, false});
    }
    return proben;
}

std::optional<double> Ende::Anfangssumme(const Probe& probe, const ParVektor& von) {
    ParVektor q = von;
    for (const auto& [j, w] : probe.werte) q[j] = w;
    Fortsetzung{-1, weiter_.Vorrat}.Verbrauche(1);
    return calcFQS_Marquardt(f_, q, e_.Auswertungen);
}

// One trial: a fit from `von` with the trial's positions fixed at its
// values that judges only its sum, ending early below `ziel` (-1: to its end).
MarquardtErgebnis Ende::Versuche(const Probe& probe, const ParVektor& von, double ziel) const {
    FitZustand f = f_;
    ParVektor q = von;
    for (const auto& [j, w] : probe.werte) {
        f.ParFixiert[static_cast<size_t>(j)] = true;
        q[j] = w;
    }
    return Anpassung(f, NPar_, NAktiv_, q, start_, {-1, weiter_.Vorrat, ziel});
}

// Where the trials fit the others again from: the end, then the user's
// start, then the slot's default start, each where it differs from those
// before. Where the user's start leaves the others where they act nowhere too
// (every start 0 of the DIPPR cp, whose terms need all of B to E), no single
// trial can make them act.
std::vector<ParVektor> Ende::Ausgaenge() const {
    ParVektor vorgabe = X_;
    for (int j = 1; j <= NPar_; ++j)
        if (st_[j] != Fest)
            vorgabe[j] = std::clamp(f_.StartVorgabe[static_cast<size_t>(j)] / f_.ParSkala[static_cast<size_t>(j)],
                                    g_.unten[j], g_.oben[j]);
    std::vector<ParVektor> ausgaenge = {X_};
    for (const ParVektor& von : {start_, vorgabe}) {
        const auto dasselbe = [&](const ParVektor& vorher) {
            for (int j = 1; j <= NPar_; ++j)
                if (st_[j] != Fest && !Gleich(von[j], vorher[j])) return false;
            return true;
        };
        if (std::none_of(ausgaenge.begin(), ausgaenge.end(), dasselbe)) ausgaenge.push_back(von);
    }
    return ausgaenge;
}

// The trials of `stumm` (Probenliste) with the others fitted again from the
// end, each to its end, the best lowering the sum below `schwelle` counting,
// and, where none does, from the user's start and then from the slot's
// default start (Ausgaenge), the first that does counting.
// Where no trial of a position can be evaluated or the trials' store runs
// out, the end cannot be told optimal (unklar). Their work is counted into e_.
Ende::Proben Ende::Probiere(const std::vector<int>& stumm, double schwelle) {
    Proben p;
    std::array<bool, 8> ausgewertet{};
    const std::vector<Probe> proben = Probenliste(stumm, ausgewertet);
    MarquardtErgebnis arbeit;
    const std::vector<ParVektor> ausgaenge = Ausgaenge();
    for (const ParVektor& von : ausgaenge) {
        const bool ausEnde = &von == &ausgaenge.front();
        if (p.zusammen || p.einzeln) break;
        // A trial whose start has the sum of one before it, with the same
        // positions fixed, changes nothing the other did not (its value does
        // not act there either): it runs the same fit.
        std::vector<std::pair<const Probe*, double>> gelaufen;
        for (const Probe& pr : proben) {
            if (!ausEnde && (p.zusammen || p.einzeln)) break;
            if (const std::optional<double> S0 = Anfangssumme(pr, von)) {
                const auto gleich = [&](const auto& g) {
                    return g.second == *S0 && g.first->zusammen == pr.zusammen &&
                           g.first->werte.front().first == pr.werte.front().first;
                };
                if (std::any_of(gelaufen.begin(), gelaufen.end(), gleich)) continue;
                gelaufen.emplace_back(&pr, *S0);
            }
            const MarquardtErgebnis t = Versuche(pr, von, ausEnde ? -1.0 : schwelle);
            ZaehleDazu(arbeit, t);
            // A trial cut short by the store tells nothing, nor do those it leaves.
            if (Fortsetzung{-1, weiter_.Vorrat}.Erschoepft()) {
                p.unklar = true;
                break;
            }
            if (t.Fehler) continue;
            for (const auto& [j, w] : pr.werte) ausgewertet[static_cast<size_t>(j)] = true;
            std::optional<MarquardtErgebnis>& bestes = pr.zusammen ? p.zusammen : p.einzeln;
            if (t.FQS < schwelle && (!bestes || t.FQS < bestes->FQS)) bestes = t;
        }
    }
    ZaehleDazu(e_, arbeit);
    p.unklar = p.unklar || std::any_of(stumm.begin(), stumm.end(), [&](int j) { return !ausgewertet[static_cast<size_t>(j)]; });
    return p;
}

// No parameter acts on the residuals while they are larger than their
// rounding (a model far from every point): nothing was fitted.
bool Ende::Plateau() const {
    bool wirkt = false;
    for (int j = 1; j <= NPar_; ++j) wirkt = wirkt || (st_[j] != Fest && !SpalteNull(abl_, j));
    return nfrei_ > 0 && !wirkt && S_ > Rundungsanteil(f_, abl_);
}

// With the measure y: the sum is, to 1e-6 of it, that of the data alone at
// the active points where the model is below 1e-7 of the point's own value
// (at the others it fits the points to that part), while the residuals are
// larger than their rounding. The parameters then act only where nothing is
// left to fit: a plateau, whatever the derivatives say. Each point by its own
// size: over data of many decades a model that fits the small values is not
// negligible there.
bool Ende::ModellVernachlaessigbar() const {
    if (f_.LogFit || nfrei_ == 0 || !(S_ > Rundungsanteil(f_, abl_))) return false;
    double daten = 0;
    for (size_t i = 0; i < abl_.r.size(); ++i) {
        const double y = f_.FitPunkte[static_cast<size_t>(abl_.Punkt[i])].y;
        if (VernachlaessigbarBei(i)) daten += y * y;
    }
    return daten > (1 - 1e-6) * S_;
}

bool Ende::VernachlaessigbarBei(size_t i) const {
    const double y = f_.FitPunkte[static_cast<size_t>(abl_.Punkt[i])].y;
    return std::fabs(abl_.r[i] + y) <= 1e-7 * std::fabs(y);
}

// Every position held at a bound either has a step, freed beside the free
// ones, that leads out of the box, or one that promises no drop beyond the
// rounding. A drop promised is sought by a step inside the bounds, however
// small the promise: where the sum falls faster along the step than its
// linearisation says (water's Frost-Kalkwarf with a point in Pa, A held at
// 5000: 5e-7 of the sum promised, 1.4e-6 realised by the step, 1.4e-4
// beyond it) only the search tells. Where one realises it the fit goes on
// from there (Tiefer), where the work runs out first the end is short of the
// optimum; where none realises it, the drop is not there (the rules free
// such a position only where the steps that follow end stationary). The free
// positions were judged stationary by the rules on the same derivatives; the
// look on both sides since moved a position by 1.7e-7 of itself at most,
// where the sum fell.
Ende::Pruefung Ende::GehalteneSchritte() {
    std::vector<ParVektor> schritte;
    for (int j = 1; j <= NPar_; ++j)
        if (st_[j] < 0)
            if (const std::optional<Linearisierung> lj = Freigabeschritt(j, 0)) schritte.push_back(lj->Schritt);
    if (schritte.empty()) return Pruefung::Angeboten;
    // A point lower by 1e-6 of the sum is one to go on from, as a faded term's trial.
    switch (SucheTiefer(schritte, Verblassen)) {
        case Suche::Gefunden: return Pruefung::Tiefer;
        case Suche::ArbeitAus: return Pruefung::Kurz;
        case Suche::Keiner: break;
    }
    return Pruefung::Angeboten;
}

// The check every end passes before it is offered as converged, singular or
// at a bound: on the point the window shows, with derivatives taken anew
// there, after every rule of Urteile.
Ende::Pruefung Ende::Angebot() {
    if (!(ablX_ == X_) && !Ableiten()) return Pruefung::Kurz;
    lin_ = Linearisiere(abl_, st_, NPar_);
    // No held position's step leads back inside with a drop.
    if (const Pruefung p = GehalteneSchritte(); p != Pruefung::Angeboten) return p;
    // With the measure y, the model is not negligible at every active point.
    if (ModellVernachlaessigbar()) return Pruefung::Vernachlaessigbar;
    // Every position not fixed that does not act, free or held at a
    // bound (where its term vanishes its freed step promises nothing), has
    // been tried over its range, the others fitted again from the end and
    // from the start, and no trial lowers the sum by more than 1e-6 of it.
    std::vector<int> stumm;
    for (int j = 1; j <= NPar_; ++j)
        if (st_[j] != Fest && SpalteNull(abl_, j)) stumm.push_back(j);
    if (stumm.empty()) return Pruefung::Angeboten;
    proben_ = Probiere(stumm, S_ - Verblassen * S_ - Rauschen(f_, abl_));
    if (proben_.zusammen || proben_.einzeln) return Pruefung::Verblasst;
    return proben_.unklar ? Pruefung::Kurz : Pruefung::Angeboten;
}

// The deviations of the free positions, sqrt(S/(N - p) (J'J)^-1 ii) from the
// end's linearisation; fixed and held positions 0. Where the points do not
// determine every free position the end is singular: no deviations.
void Ende::Abweichungen() {
    ParVektor& sd = e_.FitStdAbw;
    sd.fill(0);
    if (NAktiv_ <= nfrei_ || lin_.Abhaengig) {
        for (int j = 1; j <= NPar_; ++j) sd[j] = KeineStdAbw;
        e_.Singulaer = true;
        return;
    }
    const double sigma2 = S_ / (NAktiv_ - nfrei_);
    for (int i = 1; i <= NPar_; ++i) {
        if (st_[i] != Frei) continue;
        const double v = std::fabs(sigma2) * lin_.InversDiag[i];
        sd[i] = (v >= 0 && std::isfinite(v)) ? std::sqrt(v) : KeineStdAbw;
    }
}

// One more look at each parameter not fixed on both sides of the solution,
// as far as the sums allow.
void Ende::Seitenblick() {
    ParVektor q = X_;
    double FQS = S_;
    const int maxAuswertungen = AuswertungenJePar * NPar_;
    int& n = e_.Auswertungen;
    const double eps = 10 * std::sqrt(3e-16);
    for (int j = 1; j <= NPar_ && n < maxAuswertungen; ++j) {
        if (st_[j] == Fest) continue;
        const double h = eps * (std::fabs(X_[j]) + eps);
        for (const double seite : {-1.0, 1.0}) {
            const double t = X_[j] + seite * h;
            if (seite < 0 ? t < g_.unten[j] : t > g_.oben[j]) continue;
            if (n >= maxAuswertungen) break;
            q[j] = t;
            const std::optional<double> St = calcFQS_Marquardt(f_, q, n);
            weiter_.Verbrauche(1);
            if (St && *St < S_) {
                X_[j] = t;
                FQS = *St;
            }
        }
        q[j] = X_[j];
    }
    e_.FitPar = q;
    e_.FQS = FQS;
    S_ = FQS;  // the check judges the point shown
}

// Short of the optimum: at a limit when the loop or the end ran out of
// work, stalled otherwise.
void Ende::Kurz() {
    if (amLimit_ || ArbeitAus()) return Vorzeitig(e_, e_.Abbruch, X_, S_, NPar_);
    Vorzeitig(e_, e_.Stillstand, X_, S_, NPar_);
}

// The model negligible wherever a residual is left: no lower sum was seen,
// nothing was fitted, whatever the points leave open; the points where it is
// not negligible are named.
void Ende::Vernachlaessigt() {
    e_.Singulaer = false;
    for (size_t i = 0; i < abl_.r.size(); ++i)
        if (!VernachlaessigbarBei(i)) e_.NichtVernachlaessigbar.push_back(abl_.Punkt[i]);
    Vorzeitig(e_, e_.Vernachlaessigbar, X_, S_, NPar_);
}

// No free position acts at any point, the model not negligible there: the
// derivatives say neither that a lower sum exists nor that this is a fit.
void Ende::Wirkungslos() {
    e_.Singulaer = false;
    Vorzeitig(e_, e_.Wirkungslos, X_, S_, NPar_);
}

// A plateau, judged by each point's own size: where a free position acts at
// some point by that point's size (a point far larger than the others leaves
// its column 0), the end is short of the optimum, neither one where nothing
// acts nor one where the model is negligible wherever a residual is left (the
// steps could not see the sum fall at the others). Otherwise negligible where
// the model is, acting nowhere where not.
void Ende::OhneWirkung() {
    for (int j = 1; j <= NPar_; ++j)
        if (st_[j] != Fest && abl_.WirktAnEinemPunkt[static_cast<size_t>(j)]) return Kurz();
    if (ModellVernachlaessigbar()) return Vernachlaessigt();
    Wirkungslos();
}

// Only the sum of a trial's end counts.
void Ende::NurSumme() {
    e_.FitPar = X_;
    e_.FQS = S_;
}

// Not stationary: short of the optimum. A fit gone on from a lower point
// goes on again where a step inside the bounds still lowers the sum, or
// where its loop, still lowering the sum, stopped at its limit.
void Ende::NichtStationaer() {
    if (weiter_.Tiefe == 0) return Kurz();
    std::vector<ParVektor> von;
    if (!ArbeitAus() && SucheTiefer({lin_.Schritt}) == Suche::Gefunden)
        von.push_back(tiefer_);
    else if (amLimit_)
        von.push_back(X_);
    GeheWeiterOderKurz(von);
}

// Converged (singular where the points leave a free position open), a limit
// reached included, if the end passes the check; where the check finds a
// lower point the fit goes on from there.
void Ende::BieteAn() {
    Abweichungen();
    Seitenblick();
    std::vector<ParVektor> von;
    switch (Angebot()) {
        case Pruefung::Angeboten: return;
        case Pruefung::Vernachlaessigbar: return Vernachlaessigt();
        case Pruefung::Kurz: break;
        case Pruefung::Tiefer: von.push_back(tiefer_); break;
        case Pruefung::Verblasst:
            for (const std::optional<MarquardtErgebnis>* t : {&proben_.zusammen, &proben_.einzeln})
                if (*t) von.push_back((*t)->FitPar);
            break;
    }
    GeheWeiterOderKurz(von);
}

void Ende::Urteile() {
    // A trial that found a lower point needs nothing more.
    if (weiter_.Erreicht(S_)) return NurSumme();
    if (!Ableiten()) return Fehlschlag(f_, e_, X_, S_, NPar_);
    lin_ = LinearisiereGehalten();
    // Not stationary: Gauss-Newton steps go on from here.
    if (!Stationaer(Stationaritaet) && Nachbessern() < 0) return Fehlschlag(f_, e_, X_, S_, NPar_);
    if (!Freigeben()) return Fehlschlag(f_, e_, X_, S_, NPar_);
    // A trial of a faded term needs its sum alone.
    if (weiter_.Tiefe < 0) return NurSumme();
    for (int j = 1; j <= NPar_; ++j) e_.AnGrenze[static_cast<size_t>(j)] = st_[j] < 0;
    // Stationary where the linearisation promises no clear drop, or, at an end
    // held at a bound, where it promises a small one (below 1e-3 of the sum)
    // that no step inside the bounds realises, while it is of independent
    // columns and well enough conditioned for the end's derivatives to hold
    // its step. (An end of nearly dependent columns whose drop no step
    // realises is one the 64-bit derivatives cannot leave, and a large drop
    // that none realises is a linearisation gone wrong: short of the optimum.)
    const bool stationaer = Stationaer(Stationaritaet) ||
                            (UnrealisiertOhneAbfall() && unrealisiert_ && SucheTiefer({}) == Suche::Keiner);
    if (Plateau()) return OhneWirkung();
    if (!stationaer) return NichtStationaer();
    if (std::vector<int> rand = Randpunkte(); !rand.empty()) {
        e_.Randpunkte = std::move(rand);
        return Kurz();
    }
    BieteAn();
}

void Ende::GeheWeiterOderKurz(const std::vector<ParVektor>& von) {
    if (!von.empty() && GeheWeiter(von)) return;
    e_.Singulaer = false;
    Kurz();
}

}  // namespace
}  // namespace qirv::mq

namespace qirv {

void BeurteileEnde(const FitZustand& f, int NPar, int NAktiv, const mq::Grenzen& g, SchleifenStand s,
                   MarquardtErgebnis& e) {
    mq::Ende(f, NPar, NAktiv, g, s, e).Urteile();
}

}  // namespace qirv
