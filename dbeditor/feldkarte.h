#pragma once
// The field map of the substance data editor: which of its 131 text fields
// DD(0)..DD(130) shows which datum of the current substance, how wide that
// datum is, where the database record keeps it (its Werte index), the field's
// help topic and whether it is display only. The load, the take-over and the
// private-database writer all walk this one table.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "core/state.h"

namespace qirv {

inline constexpr int AnzahlFelder = 131;
using EditorTexte = std::array<std::string, AnzahlFelder>;

enum class FeldArt {
    Text,             // a text of the substance; TextBreite characters (0: the whole text)
    Einzel,           // 32-bit float
    Doppel,           // 64-bit float, shown with up to 15 digits
    DoppelAlsEinzel,  // 64-bit float, shown as its 32-bit value
    Ganz,             // 16-bit integer: a validity limit in K
    Keine,            // no datum (the hidden DD(127))
};

// Where a field's datum lives in a Stoff.
using DatumZeiger = std::variant<std::monostate, std::string*, float*, double*, int16_t*>;

struct FeldEintrag {
    int DD = 0;
    int Seite = -1;                  // tab 0..5; -1 the rows above the tabs
    const char* Rahmen = "";         // caption of its frame ("" none)
    const char* Beschriftung = "";   // its label; "\n" between two lines
    FeldArt Art = FeldArt::Einzel;
    int TextBreite = 0;
    int Werte = 0;                   // index in the record's Werte; 0 not kept there
    int Hilfe = 0;                   // help context number
    bool Gesperrt = false;           // display only: the take-over does not read it
    bool Unsichtbar = false;
    std::function<DatumZeiger(Stoff&)> Datum;  // empty: a datum of the window (Thompson) or none
};

// Indexed by DD.
const std::array<FeldEintrag, AnzahlFelder>& FeldKarte();

// The datum of field `dd` in `s` (monostate when it has none there).
DatumZeiger FeldDatum(int dd, Stoff& s);

// Fields whose datum is 0 when missing: "<>" for 0, " 0" for a stored 1E-37.
// The solid-density fields above show their numbers as they are.
inline constexpr int LeerRegelBis = 122;

// The name fields the empty-value rules spare (a typed "0" stays a text).
inline bool IstNamensfeld(int dd) { return dd >= 83 && dd <= 85; }

// Fields the key filter holds to numbers; only these turn a typed "," into ".".
inline bool IstZiffernfeld(int dd) { return dd >= 0 && dd <= 82; }

// Field numbers of the editor's own logic.
namespace dd {
inline constexpr int Molmasse = 0, Tsiede = 1, ptripel = 3, Tkrit = 4, pkrit = 5;
inline constexpr int dHBildung = 44, dGBildung = 45;
inline constexpr int CpIdGPolyErstes = 28;  // C0..C4, TLo, THi
inline constexpr int WatsonDhLV = 42, WatsonT = 43;
inline constexpr int AugustA = 46, AugustB = 47, ThompsonA = 48;
inline constexpr int KFWErstes = 86, KFRErstes = 97;
inline constexpr int RhoLTLo = 26, RhoLTHi = 27;
inline constexpr int CpLErstes = 108, CpSErstes = 115;  // C0..C4, TLo, THi
inline constexpr int Name = 83, Formel = 84, CAS = 85, Struktur = 130, Unsichtbar = 127;
}  // namespace dd

}  // namespace qirv
