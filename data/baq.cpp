#include "data/baq.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/dateidatum.h"
#include "data/dateidialog.h"
#include "data/dateiwerkzeug.h"
#include "data/datenbank.h"
#include "data/messdatenstoff.h"
#include "data/sicherschreiben.h"
#include "data/speichername.h"
#include "data/suche.h"
#include "data/textwerkzeug.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// Number of points in line 4, checked before anything is sized by it.
int PruefeAnzahl(double x, int schonGeladen) {
    const double n = std::nearbyint(x);
    if (n == 0) throw DateiFehler(11, "Division durch Null");
    if (n < 0) throw DateiFehler(9, "Index außerhalb des gültigen Bereichs");
    if (n + schonGeladen > MaxDatenpunkte)
        throw DateiFehler(6, "Mehr als " + std::to_string(MaxDatenpunkte) + " Datenpunkte");
    return static_cast<int>(n);
}

// The values per point of a data file: the number of values behind line 4
// over the number of points; a file that cannot hold its points throws.
int WerteProPunkt(const std::string& pfad, int schonGeladen) {
    SeqReader r(pfad, BAQDateiGrenze);
    for (int k = 0; k < 3; ++k) r.LineInput();
    const int n = PruefeAnzahl(r.InputZahl(), schonGeladen);
    // Blank lines after the last value are no values.
    long long werte = 0, bisLetzterWert = 0;
    while (!r.Eof()) {
        ++werte;
        if (!r.InputText().empty()) bisLetzterWert = werte;
    }
    werte = bisLetzterWert;
    const int proPunkt = static_cast<int>(std::nearbyint(static_cast<double>(werte) / n));
    if (proPunkt < 5 || werte < static_cast<long long>(n) * proPunkt) throw DateiFehler(62, "Einlesen hinter Dateiende");
    // A point has five or six values: values beyond would shift every later
    // point, wherever they stand.
    if (proPunkt > 6 || werte > static_cast<long long>(n) * proPunkt)
        throw DateiFehler(13, "Mehr Werte, als " + std::to_string(n) + " Datenpunkte fassen");
    return proPunkt;
}

// The n points behind line 4, `proPunkt` values each (cp only with six).
std::vector<Messpunkt> LesePunkte(SeqReader& r, int n, int proPunkt) {
    std::vector<Messpunkt> neu(n);
    for (Messpunkt& p : neu) {
        p.T = r.InputZahl();
        p.p = r.InputZahl();
        p.rhoV = datei::AlsFloat(r.InputZahl());
        p.rhoL = datei::AlsFloat(r.InputZahl());
        p.dhLV = datei::AlsFloat(r.InputZahl());
        if (proPunkt > 5) p.cp = datei::AlsFloat(r.InputZahl());
    }
    return neu;
}

// A substance's name as the program shows it: the name field up to its synonyms.
std::string AnzeigeName(const std::string& listenName) { return Trim(listenName.substr(0, listenName.find(';'))); }

// The name of list entry i as the program shows it; "" for none.
std::string ListenStoff(int i) { return i >= 1 && i <= Bank.AnzahlStoffe ? AnzeigeName(Bank.StoffListe[i]) : ""; }

