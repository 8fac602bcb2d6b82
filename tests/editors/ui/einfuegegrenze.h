#pragma once
// Pastes beyond the room of a point list (32767 points), shared by the X-Y and
// the T-p-rho editor: what fits is taken, a box says how many lines were.
#include <string>
#include <vector>

namespace qirv::test {

struct EinfuegeGrenzeFall {
    const char* was;
    int punkte;  // in the list before
    int zeile;   // the cursor's row
    int zeilen;  // lines pasted
    const char* meldung;
};

inline const std::vector<EinfuegeGrenzeFall>& EinfuegeGrenzeFaelle() {
    static const std::vector<EinfuegeGrenzeFall> faelle = {
        {"33000 lines into the empty list", 0, 0, 33000,
         "Die Liste fasst höchstens 32767 Punkte.\nVon 33000 Zeilen wurden 32767 eingefügt."},
        {"from the tenth and last row", 10, 9, 32760,
         "Die Liste fasst höchstens 32767 Punkte.\nVon 32760 Zeilen wurden 32758 eingefügt."},
        {"exactly up to the last row", 10, 9, 32758, nullptr},
    };
    return faelle;
}

// Lines "1\t1" … "n\t1", as copied from a spreadsheet.
inline std::string EinfuegeZeilen(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\t1\r\n";
    return text;
}

}  // namespace qirv::test
