/*
 * Checks how the data situation of a substance is graded into levels 1 to 4, shown as a lamp
 * colour and explained in a diagnosis text. Most tests fill the global AktStoff, run the grading
 * and read the result from Ampel, the main window's lamp or the recorded message box. As these
 * globals outlive a test, each test sets what it depends on before it calls the code.
 */
#include "app/ampel.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

// Critical data, acentric factor, boiling point, a Wagner equation and a
// heat-of-vaporisation equation: nothing missing.
Stoff VollerStoff() {
    // A lower range temperature other than 0 marks an equation as present; the cases below take an
    // equation away by setting its Tmin to 0.
    Stoff s;
    s.Tkrit = 369.83;
    s.pkrit = 4248;
    s.Omega = 0.152;
    s.Tsiede = 231.1f;
    s.ParWAG.Tmin = 150;
    s.dhLVGl.Tmin = 86;
    return s;
}

TEST(DatenAmpel, TheLevelFollowsTheDataSituation) {
    // aendern is a plain function pointer, so the lambdas in the table cannot capture anything;
    // each one changes only the record it is handed.
    struct Fall {
        const char* situation;
        void (*aendern)(Stoff&);
        int stufe;
        uint32_t farbe;
    };
    // Two rows fix what counts as zero. A boiling point of 1e-37 is still a nonzero float, yet it
    // must count as missing, so a bare comparison with 0 would not do. An omega of 1e-50 is
    // nonzero as a double but becomes 0 when converted to float.
    const Fall faelle[] = {
        {"complete", [](Stoff&) {}, 1, platform::RGB(50, 255, 50)},
        {"no heat-of-vaporisation equation", [](Stoff& s) { s.dhLVGl.Tmin = 0; }, 1, platform::RGB(50, 255, 50)},
        {"missing pc", [](Stoff& s) { s.pkrit = 0; }, 4, platform::RGB(255, 0, 0)},
        {"missing Tc, nothing else",
         [](Stoff& s) {
             // Clears the whole record first, so that the critical pressure is the only value set;
             // it does not lift the level above 4 on its own.
             s = Stoff{};
             s.Tkrit = 0;
             s.pkrit = 4248;
         },
         4, platform::RGB(255, 0, 0)},
        {"omega 0 without vapour pressure",
         [](Stoff& s) {
             // Both values are missing here and level 2 is expected, while a missing vapour
             // pressure alone gives 3. The result for omega therefore takes precedence, and
             // changing the order of the checks would change this row.
             s.Omega = 0;
             s.ParWAG.Tmin = 0;
         },
         2, platform::RGB(255, 255, 0)},
        {"only the vapour pressure missing", [](Stoff& s) { s.ParWAG.Tmin = 0; }, 3, platform::RGB(255, 200, 0)},
        {"an August line instead of database equations",
         [](Stoff& s) {
             // With the Wagner equation gone, the two August coefficients alone must count as a
             // vapour pressure equation and keep level 1.
             s.ParWAG.Tmin = 0;
             s.ParAUG = {9.5f, -2300};
         },
         1, platform::RGB(50, 255, 50)},
        {"no boiling point", [](Stoff& s) { s.Tsiede = 1e-37f; }, 2, platform::RGB(255, 255, 0)},
        {"omega zero in single precision", [](Stoff& s) { s.Omega = 1e-50; }, 2, platform::RGB(255, 255, 0)},
        // The lower range temperatures are added: two that cancel count as none.
        {"ranges that add up to zero",
         [](Stoff& s) {
             // The sum is 0 + 200 - 200 = 0, hence the same level as with no vapour pressure
             // equation.
             s.ParWAG.Tmin = 0;
             s.ParALP.Tmin = 200;
             s.ParFRO.Tmin = -200;
         },
         3, platform::RGB(255, 200, 0)},
    };
    // Every row starts from a fresh full record, so a change made by one row cannot reach the
    // next. The situation text names the row when an expectation fails.
    for (const auto& f : faelle) {
        AktStoff = VollerStoff();
        f.aendern(AktStoff);
        PruefeUndFaerbeAmpel();
        EXPECT_EQ(Ampel.AmpelStufe, f.stufe) << f.situation;
        EXPECT_EQ(platform::MainWindow().LampColor(), f.farbe) << f.situation;
    }
}

// The flags start with the opposite of the expected values, so a flag that the function leaves
// untouched makes the test fail. Level 2 comes from the boiling point; the missing heat of
// vaporisation does not lower the level, as the table above shows.
TEST(DatenAmpel, TheFlagsOfTheGrading) {
    AktStoff = VollerStoff();
    AktStoff.dhLVGl.Tmin = 0;
    AktStoff.Tsiede = 0;
    int stufe = 0;
    bool krit = false, omega = false, dampf = false, tsiede = true, hlv = true;
    CheckStoffdatenStatus(stufe, krit, omega, dampf, tsiede, hlv);
    EXPECT_EQ(stufe, 2);
    EXPECT_TRUE(krit);
    EXPECT_TRUE(omega);
    EXPECT_TRUE(dampf);
    EXPECT_FALSE(tsiede);
    EXPECT_FALSE(hlv);
}

