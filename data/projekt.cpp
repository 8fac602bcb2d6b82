#include "data/projekt.h"

#include <filesystem>

#include "session/ablage.h"
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/helpers.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/dateidatum.h"
#include "data/dateidialog.h"
#include "data/dateiwerkzeug.h"
#include "data/datenbank.h"
#include "data/protokoll.h"
#include "data/sicherschreiben.h"
#include "data/suche.h"
#include "data/textwerkzeug.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

using datei::AlsFloat;
using datei::Gross;
using datei::IstBAQName;
using datei::IstBloss;
using datei::Ordner;

constexpr int HandEingabeVirial = 10;  // EOSTyp of the hand-input virial coefficient

bool IstLetzteSitzungName(const std::string& datei) {
    const std::string n = Gross(datei);
    const std::string l = Gross(LetzteSitzungDatei);
    return n.size() >= l.size() && n.compare(n.size() - l.size(), l.size(), l) == 0;
}

int ImBereich(int x, int von, int bis) {
    if (x < von || x > bis) throw DateiFehler(13, "Typen unverträglich");
    return x;
}

// A file a project names (its database, its data file): a path as written when
// it exists; otherwise its bare name (projects written on Windows carry
// "C:\QIRV\QIRV.Q07") next to the project file, then in the program directory.
// The name as written when none is found, for the caller's message.
std::string DateiZumProjekt(const std::string& name, const std::string& projektPfad) {
    if (name.empty()) return name;
    if (!IstBloss(name) && DateiExistiert(name)) return name;
    const std::string bloss = DateiNameAusPfad(name);
    if (bloss.empty()) return name;
    const std::string nebenan = (std::filesystem::path(Ordner(projektPfad)) / bloss).string();
    if (DateiExistiert(nebenan)) return ProgrammPfad(nebenan);
    if (DateiExistiert(bloss)) return ProgrammPfad(bloss);
    return name;
}

// The database of a project: a bare name stands for the program directory, as
// everywhere in the program; any other path as written when it exists.
std::string DatenbankZumProjekt(const std::string& pfad, const std::string& projektPfad) {
    return DateiExistiert(pfad) ? pfad : DateiZumProjekt(pfad, projektPfad);
}

const char* const kPLVCodes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";

void MeldeLadefehler(const std::string& text, const std::string& datei) {
    platform::MsgBox(text + ":\n" + datei + " (Projekt)", platform::vbCritical, "Message from Sub LadeProjekt");
}

// Lines 7 to 34 into the program state.
void WendeAn(const ProjektInhalt& p) {
    Vorgabe.VorgabeT = p.VorgabeT;
    Vorgabe.Vorgabep = p.Vorgabep;
    Vorgabe.Vorgabev = p.Vorgabev;
    Einheit.EnergieFaktor = p.EnergieFaktor;
    Einheit.EinheitenModus = p.EinheitenModus;
    Einheit.EnergieBasis = p.EnergieBasis;
    Option.KurveNurUeberTripel = p.KurveNurUeberTripel;
    Option.KurvenPunktZahl = p.KurvenPunktZahl;
    Protokoll.TrennzeichenCSV = p.TrennzeichenCSV;
    Modell.pLVTyp = p.pLVTyp;
    Modell.pLVCode = p.pLVTyp >= 1 ? std::string(kPLVCodes + 4 * p.pLVTyp - 4, 3) : "<>";
    Modell.EOSTyp = p.EOSTyp == -1 ? 0 : p.EOSTyp;
    Modell.cpIdGTyp = p.cpIdGTyp;
    Modell.HLVTyp = p.HLVTyp;
    AktStoff.WatsonExponent = p.WatsonExponent;
    Modell.GlobalKonzept = p.GlobalKonzept;
    Bezug.NormierungsCode = p.NormierungsCode;
    Bezug.hRef = p.hRef;
    Bezug.sRef = p.sRef;
    Bezug.To = p.To;
    Bezug.po = p.po;
    Bezug.Tu = p.Tu;
    Bezug.pu = p.pu;
    Option.ProzLinBereich = p.ProzLinBereich;
    Option.FitYSpalte = p.FitYSpalte;
    Option.ParameterSpeichern = p.ParameterSpeichern;
    // Older files hold three zeros here: the matrix then keeps what it holds.
    if (Modell.EOSTyp == HandEingabeVirial && (p.b0 != 0 || p.b1 != 0 || p.b2 != 0)) {
        Eos.EOSPar[1][0] = p.b0;
        Eos.EOSPar[1][1] = p.b1;
        Eos.EOSPar[1][2] = p.b2;
    }
}

}  // namespace

