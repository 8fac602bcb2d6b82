#pragma once
// Where the program writes its own files (the last-run project, the record
// files): the program directory, or, where that cannot be written (a program
// installed for all users), a folder of the user's that the start-up names.
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

struct AblageOrt {
    std::string Verzeichnis;  // empty: the program directory
};
QIRV_STATE(AblageOrt, Ablage)

// The path of a file the program writes: a bare name is taken in the Ablage
// folder (in the program directory while none is named, as ProgrammPfad takes
// it); a name with a folder part stays as it is, "\" becoming "/".
std::string AblagePfad(std::string_view name);

// Whether a file can be created in `verzeichnis` (tried with a scratch file).
bool VerzeichnisBeschreibbar(const std::string& verzeichnis);

}  // namespace qirv
