#pragma once
// Small helpers the readers and writers of the program's text files share.
#include <filesystem>
#include <string>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/seqfile.h"

namespace qirv::datei {

// A number read from a file into a 32-bit field: too large is the classic overflow.
inline float AlsFloat(double x) {
    try {
        return chk::to_float(x);
    } catch (const CalcFault&) {
        throw DateiFehler(6, "Überlauf");
    }
}

// The folder of a path ("" for a bare name).
inline std::string Ordner(const std::string& pfad) { return std::filesystem::path(pfad).parent_path().string(); }

// A file name without any folder.
inline bool IstBloss(const std::string& pfad) { return DateiNameAusPfad(pfad) == pfad; }

// ASCII upper case, for file names and extensions.
inline std::string Gross(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// Whether a file name ends in "BAQ" (any case), the test for experimental data files.
inline bool IstBAQName(const std::string& name) {
    return Gross(name.size() >= 3 ? name.substr(name.size() - 3) : name) == "BAQ";
}

}  // namespace qirv::datei
