#include "fitting/fitende.h"

#include <algorithm>
#include <cmath>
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

// The rows at q by Richardson differences over the positions not fixed (the
// others 0): the linearisation an end point is judged by. Each column's step
// is sized so that the largest residual changes by a thousandth of the
// residuals' size: far above their rounding, and small enough for the h^4
// error, whatever the parameter's own scale. A parameter that changes no
// residual by more than 1e-12 of that size over a step of a hundredth of
// itself (plus one) does not act there: its column is 0, not rounding noise.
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
    const double groesse = Residuengroesse(f, a);
    std::vector<double> spalte;
    for (int j = 1; j <= NPar; ++j) {
        if (st[static_cast<size_t>(j)] == Fest) continue;
        const double h0 = 1e-6 * (std::fabs(q[j]) + 1);
        const double probe = Spalte(f, j, q, h0, Differenz::Zentral, a, spalte);
        durchlaeufe += 2;
        double aenderung = probe;
        if (probe > 0) {
            const double h = std::clamp(h0 * 1e-3 * groesse / probe, h0, 1e-2 * (std::fabs(q[j]) + 1));
            aenderung = Spalte(f, j, q, h, Differenz::Richardson, a, spalte);
            durchlaeufe += 4;
        }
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
          amLimit_(s.amLimit), e_(e), endeGrenze_(300 * std::max(NPar, 1)) {}

    void Urteile();

private:
    bool Ableiten();
    Linearisierung LinearisiereGehalten();
    bool Stationaer(double schwelle) const;
    int Nachbessern();
    bool Freigeben();
    bool Plateau() const;
    void Abweichungen();
    void Seitenblick();

    const FitZustand& f_;
    const int NPar_, NAktiv_;
    const Grenzen& g_;
    ParVektor X_;
    double S_;
    Status st_;
    const int nfrei_;
    const bool amLimit_;
    MarquardtErgebnis& e_;
    const int endeGrenze_;
    int ende_ = 0;  // residual sweeps of the end
    Ableitungen abl_;
    Linearisierung lin_;
};

// The rows at X anew; false when a residual cannot be formed there.
bool Ende::Ableiten() {
    const int d = ZentralAbleiten(f_, NPar_, X_, st_, abl_);
    ende_ += std::max(d, 0);
    return d >= 0;
}

// The linearisation at X, where a free position on its bound whose step
// leads out is held there.
Linearisierung Ende::LinearisiereGehalten() {
    Linearisierung l = Linearisiere(abl_, st_, NPar_);
    for (int runde = 0; runde < NPar_; ++runde) {
        bool gehalten = false;
        for (int j = 1; j <= NPar_; ++j) {
            if (st_[j] != Frei || !g_.AmRand(X_, j) || l.Schritt[j] == 0) continue;
            const bool oberer = g_.oben[j] - X_[j] < X_[j] - g_.unten[j];
            if (oberer == (l.Schritt[j] > 0)) {
                st_[j] = oberer ? AmOberen : AmUnteren;
                gehalten = true;
            }
        }
        if (!gehalten) break;
        l = Linearisiere(abl_, st_, NPar_);
    }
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
    int genommen = 0;
    for (int schritt = 0; schritt < 20 && !Stationaer(Nachbesserung) && ende_ < endeGrenze_; ++schritt) {
        const ParVektor& dq = lin_.Schritt;
        double s = g_.Schrittweite(X_, dq, NPar_);
        bool besser = false;
        for (int halb = 0; halb < 30 && !besser && ende_ < endeGrenze_; ++halb, s /= 2) {
            ParVektor qt = X_;
            bool bewegt = false;
            for (int j = 1; j <= NPar_; ++j) {
                if (st_[j] != Frei) continue;
                qt[j] = std::clamp(X_[j] + s * dq[j], g_.unten[j], g_.oben[j]);
                bewegt = bewegt || qt[j] + Vergleichsoffset != X_[j] + Vergleichsoffset;
            }
            if (!bewegt) break;
            ++ende_;
            const std::optional<double> St = calcFQS_Marquardt(f_, qt, e_.Auswertungen);
            if (St && *St < S_) {
                besser = true;
                X_ = qt;
                S_ = *St;
            }
        }
        if (!besser) break;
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
        for (int j = 1; j <= NPar_; ++j) {
            if (st_[j] >= 0) continue;
            Status mit = st_;
            mit[j] = Frei;
            const Linearisierung lj = Linearisiere(abl_, mit, NPar_);
            const bool hinein = st_[j] == AmUnteren ? lj.Schritt[j] > 0 : lj.Schritt[j] < 0;
            if (hinein && lj.Abfall - lin_.Abfall > Freigabe * S_ + Rundungsanteil(f_, abl_)) {
                frei = j;
                break;
            }
        }
        if (frei == 0) break;
        const Status stVorher = st_;
        const ParVektor XVorher = X_;
        const double SVorher = S_;
        const Ableitungen ablVorher = abl_;
        const Linearisierung linVorher = lin_;
        st_[frei] = Frei;
        lin_ = Linearisiere(abl_, st_, NPar_);
        if (Nachbessern() < 0) return false;
        if (!Stationaer(Stationaritaet)) {
            st_ = stVorher;
            X_ = XVorher;
            S_ = SVorher;
            abl_ = ablVorher;
            lin_ = linVorher;
            break;
        }
    }
    return true;
}

// No parameter acts on the residuals while they are larger than their
// rounding (a model far from every point): nothing was fitted.
bool Ende::Plateau() const {
    bool wirkt = false;
    for (int j = 1; j <= NPar_; ++j) wirkt = wirkt || (st_[j] != Fest && !SpalteNull(abl_, j));
    return nfrei_ > 0 && !wirkt && S_ > Rundungsanteil(f_, abl_);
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
            if (St && *St < S_) {
                X_[j] = t;
                FQS = *St;
            }
        }
        q[j] = X_[j];
    }
    e_.FitPar = q;
    e_.FQS = FQS;
}

void Ende::Urteile() {
    if (!Ableiten()) return Fehlschlag(f_, e_, X_, S_, NPar_);
    lin_ = LinearisiereGehalten();
    // Not stationary: Gauss-Newton steps go on from here.
    if (!Stationaer(Stationaritaet) && Nachbessern() < 0) return Fehlschlag(f_, e_, X_, S_, NPar_);
    if (!Freigeben()) return Fehlschlag(f_, e_, X_, S_, NPar_);
    for (int j = 1; j <= NPar_; ++j) e_.AnGrenze[static_cast<size_t>(j)] = st_[j] < 0;
    // Still not stationary, or a plateau: short of the optimum, at a limit
    // when the loop or the end ran out of work, stalled otherwise.
    if (Plateau() || !Stationaer(Stationaritaet)) {
        if (amLimit_ || ende_ >= endeGrenze_) return Vorzeitig(e_, e_.Abbruch, X_, S_, NPar_);
        return Vorzeitig(e_, e_.Stillstand, X_, S_, NPar_);
    }
    // Converged (singular where the points leave a free position open), a
    // limit reached included.
    Abweichungen();
    Seitenblick();
}

}  // namespace
}  // namespace qirv::mq

namespace qirv {

void BeurteileEnde(const FitZustand& f, int NPar, int NAktiv, const mq::Grenzen& g, SchleifenStand s,
                   MarquardtErgebnis& e) {
    mq::Ende(f, NPar, NAktiv, g, s, e).Urteile();
}

}  // namespace qirv
