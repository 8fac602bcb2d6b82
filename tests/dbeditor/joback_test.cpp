// Group contributions: the table, the counts as typed, the three estimates and
// the acentric factor for propan-2-ol and n-butane, the groups the method
// treats apart, the refusals, the texts the window shows and the transfer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/joback.h"
#include "support/dienste_fake.h"

namespace qirv::joback {
namespace {

// Takes pairs of group index and count. Indices start at 0, groups not named stay at 0, and if an
// index comes twice the later count wins.
Anzahlen Zaehle(std::initializer_list<std::pair<int, int16_t>> gruppen) {
    Anzahlen n{};
    for (auto [i, k] : gruppen) n[static_cast<size_t>(i)] = k;
    return n;
}

// 2 x "-CH3", 1 x ">CH-", 1 x "-OH (alcohol)"; 2 x "-CH3", 2 x "-CH2-".
const Anzahlen Propanol = Zaehle({{0, 2}, {2, 1}, {19, 1}});
const Anzahlen Butan = Zaehle({{0, 2}, {1, 2}});

// 32-bit results: to about the seventh digit.
void Nahe(double ist, double soll, const char* was, double rel = 2e-6) {
    // The tolerance scales with the expected value, so an expected 0 would demand an exact match.
    EXPECT_NEAR(ist, soll, std::fabs(soll) * rel) << was;
}

TEST(JobackTabelle, GroupsAndTheIncrementsTheMethodDoesNotGive) {
    const auto& g = Gruppen();
    EXPECT_STREQ(g[0].Name, "-CH3");
    EXPECT_STREQ(g[19].Name, "-OH (alcohol)");
    EXPECT_STREQ(g[40].Name, "-S- (ring)");
    EXPECT_FLOAT_EQ(g[11].dGf, 40.99f);
    EXPECT_EQ(g[20].Vc, -25);
    EXPECT_FLOAT_EQ(g[26].Tb, 169.09f);

    // Group 33 has only ΔHf and the critical increments Tc, pc, Tb.
    const Gruppe& n = g[GruppeNKette];
    EXPECT_STREQ(n.Name, "-N= (nonring)");
    EXPECT_FLOAT_EQ(n.dHf, 23.61f);
    EXPECT_FLOAT_EQ(n.Tc, 0.0255f);
    EXPECT_FLOAT_EQ(n.pc, -0.0099f);
    EXPECT_FLOAT_EQ(n.Tb, 74.6f);
    // The missing increments are stored as 0, which a sum cannot tell from a real 0. The
    // calculations therefore have to look at the group itself and mark what they cannot give: dGDa
    // for the Gibbs energy, Da for cp, OhneVcTf for V(cr) and T(SL).
    for (float x : {n.dGf, n.a, n.b, n.c, n.d, n.Tf}) EXPECT_EQ(x, 0);
    EXPECT_EQ(n.Vc, 0);

    // Group 35 has no critical increments, but formation and cp ones.
    const Gruppe& h = g[GruppeNH];
    EXPECT_STREQ(h.Name, "=NH");
    // Here too the zeros stand for missing values. With T(cr), p(cr) and T_b all lacking, the
    // critical calculation refuses the group instead of leaving out single results.
    for (float x : {h.Tc, h.pc, h.Tb, h.Tf}) EXPECT_EQ(x, 0);
    EXPECT_EQ(h.Vc, 0);
    EXPECT_FLOAT_EQ(h.dGf, 119.66f);
    EXPECT_FLOAT_EQ(h.a, 5.69f);

    // The six frames cover the 41 groups once, in order.
    int naechste = 0;
    // Each frame must begin right after the end of the one before, so both a gap and an overlap
    // fail; the last check makes sure that the end is reached.
    for (const Rahmen& r : InkrementRahmen) {
        EXPECT_EQ(r.Erste, naechste) << r.Titel;
        naechste = r.Letzte + 1;
    }
    EXPECT_EQ(naechste, AnzahlGruppen);
    // The start of the T(SL) sum: for propan-2-ol the groups add 46.89, which gives the 168.89
    // expected further down.
    EXPECT_EQ(Tf0, 122.0f);
}

// An empty field counts 0; a text that is no number is no count (never its
// leading part).
TEST(JobackAnzahl, ReadsTheFieldsNumberRoundedHalvesToEven) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The range is checked after
    // rounding, so -32768.4 is still a count while 32768 is none. Point and comma are both
    // accepted.
    const struct {
        const char* text;
        std::optional<int16_t> n;
    } faelle[] = {
        {" 2.5", 2},     {"3.5", 4},        {"3,5", 4},   {"", 0},          {" 0", 0},
        {"-3", -3},      {"1.6", 2},        {"2e1", 20},  {"32767", 32767}, {"-32768.4", -32768},
        {"32768", {}},   {"-32769", {}},    {"1E999", {}}, {"abc", {}},     {"2x", {}},
    };
    for (const auto& f : faelle) EXPECT_EQ(Anzahl(f.text), f.n) << f.text;
}

TEST(JobackAnzahl, ACountBeyondSixteenBitsRefusesAllAndNamesItsGroup) {
    std::array<std::string, AnzahlGruppen> texte;
    texte.fill(" 0");
    // A valid count next to the bad one. It must be dropped as well, so that no calculation runs
    // on part of the input.
    texte[0] = "2";
    texte[10] = "40000";
    const Zaehlung z = LiesAnzahlen(texte);
    // The message adds the frame's title because "-CH2-" is the caption of two groups, one in a
    // chain and one in a ring.
    EXPECT_EQ(z.Meldung,
              "Die Anzahl der Gruppe \"-CH2-\" (Ring-Inkrem. C, H) liegt außerhalb des Bereichs -32768 bis 32767.");
    EXPECT_EQ(z.n, Anzahlen{});
    // A negative count is accepted here; the calculations decide what to make of it.
    texte[10] = "-4";
    EXPECT_TRUE(LiesAnzahlen(texte).Meldung.empty());
    EXPECT_EQ(LiesAnzahlen(texte).n[10], -4);
    texte[10] = "2a";
    EXPECT_EQ(LiesAnzahlen(texte).Meldung,
              "\"2a\" ist keine Zahl.\n\nAnzahl der Gruppe \"-CH2-\" (Ring-Inkrem. C, H)");
    EXPECT_EQ(LiesAnzahlen(texte).n, Anzahlen{});
}

// What a box names of the counts when the window closes: the fields whose count
// the last calculation did not read, by the caption the user sees.
TEST(JobackNichtGerechnet, TheCountsNoCalculationReadByTheirCaptions) {
    std::array<std::string, AnzahlGruppen> null;
    null.fill(" 0");
    // Starts from the texts of an untouched window and replaces only the given fields.
    const auto texte = [&](std::initializer_list<std::pair<int, const char*>> felder) {
        auto t = null;
        for (auto [i, text] : felder) t[static_cast<size_t>(i)] = text;
        return t;
    };
    // The comparison goes by the number and not by the text, so "2.0" equals a calculated 2 and an
    // empty field equals 0. A field set back to 0 is named, since the last result still contains
    // its old count. A text that is no count is named as typed. The frame's title is added only
    // where two groups share a caption.
    const struct {
        const char* fall;
        std::array<std::string, AnzahlGruppen> texte;
        Anzahlen gerechnet;
        std::vector<std::string> genannt;
    } faelle[] = {
        {"as loaded", null, {}, {}},
        {"propan-2-ol typed", texte({{0, "2"}, {2, "1"}, {19, "1"}}), {},
         {"-CH3 = 2", ">CH- (Ketten-Inkrem. C, H) = 1", "-OH (alcohol) = 1"}},
        {"propan-2-ol calculated", texte({{0, "2"}, {2, "1"}, {19, "1"}}), Propanol, {}},
        {"the same counts written otherwise", texte({{0, "2.0"}, {2, " 1 "}, {19, "1"}, {5, "0"}, {6, ""}}),
         Propanol, {}},
        {"one changed after the calculation", texte({{0, "3"}, {2, "1"}, {19, "1"}}), Propanol, {"-CH3 = 3"}},
        {"one set back to 0 after it", texte({{2, "1"}, {19, "1"}}), Propanol, {"-CH3 = 0"}},
        {"a caption two frames share", texte({{1, "1"}, {10, "6"}, {26, "-1"}}), {},
         {"-CH2- (Ketten-Inkrem. C, H) = 1", "-CH2- (Ring-Inkrem. C, H) = 6", "-COOH (acid) = -1"}},
        {"no count", texte({{0, "2x"}, {40, "40000"}}), {}, {"-CH3 = 2x", "-S- (ring) = 40000"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(NichtGerechnet(f.texte, f.gerechnet), f.genannt) << f.fall;
}

TEST(JobackBildung, PropanolAndButane) {
    const auto p = BerechneBildung(Propanol);
    ASSERT_TRUE(p);
    // In J/mol, although the increments are in kJ/mol: two "-CH3" give 2 x -76.45 = -152.90, the
    // other two groups -178.15, and 68.29 - 331.05 = -262.76 kJ/mol.
    EXPECT_NEAR(p->dH, -262760, 0.05);
    EXPECT_NEAR(p->dG, -164880, 0.05);
    EXPECT_TRUE(p->dGDa);
    // The molar mass is the sum of the group masses times their counts: 30.06988 + 13.01905 +
    // 17.00738 = 60.09631.
    Nahe(p->M, 2 * 15.03494 + 13.01905 + 17.00738, "M");
    Nahe(p->M, 60.0963, "M", 1e-6);

    const auto b = BerechneBildung(Butan);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->dH, -125890, 0.05);
    EXPECT_NEAR(b->dG, -17200, 0.05);

    // Group 11 adds 40.99 kJ/mol to ΔfG.
    const auto r = BerechneBildung(Zaehle({{0, 2}, {2, 1}, {19, 1}, {11, 1}}));
    // The difference between two molecules isolates the one increment. At this size 32-bit numbers
    // lie about 0.016 apart, hence the wider tolerance.
    EXPECT_NEAR(r->dG - p->dG, 40990, 0.1);
}

TEST(JobackCp, PropanolPolynomialAndItsValueAt298K) {
    const auto c = BerechneCp(Propanol);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Da);
    // The coefficients are small remainders of larger increments that partly cancel, so the
    // rounding of 32-bit sums weighs more in some of them; the tolerances are set one by one for
    // that reason.
    Nahe(c->C[0], 3.77, "C0", 1e-5);
    Nahe(c->C[1], 0.32874, "C1");
    Nahe(c->C[2], -1.73e-4, "C2", 1e-4);
    Nahe(c->C[3], 3.38e-8, "C3", 1e-3);
    // 3.77 + 0.32874 x 298.15 - 1.73e-4 x 298.15^2 + 3.38e-8 x 298.15^3 = 3.77 + 98.01 - 15.38 +
    // 0.90 = 87.30.
    EXPECT_NEAR(CpBei(*c, 298.15), 87.30, 0.005);
}

TEST(JobackKritisch, PropanolWithTheEstimatedAndAGivenBoilingPoint) {
    const KritVorlauf v = BerechneKritSummen(Propanol);
    ASSERT_TRUE(v.Meldung.empty());
    ASSERT_TRUE(v.Summen);
    // N counts atoms, hydrogen included: 2 x 4 for the "-CH3", 2 for ">CH-" and 2 for "-OH".
    EXPECT_EQ(v.Summen->N, 12);
    Nahe(v.Summen->TbSchaetzung, 359.78, "Tb_est");

    // The boiling point is an argument of its own, so a measured value can replace the estimate;
    // T(cr) is proportional to it.
    const KritErgebnis e = BerechneKritisch(*v.Summen, 359.8);
    ASSERT_TRUE(e.Meldung.empty());
    ASSERT_TRUE(e.Werte);
    const Kritisch& k = *e.Werte;
    Nahe(k.Tf, 168.89, "Tf");
    // Turns p(cr) back into its denominator: x = 0.113 + 0.0032 x 12 - 0.0108 = 0.1406, and p(cr)
    // = 100 / x^2 = 5058.59 kPa.
    EXPECT_NEAR(10 / std::sqrt(k.pc), 0.1406, 1e-6) << "x";
    Nahe(k.pc, 5058.59, "p(cr)", 1e-6);
    Nahe(k.Vc, 0.2165, "V(cr)");
    ASSERT_TRUE(k.Rho);
    // The density is the molar mass over the critical volume: 60.0963 / 0.2165 = 277.58. It is
    // optional because it needs a usable V(cr).
    Nahe(*k.Rho, 277.58, "rho(cr)", 2e-5);
    // With the T(cr) increments s = 0.1187 the denominator is 0.584 + 0.965 s - s^2 = 0.68446, and
    // 359.8 / 0.68446 = 525.673.
    Nahe(k.Tc, 525.673, "T(cr)", 1e-6);
    Nahe(k.Tb, 359.8, "T_b");
    EXPECT_FALSE(k.OhneVcTf);

    // The estimate itself as T_b.
    Nahe(BerechneKritisch(*v.Summen, v.Summen->TbSchaetzung).Werte->Tc, 525.64, "T(cr) from Tb_est", 2e-5);
}

TEST(JobackKritisch, Butane) {
    const KritVorlauf v = BerechneKritSummen(Butan);
    ASSERT_TRUE(v.Summen);
    EXPECT_EQ(v.Summen->N, 14);
    Nahe(v.Summen->TbSchaetzung, 290.92, "Tb_est");
    const Kritisch k = *BerechneKritisch(*v.Summen, 290.9).Werte;
    // This pressure belongs to x = 0.1602. The 14 atoms alone give 0.113 + 0.0448 = 0.1578; the
    // increments make up the remaining 0.0024.
    Nahe(k.pc, 3896.5, "p(cr)", 2e-5);
    Nahe(k.Vc, 0.2595, "V(cr)");
    Nahe(k.Tc, 452.18, "T(cr)", 2e-5);
}

TEST(JobackOmega, PropanolAndButaneFromTheRoundedFields) {
    // The inputs are the values as the window shows them, T(cr) and T_b with one decimal and p(cr)
    // as a whole number, since the factor is worked out from those and not from the full results.
    const struct {
        double Tc, Tb, pc, omega;
    } faelle[] = {{525.7, 359.8, 5059, 0.5709}, {452.2, 290.9, 3897, 0.2153}};
    for (const auto& f : faelle) {
        const Omega o = AzentrischerFaktor(f.Tc, f.Tb, f.pc);
        ASSERT_TRUE(o.Wert) << f.Tc;
        EXPECT_TRUE(o.Meldung.empty());
        EXPECT_NEAR(*o.Wert, f.omega, 5e-5) << f.Tc;
    }
    const std::string text = OmegaText(0.57094f, '.');
    EXPECT_EQ(text, "azentrischer Faktor omega,\nberechnet nach LEE/KESLER\naus den gegebenen Werten für\n"
                    "T(LV),NP, T(cr) und p(cr)\n\n omega = 0.571");
    // Only the end is compared: the factor itself must carry the chosen decimal separator.
    EXPECT_TRUE(OmegaText(0.57094f, ',').ends_with(" omega = 0,571"));
}

// Without a positive count no calculation gives anything, and nothing is refused.
TEST(JobackOhneAnzahl, NoResultWithoutAPositiveCount) {
    // Negative counts pass the reading of the fields, but alone they describe no molecule and are
    // treated like an empty input.
    for (const Anzahlen& n : {Anzahlen{}, Zaehle({{0, -2}, {19, -1}})}) {
        EXPECT_FALSE(BerechneBildung(n));
        EXPECT_FALSE(BerechneCp(n));
        const KritVorlauf v = BerechneKritSummen(n);
        EXPECT_FALSE(v.Summen);
        EXPECT_TRUE(v.Meldung.empty());
    }
}

// Refusals carry their message and no values; results that come back are finite.
TEST(JobackAblehnung, EveryRefusalHasAMessageAndNoValue) {
    // Group 35 in the critical-data mode.
    KritVorlauf v = BerechneKritSummen(Zaehle({{0, 1}, {35, 1}}));
    EXPECT_EQ(v.Meldung, MeldungNH);
    // A flag besides the message lets the caller tell this refusal from one for a product that is
    // too large, where it stays false.
    EXPECT_TRUE(v.Gruppe35);
    EXPECT_FALSE(v.Summen);
    // ...not in the other two.
    EXPECT_TRUE(BerechneBildung(Zaehle({{0, 1}, {35, 1}})));
    EXPECT_TRUE(BerechneCp(Zaehle({{0, 1}, {35, 1}}))->Da);

    // Products beyond 16 bits: 10000 x 4 atoms, 400 x 97 cm^3/mol.
    v = BerechneKritSummen(Zaehle({{0, 10000}}));
    EXPECT_EQ(v.Meldung, "Das Produkt aus Anzahl und Atomzahl der Gruppe \"-CH3\" (Ketten-Inkrem. C, H) liegt "
                         "außerhalb des Bereichs -32768 bis 32767.");
    EXPECT_FALSE(v.Summen);
    // The count times one atom still fits, so the check that fails is the one for the volume,
    // 38800 against 32767, and the message must name V(cr).
    v = BerechneKritSummen(Zaehle({{18, 400}}));
    EXPECT_NE(v.Meldung.find("V(cr)-Inkrement der Gruppe \"-I\""), std::string::npos) << v.Meldung;
    EXPECT_FALSE(v.Gruppe35);
    EXPECT_FALSE(v.Summen);

    // A valid set of sums as the base; each copy below changes just what drives one denominator to
    // the value under test.
    const KritSummen p = *BerechneKritSummen(Propanol).Summen;
    // x = 0: the sum of the p(cr) increments equals 0.113 + 0.0032 N.
    KritSummen x0 = p;
    // x = 0.113 + 0.0032 x 0 - 0.113 = 0, and p(cr) would be a division by 0.
    x0.N = 0;
    x0.pc = 0.113f;
    // A denominator of T(cr) not above 0: at s = 2 it is negative.
    KritSummen s2 = p;
    // 0.584 + 0.965 x 2 - 4 = -1.486, which would give a negative T(cr).
    s2.Tc = 2;
    KritSummen sNull = p;
    sNull.Tc = 0;
    const struct {
        const KritSummen* s;
        double Tb;
        const char* anfang;
    } faelle[] = {
        {&x0, 359.8, "p(cr) ist nicht berechenbar"},
        {&s2, 359.8, "T(cr) ist nicht berechenbar"},
        {&p, -5, "T(LV),NP muss größer als 0 sein."},
        {&p, 1e39, "Die Ergebnisse liegen außerhalb des Zahlenbereichs."},
        {&p, HUGE_VAL, "Die Ergebnisse liegen außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        const KritErgebnis e = BerechneKritisch(*f.s, f.Tb);
        // rfind with start position 0 can only match at the beginning, so this tests how the
        // message starts.
        EXPECT_EQ(e.Meldung.rfind(f.anfang, 0), 0u) << e.Meldung;
        EXPECT_FALSE(e.Werte) << f.anfang;
    }
    // At s = 0 the denominator is 0.584: a result.
    ASSERT_TRUE(BerechneKritisch(sNull, 359.8).Werte);
    Nahe(BerechneKritisch(sNull, 359.8).Werte->Tc, 359.8 / 0.584, "T(cr) at s = 0");

    // T_b = 0 (cancelled or typed): nothing, and no box.
    const KritErgebnis nichts = BerechneKritisch(p, 0);
    EXPECT_FALSE(nichts.Werte);
    EXPECT_TRUE(nichts.Meldung.empty());

    // The acentric factor: T_b = 0 is refused; T(cr) or p(cr) not positive gives nothing.
    Omega o = AzentrischerFaktor(525.7, 0, 5059);
    EXPECT_FALSE(o.Wert);
    EXPECT_EQ(o.Meldung, "T(LV),NP ist nicht größer als 0: der azentrische Faktor ist nicht berechenbar.");
    // The last pair has both signs negative. Their product is positive, so T(cr) and p(cr) must
    // each be tested on their own.
    for (auto [Tc, pc] : {std::pair{0.0, 5059.0}, {525.7, 0.0}, {-525.7, -5059.0}}) {
        o = AzentrischerFaktor(Tc, 359.8, pc);
        EXPECT_FALSE(o.Wert) << Tc << " " << pc;
        EXPECT_TRUE(o.Meldung.empty()) << Tc << " " << pc;
    }
}

// A p(cr) beyond the 16-bit range is shown with all its digits: nine "-OH (phenol)".
TEST(JobackKritisch, ALargeCriticalPressureIsShownInFull) {
    const KritSummen s = *BerechneKritSummen(Zaehle({{20, 9}})).Summen;
    const Kritisch k = *BerechneKritisch(s, 500).Werte;
    // As p(cr) = 100 / x^2, a value above 1e6 means that x is within 0.01 of 0: a small
    // denominator, but still a valid one.
    EXPECT_GT(k.pc, 1e6);
    EXPECT_TRUE(std::isfinite(k.pc));
    const std::string t = Texte(k, '.').pc;
    // Nothing but digits and the sign's blank is allowed, which rules out an exponent as well as a
    // decimal point.
    EXPECT_EQ(t.find_first_not_of(" 0123456789"), std::string::npos) << t;
    EXPECT_EQ(t[0], ' ');
    EXPECT_NEAR(Val(t), k.pc, 0.5);
    // V(cr) = (9 x -25 + 17.5) / 1000 < 0: no density, none shown.
    EXPECT_LT(k.Vc, 0);
    EXPECT_FALSE(k.Rho);
    EXPECT_EQ(Texte(k, '.').Rhoc, Nicht);
    EXPECT_FALSE(Texte(k, '.').RhocTip);
}

TEST(JobackTexte, CriticalDataInBothSeparatorsAndWithGroup33) {
    const KritSummen s = *BerechneKritSummen(Propanol).Summen;
    const Kritisch k = *BerechneKritisch(s, 359.8).Werte;
    // The expected texts are the results from above, rounded: 525.673 to 525.7, 5058.59 to 5059,
    // 277.58 to 277.6. p(cr) is a whole number written with the blank for its sign, so the
    // separator does not touch it. The tip is left empty here and checked separately.
    const struct {
        char dezimal;
        KritTexte soll;
    } faelle[] = {
        {'.', {"525.7", " 5059", "0.2165", "359.8", "168.9", "277.6", "60.096", {}}},
        {',', {"525,7", " 5059", "0,2165", "359,8", "168,9", "277,6", "60,096", {}}},
    };
    for (const auto& f : faelle) {
        const KritTexte t = Texte(k, f.dezimal);
        EXPECT_EQ(t.Tc, f.soll.Tc);
        EXPECT_EQ(t.pc, f.soll.pc);
        EXPECT_EQ(t.Vc, f.soll.Vc);
        EXPECT_EQ(t.Tb, f.soll.Tb);
        EXPECT_EQ(t.Tf, f.soll.Tf);
        EXPECT_EQ(t.Rhoc, f.soll.Rhoc);
        EXPECT_EQ(t.MM, f.soll.MM);
        // The tip repeats the molar mass exactly as its field shows it, decimal separator
        // included, and ends in a blank.
        EXPECT_EQ(t.RhocTip, "kritische Dichte berechnet aus v(cr) mit M = " + f.soll.MM + " kg/kmol ");
    }

    // Propan-2-ol with a "-N= (nonring)": T(cr), p(cr), T_b and M of this
    // molecule; " ---" for V(cr), T(SL) and rho(cr).
    const KritVorlauf v = BerechneKritSummen(Zaehle({{0, 2}, {2, 1}, {19, 1}, {33, 1}}));
    ASSERT_TRUE(v.Summen);
    EXPECT_TRUE(v.Summen->OhneVcTf);
    const Kritisch n = *BerechneKritisch(*v.Summen, 400).Werte;
    const KritTexte t = Texte(n, '.');
    // The extra group adds one atom and its own increments: sTc = 0.1442 gives the denominator
    // 0.70236 and T(cr) = 569.5; x = 0.113 + 0.0416 - 0.0009 = 0.1537 gives p(cr) = 4233.
    const double sTc = 0.1187 + 0.0255, x = 0.113 + 0.0032 * 13 - (0.0108 - 0.0099);
    EXPECT_EQ(t.Tc, Format(400 / (0.584 + 0.965 * sTc - sTc * sTc), "#####.0"));
    EXPECT_EQ(t.pc, " " + std::to_string(std::lround(100 / (x * x))));
    EXPECT_EQ(t.Tb, "400.0");
    EXPECT_EQ(t.MM, Format(60.0963 + 14.00675, "#####.000"));
    EXPECT_EQ(t.Vc, Nicht);
    EXPECT_EQ(t.Tf, Nicht);
    // Without V(cr) there is nothing to divide the molar mass by, so the density and its tip go
    // missing too.
    EXPECT_EQ(t.Rhoc, Nicht);
    EXPECT_FALSE(t.RhocTip);
}

TEST(JobackTexte, FormationAndCpWithAndWithoutGroup33) {
    const BildungsTexte b = Texte(*BerechneBildung(Propanol), ',');
    EXPECT_EQ(b.H, "-262760");
    EXPECT_EQ(b.G, "-164880");
    EXPECT_EQ(b.MM, "60,096");
    const CpTexte c = Texte(*BerechneCp(Propanol), '.');
    // C3 shows its 32-bit value to the last digit, 3.379999E-08 and not 3.38E-08. The blank in
    // front is the place of the sign.
    EXPECT_EQ(c.C, (std::array<std::string, 4>{" 3.77", " .32874", "-.000173", " 3.379999E-08"}));
    EXPECT_EQ(c.MM, "60.096");

    const Anzahlen mitN = Zaehle({{0, 2}, {33, 1}});
    const Bildung bn = *BerechneBildung(mitN);
    EXPECT_FALSE(bn.dGDa);
    // The enthalpy is still complete with this group: 1000 x (-152.90 + 23.61) + 68290 = -61000.
    // Only the Gibbs energy is left out.
    EXPECT_EQ(Texte(bn, '.').H, Format(1000 * (-2 * 76.45 + 23.61) + 68290, "#######"));
    EXPECT_EQ(Texte(bn, '.').G, Nicht);
    const Cp cn = *BerechneCp(mitN);
    EXPECT_FALSE(cn.Da);
    const CpTexte ct = Texte(cn, '.');
    // One missing increment makes the whole polynomial useless, so none of the four coefficients
    // is shown, and the molar mass is not either.
    EXPECT_EQ(ct.C, (std::array<std::string, 4>{Nicht, Nicht, Nicht, Nicht}));
    EXPECT_FALSE(ct.MM);
}

TEST(JobackTexte, TheBoilingPointOffered) {
    EXPECT_EQ(TbVorschlag(359.78f, '.'), "359.8");
    // The offered text has a point even when the window uses a comma.
    EXPECT_EQ(TbVorschlag(359.78f, ','), "359.8");
    EXPECT_EQ(TbVorschlag(1290.96f, ','), "1291.0");
}

// ---- transfer ----

class JobackTransfer : public ::testing::Test {
protected:
    // Each field starts with a value no transfer writes, so one that was skipped or overwritten by
    // mistake shows.
    void SetUp() override {
        AktStoff.dHBildung = 11;
        AktStoff.dGBildung = 22;
        AktStoff.cpIdGPoly.K = {0, 1, 2, 3, 4, 5};
        AktStoff.cpIdGPoly.Tmin = 100;
        AktStoff.cpIdGPoly.Tmax = 200;
    }
    // Stands for what the window shows: an empty optional is a field with " ---". Inside the tests
    // of this fixture the name hides the type Bildung.
    static Gezeigt Bildung(std::optional<float> dH, std::optional<float> dG) {
        Gezeigt g;
        g.dH = dH;
        g.dG = dG;
        return g;
    }
    static Gezeigt Polynom(std::array<float, 4> C) {
        Gezeigt g;
        g.C = C;
        return g;
    }
    // Stands in for the editor: geladen says whether it is loaded, and ereignisse records each
    // text put into a field, in order.
    test::StoffEditorAufnahme editor;
};

TEST_F(JobackTransfer, IntoTheEditorsFieldsWhenItIsLoaded) {
    editor.geladen = true;
    // Formation values go over one by one, and a missing value or a 0 is left out. The polynomial
    // goes over as a whole or not at all: a single coefficient of 0 stops it. With it come a fifth
    // coefficient of 0 and the range from 250 to 1000. Mode 2 has nothing to transfer here.
    const struct {
        int modus;
        Gezeigt g;
        std::vector<std::string> soll;
    } faelle[] = {
        {0, Bildung(-262760, -164880), {"DD(44) = -262760", "DD(45) = -164880"}},
        {0, Bildung(-125890, {}), {"DD(44) = -125890"}},  // ΔfG showed " ---"
        {0, Bildung(0, -164880), {"DD(45) = -164880"}},
        {0, Gezeigt{}, {}},                               // after Reset
        {1, Polynom({3.77f, .32874f, -1.73e-4f, 3.38e-8f}),
         {"DD(28) =  3.77", "DD(29) =  .32874", "DD(30) = -.000173", "DD(31) =  3.38E-08", "DD(32) =  0",
          "DD(33) =  250", "DD(34) =  1000"}},
        {1, Polynom({3.77f, 0, -1.73e-4f, 3.38e-8f}), {}},  // the product is 0
        {1, Gezeigt{}, {}},                                 // " ---" shown
        {2, Bildung(-262760, -164880), {}},
    };
    for (const auto& f : faelle) {
        // The record grows from call to call and must be emptied for each case.
        editor.ereignisse.clear();
        Uebertrage(f.modus, f.g);
        EXPECT_EQ(editor.ereignisse, f.soll) << f.modus;
    }
    EXPECT_EQ(AktStoff.dHBildung, 11) << "the substance stays as it is";
    EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 100);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben) << "the editor's take-over changes the substance";
}

// Written straight into the substance, the estimates are changed data that
// only a private database keeps.
TEST_F(JobackTransfer, IntoTheSubstanceWithoutTheEditor) {
    // An index other than 0 marks a current substance; without one the transfer would refuse.
    Bank.StoffIndex = 4;
    AktStoff.CASNr = "64-17-5";
    Uebertrage(0, Gezeigt{});
    EXPECT_FALSE(StoffAenderung.Ungeschrieben) << "nothing to transfer";
    Uebertrage(0, Bildung(-125890, {}));
    EXPECT_EQ(AktStoff.dHBildung, -125890);
    // The estimate that was not shown leaves the substance's own value in place.
    EXPECT_EQ(AktStoff.dGBildung, 22);
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);
    // The note of the change names the substance it belongs to.
    EXPECT_EQ(StoffAenderung.CASNr, "64-17-5");
    Uebertrage(0, Bildung(-262760, -164880));
    EXPECT_EQ(AktStoff.dGBildung, -164880);