// Whether the points of a file of substance `cas` (list entry `i`, 0 where
// the list does not hold it) are to be loaded: a substance not in the
// database, or another one, only on the user's word. Appended points join the
// rows and count as theirs, which may be another substance's than the current
// one; loaded alone they stay the file's substance's. The question says which.
// Its Ja loads over the rows (or into them): Enter answers Nein.
bool StoffDerDateiLaden(int i, bool anfuegen) {
    using namespace platform;
    const bool zuZeilen = anfuegen && !Daten.StoffCAS.empty();
    const bool eigenerStoff =
        zuZeilen ? i > 0 && GleicherStoff(Bank.CASListe[i], Daten.StoffCAS) : i == Bank.StoffIndex;
    if (i == 0) {
        if (MsgBox("Stoff nicht in aktueller Datenbank gefunden\n\n     Daten trotzdem laden?",
                   vbYesNo + vbExclamation + vbDefaultButton2, "WARNUNG") == vbNo)
            return false;
        if (Bank.StoffIndex == 0) {
            MsgBox("Laden Sie vorher einen Stoff!", vbExclamation, "WARNUNG");
            return false;
        }
    } else if (!eigenerStoff && !zuZeilen && Bank.StoffIndex == 0) {
        // No substance to load them beside.
        MsgBox("Laden Sie vorher einen Stoff!", vbExclamation, "WARNUNG");
        return false;
    } else if (!eigenerStoff) {
        std::string frage = "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\nT-p-rho-Daten trotzdem laden?";
        const std::string datei = ListenStoff(i);
        if (zuZeilen) {
            const std::string zeilen = StoffDerMessdaten();
            frage += "\n\nDie Datei enthält Daten zu " + datei + ", die geladenen exper. Daten gehören zu " + zeilen +
                     ";\nangefügt zählen alle als Daten zu " + zeilen + ".";
        } else {
            frage += "\n\nDie Datei enthält Daten zu " + datei + ", nicht zu " + ListenStoff(Bank.StoffIndex) +
                     ";\ngeladen bleiben es Daten zu " + datei + ".";
        }
        if (MsgBox(frage, vbYesNo + vbQuestion + vbDefaultButton2, "WARNUNG") == vbNo) return false;
    }
    return true;
}

// The substance a save writes into line 3: the rows' own, or the current
// one's for rows that have none; false where there is neither.
bool StoffDerZeilen(std::string& cas, std::string& listenName) {
    cas = Daten.StoffCAS;
    listenName = Daten.StoffListenName;
    if (!cas.empty()) return true;
    const int i = Bank.StoffIndex;
    if (i < 1 || i > Bank.AnzahlStoffe) return false;
    cas = Bank.CASListe[i];
    listenName = Bank.StoffListe[i];
    return true;
}

// The CAS-RN and the name line 3 of a data file names, trimmed; both empty
// where the file has no such line to read.
std::pair<std::string, std::string> StoffZeileDerDatei(const std::string& pfad) {
    try {
        SeqReader r(pfad, BAQDateiGrenze);
        r.InputText();
        r.LineInput();
        const std::string zeile3 = r.LineInput();
        const size_t semikolon = zeile3.find(';');
        if (semikolon == std::string::npos) return {Trim(zeile3), ""};
        return {Trim(zeile3.substr(0, semikolon)), AnzeigeName(zeile3.substr(semikolon + 1))};
    } catch (const DateiFehler&) {
        return {};
    }
}

// The line "Überschreiben?" adds where the file holds another substance's
// data than those to be saved; "" where it holds the same or none.
std::string AndererStoffDerDatei(const std::string& pfad) {
    std::string cas, name;
    StoffDerZeilen(cas, name);
    const auto [dateiCAS, dateiName] = StoffZeileDerDatei(pfad);
    // Also the same substance's file under a CAS-RN corrected since is named
    // with both numbers.
    if (dateiCAS.empty() || dateiCAS == Trim(cas)) return "";
    std::string datei = dateiName.empty() ? dateiCAS : dateiName, zeilen = AnzeigeName(name);
    // Names alone may read as one substance (a corrected CAS-RN).
    if (datei == zeilen) {
        datei += " (CAS-RN " + dateiCAS + ")";
        zeilen += " (CAS-RN " + Trim(cas) + ")";
    }
    return "Die Datei enthält Daten zu " + datei + ", die zu speichernden Daten gehören zu " + zeilen + ".";
}

}  // namespace

