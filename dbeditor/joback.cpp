/*
 * Estimates substance data from counts of structural groups. Field texts become 16-bit counts, the
 * counts weight the increment table into sums, and the formation, cp and critical relations work
 * on those sums. Critical data need two calls in order: BerechneKritSummen yields the sums and a
 * boiling temperature estimate, then BerechneKritisch takes these sums with the boiling
 * temperature finally chosen. Refusals come back as message texts or empty optionals, and the
 * calculation faults of the last two relations are caught where they arise. The Texte overloads
 * format the results; Uebertrage writes them to the loaded editor or else to the current
 * substance.
 */
#include "dbeditor/joback.h"

#include <charconv>
#include <cmath>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "dbeditor/feldkarte.h"
#include "session/fensterdienste.h"
#include "session/stoffsatz.h"

namespace qirv::joback {

namespace {

// Name, atoms, M, dHf, dGf, a, b, c, d, Tc, pc, Vc, Tb, Tf. A 0 stands for an
// increment the method does not give (groups 33 and 35).
constexpr std::array<Gruppe, AnzahlGruppen> Tabelle{{
    {"-CH3", 4, 15.03494f, -76.45f, -43.96f, 19.5f, -0.00808f, 0.000153f, -9.67e-8f, 0.0141f, -0.0012f, 65, 23.58f, -5.1f},
    {"-CH2-", 3, 14.02699f, -20.64f, 8.42f, -0.909f, 0.095f, -5.44e-5f, 1.19e-8f, 0.0189f, 0, 56, 22.88f, 11.27f},
    {">CH-", 2, 13.01905f, 29.89f, 58.36f, -23, 0.204f, -0.000265f, 1.2e-7f, 0.0164f, 0.002f, 41, 21.74f, 12.64f},
    {">C<", 1, 12.0111f, 82.23f, 116.02f, -66.2f, 0.427f, -0.000641f, 3.01e-7f, 0.0067f, 0.0043f, 27, 18.25f, 46.43f},
    {"=CH2", 3, 14.02699f, -9.63f, 3.77f, 23.6f, -0.0381f, 0.000172f, -1.03e-7f, 0.0113f, -0.0028f, 56, 18.18f, -4.32f},
    {"=CH-", 2, 13.01905f, 37.97f, 48.53f, -8, 0.105f, -9.63e-5f, 3.56e-8f, 0.0129f, -0.0006f, 46, 24.96f, 8.73f},
    {"=C<", 1, 12.0111f, 83.99f, 92.36f, -28.1f, 0.208f, -0.000306f, 1.46e-7f, 0.0117f, 0.0011f, 38, 24.14f, 11.14f},
    {"=C=", 1, 12.0111f, 142.14f, 136.7f, 27.4f, -0.0557f, 0.000101f, -5.02e-8f, 0.0026f, 0.0028f, 36, 26.15f, 17.78f},
    {"-=CH", 2, 13.01905f, 79.3f, 77.71f, 24.5f, -0.0271f, 0.000111f, -6.78e-8f, 0.0027f, -0.0008f, 46, 9.2f, -11.18f},
    {"-=C-", 1, 12.0111f, 115.51f, 109.82f, 7.87f, 0.0201f, -8.33e-6f, 1.39e-9f, 0.002f, 0.0016f, 37, 27.38f, 64.32f},
    {"-CH2-", 3, 14.02699f, -26.8f, -3.68f, -6.03f, 0.0854f, -8e-6f, -1.8e-8f, 0.01f, 0.0025f, 48, 27.15f, 7.75f},
    {">CH-", 2, 13.01905f, 8.67f, 40.99f, -20.5f, 0.162f, -0.00016f, 6.24e-8f, 0.0122f, 0.0004f, 38, 21.78f, 19.88f},
    {">C<", 1, 12.0111f, 79.72f, 87.88f, -90.9f, 0.557f, -0.0009f, 4.69e-7f, 0.0042f, 0.0061f, 27, 21.32f, 60.15f},
    {"=CH-", 2, 13.01905f, 2.09f, 11.3f, -2.14f, 0.0574f, -1.64e-6f, -1.59e-8f, 0.0082f, 0.0011f, 41, 26.73f, 8.13f},
    {"=C<", 1, 12.0111f, 46.43f, 54.05f, -8.25f, 0.101f, -0.000142f, 6.78e-8f, 0.0143f, 0.0008f, 32, 31.01f, 37.02f},
    {"-F", 1, 18.9984f, -251.92f, -247.19f, 26.5f, -0.0913f, 0.000191f, -1.03e-7f, 0.0111f, -0.0057f, 27, -0.03f, -15.78f},
    {"-Cl", 1, 35.45279f, -71.55f, -64.31f, 33.3f, -0.0963f, 0.000187f, -9.96e-8f, 0.0105f, -0.0049f, 58, 38.13f, 13.55f},
    {"-Br", 1, 79.9041f, -29.48f, -38.06f, 28.6f, -0.0649f, 0.000136f, -7.45e-8f, 0.0133f, 0.0057f, 71, 66.86f, 43.43f},
    {"-I", 1, 126.9045f, 21.06f, 5.74f, 32.1f, -0.0641f, 0.000126f, -6.87e-8f, 0.0068f, -0.0034f, 97, 93.84f, 41.69f},
    {"-OH (alcohol)", 2, 17.00738f, -208.04f, -189.2f, 25.7f, -0.0691f, 0.000177f, -9.88e-8f, 0.0741f, 0.0112f, 28, 92.88f, 44.45f},
    {"-OH (phenol)", 2, 17.00738f, -221.65f, -197.37f, -2.81f, 0.111f, -0.000116f, 4.94e-8f, 0.024f, 0.0184f, -25, 76.34f, 82.83f},
    {"-O- (nonring)", 1, 15.99943f, -132.22f, -105, 25.5f, -0.0632f, 0.000111f, -5.48e-8f, 0.0168f, 0.0015f, 18, 22.42f, 22.23f},
    {"-O- (ring)", 1, 15.99943f, -138.16f, -98.22f, 12.2f, -0.0126f, 6.03e-5f, -3.86e-8f, 0.0098f, 0.0048f, 13, 31.22f, 23.05f},
    {">C=O (nonring)", 2, 28.01053f, -133.22f, -120.5f, 6.45f, 0.067f, -3.57e-5f, 2.86e-9f, 0.038f, 0.0031f, 62, 76.75f, 61.2f},
    {">C=O (ring)", 2, 28.01053f, -164.5f, -126.27f, 30.4f, -0.0829f, 0.000236f, -1.31e-7f, 0.0284f, 0.0028f, 55, 94.97f, 75.97f},
    {"-CHO (aldehyde)", 3, 29.01847f, -162.03f, -143.48f, 30.9f, -0.0336f, 0.00016f, -9.88e-8f, 0.0379f, 0.003f, 82, 72.24f, 36.9f},
    {"-COOH (acid)", 4, 45.0179f, -426.72f, -387.87f, 24.1f, 0.0427f, 8.04e-5f, -6.87e-8f, 0.0791f, 0.0077f, 89, 169.09f, 155.5f},
    {"-COO- (ester)", 3, 44.00996f, -337.92f, -301.95f, 24.5f, 0.0402f, 4.02e-5f, -4.52e-8f, 0.0481f, 0.0005f, 82, 81.1f, 53.6f},
    {"=O (others)", 1, 15.99943f, -247.61f, -250.83f, 6.82f, 0.0196f, 1.27e-5f, -1.78e-8f, 0.0143f, 0.0101f, 36, -10.5f, 2.08f},
    {"-NH2", 3, 16.02264f, -22.02f, 14.07f, 26.9f, -0.0412f, 0.000164f, -9.76e-8f, 0.0243f, 0.0109f, 38, 73.23f, 66.89f},
    {">NH (nonring)", 2, 15.01469f, 53.47f, 89.39f, -1.21f, 0.0762f, -4.86e-5f, 1.05e-8f, 0.0295f, 0.0077f, 35, 50.17f, 52.66f},
    {">NH (ring)", 2, 15.01469f, 31.65f, 75.61f, 11.8f, -0.023f, 0.000107f, -6.28e-8f, 0.013f, 0.0114f, 29, 52.82f, 101.51f},
    {">N- (nonring)", 1, 14.00675f, 123.34f, 163.16f, -31.1f, 0.227f, -0.00032f, 1.46e-7f, 0.0169f, 0.0074f, 9, 11.74f, 48.84f},
    {"-N= (nonring)", 1, 14.00675f, 23.61f, 0, 0, 0, 0, 0, 0.0255f, -0.0099f, 0, 74.6f, 0},
    {"-N= (ring)", 1, 14.00675f, 55.52f, 79.93f, 8.83f, -0.00384f, 4.35e-5f, -2.6e-8f, 0.0085f, 0.0076f, 34, 57.55f, 68.4f},
    {"=NH", 2, 15.01469f, 93.7f, 119.66f, 5.69f, -0.00412f, 0.000128f, -8.88e-8f, 0, 0, 0, 0, 0},
    {"-CN", 2, 26.01785f, 88.43f, 89.22f, 36.5f, -0.0733f, 0.000184f, -1.03e-7f, 0.0496f, -0.0101f, 91, 125.66f, 59.89f},
    {"-NO2", 3, 46.00561f, -66.57f, -16.83f, 25.9f, -0.00374f, 0.000129f, -8.88e-8f, 0.0437f, 0.0064f, 91, 152.54f, 127.24f},
    {"-SH", 2, 33.07455f, -17.33f, -22.99f, 35.3f, -0.0758f, 0.000185f, -1.03e-7f, 0.0031f, 0.0084f, 63, 63.56f, 20.09f},
    {"-S- (nonring)", 1, 32.0666f, 41.87f, 33.12f, 19.6f, -0.00561f, 4.02e-5f, -2.76e-8f, 0.0119f, 0.0049f, 54, 68.78f, 34.4f},
    {"-S- (ring)", 1, 32.0666f, 39.1f, 27.76f, 16.7f, 0.00481f, 2.77e-5f, -2.11e-8f, 0.0019f, 0.0051f, 38, 52.1f, 79.93f},
}};

constexpr int Klein16 = -32768, Gross16 = 32767;

std::string Bereich16() { return " liegt außerhalb des Bereichs -32768 bis 32767."; }

const char* RahmenTitel(int i) {
    // The frames cover 0 to 40 without a gap, so the empty title comes only for an index outside
    // the table.
    for (const Rahmen& r : InkrementRahmen)
        if (i >= r.Erste && i <= r.Letzte) return r.Titel;
    return "";
}

// "-CH2-" is a chain and a ring group: the frame tells them apart.
std::string GruppenName(int i) {
    return std::string("\"") + Tabelle[static_cast<size_t>(i)].Name + "\" (" + RahmenTitel(i) + ")";
}

// Atom count and V(cr) are missing here because BerechneKritSummen adds them up as integers.
struct Summen {
    float dHf = 0, dGf = 0, a = 0, b = 0, c = 0, d = 0, Tc = 0, pc = 0, Tb = 0, Tf = 0, M = 0;
};

// Adds in table order in 32 bits; another order or a wider type can change the last digits. Two
// -CH3 and one chain -CH2- give dHf = 2 * -76.45 - 20.64 = -173.54 and Tc = 2 * 0.0141 + 0.0189 =
// 0.0471.
Summen Summiere(const Anzahlen& n) {
    Summen s;
    for (size_t i = 0; i < AnzahlGruppen; ++i) {
        const float k = n[i];
        const Gruppe& g = Tabelle[i];
        s.dHf += k * g.dHf;
        s.dGf += k * g.dGf;
        s.a += k * g.a;
        s.b += k * g.b;
        s.c += k * g.c;
        s.d += k * g.d;
        s.Tc += k * g.Tc;
        s.pc += k * g.pc;
        s.Tb += k * g.Tb;
        s.Tf += k * g.Tf;
        s.M += k * g.M;
    }
    return s;
}

std::string Ganzzahl(double x) {
    // Enough for the 309 digits the largest double has in fixed notation.
    char buf[400];
    const double r = std::nearbyint(x);  // halves to even
    const auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::fixed, 0);
    (void)fehler;
    // The sign is set apart from the digits: a value that is not negative gets a blank in its
    // place, and -0.4, rounded to -0, becomes " 0" instead of "-0".
    return (r < 0 ? "-" : " ") + std::string(buf, ende);
}

}  // namespace

