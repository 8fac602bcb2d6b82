// What the editor's load shows: number texts, the empty-value marks (which
// the solid-density fields do not use), the captions, the type captions of the
// liquid and solid cp equations, and the key rule of its fields.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/numtext.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "dbeditor/editorladen.h"
#include "dbeditor/feldtexte.h"
#include "session/programm.h"

namespace qirv {
namespace {

// Puts `x` into the datum of field `dd` of the current substance.
void Setze(int dd, double x) {
    // The field number leads to a pointer into the global substance, and its type tells how the
    // datum is stored. Only one of the three branches can apply; a field of another type is left
    // as it is.
    const DatumZeiger d = FeldDatum(dd, AktStoff);
    if (auto* f = std::get_if<float*>(&d)) **f = static_cast<float>(x);
    if (auto* v = std::get_if<double*>(&d)) **v = x;
    if (auto* i = std::get_if<int16_t*>(&d)) **i = static_cast<int16_t>(x);
}

TEST(EditorLaden, WritesNumbersAsPlainTextWithTheEmptyValueMarks) {
    // A positive number keeps a blank in the place of its sign and loses the zero before the
    // point, so 0.5 gives " .5". An exact 0 is the empty mark "<>" in fields such as 0, 82 and
    // 122, where 1e-37 shows as " 0". Fields 123 and 128 have no mark: there 0 is " 0", and in
    // field 123 1e-37 appears as it is.
    struct Fall {
        int dd;
        double wert;
        const char* text;
    } faelle[] = {
        {0, 0.5, " .5"},          {0, -2.5, "-2.5"},         {11, 250, " 250"},
        {0, 0, "<>"},             {0, 1e-37, " 0"},          {122, 0, "<>"},
        {122, 1e-37, " 0"},       {82, 0, "<>"},             {42, 1e-37, " 0"},
        {123, 0, " 0"},           {123, 1e-37, " 1E-37"},    {126, -2.5, "-2.5"},
        {128, 0, " 0"},           {129, 273, " 273"},
        // T(cr) and p(cr) with the four decimals the loader keeps, not a float's tail.
        {4, 647.096, " 647.096"}, {5, 22064, " 22064"},
        // rho(cr) and omega are shown as 32-bit values.
        {6, 322.0000000001, " 322"}, {7, 0.3443, " .3443"},
    };
    for (const Fall& f : faelle) {
        // Each case starts from an empty substance, so a value set by the case before cannot show
        // up in the field under test.
        AktStoff = Stoff{};
        Setze(f.dd, f.wert);
        EXPECT_EQ(LadeEditorAnsicht().Texte[static_cast<size_t>(f.dd)], f.text) << "DD(" << f.dd << ") " << f.wert;
    }
}

TEST(EditorLaden, TextsAndCaptions) {
    // The texts of a substance can be padded with blanks at either end; the fields must show them
    // trimmed, while blanks and commas inside a name stay.
    AktStoff.StoffName = "  R134a (1,1,1,2-Tetrafluorethan) ";
    AktStoff.Formel = "C2H2F4      ";
    AktStoff.CASNr = "811-97-2    ";
    AktStoff.Struktur = std::string("CF3-CH2F") + std::string(99, ' ');
    Bank.DatenbankTyp = 7;
    // Only the file name gets into the status line, and in capitals: "qirv.q07" becomes
    // "QIRV.Q07".
    Bank.PfadDatenbankQ07 = "/opt/qirv/qirv.q07";
    Modell.pLVTyp = 4;
    const EditorAnsicht a = LadeEditorAnsicht();
    EXPECT_EQ(a.Texte[dd::Name], "R134a (1,1,1,2-Tetrafluorethan)");
    EXPECT_EQ(a.Texte[dd::Formel], "C2H2F4");
    EXPECT_EQ(a.Texte[dd::CAS], "811-97-2");
    EXPECT_EQ(a.Texte[dd::Struktur], "CF3-CH2F");
    EXPECT_EQ(a.Statuszeile, "geladene Datenbank: QIRV.Q07");
    EXPECT_TRUE(a.StrukturSichtbar);
    EXPECT_EQ(a.Hinweis, "Hinweis:\n\"<>\" = kein Wert vorhanden");
    EXPECT_EQ(a.DampfdruckText, "aktuelle Dampfdruckgleichung: Wagner (KDB-Gl)");
    EXPECT_TRUE(a.KeineKritDaten);

    // The database type chooses which of the two paths is shown, and type 6 hides the structure
    // field. The path uses backslashes, which must be cut like slashes.
    Bank.DatenbankTyp = 6;
    Bank.PfadDatenbankQ06 = "C:\\QIRV\\Alt.Q06";
    Modell.pLVTyp = 9;
    const EditorAnsicht b = LadeEditorAnsicht();
    EXPECT_FALSE(b.StrukturSichtbar);
    EXPECT_EQ(b.Statuszeile, "geladene Datenbank: ALT.Q06");
    EXPECT_EQ(b.DampfdruckText, "") << "outside 0..8 the strip keeps its design caption";
    Bank.DatenbankTyp = 0;
    EXPECT_EQ(LadeEditorAnsicht().Statuszeile, "geladene Datenbank: ");
}

TEST(EditorLaden, CpCaseCaptionsFollowTheHeliumBound) {
    // The second number has blanks around it and must still be recognised as helium. The bound is
    // 500 for helium and 100 for the other substance.
    for (auto [cas, grenze] : {std::pair{"7440-59-7", "500"}, std::pair{" 7440-59-7  ", "500"}, std::pair{"64-17-5", "100"}}) {
        AktStoff.CASNr = cas;
        const EditorAnsicht a = LadeEditorAnsicht();
        EXPECT_EQ(a.CpFaelle[0], std::string("Fall C0 <> 0 und |C2| < ") + grenze + ":") << cas;
        EXPECT_EQ(a.CpFaelle[1], std::string("Fall C0 <> 0 und |C2| > ") + grenze + ":") << cas;
        // The load also stores the bound in the substance, not just in the captions, so loading
        // the view changes AktStoff.
        EXPECT_EQ(AktStoff.cpC2Grenze, Val(grenze));
    }
}

TEST(EditorLaden, CorrelatedFramesComeFromTheCriticalAndTheBoilingPoint) {
    AktStoff.Tkrit = 400;
    AktStoff.pkrit = 4000;
    AktStoff.Tsiede = 250;
    AktStoff.ParAUG = {1.5f, -2.5f};
    const EditorAnsicht a = LadeEditorAnsicht();
    // The August fields show the substance's pair, the window keeps its own.
    EXPECT_EQ(a.Texte[dd::AugustA], " 1.5");
    EXPECT_EQ(a.Texte[dd::AugustB], "-2.5");
    // B is the slope of ln p over 1/T between the boiling point at 101.325 kPa and the critical
    // point: ln(4000 / 101.325) = 3.6757, divided by 1/400 - 1/250 = -0.0015, gives about
    // -2450.48.
    EXPECT_NEAR(a.August.B, -2450.4776, 1e-3);
    // The value follows from the boiling point alone: 273.15 + 18 - 0.19 x 250 = 243.65.
    EXPECT_EQ(a.Texte[dd::ThompsonA + 2], " 243.65");
    EXPECT_NEAR(a.Thompson.K[1], 5.948685, 2e-6);
    // The load itself sets the substance's correlated Frost-Kalkwarf blocks.
    EXPECT_NEAR(AktStoff.ParKFW.K[2], -1513.4424, 1e-3);
    EXPECT_NEAR(AktStoff.ParKFR.K[5], 148.5216, 1e-3);
    EXPECT_EQ(a.Texte[dd::KFWErstes + 5], " 2");
    EXPECT_EQ(a.Texte[dd::KFRErstes + 5], " 2.5");
    EXPECT_EQ(a.Texte[dd::KFWErstes + 10], " 400") << "T(Hi): the critical temperature";

    // Without data there is nothing to correlate: empty marks, no fault.
    AktStoff = Stoff{};
    const EditorAnsicht leer = LadeEditorAnsicht();
    // The loop relies on the August and Thompson fields having consecutive numbers.
    for (int i = dd::AugustA; i <= dd::ThompsonA + 2; ++i) EXPECT_EQ(leer.Texte[static_cast<size_t>(i)], "<>") << i;
}

TEST(CpTyp, CaptionFromTheFieldTexts) {
    using T = std::array<std::string, 7>;  // C0 .. C4, TLo, THi
    // A caption needs C0, TLo and THi; if one is "<>" or empty there is none, and a C4 beyond the
    // number range gives none either. With a C4 of 0, a |C2| that reaches the bound means DIPPR:
    // 99.9 is still a polynomial, 100 is not. For the small C2 used here, a |C4| of 10 or more
    // turns type 1 into type 2. The signs of C2 and C4 do not matter.
    struct Fall {
        T texte;
        const char* typ;
    } faelle[] = {
        {{" 5", "", " 3", "", " .001", " 200", " 400"}, "Polynomfunktion Typ 1"},
        {{" 5", "", " 3", "", " 12", " 200", " 400"}, "Polynomfunktion Typ 2"},
        {{" 5", "", " 3", "", " 10", " 200", " 400"}, "Polynomfunktion Typ 2"},
        {{" 5", "", " 3", "", "-10", " 200", " 400"}, "Polynomfunktion Typ 2"},
        {{" 5", "", " 100", "", " 0", " 200", " 400"}, "Funktion Typ DIPPR"},
        {{" 5", "", "-100", "", " 0", " 200", " 400"}, "Funktion Typ DIPPR"},
        {{" 5", "", " 99.9", "", " 0", " 200", " 400"}, "Polynomfunktion Typ 1"},
        {{"<>", "", " 3", "", " .001", " 200", " 400"}, ""},
        {{" 5", "", " 3", "", " .001", "<>", " 400"}, ""},
        {{" 5", "", " 3", "", " .001", " 200", ""}, ""},
        {{" 5", "", " 3", "", "1E999", " 200", " 400"}, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(CpTypText(f.texte, 100), f.typ) << f.texte[0] << " " << f.texte[2] << " " << f.texte[4];
    // Helium's bound: |C2| = 100 is still a polynomial, 500 is DIPPR.
    EXPECT_EQ(CpTypText({" 5", "", " 100", "", " 0", " 200", " 400"}, 500), "Polynomfunktion Typ 1");
    EXPECT_EQ(CpTypText({" 5", "", " 500", "", " 0", " 200", " 400"}, 500), "Funktion Typ DIPPR");
}

TEST(FeldTaste, NumberFieldsRefuseLettersAndTurnCommasNamesKeepThem) {
    // In the number fields a letter becomes 0, which swallows the key, and a comma becomes a
    // point; E stays, as an exponent needs it. Text fields such as 83 and 108 keep both. Control
    // characters like backspace (8) and carriage return (13) pass unchanged, or the fields could
    // not be edited.
    struct Fall {
        int dd;
        char taste;
        int ergebnis;
    } faelle[] = {
        {0, 'x', 0},    {0, ',', '.'},  {0, '5', '5'},  {0, 'E', 'E'},  {82, 'x', 0}, {82, ',', '.'},
        {83, ',', ','}, {83, 'x', 'x'}, {84, ',', ','}, {108, 'x', 'x'}, {108, ',', ','}, {130, ',', ','},
        {0, 3, 3},      {0, 22, 22},    {0, 8, 8},      {0, 13, 13},
    };
    for (const Fall& f : faelle) {
        // The key is handed over by reference and replaced in place, so the variable has to be set
        // anew for each case.
        int k = f.taste;
        FeldTaste(f.dd, k);
        EXPECT_EQ(k, f.ergebnis) << "DD(" << f.dd << ") key " << static_cast<int>(f.taste);
    }
}

}  // namespace
}  // namespace qirv
