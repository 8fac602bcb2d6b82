/*
 * Turns the results of a run into a flat sequence of items (texts, tab stops, numbers, line ends),
 * so that one builder serves both the list file and the page. The two layouts hold the positions
 * and fixed texts, while Liste decides what appears and in which order: head, points, mean
 * deviations, extended block. The points must come before the means, because comparing each point
 * fills the sums and counts that the means are made of. Numbers travel unformatted, except for the
 * percentages, which are already text.
 */
#include "statecalc/ergebnisliste.h"

#include <cmath>
#include <stdexcept>

#include "core/calcfault.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "data/baq.h"
#include "data/dateidatum.h"

namespace qirv {
namespace {

using Art = ListenItem::Art;

ListenItem Text(std::string t) { return {Art::Text, std::move(t), 0, 0}; }
ListenItem Tab(int n) { return {Art::Tab, {}, 0, n}; }
ListenItem Ende() { return {Art::Ende, {}, 0, 0}; }
ListenItem FettAn() { return {Art::FettAn, {}, 0, 0}; }
ListenItem FettAus() { return {Art::FettAus, {}, 0, 0}; }
ListenItem Linie(int n) { return {Art::Linie, {}, 0, n}; }

const std::string Gleich70(70, '=');
const std::string Strich70(70, '-');
const char* const ErweiterterTitel = "T -, p -, v - derivatives and thermodynamic functions";

// The underline of the extended title in the list file: the character of code
// 196 of the code page, as many as the title has.
std::string Unterstrich(const std::string& titel) {
    std::string s;
    for (size_t i = 0; i < titel.size(); ++i) s += "\u00C4";
    return s;
}

// The labels of the extended block. The list file cannot rely on "²" reaching
// every reader, so its second derivatives say "2".
std::array<std::string, 24> DateiNamen() {
    std::array<std::string, 24> n;
    for (size_t i = 0; i < n.size(); ++i) n[i] = FunktionsNamen[i];
    n[9] = "       d2p/dV2";
    n[12] = "       d2V/dT2";
    n[13] = "       d2T/dV2";
    n[16] = "  d2ln phi/dT2";
    return n;
}

std::array<std::string, 24> SeitenNamen() {
    std::array<std::string, 24> n;
    for (size_t i = 0; i < n.size(); ++i) n[i] = FunktionsNamen[i];
    return n;
}

// TrennTab and DoppelpunktTab are 0 here, which switches off the separate tab stops for the colon.
// The head labels therefore carry their own padding and colon, and must keep equal lengths to line
// up.
ListenLayout MacheDateiLayout() {
    ListenLayout l;
    l.DatumTab = 59;
    l.Titel = {Tab(20), Text("QIRV Results of Calculation"), Ende(), Ende()};
    l.KopfTab = 3;
    l.TrennTab = 0;
    l.Stoff = {"Substance            : ", ""};
    l.Rechnung = {"Calculation          : ", ""};
    l.Modell = {"model                : ", ""};
    l.Dampfdruck = {"Vapor Pressure Equation", ""};
    l.Punkte = {"Number of Data Sets  : ", ""};
    l.Datei = {"Name of Batchfile    : ", ""};
    l.VerdampfungTab = 26;
    l.VerdampfungGlobal = "Enthalpy of Vaporization (using EOS)";
    l.VerdampfungBenson = "(BENSON-Methode)";
    l.KopfEnde = {Tab(0), Text(Gleich70), Ende()};
    l.Spaltenkopf = {
        Tab(0), Text("#"), Tab(9), Text("T(exp)"), Tab(20), Text("p(exp)"), Tab(32), Text("rhoV(exp)"),
        Tab(46), Text("rhoL(exp)"), Tab(59), Text("delta(LV)h(exp)"), Ende(),
        Tab(3), Text("phase"), Tab(9), Text("T(calc)"), Tab(20), Text("p(calc)"), Tab(32), Text("rhoV(calc)"),
        Tab(46), Text("rhoL(calc)"), Tab(59), Text("delta(LV)h(calc)"), Ende(),
        Tab(9), Text("delta T"), Tab(20), Text("delta p"), Tab(32), Text("delta rhoV"), Tab(46),
        Text("delta rhoL"), Tab(59), Text("delta(LV)h"), Ende(),
        Tab(0), Text(Strich70), Ende(),
        Tab(11), Text("K"), Tab(21), Text("kPa"), Tab(35), Text("kg/m^3"), Tab(49), Text("kg/m^3"), Tab(61),
        Text("kJ/kmol"), Ende(),
        Tab(0), Text(Gleich70), Ende(),
    };
    l.NummerTab = 0;
    l.PhaseTab = 4;
    l.Spalten = {9, 20, 32, 46, 60};
    l.ZwischenPunkten = {Tab(0), Text(Strich70)};
    l.StatistikKopf = {Tab(0), Text(Gleich70), Ende(), Tab(0), Text("arithmet. mean of ABS(%-deviations):"), Ende()};
    l.NachMitteln = {Text("\n\n"), Ende()};
    l.ErweiterterKopf = {
        Text("\n\n\n"), Ende(),
        Tab(0), Text(ErweiterterTitel), Ende(),
        Tab(0), Text(Unterstrich(ErweiterterTitel)), Ende(),
        Ende(),
        Tab(0), Text(Strich70), Ende(),
        Tab(26), Text("L-phase"), Tab(52), Text("V-phase"), Ende(),
        Tab(0), Text(Strich70), Ende(),
    };
    l.SatzTab = 0;
    l.DruckTab = 18;
    l.VolumenTab = 36;
    l.LeerzeileNachZustand = false;
    l.ZeilenTab = 5;
    l.DoppelpunktTab = 0;
    l.FluessigTab = 22;
    l.DampfTab = 48;
    l.Strichregel = {Tab(0), Text(Strich70), Ende()};
    l.Schlussregel = {Tab(0), Text(Gleich70), Ende()};
    l.Namen = DateiNamen();
    return l;
}

// Here the colon has its own tab stop, 39 in the head and 31 in the extended block, so the head
// labels need no padding.
ListenLayout MacheSeitenLayout() {
    ListenLayout l;
    l.DatumTab = 71;
    l.Titel = {FettAn(), Tab(32), Text("QIRV: Results of Calculation"), Ende(), FettAus(), Ende(), Ende()};
    l.KopfTab = 13;
    l.TrennTab = 39;
    l.Stoff = {"Substance", ": "};
    l.Rechnung = {"Calculation", ":"};
    l.Modell = {"Model", ": "};
    l.Dampfdruck = {"Vapor Press. Equation", ": "};
    l.Punkte = {"Number of Data Sets", ": "};
    l.Datei = {"Name Batchfile", ": "};
    l.VerdampfungTab = 42;
    l.VerdampfungGlobal = "Enthalpy of Vaporization del(LV)h calc. using EOS";
    l.VerdampfungBenson = "(BENSON-Methode)";
    l.KopfEnde = {Ende(), Ende(), Linie(90)};
    l.Spaltenkopf = {
        Tab(10), Text("No."), Tab(19), Text("T(exp)"), Tab(30), Text("p(exp)"), Tab(42), Text("rhoV(exp)"),
        Tab(58), Text("rhoL(exp)"), Tab(71), Text("delta(LV)h(exp)"), Ende(),
        Tab(12), Text("Phase"), Tab(19), Text("T(calc)"), Tab(30), Text("p(calc)"), Tab(42), Text("rhoV(calc)"),
        Tab(58), Text("rhoL(calc)"), Tab(71), Text("delta(LV)h(calc)"), Ende(),
        Tab(19), Text("delta T"), Tab(30), Text("delta p"), Tab(42), Text("delta rhoV"), Tab(58),
        Text("delta rhoL"), Tab(71), Text("delta(LV)h"), Ende(),
        Linie(90),
        Tab(21), Text("K"), Tab(31), Text("kPa"), Tab(45), Text("kg/m^3"), Tab(59), Text("kg/m^3"), Tab(71),
        Text("kJ/kmol"), Ende(),
        Linie(90),
    };
    l.NummerTab = 10;
    l.PhaseTab = 14;
    l.Spalten = {19, 30, 42, 58, 70};
    l.ZwischenPunkten = {Linie(70)};
    l.StatistikKopf = {Ende(), FettAn(), Tab(10), Text("arithmetic mean of ABS(%-deviations):"), Ende(), FettAus()};
    l.NachMitteln = {};
    l.ErweiterterKopf = {
        Ende(), Ende(),
        FettAn(), Tab(10), Text(ErweiterterTitel), Ende(), FettAus(),
        Linie(70),
        Tab(44), Text("L-phase"), Tab(70), Text("V-phase"), Ende(),
        Linie(70),
    };
    l.SatzTab = 10;
    l.DruckTab = 28;
    l.VolumenTab = 52;
    l.LeerzeileNachZustand = true;
    l.ZeilenTab = 15;
    l.DoppelpunktTab = 31;
    l.FluessigTab = 44;
    l.DampfTab = 70;
    l.Strichregel = {Linie(70)};
    l.Schlussregel = {Linie(70)};
    l.Namen = SeitenNamen();
    return l;
}

// Values up to this size count as absent. A record field that no situation filled stays 0 and so
// prints nothing and enters no mean.
constexpr double Schwelle = 1e-6;
// In percent; from this value on UeberGrenze replaces the number.
constexpr double Grenze = 500;
const char* const UeberGrenze = "(Abw.>500 %!)";

// Builds one list and appends it to out_. Data, layout and target are held by reference and must
// outlive the object. The sums and counts are zeroed only at construction, so a second Baue on the
// same object would mix two runs.
class Liste {
public:
    Liste(const ListenDaten& d, const ListenLayout& l, ListenItems& out) : d_(d), l_(l), out_(out) {}