const std::array<Gruppe, AnzahlGruppen>& Gruppen() { return Tabelle; }

std::optional<int16_t> Anzahl(std::string_view text) {
    const ZahlLesung z = LiesZahl(text, LeeresFeld::Null);
    if (!z) return std::nullopt;
    const double r = std::nearbyint(z.Wert);
    // Tested on the rounded value and before the cast, which could not hold a larger number:
    // 32767.4 is accepted as 32767, 32767.5 rounds to 32768 and is refused.
    if (r < Klein16 || r > Gross16) return std::nullopt;
    return static_cast<int16_t>(r);
}

Zaehlung LiesAnzahlen(const std::array<std::string, AnzahlGruppen>& texte) {
    Zaehlung z;
    for (size_t i = 0; i < AnzahlGruppen; ++i) {
        const auto k = Anzahl(texte[i]);
        if (!k) {
            // The first refused field ends the reading; the counts read so far are cleared so that
            // no partial set goes out with the message.
            z.n = {};
            // Anzahl returns nullopt for both kinds of refusal, so the text is read again to tell
            // a text that is no number from a number out of range.
            if (const ZahlLesung l = LiesZahl(texte[i], LeeresFeld::Null); l.Grund == ZahlGrund::KeineZahl)
                z.Meldung = ZahlFehlerText(texte[i], l.Grund) + "\n\nAnzahl der Gruppe " + GruppenName(static_cast<int>(i));
            else
                z.Meldung = "Die Anzahl der Gruppe " + GruppenName(static_cast<int>(i)) + Bereich16();
            return z;
        }
        z.n[i] = *k;
    }
    return z;
}

