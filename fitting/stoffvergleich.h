#pragma once
// The active vapour-pressure points of a fit against the substance's own
// data: the range they span against its liquid range, and what the points
// themselves say at the points of its curve that it gives (the normal boiling
// point, the triple point, the critical point), read as typed and as in
// another unit of pressure or in degrees Celsius. Nothing here is fitted: a
// poor fit neither hides a unit nor widens an allowance. The take-over's
// question and the window's warnings name a unit of the points only from
// this.
#include <cmath>
#include <optional>
#include <vector>

#include "core/state.h"
#include "fitting/fitzustand.h"

namespace qirv {

// A datum of the substance counts where it is given, however small: above the
// database's empty value 1E-37 (a triple-point pressure of 1.72E-7 kPa is given).
bool StoffWertGegeben(double x);

// The substance's liquid range: from its triple point, or, where it gives
// none, from a fifth of T(krit) (no liquid is known colder: 1-butene's triple
// point lies at 0.21 Tc, propane's at 0.23 Tc), up to T(krit); 0 where not given.
struct Fluessigbereich {
    double unten = 0, oben = 0;
    bool tripel = false;  // unten is the triple point
    // Where lo ... hi leaves it beyond a kelvin (the database keeps ranges in
    // whole kelvins): -1 below, 1 above, 0 not.
    int Verlassen(double lo, double hi) const;
};
Fluessigbereich FluessigbereichDes(const Stoff& s);

// A point of its vapour-pressure curve that the substance gives.
struct StoffPunkt {
    enum Art { Siedepunkt, Tripelpunkt, KritischerPunkt };
    Art art = Siedepunkt;
    double T = 0, p = 0;  // K, kPa
};
// T(b) at 101.325 kPa, the triple point and the critical point, each where
// both values are given.
std::vector<StoffPunkt> GegebenePunkte(const Stoff& s);

// The active points' own curve, x + dT taken as T in K and y as p: ln p
// straight between neighbouring points in 1/T, and beyond the outermost ones
// by no more than their distance. Points at one T count as their mean.
class Punktkurve {
public:
    explicit Punktkurve(const FitZustand& f, double dT = 0);
    // Fewer than two temperatures, or one at or below 0 K: no curve.
    bool Leer() const { return T_.size() < 2; }
    double Tmin() const { return T_.front(); }
    double Tmax() const { return T_.back(); }
    struct Wert {
        double lnp = 0;
        double g = 0;  // its standard error in units of one point's scatter
    };
    // nullopt where the points do not cover T.
    std::optional<Wert> Bei(double T) const;
    // Beyond the points by no more than 1.5 times their width in 1/T, what
    // they say lies between two curves through the half of them nearer to T.
    // ln p of a vapour pressure bends down in 1/T (its heat of vaporisation
    // grows as it cools), so the straight line in 1/T (least squares) lies
    // above it on either side: propane's exact points from 0.4 to 0.8 Tc,
    // continued to its triple point, give 4.8 times its pressure there,
    // octamethyltrisiloxane's from its triple point to 0.43 Tc 5.5 times at
    // T(b). Where T(krit) is given and the points and T lie below it, the
    // shape all vapour pressures share far below T(krit), Ambrose and
    // Walton's ln p/p(krit) = f0(T/Tc) + omega f1 + omega^2 f2, p(krit) and
    // omega fitted to them, meets normal fluids within 20 per cent there;
    // alcohols bend less than it, but more than the line, within halfway to
    // it (ethanol's points from 0.45 to 0.75 Tc: the shape gives 0.25 times
    // its triple point's pressure, the line 2.7 times). So: from the shape to
    // halfway to the line. Without T(krit) the line alone, as an upper
    // bound. nullopt elsewhere.
    struct Verlaengerung {
        Wert gerade;               // the straight line
        std::optional<Wert> form;  // the shape, where it can be fitted
        double omega = 0;          // the shape's
        // The shape alone, without the halfway edge (BiegtWieDerStoff).
        bool formAllein = false;
        // ln p of the lower and the upper edge (the line's value where it is alone).
        double Unten() const { return form ? std::min(form->lnp, Mitte()) : gerade.lnp; }
        double Oben() const { return form ? std::max(form->lnp, Mitte()) : gerade.lnp; }
        double Mitte() const { return form ? (formAllein ? form->lnp : (form->lnp + gerade.lnp) / 2) : gerade.lnp; }
    };
    std::optional<Verlaengerung> Verlaengert(double T, double Tkrit) const;
    // Towards T(krit) the curve bends: from points ending below it, within
    // the same reach as Verlaengert, the warmer half continued in the shape
    // all vapour pressures share near T(krit) (Lee and Kesler's: ln p/p(krit)
    // = f0(T/Tc) + omega * f1(T/Tc)), p(krit) and omega fitted to them. A
    // straight line through points ending at 0.98 Tc misses p(krit) by a few
    // per cent; through points ending at 0.8 Tc by some 40 per cent.
    // ln p over 1/T as one straight line through all of them (least
    // squares): its slope and that slope's standard error per unit of scatter.
    struct Gerade {
        double steigung = 0, g = 0;
    };
    Gerade Ausgleichsgerade() const;
    struct Kritisch {
        Wert pkrit;            // ln p(krit) as the points say it
        double omega = 0, gOmega = 0;  // omega, its standard error per unit of scatter
    };
    std::optional<Kritisch> BisKritisch(double Tkrit) const;
    // The scatter of one point's ln p, from the points alone: each one's
    // deviation from the parabola in 1/T through three neighbours (from four
    // temperatures on; else the straight line through two) and the
    // deviations of points at one T; 0 where there is none to tell. The
    // parabola takes up the bend every vapour pressure has: over few points
    // far apart it counts as scatter against a line (propane's 7 exact
    // points over its whole liquid range: 13 per cent against the line, 1.7
    // against the parabola).
    double Streuung() const { return streuung_; }

private:
    std::vector<double> T_, u_, lnp_, n_;
    double streuung_ = 0;
};

// How far ln p of the points may lie off a value of the substance: a quarter
// (a few kelvin of T(b) are some ten per cent), a factor of 2 for the
// straight line alone beyond them, and four standard errors of the points'
// value there, their scatter taken as at least 2 and at most 10 per cent
// (more tells no unit; a point typed in another unit among them scatters
// widely). The usual units of pressure lie a factor of 6.9 apart or more
// (but bar and atm).
double Spielraum(double streuung, const Punktkurve::Wert& w, bool verlaengert = false);
// Beyond the points between the shape and halfway to the line: a quarter
// beyond either edge, and three standard errors (the edges bound what the
// points say) of the shape at its edge, of the mean of both at the halfway
// one (the line alone: Spielraum's for the line).
double SpielraumUnten(double streuung, const Punktkurve::Verlaengerung& v);
double SpielraumOben(double streuung, const Punktkurve::Verlaengerung& v);
double SpielraumKritisch();
// The acentric factor of Ambrose and Walton's shape through the substance's
// T(b) and critical point; nullopt where it does not give all three.
std::optional<double> OmegaDesStoffs(const Stoff& s);
// Whether the points bend, beyond them, as the substance's own data say: the
// shape fitted to them takes an omega no lower than omegaStoff by more than
// 0.1. One omega then describes the substance from the points up to
// T(krit), T(b) included: the shape alone carries them there (within 20 per
// cent for normal fluids). Alcohols bend less far below T(krit) than the
// shape their T(b) and T(krit) give: fitted to their points from the triple
// point to 0.4 Tc it takes an omega 0.12 to 0.19 lower and falls short of
// T(b) by 1.2 to 2.2 times, within halfway to the line; other fluids'
// points take one at most 0.05 lower (methyl palmitate's 0.11).
bool BiegtWieDerStoff(const Punktkurve::Verlaengerung& v, double omegaStoff);
// Vapour pressures bend towards T(krit) with an acentric factor from some
// -0.4 (helium) to about 1.5 (long chains): beyond -0.05 below (only quantum
// fluids colder than 50 K go there; neon -0.04, argon 0) or 2 above by four
// standard errors, the points are no vapour pressures of this substance in
// that reading (methyl palmitate's near T(krit) in degrees Celsius, read as
// kelvin, bend with -0.18).
bool UndenkbaresOmega(const Punktkurve::Kritisch& k, double Tkrit, double streuung);
// More scatter than this tells no unit of pressure: a point typed in another
// unit among them scatters so.
constexpr double StreuungOhneEinheit = 0.1;

// A given point of the substance against the points' curve: ln p of theirs
// minus the substance's, and how far it may lie off.
struct PunktVergleich {
    StoffPunkt punkt;
    // Beyond the points between the line and the shape, from d to bis (bis
    // -HUGE_VAL: the line alone, an upper bound); else d alone.
    double d = 0, spielraum = 0;
    // Beyond it the block is asked about: at T(krit) along the bend
    // SpielraumKritisch, wider than the allowance a unit is told by.
    double frage = 0;
    bool verlaengert = false;  // beyond the points, along their curve
    bool nennt = true;         // agreeing here tells a unit (not so a straight line beyond them)
    // Towards T(krit) the points bend as no vapour pressure does: in no unit
    // of pressure do they agree; the acentric factor their bend says.
    bool undenkbar = false;
    double omega = 0;
    double bis = 0;
    bool spanne = false;  // d ... bis, each edge with its own allowance
    double spielraumBis = 0;
    // How far the substance's ln p lies beyond what the points say and the
    // allowance r, read in a unit of ln k kPa: at most 0 where it lies within.
    double Jenseits(double lnk, double r) const {
        if (!spanne) return std::fabs(d + lnk) - r;
        const double a = d + lnk, b = bis + lnk;
        const double unten = std::min(a, b), oben = std::max(a, b);
        const double rUnten = a < b ? spielraum : spielraumBis, rOben = a < b ? spielraumBis : spielraum;
        return unten > 0 ? unten - rUnten : oben < 0 ? -oben - rOben : -HUGE_VAL;
    }
    // What the points say as typed, nearest to the substance's value.
    double Gesagt() const {
        if (!spanne) return d;
        const double unten = std::min(d, bis), oben = std::max(d, bis);
        return unten > 0 ? unten : oben < 0 ? oben : 0;
    }
    // In a unit of kPa kPa the points tell this value (within the allowance).
    bool Passt(double kPa) const { return !undenkbar && Jenseits(std::log(kPa), spielraum) <= 0; }
    // ... or at least do not gainsay it: nothing here would ask (at T(krit)
    // along the bend the question's wider allowance).
    bool Stimmt(double kPa) const { return !undenkbar && Jenseits(std::log(kPa), frage) <= 0; }
    // ... or, beyond the points between two curves, lie no farther beyond
    // them than half psi's factor, SpielraumKritisch: nearer to them than to
    // the value in any other unit.
    bool Duldet(double kPa) const {
        if (Stimmt(kPa)) return true;
        if (!spanne || undenkbar) return false;
        const double a = d + std::log(kPa), b = bis + std::log(kPa);
        return std::min(a, b) <= SpielraumKritisch() && std::max(a, b) >= -SpielraumKritisch();
    }
    bool Fragt() const { return undenkbar || Jenseits(0, frage) > 0; }
};
// Where the points cover x, and beyond them as far as they reach it
// (Verlaengert, along the shape with the substance's T(krit), 0 not given;
// T(b) along the shape alone where they bend as the substance's omegaStoff
// says, BiegtWieDerStoff; T(krit) along its bend, BisKritisch); nullopt
// where they say nothing of it.
std::optional<PunktVergleich> VergleichMit(const Punktkurve& k, const StoffPunkt& x, double Tkrit,
                                           std::optional<double> omegaStoff = std::nullopt);

// The slope of ln p over 1/T between two given points of the substance:
// T(b) and T(krit), else the two it gives. Over a liquid range the local
// slope changes by less than a factor 1.5 against it (water's between its
// triple point and 0.99 Tc by 1.15), and no unit of pressure changes it:
// points steeper or flatter by more are in degrees Celsius or another
// substance's (nitrogen's read in degrees Celsius are 1.8 times as steep as
// water's).
struct StoffSteigung {
    StoffPunkt von, bis;
    double steigung = 0;
};
std::optional<StoffSteigung> SteigungDesStoffs(const Stoff& s);
// The points' slope in parts of the substance's where they differ beyond
// that factor times e^(four standard errors of their slope, the scatter
// taken as at least 2 per cent); nullopt where they agree. Over 5 to 12
// exact points of water from 0.42 to 0.7 Tc it acts at 1.51 to 1.58.
std::optional<double> SteigungGegenStoff(const Punktkurve& k, const StoffSteigung& st);

// The units of the points that the substance's data tell.
struct Einheitsbefund {
    bool celsius = false;     // the temperatures are degrees Celsius
    bool kelvin = false;      // they are kelvin: no reading in degrees Celsius agrees
    bool offen = false;       // both agree, degrees Celsius at a given point the points cover
    std::vector<int> druck;   // the unit of pressure (indexes of DruckEinheiten; bar
                              // and atm together where both fit), empty: not told
    int verlassen = 0;        // as typed, the points leave the liquid range (Fluessigbereich::Verlassen)
    // The first given point they cover where the points as typed say otherwise, and what they say there.
    std::optional<StoffPunkt> abweichung;
    double abweichungP = 0;
    // No reading of the temperatures in any usual unit of pressure agrees
    // with the substance's given points that the points reach (scatter
    // below StreuungOhneEinheit): they may be another substance's.
    bool keine = false;
    // The same, however they scatter: nothing in the substance's data speaks for them.
    bool keineLesung = false;
    // As typed, the points rise this many times as steeply as the substance
    // between st.von and st.bis (SteigungGegenStoff).
    std::optional<double> steigung;
    StoffSteigung st;
    // Whether the pressures are in another unit than kPa.
    bool DruckUmrechnen() const;
    // Whether a unit other than kPa and K is told.
    bool Genannt() const { return celsius || DruckUmrechnen(); }
};
// Every reading of the temperatures (as typed, plus 273.15) and the usual
// units of pressure that keeps the points in the liquid range and agrees with
// every given point they reach (Spielraum), p(krit) along their bend
// included, and rise as steeply as the substance. Where the points as
// typed do so, kPa and K, as far as they tell; degrees Celsius where only
// such readings do; a unit of pressure only where the points cover a given
// point or reach T(krit) and it alone agrees there (bar and atm, 1.3 per
// cent apart, together), and they scatter no more than StreuungOhneEinheit.
Einheitsbefund BefundDerPunkte(const FitZustand& f, const Stoff& s);

}  // namespace qirv
