/*
 * Builds the model name tables, in which the index is the model code and the entries of a table
 * share one width. Tabelle first fills the table with blanks and then puts in the listed names, so
 * a code without a name reads as blanks, not as empty text. The tables are filled during static
 * initialisation, so static initialisers in other source files must not rely on them.
 */
#include "core/modellnamen.h"

#include <initializer_list>

namespace qirv {

std::string FesteBreite(const std::string& text, int width) {
    std::string out;
    int chars = 0;
    // The width counts characters, not bytes: seven blanks and "d2p/dV²" are 14 characters in 15
    // bytes, so that name fills FunktionsNamenBreite exactly and gets no padding.
    for (size_t i = 0; i < text.size() && chars < width;) {
        // One UTF-8 sequence is one character of the code page.
        size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // append stops at the end of the text, so a sequence cut off there is copied as far as it
        // goes and still counts as one character.
        out.append(text, i, len);
        i += len;
        ++chars;
    }
    // The loop leaves chars at no more than width, so the difference is not negative as long as
    // width itself is not.
    out.append(static_cast<size_t>(width - chars), ' ');
    return out;
}

namespace {
template <size_t N>
std::array<std::string, N> Tabelle(int width, std::initializer_list<std::pair<int, const char*>> entries) {
    std::array<std::string, N> t;
    for (auto& e : t) e = FesteBreite("", width);
    // Each code must lie in 0 to N - 1, since the index is used unchecked.
    for (const auto& [i, text] : entries) t[static_cast<size_t>(i)] = FesteBreite(text, width);
    return t;
}
}  // namespace

const std::array<std::string, 17> EOSNamen = Tabelle<17>(ModellNamenBreite, {
    {0, "Idealgas-EOS "},
    {2, "CEOS van der Waals"},
    {3, "CEOS Berthelot"},
    {4, "CEOS Redlich / Kwong"},
    {5, "CEOS Soave / Redlich / Kwong"},
    {6, "CEOS Peng / Robinson"},
    {7, "CEOS Lempe / Ji I   "},
    {8, "CEOS Lempe / Ji II  "},
    {10, "VIRIAL-EOS Hand-Eingabe"},
    {11, "VIRIAL-EOS Van der Waals"},
    {12, "VIRIAL-EOS Berthelot"},
    {13, "VIRIAL-EOS Redlich / Kwong"},
    {14, "VIRIAL-EOS Soave / Redlich / Kwong"},
    {15, "VIRIAL-EOS Peng / Robinson  "},
    {16, "VIRIAL-EOS Pitzer / Curl     "},
});

// The two names with leading blanks fill all 35 columns. Code that wants the bare name has to trim
// both ends.
const std::array<std::string, 9> pLVNamen = Tabelle<9>(ModellNamenBreite, {
    {0, "keine"},
    {1, "Antoine (T < Normalsiede-T)(KDB-Gl)"},
    {2, "Antoine (T > Normalsiede-T)(KDB-Gl)"},
    {3, "            Frost/Kalkwarf (KDB-Gl)"},
    {4, "                    Wagner (KDB-Gl)"},
    {5, "August (korreliert)"},
    {6, "Fro/Kalk (v.d.Waals korreliert)"},
    {7, "Fro/Kalk (Redl./Kwong korreliert)"},
    {8, "Antoine  (Thompson korreliert)"},
});

const std::array<std::string, 8> HLVNamen = Tabelle<8>(ModellNamenBreite, {
    {0, "keine"},
    {1, "Gleichung Fu(T)  (KDB-Gl.)"},
    {2, "Chen-Korrelation"},
    {3, "Carruth/Kobayashi-Korrelation"},
    {4, "Watson-Korrelation"},
    {5, "aus Dampfdruckgl.+ rhoL(T)"},
    {6, "aus Dampfdruckgl.+ Benson"},
    {7, "aus kub.-EOS (GLOBAL-Berechnung)"},
});

const std::array<std::string, 3> cpIdGNamen = Tabelle<3>(ModellNamenBreite, {
    {0, "(keine Gleichung vorhanden)   "},
    {1, "Polynomansatz    (KDB-Gl.)"},
    {2, "sinh/cosh-Ansatz (KDB-Gl.)"},
});

// Codes 10 and 11 have no entry and stay 14 blanks.
const std::array<std::string, 24> FunktionsNamen = Tabelle<24>(FunktionsNamenBreite, {
    {0, " (dp/dV) bei T"},
    {1, " (dp/dT) bei v"},
    {2, " (dV/dp) bei T"},
    {3, " (dV/dT) bei p"},
    {4, " (dT/dV) bei p"},
    {5, " (dT/dp) bei v"},
    {6, " alpha/(1/K)  "},
    {7, "   chi/(1/kPa)"},
    {8, "  beta/(1/K)  "},
    {9, "       d2p/dV²"},
    {12, "       d2V/dT²"},
    {13, "       d2T/dV²"},
    {14, "     ln (phi*)"},
    {15, "    dln phi/dT"},
    {16, "  d2ln phi/dT²"},
    {17, "   (s-s_idG)/R"},
    {18, "   (h-h_idG)/R"},
    {19, "   (g-g_idG)/R"},
    {20, " (cp-cp_idG)/R"},
    {21, " (dT/dp) bei H"},
    {22, " cv/kJ/kmol/K "},
    {23, " cp/kJ/kmol/K "},
});

}  // namespace qirv