namespace {

// Line 3 of a data file: the CAS-RN before ";", the name after it.
void LiesStoffZeile(const std::string& zeile3) {
    const size_t semikolon = zeile3.find(';');
    if (semikolon != std::string::npos) {
        BAQ.BAQCAS = Trim(zeile3.substr(0, semikolon));
        BAQ.BAQStoff = Trim(zeile3.substr(semikolon + 1));
    } else {
        BAQ.BAQCAS = zeile3;
    }
}

// The points read in place of those loaded, or behind the `schonGeladen`
// ones, from a file of list entry `stoff` (0: not in the list).
void UebernimmPunkte(const std::vector<Messpunkt>& neu, bool anfuegen, int schonGeladen, int stoff) {
    if (anfuegen) {
        Daten.Datenpunkt.resize(schonGeladen + 1);
    } else {
        VerwirfMesspunkte();
        Daten.Datenpunkt.assign(1, Messpunkt{});
    }
    Daten.Datenpunkt.insert(Daten.Datenpunkt.end(), neu.begin(), neu.end());
    Daten.AnzahlDatensaetze = schonGeladen + static_cast<int>(neu.size());
    // The file's rows alone are the substance its line 3 names (a save
    // writes it again); appended ones count as the rows' own.
    if (schonGeladen == 0) {
        // The current substance's rows keep the CAS-RN their file names, the
        // corrected one or that of the list.
        Daten.StoffCAS = stoff > 0 && !IstAktuellerStoff(BAQ.BAQCAS) ? Bank.CASListe[stoff] : BAQ.BAQCAS;
        Daten.StoffListenName = stoff > 0 ? Bank.StoffListe[stoff] : BAQ.BAQStoff.empty() ? BAQ.BAQCAS : BAQ.BAQStoff;
    }
    DatenpunkteEntstanden();
}

}  // namespace

void VerwirfMessdaten(Messdaten& d, BAQzustand& datei) {
    VerwirfMesspunkte(d);
    datei.BatchFileName.clear();
    datei.BAQKommentar.clear();
    datei.BAQStoff.clear();
}

std::string StoffDerMessdaten() {
    return Daten.AnzahlDatensaetze >= 1 ? AnzeigeName(Daten.StoffListenName) : std::string();
}

std::string FremdeMessdatenText(int stoffIndex) {
    if (Daten.AnzahlDatensaetze < 1 || Daten.StoffCAS.empty()) return "";
    if (stoffIndex < 1 || stoffIndex > Bank.AnzahlStoffe) return "";
    // The current substance stands where its record was last written.
    const std::string cas =
        stoffIndex == Bank.StoffIndex ? CASDesAktuellenStoffs() : Trim(Bank.CASListe[stoffIndex]);
    if (GleicherStoff(Daten.StoffCAS, cas)) return "";
    std::string eigener = StoffDerMessdaten(), anderer = ListenStoff(stoffIndex);
    // Names alone may read as one substance.
    if (eigener == anderer) {
        eigener += " (CAS-RN " + Trim(Daten.StoffCAS) + ")";
        anderer += " (CAS-RN " + cas + ")";
    }
    return "Die geladenen exper. Daten gehören zu " + eigener + ", nicht zu " + anderer + ".";
}

void FrageNachFremdenMessdaten() {
    using namespace platform;
    const std::string text = FremdeMessdatenText(Bank.StoffIndex);
    if (text.empty()) return;
    if (MsgBox(text + "\n\nDie exper. Daten beibehalten?", vbYesNo + vbQuestion, "exper. Daten") == vbYes) return;
    VerwirfMessdaten();
    for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"}) MainWindow().SetEnabled(n, false);
}

void FrageNachMessdatenOhneProjektdatei(const std::string& datei) {
    using namespace platform;
    if (Daten.AnzahlDatensaetze < 1) return;
    std::string frage = "(Die exper. Daten dieses Projekts (File " + DateiNameAusPfad(datei) +
                        ") wurden nicht geladen)\n\nDie bereits geladenen exper. Daten beibehalten?";
    if (const std::string fremd = FremdeMessdatenText(Bank.StoffIndex); !fremd.empty()) frage += "\n\n" + fremd;
    if (MsgBox(frage, vbYesNo + vbQuestion, "exper. Daten") == vbYes) return;
    VerwirfMessdaten();
    for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"}) MainWindow().SetEnabled(n, false);
}

std::optional<double> MolmasseDerMessdaten() {
    if (!MessdatenEinesAnderenStoffs()) return AktStoff.Molmasse;
    std::string cas = Daten.StoffCAS;
    const int i = FindeStoffNachCAS(cas);
    if (i < 1) return std::nullopt;
    const std::optional<double> m = MolmasseVon(i);
    if (!m || *m <= 0) return std::nullopt;
    return m;
}

std::string DatenDateiDerListe(const Messdaten& d, const BAQzustand& datei) {
    return d.TpRhoGeaendert ? std::string() : DateiNameAusPfad(datei.BatchFileName);
}