    // Clears the note of the first half, so that the flag below can only come from the polynomial.
    StoffAenderung = {};
    Uebertrage(1, Gezeigt{});
    EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 100);
    EXPECT_FALSE(AktStoff.cpIdGPolyDa);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);
    Uebertrage(1, Polynom({3.77f, .32874f, -1.73e-4f, 3.38e-8f}));
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);
    const KorrBlock<5>& p = AktStoff.cpIdGPoly;
    // C0 to C3 land in K[1] to K[4], and K[0] stays 0. K[5] must be set to the empty value, or the
    // old 5 would remain as a coefficient of a polynomial it does not belong to.
    EXPECT_EQ(p.K, (std::array<float, 6>{0, 3.77f, .32874f, -1.73e-4f, 3.38e-8f, LeerWert}));
    EXPECT_EQ(p.Tmin, 250);
    EXPECT_EQ(p.Tmax, 1000);
    EXPECT_TRUE(AktStoff.cpIdGPolyDa);
    EXPECT_TRUE(editor.ereignisse.empty());
}

// Without a current substance the record in memory is the one of the substance
// before a database load: nothing goes into it, in either mode.
TEST_F(JobackTransfer, NothingIntoTheSubstanceWhenNoneIsCurrent) {
    Bank.StoffIndex = 0;
    // The return value tells the caller that nothing was taken over, since no message or exception
    // does.
    EXPECT_FALSE(Uebertrage(0, Bildung(-125890, -164880)));
    EXPECT_FALSE(Uebertrage(1, Polynom({3.77f, .32874f, -1.73e-4f, 3.38e-8f})));
    EXPECT_EQ(AktStoff.dHBildung, 11);
    EXPECT_EQ(AktStoff.dGBildung, 22);
    EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 100);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);
    // The editor's fields take them all the same: it is open for a substance.
    editor.geladen = true;
    // With the editor loaded the index is still 0, yet the transfer succeeds: the loaded editor is
    // considered before the check for a current substance.
    EXPECT_TRUE(Uebertrage(0, Bildung(-125890, {})));
    EXPECT_EQ(editor.ereignisse, (std::vector<std::string>{"DD(44) = -125890"}));
}

}  // namespace
}  // namespace qirv::joback