// One positive count is enough, even when negative counts outweigh it: 1 and -5 pass, so the sums
// behind it can still be negative.
bool Positiv(const Anzahlen& n) {
    for (int16_t k : n)
        if (k > 0) return true;
    return false;
}

std::vector<std::string> NichtGerechnet(const std::array<std::string, AnzahlGruppen>& texte,
                                        const Anzahlen& gerechnet) {
    std::vector<std::string> w;
    for (size_t i = 0; i < AnzahlGruppen; ++i) {
        // An empty optional never equals a count, so a text that cannot be read is listed whatever
        // was calculated. Rounding applies as in the calculation: a typed 2.4 matches a calculated
        // 2.
        if (Anzahl(texte[i]) == gerechnet[i]) continue;
        std::string name = Tabelle[i].Name;
        // Searching the table for a twin caption finds the ambiguous names without a separate list
        // of them.
        for (size_t k = 0; k < AnzahlGruppen; ++k)
            if (k != i && name == Tabelle[k].Name) {
                name += std::string(" (") + RahmenTitel(static_cast<int>(i)) + ")";
                break;
            }
        w.push_back(name + " = " + Trim(texte[i]));
    }
    return w;
}

std::string AufgabeWechselText(std::string_view neueAufgabe) {
    return "Die Abschätzung aus Molekül-Strukturgruppen wird jetzt für \"" + std::string(neueAufgabe) +
           "\" gebraucht.";
}

