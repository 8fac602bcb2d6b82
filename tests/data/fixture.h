#pragma once
// Small substance databases for tests, written with the program's own record
// writer from a table, so no binary files live in the repository.
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/stoffsatz.h"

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

}  // namespace qirv::test