    void Baue() {
        Kopf();
        for (int i = 1; i <= d_.AnzahlDatensaetze; ++i) Punkt(i);
        // Situation 8 prints function values without comparing them, so its sums and counts stay
        // 0. Its list ends after the points, and the extended block is left out too, even when
        // Erweitert is set.
        if (d_.BerechnungsModus == 8) return;
        Statistik();
        Folge(l_.NachMitteln);
        if (d_.Erweitert) Erweiterung();
    }

private:
    void Add(ListenItem i) { out_.push_back(std::move(i)); }
    void T(std::string t) { Add(Text(std::move(t))); }
    void Z32(float x) { Add({Art::Zahl32, {}, x, 0}); }
    void Z64(double x) { Add({Art::Zahl64, {}, x, 0}); }
    void Tb(int n) { Add(Tab(n)); }
    void E() { Add(Ende()); }
    void Folge(const ListenItems& f) { out_.insert(out_.end(), f.begin(), f.end()); }

    void Kopfzeile(const ListenKopfzeile& z, const std::string& wert) {
        Tb(l_.KopfTab);
        T(z.Label);
        if (l_.TrennTab > 0) {
            Tb(l_.TrennTab);
            T(z.Trenner);
        }
        T(wert);
        E();
    }

    void Kopf() {
        Tb(l_.DatumTab);
        T(d_.Datum);
        Folge(l_.Titel);
        Kopfzeile(l_.Stoff, d_.StoffName);
        Kopfzeile(l_.Rechnung, d_.Situationstext);
        if (d_.BerechnungsModus == 4 || d_.BerechnungsModus == 5) {
            Tb(l_.VerdampfungTab);
            T(d_.Global ? l_.VerdampfungGlobal : l_.VerdampfungBenson);
            E();
        }
        // With EOSTyp -1 the model line is dropped and the vapour pressure line appears even for a
        // GLOBAL calculation. A calculation that is not GLOBAL but has an equation of state prints
        // both lines.
        if (d_.EOSTyp > -1) Kopfzeile(l_.Modell, d_.ModellText);
        if (!d_.Global || d_.EOSTyp == -1) Kopfzeile(l_.Dampfdruck, d_.pLVName);
        Kopfzeile(l_.Punkte, std::to_string(d_.AnzahlDatensaetze));
        if (!d_.BatchFileName.empty()) Kopfzeile(l_.Datei, d_.BatchFileName);
        Folge(l_.KopfEnde);
        Folge(l_.Spaltenkopf);
    }