std::optional<Bildung> BerechneBildung(const Anzahlen& n) {
    if (!Positiv(n)) return std::nullopt;
    const Summen s = Summiere(n);
    Bildung b;
    // The table is in kJ/mol, hence the factor 1000. Two -CH3 and one chain -CH2- give dH =
    // -173540 + 68290 = -105250 kJ/kmol. dG is computed even with group 33 counted, but without
    // that group's share, so dGDa must be tested before dG is used.
    b.dH = 1000.0f * s.dHf + BildungH0;
    b.dG = 1000.0f * s.dGf + BildungG0;
    b.dGDa = n[GruppeNKette] <= 0;
    b.M = s.M;
    return b;
}

std::optional<Cp> BerechneCp(const Anzahlen& n) {
    if (!Positiv(n)) return std::nullopt;
    const Summen s = Summiere(n);
    Cp c;
    c.C = {s.a + CpC0, s.b + CpC1, s.c + CpC2, s.d + CpC3};
    // The coefficients are filled in either case; with group 33 they lack its share and must not
    // be used.
    c.Da = n[GruppeNKette] <= 0;
    c.M = s.M;
    return c;
}

double CpBei(const Cp& cp, double T) {
    // Horner form, evaluated in 64 bits because T is a double. Da is not looked at here, so the
    // caller has to test it.
    return cp.C[0] + T * (cp.C[1] + T * (static_cast<double>(cp.C[2]) + T * cp.C[3]));
}

