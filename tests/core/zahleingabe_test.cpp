/*
 * Checks how a typed text becomes a number or a reasoned refusal. LiesZahl returns the value
 * together with a reason, ZahlFehlerText turns text, reason and field name into a German sentence,
 * and ZahlOderMeldung joins the two by showing that sentence in a message box and returning an
 * empty optional. One table of cases runs under the default and under the German locale, since the
 * result must not depend on it. Further tests cover empty fields that count as zero and the
 * narrower range of 32-bit storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "core/zahleingabe.h"
#include "platform/scripted.h"
#include "support/gebietsschema.h"

using namespace qirv;

namespace {

// One text with its expected outcome; wert is compared only when grund is Gelesen, so the 0 of a
// refused text states nothing about the result.
struct Lesefall {
    const char* text;
    ZahlGrund grund;
    double wert;  // for a number read
};

// What a user types or pastes, and what it is.
const Lesefall Lesefaelle[] = {
    // plain numbers, both separators, blanks around dropped
    {"300", ZahlGrund::Gelesen, 300},
    {"300.5", ZahlGrund::Gelesen, 300.5},
    {"300,5", ZahlGrund::Gelesen, 300.5},
    {"101,325", ZahlGrund::Gelesen, 101.325},
    {"  1,5 ", ZahlGrund::Gelesen, 1.5},
    {"\t2.5\r\n", ZahlGrund::Gelesen, 2.5},
    {"-0,5", ZahlGrund::Gelesen, -0.5},
    {"+3", ZahlGrund::Gelesen, 3},
    {".5", ZahlGrund::Gelesen, 0.5},
    {",5", ZahlGrund::Gelesen, 0.5},
    {"5.", ZahlGrund::Gelesen, 5},
    {"5,", ZahlGrund::Gelesen, 5},
    {"007", ZahlGrund::Gelesen, 7},
    // exponents, as the program itself writes them too (" 1E-05")
    {"1E-5", ZahlGrund::Gelesen, 1e-5},
    {" 1E-05", ZahlGrund::Gelesen, 1e-5},
    {"1,5e3", ZahlGrund::Gelesen, 1500},
    {"-2.5E+02", ZahlGrund::Gelesen, -250},
    {"1e308", ZahlGrund::Gelesen, 1e308},
    // nothing
    {"", ZahlGrund::Leer, 0},
    {"   ", ZahlGrund::Leer, 0},
    {"\t\n", ZahlGrund::Leer, 0},
    // not wholly one number: never the leading part
    {"12abc", ZahlGrund::KeineZahl, 0},
    {"1,2,3", ZahlGrund::KeineZahl, 0},
    {"1.5.", ZahlGrund::KeineZahl, 0},
    {"1.000,5", ZahlGrund::KeineZahl, 0},
    {"1 000", ZahlGrund::KeineZahl, 0},
    {"-", ZahlGrund::KeineZahl, 0},
    {"+", ZahlGrund::KeineZahl, 0},
    {".", ZahlGrund::KeineZahl, 0},
    {",", ZahlGrund::KeineZahl, 0},
    {"1e", ZahlGrund::KeineZahl, 0},
    {"1e+", ZahlGrund::KeineZahl, 0},
    {"e5", ZahlGrund::KeineZahl, 0},
    {"--5", ZahlGrund::KeineZahl, 0},
    {"+-5", ZahlGrund::KeineZahl, 0},
    {"- 5", ZahlGrund::KeineZahl, 0},
    {"1D3", ZahlGrund::KeineZahl, 0},
    {"&H10", ZahlGrund::KeineZahl, 0},
    {"0x10", ZahlGrund::KeineZahl, 0},
    {"inf", ZahlGrund::KeineZahl, 0},
    {"-infinity", ZahlGrund::KeineZahl, 0},
    {"nan", ZahlGrund::KeineZahl, 0},
    {"5 kPa", ZahlGrund::KeineZahl, 0},
    {"1,5\t2", ZahlGrund::KeineZahl, 0},
    {"\xE2\x88\x92" "5", ZahlGrund::KeineZahl, 0},  // the typographic minus
    // numbers beyond the 64-bit range
    {"1e999", ZahlGrund::Bereich, 0},
    {"-1e999", ZahlGrund::Bereich, 0},
    {"1e-999", ZahlGrund::Bereich, 0},
};

void PruefeLesefaelle() {
    for (const Lesefall& f : Lesefaelle) {
        // Point and comma are both decimal separators and neither groups thousands: "101,325" is
        // 101.325, while "1.000,5" has two separators and is refused instead of being read as
        // 1000.5.
        const ZahlLesung z = LiesZahl(f.text);
        EXPECT_EQ(z.Grund, f.grund) << '"' << f.text << '"';
        // The result converts to true exactly when a number was read, so callers can test it
        // directly.
        EXPECT_EQ(static_cast<bool>(z), f.grund == ZahlGrund::Gelesen) << '"' << f.text << '"';
        if (f.grund == ZahlGrund::Gelesen) {
            EXPECT_DOUBLE_EQ(z.Wert, f.wert) << '"' << f.text << '"';
        }
    }
}

}  // namespace

TEST(ZahlEingabe, ReadsATextThatIsWhollyOneNumberAndRefusesEveryOtherWithItsReason) {
    PruefeLesefaelle();
}

TEST(ZahlEingabe, ReadsAlikeUnderTheGermanLocale) {
    // The German locale has the comma as its decimal separator. A reader that followed the locale
    // would stop at the point in "300.5", or at the comma under the default one; the same table
    // must hold under both.
    QIRV_DEUTSCHES_GEBIETSSCHEMA(de);
    PruefeLesefaelle();
}

TEST(ZahlEingabe, AnEmptyFieldIsZeroOnlyWhereItCountsAsZero) {
    // Blanks alone count as empty, and LeeresFeld::Null turns that case into a successful reading
    // of 0.
    const ZahlLesung leer = LiesZahl("  ", LeeresFeld::Null);
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer.Wert, 0);
    // Only the empty text: a text that is no number stays refused.
    EXPECT_EQ(LiesZahl("abc", LeeresFeld::Null).Grund, ZahlGrund::KeineZahl);
    EXPECT_EQ(LiesZahl("1,5", LeeresFeld::Null).Wert, 1.5);
}

// A value stored as 32-bit: a magnitude it cannot hold is out of range, not
// 0 or infinity; stored as 64-bit the same texts are numbers.
TEST(ZahlEingabe, AValueStoredAs32BitIsOutOfRangeBeyondIt) {
    // The largest 32-bit value is about 3.403e38, so 3.4e38 fits and 3.5e38 does not. At the lower
    // end the smallest step is about 1.4e-45: 1e-45 rounds up to it, 1e-46 would round to 0 and is
    // refused. A text that really says zero is accepted, with either sign.
    const struct {
        const char* text;
        ZahlGrund grund;
    } faelle[] = {
        {"1e39", ZahlGrund::Bereich},   {"-1,5e39", ZahlGrund::Bereich}, {"3.5e38", ZahlGrund::Bereich},
        {"1e-46", ZahlGrund::Bereich},  {"-1e-50", ZahlGrund::Bereich},  {"3.4e38", ZahlGrund::Gelesen},
        {"-3,4E38", ZahlGrund::Gelesen}, {"1e-45", ZahlGrund::Gelesen},   {"0", ZahlGrund::Gelesen},
        {"-0,0", ZahlGrund::Gelesen},   {"1e999", ZahlGrund::Bereich},   {"12abc", ZahlGrund::KeineZahl},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LiesZahl(f.text, LeeresFeld::Fehlt, Zahlspeicher::Bit32).Grund, f.grund) << f.text;
        // The texts out of range for 32 bits must still be read with the default storage; 1e999 is
        // left out because it exceeds 64 bits too.
        if (f.grund == ZahlGrund::Bereich && std::string_view(f.text) != "1e999") {
            EXPECT_TRUE(LiesZahl(f.text)) << f.text;
        }
    }
    // The storage argument only checks the range: the value returned is the 64-bit 3.4e38, not
    // rounded to single precision.
    EXPECT_EQ(LiesZahl("3,4e38", LeeresFeld::Fehlt, Zahlspeicher::Bit32).Wert, 3.4e38);
    EXPECT_EQ(LiesZahl(" ", LeeresFeld::Null, Zahlspeicher::Bit32).Wert, 0);
}

TEST(ZahlEingabe, TheRefusalNamesTheTextAndTheField) {
    // An empty feld selects the sentence without a field name. An empty or blank text has its own
    // wording, as there is nothing to quote.
    struct Fall {
        const char* text;
        ZahlGrund grund;
        const char* feld;
        std::string meldung;
    } faelle[] = {
        {"12abc", ZahlGrund::KeineZahl, "", "\"12abc\" ist keine Zahl."},
        {"12abc", ZahlGrund::KeineZahl, "T/K", "\"12abc\" im Feld \"T/K\" ist keine Zahl."},
        {"", ZahlGrund::Leer, "", "Es ist keine Zahl angegeben."},
        {" ", ZahlGrund::Leer, "p/kPa", "Das Feld \"p/kPa\" ist leer: es braucht eine Zahl."},
        {"1e999", ZahlGrund::Bereich, "W", "\"1e999\" im Feld \"W\" liegt außerhalb des Zahlenbereichs."},
        // A long pasted text is named by its beginning, a character not cut.
        {"ääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääääää", ZahlGrund::KeineZahl, "",
         "\"ääääääääääääääääääääääääääääääääääääääääääääääääääääääääääää…\" ist keine Zahl."},
    };
    // In the long case each ä takes two bytes in UTF-8, so shortening by a plain byte count could
    // split one; the expected text ends with a whole letter and the ellipsis.
    for (const Fall& f : faelle) EXPECT_EQ(ZahlFehlerText(f.text, f.grund, f.feld), f.meldung) << f.text;
}

TEST(ZahlEingabe, TheFieldReaderShowsTheBoxForARefusedTextAndGivesNothing) {
    // Must exist before the first call, because it records the message boxes instead of showing
    // them.
    platform::ScriptedServices svc;
    EXPECT_EQ(ZahlOderMeldung(" 300,5 ", "T/K"), 300.5);
    EXPECT_TRUE(svc.msg.shown.empty());
    // The result is an optional holding 0, which differs from the nullopt of a refused text, so
    // callers must not test the value alone.
    EXPECT_EQ(ZahlOderMeldung("", "b1", LeeresFeld::Null), 0);
    EXPECT_TRUE(svc.msg.shown.empty());

    EXPECT_EQ(ZahlOderMeldung("300,5x", "T/K"), std::nullopt);
    // Stops the test when no box was recorded, since the lines below index the first one.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"300,5x\" im Feld \"T/K\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
}