    // A record that no situation marked keeps NUL characters; they reach the
    // list as blanks.
    static std::string PhaseText(std::string phase) {
        for (char& c : phase)
            if (c == '\0') c = ' ';
        return phase;
    }

    // Expects a deviation formed from two positive values. It cannot fall below -100, so only the
    // upper end is tested: 700 calculated against 100 given is 600 and yields the fixed text.
    static std::string Prozent(double abw) {
        if (abw >= Grenze) return UeberGrenze;
        std::string t = Format(abw, "####.##", '.');
        for (char& c : t)
            if (c == ',') c = '.';
        return "(" + t + " %)";
    }

    void Punkt(int i) {
        // at() throws std::out_of_range when there are fewer records or rows than
        // AnzahlDatensaetze says; ListenFehlertext has a message for that.
        const ErgebnisSatz& satz = d_.Ergebnis.at(i);
        const Messpunkt& punkt = d_.Datenpunkt.at(i);
        // A cleared record prints nothing, not even a separator. A record still holding NUL
        // characters differs from PhaseLeer, so its point is listed with a blank phase.
        if (satz.Phase == PhaseLeer) return;
        const auto& s = l_.Spalten;

        Tb(l_.NummerTab);
        T(std::to_string(i));
        Tb(s[0]);
        Z64(punkt.T);
        Tb(s[1]);
        Z64(punkt.p);
        Tb(s[2]);
        Z32(punkt.rhoV);
        Tb(s[3]);
        Z32(punkt.rhoL);
        Tb(s[4]);
        Z32(punkt.dhLV);
        // PhaseTab lies left of the column just written and no Ende comes before it. The change of
        // line thus depends on the writer starting a new line for a tab stop already passed.
        Tb(l_.PhaseTab);
        T(PhaseText(satz.Phase));

        if (d_.BerechnungsModus == 8) {
            E();
            const std::pair<const char*, float> zeilen[] = {
                {" Enthalpy        h/kJ/kmol     =", satz.h},  {" Entropy         s/kJ/(kmol*K) =", satz.s},
                {" Gibbs Enthalpy  g/kJ/kmol     =", satz.g},  {" Exergy of H     e/kJ/kmol     =", satz.eH},
                {" Exergy of U     e/kJ/kmol     =", satz.eU},
            };
            for (const auto& [label, wert] : zeilen) {
                Tb(s[0]);
                T(label);
                Z32(wert);
                E();
            }
        } else {
            Vergleich(satz, punkt);
        }
        if (i < d_.AnzahlDatensaetze) Folge(l_.ZwischenPunkten);
    }