KritVorlauf BerechneKritSummen(const Anzahlen& n) {
    KritVorlauf v;
    KritSummen k;
    for (size_t i = 0; i < AnzahlGruppen; ++i) {
        // Multiplied in 32 bits, where a 16-bit count times an increment cannot overflow, and then
        // held to the 16-bit range. For -I with its V(cr) increment 97, a count of 337 gives 32689
        // and passes, 338 gives 32786 and is refused. The limit applies to each product, not to
        // the sums N and Vc.
        const int32_t atome = int32_t{n[i]} * Tabelle[i].Atome;
        const int32_t vc = int32_t{n[i]} * Tabelle[i].Vc;
        const char* was = nullptr;
        if (atome < Klein16 || atome > Gross16) was = "Atomzahl";
        else if (vc < Klein16 || vc > Gross16) was = "V(cr)-Inkrement";
        if (was) {
            v.Meldung = std::string("Das Produkt aus Anzahl und ") + was + " der Gruppe " +
                        GruppenName(static_cast<int>(i)) + Bereich16();
            return v;
        }
        k.N += atome;
        k.Vc += vc;
    }
    // Comes after the product check, so a product out of range is reported even when no count is
    // positive. Neither sums nor message means there is nothing to calculate.
    if (!Positiv(n)) return v;
    // The critical increments of this group are 0 in the table; without this stop it would pass
    // silently as a group that contributes nothing.
    if (n[GruppeNH] > 0) {
        v.Meldung = MeldungNH;
        v.Gruppe35 = true;
        return v;
    }
    const Summen s = Summiere(n);
    k.Tc = s.Tc;
    k.pc = s.pc;
    k.Tb = s.Tb;
    k.Tf = s.Tf;
    k.M = s.M;
    // Only a proposal for the user: BerechneKritisch takes the boiling temperature as its own
    // argument and does not read this field. For two -CH3 and one chain -CH2- it is 70.04 + 198 =
    // 268.04 K.
    k.TbSchaetzung = s.Tb + Tb0;
    k.OhneVcTf = n[GruppeNKette] > 0;
    v.Summen = k;
    return v;
}

std::string TbVorschlag(float TbSchaetzung, char dezimal) {
    return KommaZuPunkt(Format(TbSchaetzung, "#####.0", dezimal));
}


