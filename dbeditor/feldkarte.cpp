/*
 * Builds one constant table that ties each editor field to its caption, tab, help number, record
 * index and a function that finds its datum in a given Stoff. The table is filled on the first
 * call of FeldKarte; all entries pass through Setze, which refuses a number used twice, and the
 * constructor then refuses gaps. FeldDatum runs the stored function on the caller's Stoff, so the
 * pointer it returns points into that object and is valid no longer than it.
 */
#include "dbeditor/feldkarte.h"

#include <stdexcept>

namespace qirv {
namespace {

using Zugriff = std::function<DatumZeiger(Stoff&)>;

// The two overloads hide that one kind of block keeps its coefficients in K and the other in Par,
// so Koeffizienten can serve both. The index is used as given; Koeffizienten passes 1..n, so
// element 0 is never addressed from here.
template <int N>
float* Glied(KorrBlock<N>& b, int k) {
    return &b.K[static_cast<size_t>(k)];
}
template <int N>
float* Glied(KorrBlockTk<N>& b, int k) {
    return &b.Par[static_cast<size_t>(k)];
}

// Slot i of k_ describes DD(i). An object exists only if every slot was filled exactly once, since
// the constructor throws otherwise.
class Karte {
public:
    Karte() {
        // -1 marks a free slot. The default 0 would not do, because it is the valid number of the
        // first field.
        for (int i = 0; i < AnzahlFelder; ++i) k_[i].DD = -1;
        Fuelle();
        for (int i = 0; i < AnzahlFelder; ++i)
            if (k_[i].DD != i) throw std::logic_error("field map: DD(" + std::to_string(i) + ") missing");
    }
    const std::array<FeldEintrag, AnzahlFelder>& Eintraege() const { return k_; }

private:
    // Fills one slot and returns it, so that callers can add what has no parameter here, such as
    // Gesperrt, Unsichtbar or TextBreite. A number outside 0..130 makes at() throw
    // std::out_of_range.
    FeldEintrag& Setze(int dd, int seite, const char* rahmen, const char* text, FeldArt art, int werte, int hilfe,
                       Zugriff datum) {
        FeldEintrag& e = k_.at(static_cast<size_t>(dd));
        if (e.DD != -1) throw std::logic_error("field map: DD(" + std::to_string(dd) + ") twice");
        e.DD = dd;
        e.Seite = seite;
        // Only the pointers are stored, so captions and labels must outlive the table; string
        // literals do.
        e.Rahmen = rahmen;
        e.Beschriftung = text;
        e.Art = art;
        e.Werte = werte;
        e.Hilfe = hilfe;
        e.Datum = std::move(datum);
        return e;
    }

    // Coefficients 1..n of a block into DD(erstes)..; Werte from `werte` on (0: none).
    template <class B>
    void Koeffizienten(int erstes, int n, int seite, const char* rahmen, std::initializer_list<const char*> texte,
                       int werte, std::initializer_list<int> hilfen, B Stoff::*block, bool gesperrt = false) {
        // The loop below steps through both lists by n alone, so a list that is too short would be
        // read past its end.
        if (texte.size() != static_cast<size_t>(n) || hilfen.size() != static_cast<size_t>(n))
            throw std::logic_error("field map: block at DD(" + std::to_string(erstes) + ")");
        auto t = texte.begin();
        auto h = hilfen.begin();
        for (int k = 1; k <= n; ++k, ++t, ++h) {
            // Block and k are captured by value, because the function is called long after this
            // loop has ended. It holds no Stoff and works on whichever one it is given.
            Zugriff z = [block, k](Stoff& s) -> DatumZeiger { return Glied(s.*block, k); };
            // Example: erstes 8, n 3, werte 37 gives DD(8)..DD(10) the indices 37..39. A werte of
            // 0 has to stay 0 for every coefficient; counting up from it would point at other data
            // of the record.
            Setze(erstes + k - 1, seite, rahmen, *t, FeldArt::Einzel, werte ? werte + k - 1 : 0, *h, z).Gesperrt =
                gesperrt;
        }
    }

    // Tmin and Tmax of a block.
    template <class B>
    void Grenzen(int dd, int seite, const char* rahmen, const char* lo, const char* hi, int werte, int hilfeLo,
                 int hilfeHi, B Stoff::*block) {
        // The upper limit takes the next field and the next index: dd 11 with werte 40 also fills
        // DD(12) with 41. A werte of 0 stays 0 for both.
        Setze(dd, seite, rahmen, lo, FeldArt::Ganz, werte, hilfeLo, [block](Stoff& s) -> DatumZeiger {
            return &(s.*block).Tmin;
        });
        Setze(dd + 1, seite, rahmen, hi, FeldArt::Ganz, werte ? werte + 1 : 0, hilfeHi,
              [block](Stoff& s) -> DatumZeiger { return &(s.*block).Tmax; });
    }