void SchreibeBAQDatei(const std::string& pfad) {
    std::string cas, name;
    if (!StoffDerZeilen(cas, name)) throw DateiFehler(9, "Es ist kein Stoff gewählt");
    const int n = Daten.AnzahlDatensaetze;
    if (n < 0 || n >= static_cast<int>(Daten.Datenpunkt.size())) throw DateiFehler(9, "Index außerhalb des gültigen Bereichs");
    SchreibeTextSicher(pfad, [&](SeqWriter& w) {
        w.PrintZeile(KurzDatum());
        w.PrintZeile(ZeileAusText(BAQ.BAQKommentar));
        w.PrintZeile(text::PadRechts(cas, 12) + ";" + text::PadRechts(name, 107));
        w.WriteZeile({n});
        for (int k = 1; k <= n; ++k) {
            const Messpunkt& p = Daten.Datenpunkt[k];
            w.WriteZeile({p.T});
            w.WriteZeile({p.p});
            w.WriteZeile({p.rhoV});
            w.WriteZeile({p.rhoL});
            w.WriteZeile({p.dhLV});
            w.WriteZeile({p.cp});
        }
    }, BAQDateiGrenze);
}

BAQSpeicherung SpeichereBAQ(bool& Abbruch) {
    using namespace platform;
    Abbruch = false;
    FileDialogRequest req;
    req.save = true;
    req.initDir = BAQ.VerzeichnisBAQ;
    req.fileName = BAQ.BatchFileName;
    req.title = "experimentelle Daten speichern als Textdatei *.BAQ";
    req.defaultExt = ".BAQ";
    req.filter = "systemeigene BAQ-Datei (*.BAQ)|*.BAQ";
    req.overwritePrompt = false;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) {
        Abbruch = true;
        return BAQSpeicherung::Abgebrochen;
    }
    // A project names only a data file *.BAQ.
    const std::string gewaehlt = MitEndung(res.path, ".BAQ");
    const std::string pfad = ProgrammPfad(gewaehlt);
    if (DateiExistiert(gewaehlt)) {
        // A file is overwritten only on the user's word, not by a default.
        std::string frage = EndungsHinweis(res.path, gewaehlt, ".BAQ") + DateiVorhandenFrage;
        if (const std::string anders = AndererStoffDerDatei(pfad); !anders.empty()) frage += "\n\n" + anders;
        if (MsgBox(frage, vbYesNo + vbQuestion + vbDefaultButton2, "WARNUNG") == vbNo)
            return BAQSpeicherung::NichtGespeichert;
    }
    // The names follow only a file that was written: the next project names
    // the data file in use.
    try {
        SchreibeBAQDatei(pfad);
    } catch (const DateiFehler& e) {
        MsgBox(std::string(e.what()) + ":\n" + pfad, vbCritical, "Fehler beim Schreiben der BAQ-Datei");
        return BAQSpeicherung::NichtGespeichert;
    }
    BAQ.BatchFileName = gewaehlt;
    // The rows are the file's now, whoever asked for the save (the exit too:
    // the last run names the file only then).
    Daten.TpRhoGeaendert = false;
    MessdatenCASGespeichert();
    BAQ.BAQTitel = DateiNameAusPfad(gewaehlt);
    BAQ.VerzeichnisBAQ = datei::Ordner(gewaehlt);
    return BAQSpeicherung::Gespeichert;
}

