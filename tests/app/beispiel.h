#pragma once
// The sample project (water, Peng-Robinson) with its database copied into the
// test's program directory, in a project folder whose name holds a blank.
#include <filesystem>
#include <string>

#include "session/programm.h"

namespace qirv::test {

inline std::string BeispielprojektImProgrammverzeichnis() {
    namespace fs = std::filesystem;
    const fs::path programm = Prog.ProgrammVerzeichnis;
    fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / "QIRV.Q07", programm / "QIRV.Q07", fs::copy_options::overwrite_existing);
    const fs::path ordner = programm / "Meine Projekte";
    fs::create_directories(ordner);
    fs::copy_file(fs::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6", ordner / "Beispiel.QC6",
                  fs::copy_options::overwrite_existing);
    return (ordner / "Beispiel.QC6").string();
}

}  // namespace qirv::test
