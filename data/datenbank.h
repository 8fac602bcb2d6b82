#pragma once
// The substance database in use: opening a *.Q07 / *.Q06 file, the substance
// list built from it, and making one of its substances current.
//
// The database file stays open while it is in use so that the record of a
// chosen substance can be read by number; substance i of the list is record
// i + 1 of the file. DatenbankTyp always names the kind of the file that is
// actually open (0 when none): only a successful load changes it.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/statereset.h"
#include "data/stoffsatz.h"

namespace qirv {

// The open database file (closed on destruction and by the state reset of the tests).
class OffeneDatei {
public:
    OffeneDatei() = default;
    explicit OffeneDatei(std::FILE* f) : f_(f) {}
    std::FILE* get() const { return f_.get(); }
    explicit operator bool() const { return f_ != nullptr; }
    void schliessen() { f_.reset(); }

private:
    struct Schliesser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Schliesser> f_;
};

struct Datenbankzustand {
    int DatenbankTyp = 0;                 // 6 (*.Q06), 7 (*.Q07), 0 none open
    std::string DatenbankName;            // display name (set by the main window)
    std::string PfadDatenbankQ06;         // path of the loaded database of each kind, "" when none
    std::string PfadDatenbankQ07;
    bool DatenbankGeladen = false;
    std::string LetzterDatenbankPfad;     // last database opened through the dialog

    // The substance list, entries 1..AnzahlStoffe (element 0 unused).
    int AnzahlStoffe = 0;
    std::vector<int16_t> StoffNrListe = std::vector<int16_t>(1);
    std::vector<std::string> FormelListe = std::vector<std::string>(1);  // 12 characters
    std::vector<std::string> StoffListe = std::vector<std::string>(1);   // 107 characters, blank-padded
    std::vector<std::string> CASListe = std::vector<std::string>(1);     // 12 characters
    int StoffIndex = 0;      // list index of the current substance, 0 none
    // Substances read from their record so far: an edit of the current one
    // (its name or CAS-RN in the editor) keeps it, a substance chosen anew does not.
    int StoffGelesen = 0;
    int StoffWahlIndex = 0;  // entry highlighted or found in the choice window; -1 after a failed search
    std::string StoffWahlCAS;  // CAS-RN of the entry highlighted there (12 characters); OK makes it current

    // The last record read of each kind (the database editor reads them).
    StoffSatzQ06 RecQ06;
    StoffSatzQ07 RecQ07;

    OffeneDatei Datei;      // the open database file
    int SatzLaenge = 0;     // its record length
    int64_t SatzAnzahl = 0; // records the file holds (header included)
};
QIRV_STATE(Datenbankzustand, Bank)

// The kind of database a path names: the number value of its last character
// ("...Q07" gives 7; 0 when that character is no digit).
int DatenbankArtAusPfad(const std::string& pfad);

// A substance list read apart from the database in use (entries 1..AnzahlStoffe).
struct StoffListenPuffer {
    int AnzahlStoffe = 0;
    std::vector<int16_t> nr;
    std::vector<std::string> formel, name, cas;
    // First index whose CAS-RN, right-trimmed, equals CAS right-trimmed; 0 when none.
    int FindeCAS(const std::string& CAS) const;
};

// Why a database could not be opened, beyond the flags Leer and Fehler.
enum class DatenbankMangel {
    Keiner,
    Fehlt,           // no such file (Leer)
    Leer,            // no bytes, or a header that counts no substance and none behind it (Leer)
    KeineDatenbank,  // not a database of the kind: its size is no whole number of records (Fehler)
    Beschaedigt,     // fewer records than its header counts (Fehler), or substances behind a
                     // header that counts none (Leer)
    Unlesbar,        // it could not be opened or read (Fehler)
    Ordner,          // the name is a folder (Leer)
    KeineDatei,      // the name is a named pipe, a device or a socket (Leer)
};
struct DatenbankBefund {
    DatenbankMangel Mangel = DatenbankMangel::Keiner;
    int64_t Groesse = 0;  // bytes of the file
    int Stoffe = 0;       // the substances its header counts
    int64_t Saetze = 0;   // the substance records it holds
};

// The reason in words for a database that is no database, is damaged or
// unreadable, or is no file at all, naming it `wer` ("Datei ",
// "Projekt-Datenbank ") and `name`; "" for a missing or empty one, whose
// messages are the callers' own.
std::string DatenbankMangelText(const std::string& wer, const std::string& name, int typ, const DatenbankBefund& b);

// Why a file `name` is not opened as a database of kind `typ`: its name does
// not end in the kind's digit, by which a project names its database.
std::string DatenbankNameText(const std::string& name, int typ);

// Reads the substance list of database `datei` of kind `typ` into `liste`
// without making it the database in use; Leer and Fehler as LadeDatenbank
// (`liste` is left as it was then), `befund` why.
void LeseStoffListe(int typ, const std::string& datei, StoffListenPuffer& liste, bool& Leer, bool& Fehler,
                    DatenbankBefund* befund = nullptr);

// Record lengths by kind; 0 for any other kind.
int SatzLaengeVon(int typ);

// Sizes the four list arrays to 1..AnzahlStoffe, discarding their contents.
void DimensioniereStoffListen();

// Opens database `datei` of kind `typ` (6 or 7) and fills the substance list.
// Leer: missing file or a count below 1; Fehler: read error (a file shorter than
// its count says included). In both cases the database in use stays as it was.
// A name without folder is taken in the program directory. After a successful
// load StoffIndex names the current substance in the new list (0 when it is not there).
// `befund`: why a load failed.
void LadeDatenbank(int typ, const std::string& datei, bool& Leer, bool& Fehler, DatenbankBefund* befund = nullptr);

// File dialog for a database of kind `typ` (6 or 7), a file whose name does
// not end in the kind's digit refused (DatenbankNameText), the question
// before values typed in the substance editor go ("Nein" cancels), the
// question about changed substance data (StoffAenderungenErledigt,
// data/stoffaenderung.h), then LadeDatenbank with the messages of a failed
// load. Fehler: cancelled or failed; the database in use (and DatenbankTyp)
// stay unchanged then.
void DatenbankOeffnen(int typ, bool& Fehler);

// Reads record `nr` (1 = header) of the open database. False when no database of
// that kind is open or the record lies outside the file.
bool LeseSatz(int64_t nr, StoffSatzQ07& satz);
bool LeseSatz(int64_t nr, StoffSatzQ06& satz);

// Whether the loader takes the Watson reference point from Werte 108 and 109
// instead of 106 and 107: when a second point is given and its temperature
// lies within 2 K of the normal boiling temperature (Werte 11).
bool ZweiterWatsonPunkt(const WerteFeld& w);

// The molar mass of list entry i as making it current gives it, from its
// record; nullopt where the record cannot be read.
std::optional<double> MolmasseVon(int i);

// Makes substance i of the list current (i = 0: nothing happens). Fehler: the
// critical temperature or pressure is missing (or the record could not be read).
void LadeStoff(int i, bool& Fehler);
void LeseStoffQ07(int i, bool& Fehler);
void LeseStoffQ06(int i, bool& Fehler);

}  // namespace qirv
