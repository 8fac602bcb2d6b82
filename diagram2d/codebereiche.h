#pragma once
// Lists of diagram codes as the rules of the 2D window write them: single
// codes and closed ranges.
#include <algorithm>
#include <initializer_list>

namespace qirv {

struct CodeBereich {
    int von, bis;
};

// Whether `code` lies in one of the ranges ({5, 5} is the single code 5).
inline bool InCodes(int code, std::initializer_list<CodeBereich> liste) {
    return std::any_of(liste.begin(), liste.end(), [code](CodeBereich b) { return code >= b.von && code <= b.bis; });
}

}  // namespace qirv