void LadeBatchFile(const std::string& Datei, bool& Ok, bool Anfuegen) {
    using namespace platform;
    Ok = false;
    const BAQzustand vorher = BAQ;
    BAQ.BAQStoff = "";
    if (Datei.empty()) return;
    BAQ.BatchFileName = Datei;
    const std::string pfad = ProgrammPfad(Datei);
    try {
        const int schonGeladen = Anfuegen ? Daten.AnzahlDatensaetze : 0;
        const int proPunkt = WerteProPunkt(pfad, schonGeladen);

        SeqReader r(pfad, BAQDateiGrenze);
        r.InputText();
        BAQ.BAQKommentar = TextAusZeile(r.LineInput());
        LiesStoffZeile(r.LineInput());

        // A file the user does not load leaves everything as it was, also the
        // data file a later project names.
        // A file written after a corrected CAS-RN names one the list lacks.
        std::string cas = BAQ.BAQCAS;
        const int stoff = IstAktuellerStoff(cas) ? Bank.StoffIndex : FindeStoffNachCAS(cas);
        if (!StoffDerDateiLaden(stoff, Anfuegen && schonGeladen >= 1)) {
            BAQ = vorher;
            return;
        }

        const int n = PruefeAnzahl(r.InputZahl(), schonGeladen);
        // Complete: only now do the points change.
        UebernimmPunkte(LesePunkte(r, n, proPunkt), Anfuegen, schonGeladen, stoff);
        Ok = true;
    } catch (const DateiFehler& e) {
        // The points loaded before, and the file they came from, stay.
        BAQ = vorher;
        MsgBox(std::string(e.what()) + ":\n" + Datei + " (exper. data)", vbCritical, "Message from Sub LadeBatchFile");
    }
}

void DatenpunkteEntstanden() {
    if (Daten.AnzahlDatensaetze < 1) return;
    Auftrag.TpRhoGeladen = false;
    const int i = Bank.StoffIndex;
    if (Daten.StoffCAS.empty() && i >= 1 && i <= Bank.AnzahlStoffe) {
        Daten.StoffCAS = CASDesAktuellenStoffs();
        Daten.StoffListenName = Bank.StoffListe[i];
    }
}

void BAQLadenMitVorschau(bool Anfuegen, bool& Ok, bool& Abbruch) {
    using namespace platform;
    Ok = false;
    // The points loaded keep their file and comment unless a file's points
    // come: the preview may have taken the comment of a file that then was
    // cancelled, refused or not read, and a save would write it.
    const BAQzustand vorher = BAQ;
    std::string pfad = BAQ.BatchFileName, titel = BAQ.BAQTitel, ordner = BAQ.VerzeichnisBAQ;
    ZeigeDateiDialog(pfad, titel, ordner, "*.BAQ",
                     Anfuegen ? "Daten aus gewähltem File anfügen mit Vorschau" : "Datenfile laden mit Vorschau",
                     Abbruch);
    if (Abbruch) {
        BAQ = vorher;
        return;
    }
    BAQ.BatchFileName = pfad;
    BAQ.BAQTitel = titel;
    BAQ.VerzeichnisBAQ = ordner;
    LadeBatchFile(BAQ.BatchFileName, Ok, Anfuegen);
    if (!Ok) {
        BAQ = vorher;
        BAQ.VerzeichnisBAQ = ordner;
    }
    for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"})
        platform::MainWindow().SetEnabled(n, Daten.AnzahlDatensaetze >= 1);
}

int BAQPunktZahl(const std::string& pfad) {
    try {
        SeqReader r(pfad, BAQDateiGrenze);
        for (int k = 0; k < 3; ++k) r.LineInput();
        const long n = r.InputLong();
        return n > 0 && n <= MaxDatenpunkte ? static_cast<int>(n) : 0;
    } catch (const DateiFehler&) {
        return 0;
    }
}

void LeseBAQKopf(std::string& Datei, std::string& Datum, std::string& StoffName, std::string& CAS, int& Anzahl,
                 std::string& Kommentar, bool& Ok) {
    Ok = false;
    if (datei::IstBloss(Datei)) Datei = ProgrammPfad(Datei);
    try {
        SeqReader r(Datei, BAQDateiGrenze);
        Datum = r.InputText();
        Kommentar = TextAusZeile(r.LineInput());
        const std::string zeile3 = r.LineInput();
        const size_t semikolon = zeile3.find(';');
        CAS = semikolon != std::string::npos ? Trim(zeile3.substr(0, semikolon)) : zeile3;
        std::string cas = CAS;
        const int i = FindeStoffNachCAS(cas);
        if (i > 0) {
            StoffName = Bank.StoffListe[i];
            Anzahl = r.InputLong();
        } else {
            StoffName = "(Stoff nicht in aktueller Datenbank gefunden)";
        }
        Ok = true;
    } catch (const DateiFehler& e) {
        platform::MsgBox(e.what(), platform::vbCritical, "FEHLER");
    }
}

}  // namespace qirv