    // The type of the member decides which pointer the DatumZeiger holds. The art is passed
    // separately and has to fit it: Einzel for a float, Doppel or DoppelAlsEinzel for a double.
    template <class T>
    void Wert(int dd, int seite, const char* rahmen, const char* text, FeldArt art, int werte, int hilfe,
              T Stoff::*m) {
        Setze(dd, seite, rahmen, text, art, werte, hilfe, [m](Stoff& s) -> DatumZeiger { return &(s.*m); });
    }

    // The texts stand above the tabs, hence tab -1, and carry no Werte index.
    void Text(int dd, const char* text, int breite, std::string Stoff::*m) {
        Wert(dd, -1, "", text, FeldArt::Text, 0, 1310, m);
        k_[static_cast<size_t>(dd)].TextBreite = breite;
    }

    // A correlated Frost-Kalkwarf block: display only; its hidden limit rows
    // show the block's lower limit and the substance's T(cr).
    void KorrelierterBlock(int erstes, const char* rahmen, KorrBlock<9> Stoff::*block) {
        // Takes eleven fields in a row, nine coefficients and two limits: 86..96 for ParKFW and
        // 97..107 for ParKFR. Werte is 0 throughout.
        Koeffizienten(erstes, 9, 1, rahmen, {"A ", "B ", "C ", "D ", "E", "F ", "G ", "H", "I "}, 0,
                      {20120, 20130, 20140, 20150, 20160, 20170, 20180, 20190, 20200}, block, true);
        FeldEintrag& lo = Setze(erstes + 9, 1, rahmen, "T(Lo) /K", FeldArt::Ganz, 0, 20210,
                                [block](Stoff& s) -> DatumZeiger { return &(s.*block).Tmin; });
        // Doppel, not Ganz as in other limit rows, because the datum is the substance's own
        // critical temperature and not a limit of the block.
        FeldEintrag& hi = Setze(erstes + 10, 1, rahmen, "T(Hi) /K", FeldArt::Doppel, 0, 20220,
                                [](Stoff& s) -> DatumZeiger { return &s.Tkrit; });
        for (FeldEintrag* e : {&lo, &hi}) e->Gesperrt = e->Unsichtbar = true;
    }

