#pragma once
// Project files *.QC6 and the last-run project QirvLastSession.QC6: which
// database and substance are in use, the data file, models, units, options,
// reference and ambient state and curve presets, 34 lines of text.
#include <string>

#include "platform/statereset.h"

namespace qirv {

struct Projektzustand {
    std::string ProjektDatei;        // path of the current project
    std::string ProjektTitel;        // its file name
    std::string VerzeichnisProjekt;  // start folder of the project dialogs
    std::string ProjektKommentar;
    std::string BAQDateiProjekt;     // data file named by the loaded project
    bool IstLetzteSitzung = false;   // the loaded project is the last-run project
};
QIRV_STATE(Projektzustand, Projekt)

inline constexpr const char* LetzteSitzungDatei = "QirvLastSession.QC6";

// The 34 lines of a project file as read or to be written.
struct ProjektInhalt {
    std::string Datum;          // 1
    std::string Kommentar;      // 2 ("<>" when none)
    std::string DatenbankPfad;  // 3, its last character is the database kind
    std::string BAQDatei;       // 4, bare file name or ""
    int Anzahl = 0;             // 5
    std::string CAS;            // 6
    float VorgabeT = 0, Vorgabep = 0, Vorgabev = 0;  // 7-9
    double EnergieFaktor = 1;   // 10
    int EinheitenModus = 0;     // 11
    int EnergieBasis = 0;       // 12
    bool KurveNurUeberTripel = true;  // 13
    int KurvenPunktZahl = 500;  // 14
    char TrennzeichenCSV = ';'; // 15
    int pLVTyp = 0;             // 16
    int EOSTyp = 0;             // 17
    int cpIdGTyp = 0;           // 18
    int HLVTyp = 0;             // 19
    float WatsonExponent = 0;   // 20
    bool GlobalKonzept = true;  // 21
    int NormierungsCode = 1;    // 22
    double hRef = 0, sRef = 0;  // 23, 24
    float To = 298.15f, po = 0; // 25, 26
    double Tu = 298.15, pu = 101.325;  // 27, 28
    int ProzLinBereich = 0;     // 29
    int FitYSpalte = 1;         // 30
    bool ParameterSpeichern = false;  // 31
    double b0 = 0, b1 = 0, b2 = 0;    // 32-34: hand-input virial constants (0 otherwise)

    bool operator==(const ProjektInhalt&) const = default;
};

// Reads all 34 lines; throws DateiFehler (missing line, wrong value, a model or
// unit code outside its range). Nothing of the program state changes.
ProjektInhalt LeseProjektDatei(const std::string& pfad);
// Writes the 34 lines through a temporary file; throws DateiFehler, also,
// writing nothing, for a number that is not finite (6) and for a file the
// reader would refuse as too large (7).
void SchreibeProjektDatei(const std::string& pfad, const ProjektInhalt& p);

// The project lines of the current state (date, comment and paths included).
ProjektInhalt ProjektAusZustand();

// Changed substance data (StoffAenderungenErledigt, titled "Projekt speichern")
// and changed experimental points offered for saving first, each until saved
// or answered "Nein" (TpRhoAenderungenGesichert, data/baqfrage.h; "Abbrechen"
// saves nothing), then the save dialog, whose name takes the ending .QC6
// (SpeicherNameMitEndung, data/speichername.h), and SchreibeProjekt. Line 6
// holds the CAS-RN of the current substance's entry in the database in use,
// so that the project loads again.
void ProjektSpeichernUnter();
// Writes the project (asks for a comment unless it is the last-run project,
// which always goes into the program directory). Line 4 names the data file
// by its bare name where the load finds it so, else by its whole path.
// Reports a write error and then returns false.
bool SchreibeProjekt(std::string Datei);

// Reads a project and applies it when it was read completely and its substance
// was found: database, substance, models, options, presets. BAQDatei = its data
// file, resolved against the project's folder, then the program directory.
// Before anything changes, values typed in the substance editor go only after
// its question (EditorTuer::Projekt, or LetzteSitzung for the last-run
// project; "Nein" stops the load), then changed substance data are offered
// for a private database (StoffAenderungenErledigt, data/stoffaenderung.h;
// Abbrechen stops the load), then changed experimental points for saving
// (BatchSaveFrage, data/baqfrage.h); Cancel, or a save cancelled or failed,
// stops the load.
// Every failure is reported; Geladen False then.
void LadeProjekt(std::string Datei, std::string& BAQDatei, bool& Geladen);

// File dialog, LadeProjekt, then the project's experimental data (a complete
// read of its data file leaves the points unchanged). The project's names
// (ProjektDatei, ...) change only with a project loaded.
void ProjektLadenDialog(bool& Geladen);

// Header preview for the own file dialog. The project's database is read apart
// from the one in use (DatenbankOk: it could be read; StoffOk: the project's
// substance is in it); nothing of the program state changes.
// DatenbankArtAusPfad(DatenbankPfad) < 6 means an old database kind (message
// shown, StoffOk False).
void LeseProjektKopf(std::string& Datei, std::string& Datum, std::string& StoffText, std::string& Kommentar,
                     std::string& DatenbankPfad, std::string& BAQName, int& Anzahl, bool& DatenbankOk,
                     bool& StoffOk);

}  // namespace qirv
