#pragma once
// Experimental data files *.BAQ: T-p-rho-delta(LV)h-cp points of the current
// substance, named by its CAS-RN.
#include <cstddef>
#include <optional>
#include <string>

#include "core/state.h"
#include "platform/statereset.h"

namespace qirv {

inline constexpr int MaxDatenpunkte = 32767;
// Largest data file read: room for MaxDatenpunkte points with long number texts.
inline constexpr size_t BAQDateiGrenze = size_t{16} << 20;

struct BAQzustand {
    std::string BatchFileName;  // path of the data file in use
    std::string BAQTitel;       // its file name
    std::string VerzeichnisBAQ; // start folder of the data-file dialogs
    std::string BAQKommentar;   // line 2
    std::string BAQCAS;         // CAS-RN and name from line 3 of the last file loaded
    std::string BAQStoff;
};
QIRV_STATE(BAQzustand, BAQ)

// The list of experimental points emptied as a whole (VerwirfMesspunkte), and
// the file its rows came from forgotten with it, its comment too: rows
// typed into the empty list are in no file, a project must not name one that
// brings the old rows back, and their file must not get the old comment.
void VerwirfMessdaten(Messdaten& d = Daten, BAQzustand& datei = BAQ);

// The name of the substance the loaded rows belong to; "" without rows, or
// where they have none.
std::string StoffDerMessdaten();

// "Die geladenen exper. Daten gehören zu <their substance>, nicht zu <the
// substance of list entry `stoffIndex`>." where rows of another substance are
// loaded; "" where there are none, or they are that substance's.
std::string FremdeMessdatenText(int stoffIndex);

// After a command that made another substance current and kept the rows: the
// user keeps them, as rows of their own substance, or drops them. Asks
// nothing where they are the current substance's.
void FrageNachFremdenMessdaten();

// After the data file `datei` a project or the last run names was not loaded
// (refused, of another kind, not read): the rows loaded before stay only on
// the user's word, the question naming their substance where it is not the
// current one. Asks nothing without rows.
void FrageNachMessdatenOhneProjektdatei(const std::string& datei);

// The molar mass the rows' volumes are converted with: the current
// substance's as it is in memory for rows of it (and for a list without
// rows), another substance's from its record in the database; nullopt where
// the database holds none for it.
std::optional<double> MolmasseDerMessdaten();

// The data file whose rows the list shows as the file holds them, bare; empty
// where there is none, or the rows were changed and not saved there.
std::string DatenDateiDerListe(const Messdaten& d = Daten, const BAQzustand& datei = BAQ);

// Writes the loaded points (4 + 6N lines) as their own substance's, or the
// current one's where they have none, through a temporary file; throws
// DateiFehler, also when there is no substance to name.
void SchreibeBAQDatei(const std::string& pfad);

// What became of a save.
enum class BAQSpeicherung {
    Gespeichert,
    Abgebrochen,       // the dialog was cancelled
    NichtGespeichert,  // no to overwriting, or the file could not be written (reported)
};

// Save dialog (asks before overwriting; "Nein" the default over a file of
// another substance) and writer; a name chosen without the ending .BAQ gets
// it (MitEndung, data/speichername.h). A file written clears TpRhoGeaendert.
// Abbruch: dialog cancelled.
BAQSpeicherung SpeichereBAQ(bool& Abbruch);

// Reads a data file; with Anfuegen its points are appended to those loaded.
// Asks before loading data of another substance. Rows read into an empty list
// belong to the substance line 3 names, appended ones to the rows'. On a read
// error (reported) the points loaded before stay as they were.
void LadeBatchFile(const std::string& Datei, bool& Ok, bool Anfuegen);

// File dialog, then LadeBatchFile; enables tool-bar button 22 and the menu's
// mnuData_BatchEdit when points are loaded. Cancelled, refused or not read: the file name, title, comment and
// CAS-RN stay those of the points loaded before (the folder is the one chosen).
void BAQLadenMitVorschau(bool Anfuegen, bool& Ok, bool& Abbruch);

// Points came to exist (read, typed, pasted): the data editor no longer opens
// on an empty list, which would drop them; a new list belongs to the current
// substance.
void DatenpunkteEntstanden();

// The number of points line 4 of a data file gives; 0 where it cannot be read.
int BAQPunktZahl(const std::string& pfad);

// Lines 1 to 4 for a preview.
void LeseBAQKopf(std::string& Datei, std::string& Datum, std::string& StoffName, std::string& CAS, int& Anzahl,
                 std::string& Kommentar, bool& Ok);

}  // namespace qirv