ProjektInhalt LeseProjektDatei(const std::string& pfad) {
    SeqReader r(pfad);
    ProjektInhalt p;
    p.Datum = r.InputText();
    p.Kommentar = r.LineInput();
    p.DatenbankPfad = r.LineInput();
    p.BAQDatei = r.InputText();
    p.Anzahl = r.InputLong();
    p.CAS = r.InputText();
    p.VorgabeT = AlsFloat(r.InputZahl());
    p.Vorgabep = AlsFloat(r.InputZahl());
    p.Vorgabev = AlsFloat(r.InputZahl());
    p.EnergieFaktor = r.InputZahl();
    p.EinheitenModus = ImBereich(r.InputInt(), 0, 2);
    p.EnergieBasis = ImBereich(r.InputInt(), 0, 3);
    p.KurveNurUeberTripel = r.InputWahrheit();
    p.KurvenPunktZahl = r.InputInt();
    const std::string trenn = r.InputText();
    p.TrennzeichenCSV = trenn.empty() ? ';' : trenn[0];
    p.pLVTyp = ImBereich(r.InputInt(), 0, 8);
    p.EOSTyp = ImBereich(r.InputInt(), -1, 16);
    p.cpIdGTyp = ImBereich(r.InputInt(), 0, 2);
    p.HLVTyp = ImBereich(r.InputInt(), 0, 7);
    p.WatsonExponent = AlsFloat(r.InputZahl());
    p.GlobalKonzept = r.InputWahrheit();
    p.NormierungsCode = r.InputInt();
    p.hRef = r.InputZahl();
    p.sRef = r.InputZahl();
    p.To = AlsFloat(r.InputZahl());
    p.po = AlsFloat(r.InputZahl());
    p.Tu = r.InputZahl();
    p.pu = r.InputZahl();
    p.ProzLinBereich = r.InputInt();
    p.FitYSpalte = r.InputInt();
    p.ParameterSpeichern = r.InputWahrheit();
    p.b0 = r.InputZahl();
    p.b1 = r.InputZahl();
    p.b2 = r.InputZahl();
    return p;
}

void SchreibeProjektDatei(const std::string& pfad, const ProjektInhalt& p) {
    SchreibeTextSicher(pfad, [&](SeqWriter& w) {
        w.PrintZeile(p.Datum);
        w.PrintZeile(p.Kommentar);
        w.PrintZeile(p.DatenbankPfad);
        w.PrintZeile(p.BAQDatei);
        w.PrintZeile(" " + std::to_string(p.Anzahl));
        w.PrintZeile(p.CAS);
        w.WriteZeile({p.VorgabeT});
        w.WriteZeile({p.Vorgabep});
        w.WriteZeile({p.Vorgabev});
        w.WriteZeile({p.EnergieFaktor});
        w.WriteZeile({p.EinheitenModus});
        w.WriteZeile({p.EnergieBasis});
        w.WriteZeile({p.KurveNurUeberTripel});
        w.WriteZeile({p.KurvenPunktZahl});
        w.WriteZeile({std::string(1, p.TrennzeichenCSV)});
        w.WriteZeile({p.pLVTyp});
        w.WriteZeile({p.EOSTyp});
        w.WriteZeile({p.cpIdGTyp});
        w.WriteZeile({p.HLVTyp});
        w.WriteZeile({p.WatsonExponent});
        w.WriteZeile({p.GlobalKonzept});
        w.WriteZeile({p.NormierungsCode});
        w.WriteZeile({p.hRef});
        w.WriteZeile({p.sRef});
        w.WriteZeile({p.To});
        w.WriteZeile({p.po});
        w.WriteZeile({p.Tu});
        w.WriteZeile({p.pu});
        w.WriteZeile({p.ProzLinBereich});
        w.WriteZeile({p.FitYSpalte});
        w.WriteZeile({p.ParameterSpeichern});
        w.WriteZeile({p.b0});
        w.WriteZeile({p.b1});
        w.WriteZeile({p.b2});
    });
}