    // The calls follow the tabs, not the field numbers; their order does not matter, as each entry
    // goes to the slot of its number. A new field needs a free number below AnzahlFelder.
    void Fuelle() {
        using A = FeldArt;
        // Above the tabs.
        Text(dd::Name, "Stoffname", 0, &Stoff::StoffName);
        Text(dd::Formel, "Formel", 12, &Stoff::Formel);
        Text(dd::CAS, "CAS-RN", 12, &Stoff::CASNr);
        Text(dd::Struktur, "Struktur", 107, &Stoff::Struktur);

        // "Einzeldaten"
        Wert(0, 0, "", "Molmasse /kg/kmol", A::Einzel, 1, 1310, &Stoff::Molmasse);
        Wert(1, 0, "", "Normal-Siede-T /K", A::Einzel, 11, 1320, &Stoff::Tsiede);
        Wert(2, 0, "", "Tripelpunkt-Temp.-T /K", A::Einzel, 92, 1330, &Stoff::Ttripel);
        Wert(3, 0, "", "Tripelpunkt-Druck /kPa", A::Einzel, 93, 1330, &Stoff::ptripel);
        const char* krit = "kritische Daten";
        Wert(4, 0, krit, "T(cr) /K", A::Doppel, 7, 1090, &Stoff::Tkrit);
        Wert(5, 0, krit, "p(cr) /kPa", A::Doppel, 8, 1100, &Stoff::pkrit);
        // The density and omega are shown as 32-bit values although they are stored as doubles;
        // T(cr) and p(cr) above keep the longer display.
        Wert(6, 0, krit, "rho(cr) /(kg/m^3)", A::DoppelAlsEinzel, 9, 1110, &Stoff::rhokrit);
        Wert(7, 0, krit, "omega", A::DoppelAlsEinzel, 10, 1120, &Stoff::Omega);
        const char* kal = "Kalorische Daten";
        Wert(44, 0, kal, "mol. Bildungsenthalpie\ndelta(F)h/ ( kJ /kmol) ", A::Einzel, 86, 1170, &Stoff::dHBildung);
        Wert(45, 0, kal, "mol. Freie Bildungsenthalpie\ndelta(F)g/ ( kJ /kmol) ", A::Einzel, 88, 1180,
             &Stoff::dGBildung);
        // This number equals LeerRegelBis, so it is the last field to which the empty-value marks
        // apply.
        Wert(122, 0, kal, "mol. konventionelle  Entropie\ns / ( kJ/kmol/K) ", A::Einzel, 90, 1180, &Stoff::S0IdGas);

        // "Dampfdruck"
        const char* alp = "ANTOINE (Niederdruck)";
        Koeffizienten(8, 3, 1, alp, {"A", "B", "C"}, 37, {1170, 1180, 1190}, &Stoff::ParALP);
        Grenzen(11, 1, alp, "TLo /K", "THi /K", 40, 1190, 1190, &Stoff::ParALP);
        const char* ahp = "ANTOINE (Hochdruck)";
        Koeffizienten(13, 3, 1, ahp, {"A", "B", "C"}, 43, {1240, 1250, 1260}, &Stoff::ParAHP);
        Grenzen(16, 1, ahp, "TLo /K", "THi /K", 46, 1260, 1260, &Stoff::ParAHP);
        const char* fro = " FROST/KALKWARF ";
        Koeffizienten(51, 9, 1, fro, {"A ", "B ", "C ", "D ", "E", "F ", "G ", "H", "I "}, 25,
                      {20120, 20130, 20140, 20150, 20160, 20170, 20180, 20190, 20200}, &Stoff::ParFRO);
        Grenzen(60, 1, fro, "T(Lo) /K", "T(Hi) /K", 34, 20210, 20220, &Stoff::ParFRO);
        const char* wag = " WAGNER ";
        // Exponents and the critical point count as coefficients of this block: DD(70) and DD(71)
        // show its elements 9 and 10, not the substance's values in DD(4) and DD(5).
        Koeffizienten(62, 10, 1, wag,
                      {"A1(1)", "A2(3/2)", "A3(n3)", "Exp n3", "A4(n4)", "Exp n4 ", "A5(n5)", "Exp n5 ", "Tcrit/K ",
                       "pcrit/kPa "},
                      49, {19870, 19880, 19890, 19900, 19910, 19920, 19930, 19940, 19950, 19960}, &Stoff::ParWAG);
        Grenzen(72, 1, wag, "T(Lo)/K", "T(Hi)/K", 59, 19970, 19980, &Stoff::ParWAG);
        const char* aug = " AUGUST, aus T(crit) und Normalsiedetemp. korrel.";
        // A and B are separate members rather than a coefficient array, so Koeffizienten cannot be
        // used and each needs its own function.
        Setze(dd::AugustA, 1, aug, "A", A::Einzel, 0, 1650, [](Stoff& s) -> DatumZeiger {
            return &s.ParAUG.A;
        }).Gesperrt = true;
        Setze(dd::AugustB, 1, aug, "B", A::Einzel, 0, 1660, [](Stoff& s) -> DatumZeiger {
            return &s.ParAUG.B;
        }).Gesperrt = true;
        KorrelierterBlock(86, fro, &Stoff::ParKFW);
        KorrelierterBlock(97, fro, &Stoff::ParKFR);
        const char* tho = "ANTOINE-Konstanten, korreliert nach Thompson";
        for (int k = 0; k < 3; ++k) {
            static constexpr const char* texte[] = {"A", "B ", "C"};
            static constexpr int hilfen[] = {19030, 19040, 19040};
            // The empty function makes FeldDatum return monostate; LadeEditorAnsicht writes the
            // three texts from its own Thompson result.
            Setze(dd::ThompsonA + k, 1, tho, texte[k], A::Einzel, 0, hilfen[k], {}).Gesperrt = true;
        }

        // "Wärmekapazität Idealgas"
        const char* poly = " Polynom-Funktion ";
        Koeffizienten(28, 5, 2, poly, {"C0", "C1", "C2", "C3", "C4"}, 62, {1570, 1580, 1590, 1600, 1610},
                      &Stoff::cpIdGPoly);
        Grenzen(33, 2, poly, "TLo /K", "THi /K", 67, 1610, 1610, &Stoff::cpIdGPoly);
        const char* sinh = "DIPPR-sinh/cosh-Funktion";
        Koeffizienten(35, 5, 2, sinh, {"C0", "C1", "Abs(C2)", "C3", "C4"}, 70, {1570, 1580, 1590, 1600, 1610},
                      &Stoff::cpIdGSinh);
        Grenzen(40, 2, sinh, "TLo /K", "THi /K", 75, 1610, 1610, &Stoff::cpIdGSinh);

        // "Dichten rho(T) L und S "
        const char* rhoL = " rhoL(T) ";
        Koeffizienten(18, 7, 3, rhoL, {"A", "B", "C", "D", "E", "F", "G"}, 14,
                      {1450, 1430, 1440, 1460, 1470, 1480, 1490}, &Stoff::rhoLGl);
        // This is the block's own critical temperature. Its index 21 continues the coefficients'
        // 14..20, and the limits follow with 22 and 23.
        Setze(25, 3, rhoL, "T(cr) /K", A::Einzel, 21, 1500, [](Stoff& s) -> DatumZeiger { return &s.rhoLGl.Tkrit; });
        Grenzen(dd::RhoLTLo, 3, rhoL, "TLo /K", "THi /K", 22, 1500, 1500, &Stoff::rhoLGl);
        const char* rhoS = " rhoS(T) ";
        Koeffizienten(123, 4, 3, rhoS, {"A", "B", "C", "D"}, 119, {1450, 1430, 1440, 1460}, &Stoff::rhoSGl);
        // Fills number 127 between the coefficients 123..126 and the limits 128 and 129; without
        // an entry here the constructor would throw. The record has no gap: the indices run from
        // 122 straight on to 123.
        FeldEintrag& leer = Setze(dd::Unsichtbar, 3, rhoS, "unsichtbar", A::Keine, 0, 1470, {});
        leer.Gesperrt = leer.Unsichtbar = true;
        Grenzen(128, 3, rhoS, "TLo /K", "THi /K", 123, 1500, 1500, &Stoff::rhoSGl);

        // "Verdampfungsenthalpie  Fu(T)"
        const char* hlv = "delta(LV)h (T)";
        // Same pattern as the liquid density: DD(74)..DD(79) use the indices 97..102, T(cr) 103
        // and the limits 104 and 105.
        Koeffizienten(74, 6, 4, hlv, {"A ", "alpha", "beta", "C", "D", "E"}, 97,
                      {20220, 20130, 20140, 20150, 20160, 20220}, &Stoff::dhLVGl);
        Setze(80, 4, hlv, "T(cr)", A::Einzel, 103, 20170, [](Stoff& s) -> DatumZeiger { return &s.dhLVGl.Tkrit; });
        Grenzen(81, 4, hlv, "T(Lo) /K", "T(Hi) /K", 104, 20210, 20220, &Stoff::dhLVGl);
        const char* watson = "WATSON-Referenzpunkt";
        Wert(dd::WatsonDhLV, 4, watson, "d(LV)h /kJ/kmol", A::Einzel, 106, 1650, &Stoff::WatsonDhLVref);
        Wert(dd::WatsonT, 4, watson, "T_ref /K", A::Einzel, 107, 1660, &Stoff::WatsonTref);

        // "Wärmekapazitäten cp(T) L und S"
        const char* cpL = "Funktion cp_L(T)";
        Koeffizienten(dd::CpLErstes, 5, 5, cpL, {"C0", "C1", "C2", "C3", "C4"}, 78, {1570, 1580, 1590, 1600, 1610},
                      &Stoff::cpLPoly);
        Grenzen(113, 5, cpL, "TLo /K", "THi /K", 83, 1610, 1610, &Stoff::cpLPoly);
        const char* cpS = "Funktion cp_S(T)";
        // The record order differs from the field order: these fields follow those of cp_L
        // directly, but their indices start at 111, while the cp_L limits end at 84.
        Koeffizienten(dd::CpSErstes, 5, 5, cpS, {"C0", "C1", "C2", "C3", "C4"}, 111, {1570, 1580, 1590, 1600, 1610},
                      &Stoff::cpSPoly);
        Grenzen(120, 5, cpS, "TLo /K", "THi /K", 116, 1610, 1610, &Stoff::cpSPoly);
    }

    std::array<FeldEintrag, AnzahlFelder> k_;
};

}  // namespace

const std::array<FeldEintrag, AnzahlFelder>& FeldKarte() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. If the constructor throws, the next call tries again.
    static const Karte karte;
    return karte.Eintraege();
}

// A number outside the table, negative ones included, throws std::out_of_range. The Stoff is taken
// by non-const reference because the result allows writing to the datum.
DatumZeiger FeldDatum(int dd, Stoff& s) {
    const FeldEintrag& e = FeldKarte().at(static_cast<size_t>(dd));
    // Tested first, because calling an empty std::function throws; this covers the Thompson fields
    // and DD(127).
    return e.Datum ? e.Datum(s) : DatumZeiger{};
}

}  // namespace qirv