    // Emits up to three rows for a point: calculated values, differences, percentages. Index k
    // means the same quantity in both arrays, in l_.Spalten and in the counters: 0 T, 1 p, 2 rhoV,
    // 3 rhoL, 4 enthalpy of vaporization. Changing the order in one place requires changing it in
    // all of them.
    void Vergleich(const ErgebnisSatz& satz, const Messpunkt& punkt) {
        const auto& s = l_.Spalten;
        const double ber[5] = {satz.TBer, satz.pBer, satz.rhoVBer, satz.rhoLBer, satz.dhLVBer};
        const double exp[5] = {punkt.T, punkt.p, punkt.rhoV, punkt.rhoL, punkt.dhLV};

        for (int k = 0; k < 4; ++k)
            if (std::fabs(ber[k]) > Schwelle) {
                Tb(s[k]);
                Z32(static_cast<float>(ber[k]));
            }
        if (std::fabs(ber[4]) > Schwelle) {
            Tb(s[4]);
            // Rounded to a whole number; in the default rounding mode halves go to the even
            // neighbour, so 2500.5 becomes 2500.
            Z64(std::nearbyint(ber[4]));
        }

        double prozent[5] = {0, 0, 0, 0, 0};
        for (int k = 0; k < 5; ++k) {
            // Only a pair with both values above the threshold is compared and counted, which also
            // keeps zero out of the divisor. Written as a negation, the test skips a NaN as well.
            if (!(ber[k] > Schwelle && exp[k] > Schwelle)) continue;
            ++anzahl_[k];
            // Signed and relative to the given value: 98 calculated against 100 given is -2.
            prozent[k] = chk::fin((ber[k] / exp[k] - 1) * 100);
            Tb(s[k]);
            switch (k) {
                case 0:
                case 1: Z32(chk::to_float(ber[k] - exp[k])); break;
                case 2: Z32(satz.rhoVBer - punkt.rhoV); break;
                case 3: Z32(satz.rhoLBer - punkt.rhoL); break;
                default:
                    Z64(std::nearbyint(satz.dhLVBer - punkt.dhLV));
                    E();
            }
        }
        for (int k = 0; k < 5; ++k) {
            // A pair that agrees exactly prints no percentage, but it was counted above and so
            // still lowers the mean.
            if (std::fabs(prozent[k]) > Schwelle) {
                Tb(s[k]);
                T(Prozent(prozent[k]));
                if (k == 4) E();
            }
            // Absolute values keep opposite deviations from cancelling: +2 and -2 average to 2,
            // not 0.
            summe_[k] += std::fabs(prozent[k]);
        }
    }