// The values lie just outside the range on both sides, plus a negative one. The lamp is set to 0
// before each call, so a colour left by the previous call cannot satisfy the check.
TEST(DatenAmpel, ALevelOutsideOneToFourGivesTheButtonFace) {
    for (int stufe : {0, 5, -1}) {
        platform::MainWindow().SetLampColor(0);
        SetStatusFarbe(stufe);
        EXPECT_EQ(platform::MainWindow().LampColor(), platform::vbButtonFace) << stufe;
    }
}

// The scripted services must exist before the call, since they record the message box that the
// test reads. The count is asserted, not just expected, because shown[0] may be read only if a box
// was recorded.
TEST(DatenAmpel, TheDiagnosisOfCompleteDataStillNamesTheMissingHeatOfVaporisation) {
    platform::ScriptedServices svc;
    AktStoff = VollerStoff();
    AktStoff.dhLVGl.Tmin = 0;
    ZeigeDatenAmpel();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Stoffdatensituation (Daten-Ampel)");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
    EXPECT_EQ(svc.msg.shown[0].text,
              "- Kritische Daten verfügbar\n"
              "\n"
              "- azentrischer Faktor omega verfügbar\n"
              "\n"
              "- Dampfdruckgleichungen p(T) verfügbar\n"
              "\n"
              "- Normalsiedetemperatur verfügbar\n"
              "\n"
              "- Keine Verdampfungsenthalpie-Gleichungen delta(LV)H = f(T)\n"
              "  verfügbar\n"
              "  keine delta(LV)H-Diagramme und -berechnungen möglich\n"
              "\n"
              "\n"
              "\n"
              "BEI DIESER DATENLAGE BESTEHEN KEINERLEI EINSCHRÄNKUNGEN  ");
    EXPECT_EQ(platform::MainWindow().LampColor(), platform::RGB(50, 255, 50)) << "graded and coloured anew";
}

TEST(DatenAmpel, TheDiagnosisOfMissingData) {
    // The hint on increment methods is expected after the critical data, omega and the boiling
    // point, but not after the two equation paragraphs.
    const std::string A = "  Verwenden Sie - wenn möglich - die angebotenen Inkrement-Methoden\n"
                          "  (=> Daten / Abschätzung von Stoffdaten aus Molekülstrukturgruppen)\n";
    // Built by hand instead of graded, so this test needs neither AktStoff nor the lamp; the level
    // is set separately from the flags.
    DatenAmpelZustand a;  // nothing there
    a.AmpelStufe = 4;
    EXPECT_EQ(DatenDiagnoseText(a),
              "- keine kritischen Daten verfügbar;\n  keine Berechnungen möglich\n" + A + "\n" +
                  "- kein azentrischer Faktor omega verfügbar; es wird omega = 0 gesetzt.\n"
                  "  Damit sind einige kubische Zustandsgleichungen (CEOS)\n"
                  "  nur eingeschränkt anwendbar\n" + A + "\n" +
                  "- Dampfdruckgleichungen p(T) nicht verfügbar\n\n"
                  "- keine Normalsiedetemperatur verfügbar;\n"
                  "  damit sind korrelierte Dampfdruckgll. nicht berechenbar\n" + A + "\n" +
                  "- Keine Verdampfungsenthalpie-Gleichungen delta(LV)H = f(T)\n  verfügbar\n"
                  "  keine delta(LV)H-Diagramme und -berechnungen möglich\n\n\n\n"
                  "BEI DIESER DATENLAGE SIND KEINERLEI BERECHNUNGEN MÖGLICH \n\n"
                  "Fehlende Daten könnten evtl. im Datenbank-Editor ergänzt werden\n"
                  "(=> Klick auf Icon \"db\"");

    // Returns only the closing part of the text. With all flags set, earlier paragraphs also end
    // in "verfügbar", but with two line breaks; the four in the search text match only the end of
    // the last paragraph.
    auto schluss = [](int stufe) {
        DatenAmpelZustand z{stufe, true, true, true, true, true};
        const std::string t = DatenDiagnoseText(z);
        const std::string ende = "verfügbar\n\n\n\n";
        return t.substr(t.find(ende) + ende.size());
    };
    // The closings of levels 2 and 3 differ in more than the grade: level 2 starts with an
    // additional line break and says "könnten evtl.", level 3 does neither.
    EXPECT_EQ(schluss(2), "\nBEI DIESER DATENLAGE BESTEHEN EINIGE Einschränkungen \n\n"
                          "Fehlende Daten könnten evtl. im Datenbank-Editor ergänzt werden\n(=> Klick auf Icon \"db\"");
    EXPECT_EQ(schluss(3), "BEI DIESER DATENLAGE BESTEHEN SCHWERE EINSCHRÄNKUNGEN  \n\n"
                          "Fehlende Daten könnten im Datenbank-Editor ergänzt werden\n(=> Klick auf Icon \"db\"");
}

}  // namespace
}  // namespace qirv