ProjektInhalt ProjektAusZustand() {
    ProjektInhalt p;
    p.Datum = KurzDatum();
    p.Kommentar = Projekt.ProjektKommentar.empty() ? "<>" : Projekt.ProjektKommentar;
    p.DatenbankPfad = Bank.DatenbankTyp == 6   ? Bank.PfadDatenbankQ06
                      : Bank.DatenbankTyp == 7 ? Bank.PfadDatenbankQ07
                                               : "";
    p.BAQDatei = DateiNameAusPfad(BAQ.BatchFileName);
    p.Anzahl = Daten.AnzahlDatensaetze;
    p.CAS = text::PadRechts(AktStoff.CASNr, 12);
    if (Option.ParameterSpeichern) {
        p.VorgabeT = Vorgabe.VorgabeT;
        p.Vorgabep = Vorgabe.Vorgabep;
        p.Vorgabev = Vorgabe.Vorgabev;
    }
    p.EnergieFaktor = Einheit.EnergieFaktor;
    p.EinheitenModus = Einheit.EinheitenModus;
    p.EnergieBasis = Einheit.EnergieBasis;
    p.KurveNurUeberTripel = Option.KurveNurUeberTripel;
    p.KurvenPunktZahl = Option.KurvenPunktZahl;
    p.TrennzeichenCSV = Protokoll.TrennzeichenCSV;
    p.pLVTyp = Modell.pLVTyp;
    p.EOSTyp = Modell.EOSTyp;
    p.cpIdGTyp = Modell.cpIdGTyp;
    p.HLVTyp = Modell.HLVTyp;
    p.WatsonExponent = AktStoff.WatsonExponent;
    p.GlobalKonzept = Modell.GlobalKonzept;
    p.NormierungsCode = Bezug.NormierungsCode;
    p.hRef = Bezug.hRef;
    p.sRef = Bezug.sRef;
    p.To = Bezug.To;
    p.po = Bezug.po;
    p.Tu = Bezug.Tu;
    p.pu = Bezug.pu;
    p.ProzLinBereich = Option.ProzLinBereich;
    p.FitYSpalte = Option.FitYSpalte;
    p.ParameterSpeichern = Option.ParameterSpeichern;
    if (Modell.EOSTyp == HandEingabeVirial) {
        p.b0 = Eos.EOSPar[1][0];
        p.b1 = Eos.EOSPar[1][1];
        p.b2 = Eos.EOSPar[1][2];
    }
    return p;
}

void SchreibeProjekt(std::string Datei) {
    using namespace platform;
    if (!IstLetzteSitzungName(Datei)) {
        const auto antwort = Svc().input->InputBox("Eingabe Kommentartext\n<Abbrechen> = kein Kommentar",
                                                   " Datei-Kommentar (optional) ", Projekt.ProjektKommentar);
        Projekt.ProjektKommentar = antwort.value_or("");
    } else if (IstBloss(Datei)) {
        Datei = AblagePfad(Datei);
    }
    if (Projekt.ProjektKommentar.empty()) Projekt.ProjektKommentar = "<>";
    try {
        SchreibeProjektDatei(Datei, ProjektAusZustand());
    } catch (const DateiFehler& e) {
        MsgBox(e.what(), vbCritical, "Fehler beim Abspeichern der Sitzungs-Datei");
    }
}

