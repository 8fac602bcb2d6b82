#pragma once
// What the program's own file dialog lists: the files of a folder that match a
// pattern, the folders above and below a folder, and the "drive" a path lies on
// (the deepest file-system root or mount point that holds it).
//
// File names are compared without regard to letter case, as the data files are
// named on the system they come from ("*.QC6" lists "beispiel.qc6").
#include <string>
#include <string_view>
#include <vector>

namespace qirv {

// Whether `name` matches one of the patterns of `muster` ("*.QC6", "*.A;*.B";
// "*" any run of characters, "?" one character; "*.*" every file). Letter case
// does not count.
bool PasstMuster(std::string_view name, std::string_view muster);

// Whether a text typed as a file name is a pattern.
bool IstMuster(std::string_view text);

// The ordinary files of `ordner` (links to ordinary files included) whose names
// match `muster`, hidden ones (".name") left out, sorted without regard to case.
// Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<std::string> DateienImOrdner(const std::string& ordner, std::string_view muster);

// The folders in `ordner`, hidden ones left out, sorted without regard to case.
// Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<std::string> UnterOrdner(const std::string& ordner);

// `ordner` made absolute and normal ("/a/b/../c/" -> "/a/c"); the root stays "/".
std::string NormalerOrdner(const std::string& ordner);

// The folders from the root down to `ordner` (normal form), the root first.
std::vector<std::string> OrdnerKette(const std::string& ordner);

// The parent folder; the root is its own parent.
std::string UebergeordneterOrdner(const std::string& ordner);

// The entry of `laufwerke` (roots and mount points) that holds `pfad`: the
// longest one that is `pfad` or a folder above it. "" when none does.
std::string LaufwerkVon(const std::string& pfad, const std::vector<std::string>& laufwerke);

// `name` in the list, compared without regard to case (the exact spelling first);
// -1 when it is not there.
int FindeName(const std::vector<std::string>& liste, std::string_view name);

// Deletes one ordinary file (not a folder, not a link). False with the reason in
// `fehlerText` when it is something else or cannot be deleted.
bool LoescheDatei(const std::string& pfad, std::string& fehlerText);

}  // namespace qirv
