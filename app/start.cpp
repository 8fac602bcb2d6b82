#include "app/start.h"

#include <algorithm>
#include <filesystem>

#include "session/ablage.h"
#include "core/eos.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/dateiwerkzeug.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {

void ErkenneDezimalKomma(std::string_view nullKommaFuenfundsiebzig) {
    Prog.DezimalKomma = nullKommaFuenfundsiebzig.find(',') != std::string_view::npos;
    Prog.Dezimaltrennzeichen = Prog.DezimalKomma ? ',' : '.';
}

std::string WaehleAblage(const std::string& benutzerOrdner) {
    Ablage.Verzeichnis.clear();
    Ablage.BenutzerOrdner = benutzerOrdner;
    if (VerzeichnisBeschreibbar(Prog.ProgrammVerzeichnis) || benutzerOrdner.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(benutzerOrdner, ec);
    Ablage.Verzeichnis = benutzerOrdner;
    return "Programmverzeichnis schreibgeschützt: letzte Sitzung und Protokolle in " + benutzerOrdner;
}

void SetzeStartwerte() {
    Option.FitYSpalte = 1;
    // Model defaults; the name tables are constant (core/modellnamen.h).
    Modell.EOSTyp = -1;
    Modell.pLVCode.clear();
    Modell.PartialBenson = true;
    Diagramm.AchsenVertauscht = false;
    Diagramm.ProzLin.Aktiv = false;
    Diagramm.ProzLin.Phase = 1;
    Option.RhoVWahl = 0;
    Diagramm.LegendePosH = 0;
    Diagramm.LegendePosV = 0;
    // Curve presets from the critical data (0 at a fresh start).
    VorgabenAusKritischenDaten();
    // Display factors and the reference state.
    Einheit.VolFaktor = 1;
    Einheit.EnergieFaktor = 1;
    Bezug.NormierungsCode = 1;
    // Start folders.
    BAQ.VerzeichnisBAQ = Prog.ProgrammVerzeichnis;
    Verzeichnis.VerzeichnisOC2 = Prog.ProgrammVerzeichnis;
    Verzeichnis.VerzeichnisOC3 = Prog.ProgrammVerzeichnis;
    Verzeichnis.VerzeichnisXY = Prog.ProgrammVerzeichnis;
    Projekt.VerzeichnisProjekt = Prog.ProgrammVerzeichnis;
    Option.PolytropenEOS = 1;
    Option.PolytropenExponent = 1.0;
    Projekt.ProjektDatei.clear();
    Projekt.IstLetzteSitzung = false;
    Protokoll.ProtokollZeilen = 0;
    Option.KurveNurUeberTripel = true;
    Option.SKurveOhneKonnode = false;
    Option.SKurvenZeichnen = false;
    Option.KurvenPunktZahl = 500;
    // The record file gets the first free name of today; it is not created here.
    Protokoll.ProtokollDatei = GetNewCSVFileName();
    // Separators and the iso-calculator choice.
    Protokoll.TrennzeichenCSV = ';';
    Option.TrennzeichenXY.assign(1, ';');
    Option.IsoTpWahl = 1;
    Option.IsoFunktion = 2;
    Option.pSLAusDatenbank = true;
    // |C| from which liquid and solid cp records are the sinh/cosh form.
    AktStoff.cpC2Grenze = 100;
    // The direct-input slot and one point, empty.
    Daten.Datenpunkt.assign(2, Messpunkt{});
    // The compiled help file lies beside the program.
    Prog.HilfeDatei = Prog.ProgrammVerzeichnis + "/QIRV_50.chm";
}

void SperreProjektMenues() {
    auto& w = platform::MainWindow();
    for (const char* name : {"mnuData_SaveProject", "mnuData_EditDatenbank", "Toolbar1(8)", "Toolbar1(28)",
                             "Toolbar1(15)", "mnuData_BatchInput", "Toolbar1(20)", "Toolbar1(22)"})
        w.SetEnabled(name, false);
    w.SetEnabled("Toolbar1(26)", true);
    w.SetEnabled("Toolbar1(30)", true);
    w.SetEnabled("mnuData_BatchEdit", false);
}

std::string ProjektAusKommandozeile(std::string_view kommandozeile) {
    std::string pfad(kommandozeile);
    pfad.erase(std::remove(pfad.begin(), pfad.end(), '"'), pfad.end());
    if (pfad.empty() || Start.StartOrdner.empty() || !std::filesystem::path(pfad).is_relative()) return pfad;
    return (std::filesystem::path(Start.StartOrdner) / pfad).string();
}

void VorgabenAusKritischenDaten() {
    if (Vorgabe.VorgabeT == 0) Vorgabe.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    if (Vorgabe.Vorgabep == 0) Vorgabe.Vorgabep = static_cast<float>(AktStoff.pkrit);
    if (Eos.vkritCalc == 0) {
        int fehler = 0;
        CalcEOSKonstanten(Modell.EOSTyp, fehler);
    }
    if (Vorgabe.Vorgabev == 0 && Eos.vkritCalc > 0) Vorgabe.Vorgabev = static_cast<float>(Eos.vkritCalc);
}

void LadeProjektDatenfile() {
    auto& w = platform::MainWindow();
    const std::string baq = Projekt.BAQDateiProjekt;
    if (baq.empty()) {
        // Rows of the substance before stay its rows only on the user's word.
        FrageNachFremdenMessdaten();
        return;
    }
    bool ok = false;
    if (!datei::IstBAQName(baq)) {
        platform::MsgBox("Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden",
                         platform::vbCritical, "Ausführung nicht möglich");
        BAQ.BatchFileName.clear();
        BAQ.BAQStoff.clear();
    } else {
        LadeBatchFile(baq, ok, false);
        if (ok) {
            // The points are now those of the file.
            Daten.TpRhoGeaendert = false;
            BAQ.BatchFileName = baq;
            w.SetEnabled("Toolbar1(22)", Daten.AnzahlDatensaetze > 0);
            w.SetEnabled("mnuData_BatchEdit", Daten.AnzahlDatensaetze > 0);
        }
    }
    // The rows loaded before are not the project's.
    if (!ok) FrageNachMessdatenOhneProjektdatei(baq);
}

bool LadeStartProjekt() {
    bool geladen = false;
    LadeProjekt(Projekt.ProjektDatei, Projekt.BAQDateiProjekt, geladen);
    if (!geladen) return false;
    auto& w = platform::MainWindow();
    // Its experimental data file.
    LadeProjektDatenfile();
    // The next 2D request recomputes the default ranges.
    Diagramm.StoffGewechselt = true;
    // What a project brings is enabled.
    for (const char* name : {"mnuProjectStatus", "mnuStoffwahl", "mnuData_BatchInput", "Toolbar1(20)",
                             "cmdDatenDiagnose", "mnuData_SaveProject", "mnuData_EditDatenbank", "Toolbar1(8)",
                             "Toolbar1(28)", "Toolbar1(11)"})
        w.SetEnabled(name, true);
    // Files named without a folder lie in the program directory.
    SetAppPathAsCurDir();
    return true;
}

}  // namespace qirv