    void Statistik() {
        Folge(l_.StatistikKopf);
        for (int k = 0; k < 5; ++k) {
            // Without any pair the sum is still 0 and is used as it is, which avoids dividing by
            // zero and leaves the column blank. Deviations of 2 and 4 give 6 / 2 = 3.
            const double mittel = anzahl_[k] >= 1 ? summe_[k] / anzahl_[k] : summe_[k];
            if (mittel <= Schwelle) {
                T(std::string(13, ' '));
            } else {
                Tb(l_.Spalten[k]);
                if (mittel < Grenze) {
                    // Rounds to two decimals: 1.236 becomes 123.6, then 124.1 with the half added,
                    // then 124, so 1.24.
                    Z64(std::floor(mittel * 100 + 0.5) / 100);
                    T("%");
                } else {
                    T(UeberGrenze);
                }
            }
        }
        E();
    }

    // One row of the extended block; L and V say which phases get a value. Only a vapour value is
    // followed by Ende. With the liquid alone, the next row's tab stop, further left, has to begin
    // the new line.
    void Werte(const std::string& name, bool L, bool V, float fluessig, float dampf) {
        Tb(l_.ZeilenTab);
        T(name);
        if (l_.DoppelpunktTab > 0) Tb(l_.DoppelpunktTab);
        T(": ");
        if (L) {
            Tb(l_.FluessigTab);
            Z32(fluessig);
        }
        if (V) {
            Tb(l_.DampfTab);
            Z32(dampf);
            E();
        }
    }