KritErgebnis BerechneKritisch(const KritSummen& s, double Tb) {
    KritErgebnis e;
    // Neither values nor a message: the caller has to take this as nothing to do, not as a
    // failure.
    if (Tb == 0) return e;
    if (Tb < 0) {
        e.Meldung = "T(LV),NP muss größer als 0 sein.";
        return e;
    }
    try {
        // Filled locally and handed to the result only at the end, so a refusal or a fault halfway
        // leaves no partial values.
        Kritisch k;
        k.Tb = chk::to_float(Tb);
        k.Tf = s.Tf + Tf0;
        // x as the 32-bit variable it is: the sum subtracted in 32 bits.
        const float x = chk::to_float(Pc0 + PcAtom * s.N) - s.pc;
        if (x == 0) {
            e.Meldung = "p(cr) ist nicht berechenbar: 0.113 + 0.0032 N - Summe(n pc) ist 0.";
            return e;
        }
        // In kPa. Two -CH3 and one chain -CH2- have N = 11 and an increment sum of -0.0024, so x =
        // 0.113 + 0.0352 + 0.0024 = 0.1506 and p(cr) is about 4409.
        k.pc = chk::to_float(100.0 / (static_cast<double>(x) * x));
        // From cm^3/mol to m^3/kmol: increments of 186 give (186 + 17.5) / 1000 = 0.2035. If the
        // volume is not above 0, only the density stays empty and the other results are still
        // given.
        k.Vc = chk::to_float((s.Vc + Vc0) / 1000);
        if (k.Vc > 0) k.Rho = chk::to_float(s.M / static_cast<double>(k.Vc));
        // A denominator not above 0 would give no or a negative temperature.
        const float nenner = chk::to_float(Tc0 + Tc1 * s.Tc - static_cast<double>(s.Tc) * s.Tc);
        // Reached when the sum s goes above about 1.386: 19 alcohol groups give s = 1.4079 and a
        // denominator of about -0.04. The negated test refuses NaN as well.
        if (!(nenner > 0)) {
            e.Meldung = "T(cr) ist nicht berechenbar: 0.584 + 0.965 s - s^2 ist nicht größer als 0 "
                        "(s: Summe der T(cr)-Inkremente).";
            return e;
        }
        // With s = 0.0471 the denominator is about 0.6272, so 268.04 K leads to a T(cr) of about
        // 427.3 K.
        k.Tc = chk::to_float(Tb / nenner);
        k.M = s.M;
        // Tf, Vc and Rho are filled even with group 33; this flag is what makes Texte show them as
        // not available.
        k.OhneVcTf = s.OhneVcTf;
        e.Werte = k;
    } catch (const CalcFault&) {
        e.Meldung = "Die Ergebnisse liegen außerhalb des Zahlenbereichs.";
    }
    return e;
}

Omega AzentrischerFaktor(double Tc, double Tb, double pc) {
    Omega o;
    // Critical data that are not positive give an empty result without a message; only a bad
    // boiling temperature is reported.
    if (!(Tc > 0 && pc > 0)) return o;
    if (!(Tb > 0)) {
        o.Meldung = "T(LV),NP ist nicht größer als 0: der azentrische Faktor ist nicht berechenbar.";
        return o;
    }
    try {
        // The relation takes the pressure in atm, while the argument is in kPa.
        const double pcAtm = pc * KPaZuAtm;
        const double theta = chk::div(Tb, Tc);
        const double t6 = chk::pow(theta, 6);
        const double alpha = -chk::log(pcAtm) - 5.92714 + chk::div(6.09648, theta) + 1.28862 * chk::log(theta) -
                             0.169347 * t6;
        // As Tb approaches Tc, theta goes to 1 and the constants nearly cancel: 15.2518 - 15.6875
        // + 0.43577 = 0.00007. The quotient can then become very large.
        const double beta = 15.2518 - chk::div(15.6875, theta) - 13.4721 * chk::log(theta) + 0.43577 * t6;
        o.Wert = chk::to_float(chk::div(alpha, beta));
    } catch (const CalcFault&) {
        o.Meldung = "Der azentrische Faktor ist für diese Werte nicht berechenbar.";
    }
    return o;
}

std::string OmegaText(float omega, char dezimal) {
    return "azentrischer Faktor omega,\nberechnet nach LEE/KESLER\naus den gegebenen Werten für\n"
           "T(LV),NP, T(cr) und p(cr)\n\n omega = " +
           Format(omega, "0.000", dezimal);
}

BildungsTexte Texte(const Bildung& b, char dezimal) {
    return {Format(b.dH, "#######", dezimal), b.dGDa ? Format(b.dG, "#######", dezimal) : Nicht,
            Format(b.M, "#####.000", dezimal)};
}

