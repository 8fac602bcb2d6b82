#pragma once
// The name tables of the models: fixed-width entries (blank-padded on the right)
// indexed by the model codes. They never change during a run.
#include <array>
#include <string>

namespace qirv {

inline constexpr int ModellNamenBreite = 35;
inline constexpr int FunktionsNamenBreite = 14;

extern const std::array<std::string, 17> EOSNamen;        // by EOSTyp 0..16 (1 and 9 blank)
extern const std::array<std::string, 9> pLVNamen;         // by pLVTyp 0..8
extern const std::array<std::string, 8> HLVNamen;         // by HLVTyp 0..7
extern const std::array<std::string, 3> cpIdGNamen;       // by cpIdGTyp 0..2
extern const std::array<std::string, 24> FunktionsNamen;  // rows of the derivative table

// `text` blank-padded or cut to `width` characters (UTF-8 inside, counted as
// code-page characters).
std::string FesteBreite(const std::string& text, int width);

}  // namespace qirv
