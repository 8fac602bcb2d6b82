/*
 * Grades how complete the data of AktStoff are and turns the result into a lamp colour and a
 * German diagnosis. CheckStoffdatenStatus fills five flags and derives a level from them;
 * PruefeUndFaerbeAmpel keeps both in the shared Ampel and colours the lamp from the level.
 * DatenDiagnoseText reads only the state it is handed, so grading has to come first, as
 * ZeigeDatenAmpel does.
 */
#include "app/ampel.h"

#include <cmath>

#include "core/state.h"
#include "platform/mainwindow.h"
#include "platform/services.h"

namespace qirv {

void CheckStoffdatenStatus(int& Stufe, bool& KritDaten, bool& Omega, bool& Dampfdruck, bool& TSiede, bool& HLV) {
    const Stoff& s = AktStoff;
    // The flags are outputs only: whatever the caller's variables held from the previous substance
    // is overwritten here, and the tests below only have to clear what is missing.
    KritDaten = Omega = Dampfdruck = TSiede = HLV = true;
    if (s.Tkrit < 1e-6 || s.pkrit < 1e-6) KritDaten = false;
    // Nonzero counts as available, so a negative factor passes too; the other tests use a small
    // positive threshold instead.
    Omega = static_cast<float>(s.Omega) != 0;
    // One database equation with a validity range, or a correlated August
    // line, makes the vapour pressure available.
    const int summeTmin = s.ParALP.Tmin + s.ParAHP.Tmin + s.ParFRO.Tmin + s.ParWAG.Tmin;
    // The sum is an int, so fractions are dropped: a single equation starting at 273.15 gives 273
    // and is enough. The August product only matters when the sum is 0.
    if (summeTmin == 0 && std::abs(s.ParAUG.A * s.ParAUG.B) < 1e-6f) Dampfdruck = false;
    if (s.Tsiede < 1e-6f) TSiede = false;
    if (s.dhLVGl.Tmin < 1e-6) HLV = false;

    // Later lines override earlier ones. With critical data present but vapour pressure and
    // boiling temperature missing, the level goes 1, 3, 2. Both lower tests require KritDaten,
    // which keeps a 4 from being replaced.
    Stufe = 1;
    if (!KritDaten) Stufe = 4;
    if (KritDaten && !Dampfdruck) Stufe = 3;
    if (KritDaten && !(Omega && TSiede)) Stufe = 2;
}

uint32_t AmpelFarbe(int Stufe) {
    switch (Stufe) {
        case 1: return platform::RGB(50, 255, 50);
        case 2: return platform::RGB(255, 255, 0);
        // The packed value has red in the lowest byte: 255, 200, 0 becomes 0x0000C8FF.
        case 3: return platform::RGB(255, 200, 0);
        case 4: return platform::RGB(255, 0, 0);
        default: return platform::vbButtonFace;
    }
}

void SetStatusFarbe(int& Stufe) { platform::MainWindow().SetLampColor(AmpelFarbe(Stufe)); }

void PruefeUndFaerbeAmpel() {
    auto& a = Ampel;
    CheckStoffdatenStatus(a.AmpelStufe, a.AmpelKritDaten, a.AmpelOmega, a.AmpelDampfdruck, a.AmpelTSiede, a.AmpelHLV);
    SetStatusFarbe(a.AmpelStufe);
}

std::string DatenDiagnoseText(const DatenAmpelZustand& a) {
    const std::string A = "  Verwenden Sie - wenn möglich - die angebotenen Inkrement-Methoden\n";
    const std::string B = "  (=> Daten / Abschätzung von Stoffdaten aus Molekülstrukturgruppen)\n";
    const std::string db = "(=> Klick auf Icon \"db\"";
    std::string t;
    if (a.AmpelKritDaten)
        t += "- Kritische Daten verfügbar\n";
    else
        t += "- keine kritischen Daten verfügbar;\n  keine Berechnungen möglich\n" + A + B;
    t += "\n";
    if (a.AmpelOmega)
        t += "- azentrischer Faktor omega verfügbar\n";
    else
        t += "- kein azentrischer Faktor omega verfügbar; es wird omega = 0 gesetzt.\n"
             "  Damit sind einige kubische Zustandsgleichungen (CEOS)\n"
             "  nur eingeschränkt anwendbar\n" + A + B;
    t += "\n";
    t += a.AmpelDampfdruck ? "- Dampfdruckgleichungen p(T) verfügbar\n" : "- Dampfdruckgleichungen p(T) nicht verfügbar\n";
    t += "\n";
    if (a.AmpelTSiede)
        t += "- Normalsiedetemperatur verfügbar\n";
    else
        t += "- keine Normalsiedetemperatur verfügbar;\n"
             "  damit sind korrelierte Dampfdruckgll. nicht berechenbar\n" + A + B;
    t += "\n";
    if (a.AmpelHLV)
        t += "- Verdampfungsenthalpie-Gleichungen delta(LV)H = f(T)\n  verfügbar\n\n";
    else
        t += "- Keine Verdampfungsenthalpie-Gleichungen delta(LV)H = f(T)\n  verfügbar\n"
             "  keine delta(LV)H-Diagramme und -berechnungen möglich\n\n";
    t += "\n\n";
    // A level outside 1 to 4 adds no closing verdict, for example the 0 that a DatenAmpelZustand
    // holds before its first grading.
    switch (a.AmpelStufe) {
        case 4:
            t += "BEI DIESER DATENLAGE SIND KEINERLEI BERECHNUNGEN MÖGLICH \n\n"
                 "Fehlende Daten könnten evtl. im Datenbank-Editor ergänzt werden\n" + db;
            break;
        case 2:
            t += "\nBEI DIESER DATENLAGE BESTEHEN EINIGE Einschränkungen \n\n"
                 "Fehlende Daten könnten evtl. im Datenbank-Editor ergänzt werden\n" + db;
            break;
        case 3:
            t += "BEI DIESER DATENLAGE BESTEHEN SCHWERE EINSCHRÄNKUNGEN  \n\n"
                 "Fehlende Daten könnten im Datenbank-Editor ergänzt werden\n" + db;
            break;
        case 1:
            t += "BEI DIESER DATENLAGE BESTEHEN KEINERLEI EINSCHRÄNKUNGEN  ";
            break;
        default:
            break;
    }
    return t;
}

void ZeigeDatenAmpel() {
    // Regrading first makes the text and the lamp agree with the substance that is current now.
    PruefeUndFaerbeAmpel();
    platform::MsgBox(DatenDiagnoseText(Ampel), platform::vbInformation | platform::vbOKOnly,
                     "Stoffdatensituation (Daten-Ampel)");
}

}  // namespace qirv