void ProjektSpeichernUnter() {
    using namespace platform;
    FileDialogRequest req;
    req.save = true;
    req.initDir = Projekt.VerzeichnisProjekt;
    req.fileName = Projekt.ProjektDatei;
    req.overwritePrompt = true;
    req.title = "aktuelles Projekt speichern unter ...";
    req.defaultExt = ".QC6";
    req.filter = "QIRV-Projektdatei (*.QC6)|*.QC6";
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) return;
    Projekt.ProjektDatei = res.path;
    Projekt.ProjektTitel = DateiNameAusPfad(res.path);
    SchreibeProjekt(Projekt.ProjektDatei);
    Projekt.VerzeichnisProjekt = Ordner(Projekt.ProjektDatei);
}

void LadeProjekt(std::string Datei, std::string& BAQDatei, bool& Geladen) {
    using namespace platform;
    Geladen = false;
    if (IstBloss(Datei)) Datei = ProgrammPfad(Datei);

    // The whole file first: a file that fails part-way changes nothing.
    ProjektInhalt p;
    try {
        p = LeseProjektDatei(Datei);
    } catch (const DateiFehler& e) {
        MeldeLadefehler(e.what(), Datei);
        return;
    }

    const int art = DatenbankArtAusPfad(p.DatenbankPfad);
    if (art > 5) {
        bool leer = false, fehler = false;
        LadeDatenbank(art, DatenbankZumProjekt(p.DatenbankPfad, Datei), leer, fehler);
        if (leer || fehler) {
            if (Bank.DatenbankTyp == 0) {
                MsgBox("Projekt-Datenbank " + p.DatenbankPfad + " im QIRV-Verzeichnis nicht gefunden", vbCritical,
                       "Ausführung nicht möglich");
                return;
            }
            MsgBox("Projekt-Datenbank " + p.DatenbankPfad +
                       " im QIRV-Verzeichnis nicht gefunden bzw. leer.\n\nDie aktuell geladene Bank wird weiter verwendet.",
                   vbExclamation, "Hinweis");
        } else if (auto* fenster = StoffWahlFenster()) {
            fenster->ZeigeDatenbank(DateiNameAusPfad(p.DatenbankPfad));
        }
    }

    std::string cas = p.CAS;
    const int index = FindeStoffNachCAS(cas);
    if (index == 0) {
        MsgBox("Der Stoff des Projekts (CAS-RN " + cas + ") ist in der Datenbank nicht enthalten.", vbCritical,
               "Ausführung nicht möglich");
        return;
    }

    Projekt.IstLetzteSitzung = Gross(DateiNameAusPfad(Datei)) == Gross(LetzteSitzungDatei);
    Bank.StoffIndex = index;
    bool stoffFehler = false;
    LadeStoff(index, stoffFehler);
    // Start parameters of a correlated vapour-pressure equation still chosen; a
    // substance without the data for it keeps them empty.
    if (Modell.pLVTyp > 5) {
        try {
            InitDampfdruckParameter(Modell.pLVTyp, static_cast<float>(AktStoff.Tkrit),
                                    static_cast<float>(AktStoff.pkrit), AktStoff.Tsiede);
        } catch (const CalcFault&) {
        }
    }
    WendeAn(p);
    // The comment goes with the project, as the file dialog's preview already
    // takes it: the project status shows it, and saving offers it again.
    Projekt.ProjektKommentar = p.Kommentar;
    BAQDatei = DateiZumProjekt(p.BAQDatei, Datei);
    platform::MainWindow().SetEnabled("Toolbar1(32)", true);
    Geladen = true;
}

