// Checks the layer order of a source tree (tests/tools/schichten.h).
//   schichtpruefung <source folder>
// Lists every violation and fails when there is one.
#include <iostream>

#include "tools/schichten.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: schichtpruefung <source folder>\n";
        return 2;
    }
    int dateien = 0;
    const auto verstoesse = qirv::schichten::PruefeBaum(argv[1], &dateien);
    for (const auto& v : verstoesse) std::cout << qirv::schichten::Zeile(v) << "\n";
    if (!verstoesse.empty()) {
        std::cout << verstoesse.size() << " violation(s) of the layer order\n";
        return 1;
    }
    std::cout << dateien << " files keep the layer order\n";
    return 0;
}