    // Goes through the points a second time and prints the per-phase arrays. The labels in
    // l_.Namen are ordered differently from the arrays, so each loop below has its own offset
    // between array index and label.
    void Erweiterung() {
        Folge(l_.ErweiterterKopf);
        const auto& n = l_.Namen;
        for (int i = 1; i <= d_.AnzahlDatensaetze; ++i) {
            const ErgebnisSatz& r = d_.Ergebnis.at(i);
            // T and p of a record are filled only with the extended output, so both at 0 mean that
            // there are no extended values to print.
            if (r.Phase == PhaseLeer || (r.T == 0 && r.p == 0)) continue;
            // Searching for the letters lets "V+L" set both flags, while " L " and " V " set one
            // each.
            const bool L = r.Phase.find('L') != std::string::npos;
            const bool V = r.Phase.find('V') != std::string::npos;

            Tb(l_.SatzTab);
            T("for data set");
            T(Str(i));
            E();
            Tb(l_.SatzTab);
            T("T/K =");
            Z32(r.T);
            Tb(l_.DruckTab);
            T("p/kPa =");
            Z32(r.p);
            Tb(l_.VolumenTab);
            T("v/m^3/kmol =");
            Z32(r.v);
            E();
            if (l_.LeerzeileNachZustand) E();

            // Row 0 is the liquid and row 1 the vapour. The first derivatives use indices 1 to 6
            // with labels 0 to 5; index 0 is not printed.
            for (int k = 1; k <= 6; ++k) Werte(n[k - 1], L, V, r.Abl[0][k], r.Abl[1][k]);
            // Only second derivatives 1, 4 and 5 are listed, under labels 9, 12 and 13. Those are
            // labels that DateiNamen rewrites for the list file.
            for (int k : {1, 4, 5}) Werte(n[k + 8], L, V, r.Abl2[0][k], r.Abl2[1][k]);
            Folge(l_.Strichregel);
            // These three stand at the end of Res but are printed first. The pairs are label, then
            // index: 21 with 7 (Joule-Thomson), 23 with 9 (cp), 22 with 8 (cV).
            for (auto [name, k] : {std::pair{21, 7}, {23, 9}, {22, 8}}) Werte(n[name], L, V, r.Res[0][k], r.Res[1][k]);
            // Res 0 to 6 use labels 14 to 20, directly before the three above.
            for (int k = 0; k <= 6; ++k) Werte(n[14 + k], L, V, r.Res[0][k], r.Res[1][k]);
            Folge(l_.Strichregel);
            // Koeff 1 to 3 use labels 6 to 8, between those of the first and the second
            // derivatives.
            for (int k = 1; k <= 3; ++k) Werte(n[5 + k], L, V, r.Koeff[0][k], r.Koeff[1][k]);
            Folge(l_.Schlussregel);
        }
    }

    const ListenDaten& d_;
    const ListenLayout& l_;
    ListenItems& out_;
    double summe_[5] = {0, 0, 0, 0, 0};
    int anzahl_[5] = {0, 0, 0, 0, 0};
};

}  // namespace

// Built on the first call and then reused, so the returned reference stays valid for later lists.
const ListenLayout& DateiLayout() {
    static const ListenLayout l = MacheDateiLayout();
    return l;
}

const ListenLayout& SeitenLayout() {
    static const ListenLayout l = MacheSeitenLayout();
    return l;
}

// Gathers the global program state into the one record the builder reads, so Liste itself touches
// no globals. The extended and GLOBAL switches and the calculation's name come from the caller,
// not from Modell.
ListenDaten ListenDatenAusProgramm(bool erweitert, bool global, const std::string& situationstext) {
    ListenDaten d;
    d.Ergebnis = Rechenergebnis.Ergebnis;
    d.Datenpunkt = Daten.Datenpunkt;
    d.AnzahlDatensaetze = Daten.AnzahlDatensaetze;
    d.BerechnungsModus = Modell.BerechnungsModus;
    d.EOSTyp = Modell.EOSTyp;
    d.StoffName = AktStoff.StoffName;
    d.ModellText = Modell.ModellText;
    d.pLVName = ModellName(pLVNamen, Modell.pLVTyp);
    d.BatchFileName = BAQ.BatchFileName;
    d.Datum = DatumMonatTagJahr();
    d.Erweitert = erweitert;
    d.Global = global;
    d.Situationstext = situationstext;
    return d;
}

// Items already in out stay in front. If building throws, those added up to then remain, so the
// caller must discard them if it wants no partial list.
void BaueErgebnisListe(const ListenDaten& daten, const ListenLayout& layout, ListenItems& out) {
    Liste(daten, layout, out).Baue();
}

// The first matching type decides: a missing record or row, then a CalcFault with its own
// description, then the text the exception carries.
std::string ListenFehlertext(const std::exception& e) {
    if (dynamic_cast<const std::out_of_range*>(&e)) return "Index außerhalb des gültigen Bereichs";
    if (const auto* f = dynamic_cast<const CalcFault*>(&e)) return FehlerBeschreibung(*f);
    return e.what();
}

}  // namespace qirv