void ProjektLadenDialog(bool& Geladen) {
    using namespace platform;
    Geladen = false;
    std::string pfad = Projekt.ProjektDatei, titel = Projekt.ProjektTitel, ordner = Projekt.VerzeichnisProjekt;
    bool abbruch = true;
    ZeigeDateiDialog(pfad, titel, ordner, "*.QC6", "Projekt laden (*.QC6)", abbruch);
    if (abbruch || titel.empty()) return;
    Projekt.VerzeichnisProjekt = ordner;
    Projekt.ProjektDatei = pfad;
    Projekt.ProjektTitel = titel;

    LadeProjekt(Projekt.ProjektDatei, Projekt.BAQDateiProjekt, Geladen);
    if (!Geladen) return;

    const std::string& baq = Projekt.BAQDateiProjekt;
    if (baq.empty()) {
        if (Daten.AnzahlDatensaetze >= 1 &&
            MsgBox("(Dieses Projekt enthält keine exper. Daten (ein File *.BAQ))\n\n"
                   "Die bereits geladenen exper. Daten beibehalten?",
                   vbYesNo + vbQuestion, "exper. Daten") == vbNo) {
            Daten.AnzahlDatensaetze = 0;
            BAQ.BatchFileName = "";
            BAQ.BAQStoff = "";
            platform::MainWindow().SetEnabled("Toolbar1(22)", false);
        }
        return;
    }
    if (!IstBAQName(baq)) {
        MsgBox("Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden", vbCritical, "Ausführung nicht möglich");
        BAQ.BAQStoff = "";
        return;
    }
    bool ok = false;
    LadeBatchFile(baq, ok, false);
    platform::MainWindow().SetEnabled("Toolbar1(22)", Daten.AnzahlDatensaetze >= 1);
}

void LeseProjektKopf(std::string& Datei, std::string& Datum, std::string& StoffText, std::string& Kommentar,
                     std::string& DatenbankPfad, std::string& BAQName, int& Anzahl, bool& DatenbankOk,
                     bool& StoffOk) {
    using namespace platform;
    DatenbankOk = false;
    StoffOk = true;
    if (IstBloss(Datei)) Datei = ProgrammPfad(Datei);
    try {
        SeqReader r(Datei);
        Datum = r.InputText();
        Kommentar = r.LineInput();
        DatenbankPfad = r.LineInput();
        const int art = DatenbankArtAusPfad(DatenbankPfad);
        if (art < 6) {
            StoffOk = false;
            MsgBox("Datenbanken *.Q04 oder *.Q05 werden nicht mehr unterstützt.\n"
                   "(Ändern Sie in diesem Projektfile den Datenbanknamen auf *.Q07).",
                   vbCritical, "Ausführung nicht möglich");
            return;
        }
        // The project's database is only looked at: browsing changes nothing.
        StoffListenPuffer liste;
        bool leer = false, fehler = false;
        LeseStoffListe(art, DatenbankZumProjekt(DatenbankPfad, Datei), liste, leer, fehler);
        DatenbankOk = !leer && !fehler;
        if (Datei.empty() || Datei.back() != '6') {
            MsgBox("Es werden nur *.QC6-Projekte unterstützt", vbCritical, "Ausführung nicht möglich");
            return;
        }
        BAQName = r.LineInput();
        const int32_t n = r.InputLong();
        Anzahl = BAQName.empty() ? 0 : n;
        std::string cas = Trim(r.InputText());
        StoffText = cas;
        if (DatenbankOk) {
            const int i = liste.FindeCAS(cas);
            if (i > 0) {
                StoffText = Trim(liste.name[i]) + "  (" + cas + ")";
                StoffOk = true;
            } else {
                StoffOk = false;
                StoffText = cas + " (Stoff nicht in aktueller Datenbank)";
            }
        }
    } catch (const DateiFehler& e) {
        MsgBox(e.what(), vbCritical, "FEHLER");
    }
}

}  // namespace qirv
