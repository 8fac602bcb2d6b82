#pragma once
// The fixed-length records of the substance database files: *.Q07 (950 bytes)
// and *.Q06 (776 bytes). Little-endian, packed; text fields hold Windows-1252
// bytes exactly as in the file, padded with blanks. Record 1 of a file is the
// header (its Nummer is the substance count), substance i is record i + 1.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

namespace qirv {

inline constexpr int AnzahlWerte = 141;

// A fixed-width text field, bytes as stored (Windows-1252, may hold zero bytes).
template <size_t N>
struct TextFeld {
    std::array<char, N> b;
    TextFeld() { b.fill(' '); }
    static constexpr size_t Breite = N;
};

// The 141 substance values, Werte[1]..Werte[141]; element 0 unused.
using WerteFeld = std::array<float, AnzahlWerte + 1>;

struct StoffSatzQ07 {
    static constexpr int Laenge = 950;
    static constexpr int Typ = 7;
    TextFeld<16> Formel;     // header record: date of writing
    TextFeld<107> Struktur;
    TextFeld<60> NameAlt;    // English name, never shown
    TextFeld<107> Name;
    TextFeld<12> CAS;
    TextFeld<41> Reserve1;
    TextFeld<41> Reserve2;
    int16_t Nummer = 0;      // header record: substance count N
    WerteFeld Werte{};
};

struct StoffSatzQ06 {
    static constexpr int Laenge = 776;
    static constexpr int Typ = 6;
    TextFeld<16> Formel;
    TextFeld<50> NameAlt;
    TextFeld<50> Name;
    TextFeld<12> CAS;
    TextFeld<41> Reserve1;
    TextFeld<41> Reserve2;
    int16_t Nummer = 0;
    WerteFeld Werte{};
};

// Record bytes <-> record. `bytes` holds exactly Satz::Laenge bytes.
void Dekodiere(const char* bytes, StoffSatzQ07& s);
void Dekodiere(const char* bytes, StoffSatzQ06& s);
void Kodiere(const StoffSatzQ07& s, char* bytes);
void Kodiere(const StoffSatzQ06& s, char* bytes);

// The text of a field as UTF-8 (all bytes, zero bytes included, nothing trimmed).
std::string FeldTextBytes(std::string_view bytes);
template <size_t N>
std::string FeldText(const TextFeld<N>& f) {
    return FeldTextBytes(std::string_view(f.b.data(), N));
}

// Puts UTF-8 text into a field: Windows-1252, cut to the width, padded with blanks.
void SetzeFeldBytes(char* feld, size_t breite, std::string_view utf8);
template <size_t N>
void SetzeFeld(TextFeld<N>& f, std::string_view utf8) {
    SetzeFeldBytes(f.b.data(), N, utf8);
}

// One substance in a form independent of the record kind (texts in UTF-8), for
// writing database files: the sample database, test fixtures, private databases.
struct StoffEintrag {
    std::string Formel;
    std::string Struktur;  // *.Q07 only
    std::string NameAlt;
    std::string Name;
    std::string CAS;
    int16_t Nummer = 0;
    WerteFeld Werte = LeereWerte();

    static WerteFeld LeereWerte() {
        WerteFeld w;
        w.fill(LeerWert);
        w[0] = 0;
        return w;
    }
};

StoffSatzQ07 SatzQ07Aus(const StoffEintrag& e);
StoffSatzQ06 SatzQ06Aus(const StoffEintrag& e);

// Header record: the date of writing in Formel (month-day-year with hyphens),
// blank names, Nummer = the substance count.
template <class Satz>
Satz KopfSatz(const std::string& datum, int16_t anzahl) {
    Satz k;
    SetzeFeld(k.Formel, datum);
    k.Nummer = anzahl;
    return k;
}

// Today's date as the header writes it: "mm-dd-yyyy".
std::string KopfDatumHeute();

// Writes a whole database file: header record, then the records in order.
// Written into a temporary file next to the target and renamed over it, so a
// failed write never leaves a truncated database. False on any error.
bool SchreibeDatenbankDatei(const std::string& pfad, const std::vector<StoffSatzQ07>& saetze,
                            const std::string& datum);
bool SchreibeDatenbankDatei(const std::string& pfad, const std::vector<StoffSatzQ06>& saetze,
                            const std::string& datum);

}  // namespace qirv
