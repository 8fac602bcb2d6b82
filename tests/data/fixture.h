#pragma once
// Small substance databases for tests, written with the program's own record
// writer from a table, so no binary files live in the repository.
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "data/datenbank.h"
#include "data/stoffsatz.h"
#include "session/fensterdienste.h"
#include "session/fensterdienste.h"
#include "session/programm.h"

namespace qirv::test {

// One substance: name, CAS-RN, formula and the filled Werte (index, value).
inline StoffEintrag Eintrag(std::string name, std::string cas, std::string formel,
                            std::initializer_list<std::pair<int, float>> werte = {}) {
    StoffEintrag e;
    e.Name = std::move(name);
    e.CAS = std::move(cas);
    e.Formel = std::move(formel);
    for (auto [i, x] : werte) e.Werte[i] = x;
    return e;
}

// Numbers the entries 1..N (unless they carry a number) and writes the file.
template <class Satz>
std::vector<Satz> Saetze(std::vector<StoffEintrag> stoffe) {
    std::vector<Satz> s;
    for (size_t i = 0; i < stoffe.size(); ++i) {
        if (stoffe[i].Nummer == 0) stoffe[i].Nummer = static_cast<int16_t>(i + 1);
        if constexpr (Satz::Typ == 7)
            s.push_back(SatzQ07Aus(stoffe[i]));
        else
            s.push_back(SatzQ06Aus(stoffe[i]));
    }
    return s;
}

inline std::string SchreibeQ07(const std::filesystem::path& datei, std::vector<StoffEintrag> stoffe) {
    SchreibeDatenbankDatei(datei.string(), Saetze<StoffSatzQ07>(std::move(stoffe)), "01-02-2024");
    return datei.string();
}

inline std::string SchreibeQ06(const std::filesystem::path& datei, std::vector<StoffEintrag> stoffe) {
    SchreibeDatenbankDatei(datei.string(), Saetze<StoffSatzQ06>(std::move(stoffe)), "01-02-2024");
    return datei.string();
}

// A database with a given header count and exactly `saetze` records behind it.
inline std::string SchreibeMitKopfzahl(const std::filesystem::path& datei, int16_t kopfzahl,
                                       const std::vector<StoffSatzQ07>& saetze) {
    std::string bytes((saetze.size() + 1) * StoffSatzQ07::Laenge, '\0');
    Kodiere(KopfSatz<StoffSatzQ07>("01-02-2024", kopfzahl), bytes.data());
    for (size_t i = 0; i < saetze.size(); ++i) Kodiere(saetze[i], bytes.data() + (i + 1) * StoffSatzQ07::Laenge);
    std::FILE* f = std::fopen(datei.string().c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return datei.string();
}

// Loads a *.Q07 of these substances as the database in use.
inline void LadeTestbank(const std::filesystem::path& datei, std::vector<StoffEintrag> stoffe) {
    bool leer = false, fehler = false;
    LadeDatenbank(7, SchreibeQ07(datei, std::move(stoffe)), leer, fehler);
}

// Three substances of the tests, CAS-RNs as in the synonym file below.
inline std::vector<StoffEintrag> Testbank() {
    return {Eintrag("Wasser;Water", "7732-18-5", "H2O", {{7, 647.096f}, {8, 22064}, {11, 373.124f}, {59, 273}, {60, 647}}),
            Eintrag("Ethanol", "64-17-5", "C2H6O", {{7, 514.71f}, {8, 6268}}),
            Eintrag("Methan", "74-82-8", "CH4", {{7, 190.564f}, {8, 4599.2f}})};
}

// Lines of text joined with CR LF, stored in Windows-1252.
inline std::string CrLf(std::initializer_list<std::string> zeilen) {
    std::string s;
    for (const auto& z : zeilen) s += Utf8ToCp1252(z) + "\r\n";
    return s;
}

// The lines of a text whose lines end in CR LF.
inline std::vector<std::string> Zeilen(const std::string& s) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = s.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(s.substr(a, e - a));
    if (a < s.size()) z.push_back(s.substr(a));
    return z;
}

// SYNOM7.TXT in the program directory.
inline void SchreibeSynonyme(const std::string& inhalt) {
    std::FILE* f = std::fopen((std::filesystem::path(Prog.ProgrammVerzeichnis) / "SYNOM7.TXT").string().c_str(), "wb");
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
}

// The substance choice window as the engine sees it: registered while it lives,
// records what it was told.
class StoffWahlAttrappe : public StoffWahlFensterZugriff {
public:
    StoffWahlAttrappe() { MeldeStoffWahlFenster(this); }
    ~StoffWahlAttrappe() override { AbmeldenStoffWahlFenster(this); }
    StoffWahlAttrappe(const StoffWahlAttrappe&) = delete;
    StoffWahlAttrappe& operator=(const StoffWahlAttrappe&) = delete;
    int position = 0;
    std::vector<int> gewaehlt;  // positions selected, in order
    std::string nummer, name, datenbank;
    void WaehleListenPosition(int p) override {
        position = p;
        gewaehlt.push_back(p);
    }
    int ListenPosition() const override { return position; }
    void ZeigeNummer(const std::string& t) override { nummer = t; }
    void ZeigeName(const std::string& t) override { name = t; }
    void ZeigeDatenbank(const std::string& d) override { datenbank = d; }
};

}  // namespace qirv::test