CpTexte Texte(const Cp& c, char dezimal) {
    CpTexte t;
    // Str instead of a fixed mask, since the coefficients differ by many powers of ten and the
    // small ones would vanish in fixed decimals.
    for (size_t k = 0; k < 4; ++k) t.C[k] = c.Da ? Str(c.C[k]) : Nicht;
    if (c.Da) t.MM = Format(c.M, "#####.000", dezimal);
    return t;
}

KritTexte Texte(const Kritisch& k, char dezimal) {
    KritTexte t;
    t.Tc = Format(k.Tc, "#####.0", dezimal);
    t.pc = Ganzzahl(k.pc);
    t.Tb = Format(k.Tb, "#####.0", dezimal);
    // Must be set before the density, whose tip quotes this text.
    t.MM = Format(k.M, "#####.000", dezimal);
    t.Vc = k.OhneVcTf ? Nicht : Format(k.Vc, "0.####", dezimal);
    t.Tf = k.OhneVcTf ? Nicht : Format(k.Tf, "#####.0", dezimal);
    // Both cases leave RhocTip empty, so the window keeps its former tip.
    if (k.OhneVcTf || !k.Rho) {
        t.Rhoc = Nicht;
    } else {
        t.Rhoc = Format(*k.Rho, "####.0", dezimal);
        t.RhocTip = "kritische Dichte berechnet aus v(cr) mit M = " + t.MM + " kg/kmol ";
    }
    return t;
}

bool Uebertrage(int modus, const Gezeigt& g) {
    StoffEditorDienste& editor = StoffEditor();
    const bool inEditor = editor.Geladen();
    if (!inEditor && Bank.StoffIndex == 0) return false;
    // A copy: the current substance changes only through SchreibeStoffsatz, and StoffGeaendert
    // follows only when that reports success.
    Stoff s = AktStoff;
    if (modus == 0) {
        // A result that was not shown or is 0 leaves the existing datum alone, so an estimate of 0
        // never overwrites it.
        if (g.dH && *g.dH != 0) {
            if (inEditor) editor.SetzeFeld(dd::dHBildung, Str(*g.dH));
            else s.dHBildung = *g.dH;
        }
        if (g.dG && *g.dG != 0) {
            if (inEditor) editor.SetzeFeld(dd::dGBildung, Str(*g.dG));
            else s.dGBildung = *g.dG;
        }
        // Estimates written straight into the substance live in memory only.
        if (!inEditor && ((g.dH && *g.dH != 0) || (g.dG && *g.dG != 0)) && SchreibeStoffsatz(s)) StoffGeaendert();
    } else if (modus == 1 && g.C) {
        const std::array<float, 4>& C = *g.C;
        // One coefficient of 0 is enough to skip the transfer. The return value is still true,
        // because it says only that there was a target to write to.
        if (!(std::fabs(C[0] * C[1] * C[2] * C[3]) > 0)) return true;
        if (inEditor) {
            // The field numbers run on from CpIdGPolyErstes: C0 to C3, then C4, lower and upper
            // temperature limit. Both branches have to write the same range.
            for (size_t k = 0; k < 4; ++k) editor.SetzeFeld(dd::CpIdGPolyErstes + static_cast<int>(k), Str(C[k]));
            editor.SetzeFeld(dd::CpIdGPolyErstes + 4, " 0");
            editor.SetzeFeld(dd::CpIdGPolyErstes + 5, " 250");
            editor.SetzeFeld(dd::CpIdGPolyErstes + 6, " 1000");
        } else {
            KorrBlock<5>& p = s.cpIdGPoly;
            // K is filled from index 1, so C0 goes to K[1] and C4 to K[5].
            for (size_t k = 0; k < 4; ++k) p.K[k + 1] = C[k];
            p.K[5] = LeerWert;
            p.Tmin = 250;
            p.Tmax = 1000;
            // The substance has a polynomial now, as a take-over of the editor would say.
            s.cpIdGPolyDa = true;
            if (SchreibeStoffsatz(s)) StoffGeaendert();
        }
    }
    return true;
}

}  // namespace qirv::joback
