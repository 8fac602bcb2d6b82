#pragma once
// Where the program writes its own files (the last-run project, the record
// files): the program directory, or, where that cannot be written (a program
// installed for all users), a folder of the user's that the start-up names.
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

struct AblageOrt {
    std::string Verzeichnis;     // empty: the program directory
    std::string BenutzerOrdner;  // the user's folder for them, named also while it is not used
};
QIRV_STATE(AblageOrt, Ablage)

// The path of a file the program writes: a bare name is taken in the Ablage
// folder (in the program directory while none is named, as ProgrammPfad takes
// it); a name with a folder part stays as it is, "\" becoming "/".
std::string AblagePfad(std::string_view name);

// The file of a bare name the program writes that was written last: the one
// of AblagePfad, of the program directory or of the user's folder (where a run
// that could not write into the program directory left it). AblagePfad(name)
// when there is none.
std::string NeuesteAblageDatei(std::string_view name);

// Whether a file can be created in `verzeichnis` (tried with a scratch file).
bool VerzeichnisBeschreibbar(const std::string& verzeichnis);

}  // namespace qirv
