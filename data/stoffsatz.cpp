/*
 * Converts substance records between packed file bytes and structs, and writes whole database
 * files. Felder names the fields once in file order and drives either a Leser or a Schreiber over
 * them, each of which keeps its own byte position. For writing, SatzAus turns a StoffEintrag into
 * a record of the wanted kind, and SchreibeDatei encodes header and records into one buffer that
 * is handed on whole.
 */
#include "data/stoffsatz.h"

#include <bit>
#include <type_traits>

#include "core/cp1252.h"
#include "data/dateidatum.h"
#include "data/sicherschreiben.h"

namespace qirv {
namespace {

// Walks the fields of a record in file order; one description of each layout
// serves reading and writing.
class Leser {
public:
    explicit Leser(const char* b) : b_(reinterpret_cast<const unsigned char*>(b)) {}
    template <size_t N>
    void operator()(TextFeld<N>& f) {
        for (size_t k = 0; k < N; ++k) f.b[k] = static_cast<char>(b_[pos_ + k]);
        pos_ += N;
    }
    void operator()(int16_t& x) {
        // Low byte first: the bytes 34 12 give 0x1234. The step over uint16_t brings FF FF back as
        // -1.
        x = static_cast<int16_t>(static_cast<uint16_t>(b_[pos_] | (b_[pos_ + 1] << 8)));
        pos_ += 2;
    }
    void operator()(float& x) {
        uint32_t u = 0;
        // Starts with the highest byte, so the byte at pos_ ends up lowest whatever the byte order
        // of the machine.
        for (int k = 3; k >= 0; --k) u = (u << 8) | b_[pos_ + k];
        x = std::bit_cast<float>(u);
        pos_ += 4;
    }
    size_t pos() const { return pos_; }

private:
    const unsigned char* b_;
    size_t pos_ = 0;
};

class Schreiber {
public:
    explicit Schreiber(char* b) : b_(reinterpret_cast<unsigned char*>(b)) {}
    template <size_t N>
    void operator()(const TextFeld<N>& f) {
        for (size_t k = 0; k < N; ++k) b_[pos_ + k] = static_cast<unsigned char>(f.b[k]);
        pos_ += N;
    }
    void operator()(const int16_t& x) {
        const auto u = static_cast<uint16_t>(x);
        b_[pos_] = static_cast<unsigned char>(u & 0xFF);
        b_[pos_ + 1] = static_cast<unsigned char>(u >> 8);
        pos_ += 2;
    }
    void operator()(const float& x) {
        const auto u = std::bit_cast<uint32_t>(x);
        for (int k = 0; k < 4; ++k) b_[pos_ + k] = static_cast<unsigned char>((u >> (8 * k)) & 0xFF);
        pos_ += 4;
    }
    size_t pos() const { return pos_; }

private:
    unsigned char* b_;
    size_t pos_ = 0;
};

// Both layouts in file order; only *.Q07 carries the structure text.
template <class S, class F>
void Felder(S& s, F& f) {
    f(s.Formel);
    // Decided at compile time, because StoffSatzQ06 has no member Struktur.
    if constexpr (std::remove_const_t<S>::Typ == 7) f(s.Struktur);
    f(s.NameAlt);
    f(s.Name);
    f(s.CAS);
    f(s.Reserve1);
    f(s.Reserve2);
    f(s.Nummer);
    // Starts at 1, so the unused element 0 never reaches the file. For *.Q07 the fields add up to
    // 16 + 107 + 60 + 107 + 12 + 41 + 41 + 2 + 141 * 4 = 950 bytes.
    for (int i = 1; i <= AnzahlWerte; ++i) f(s.Werte[i]);
}

template <class Satz>
bool SchreibeDatei(const std::string& pfad, const std::vector<Satz>& saetze, const std::string& datum) {
    if (saetze.size() > 32767) return false;  // the header's count is a 16-bit number
    // One record more than there are substances, for the header: two *.Q07 substances take 3 * 950
    // = 2850 bytes, the first of them starting at byte 950.
    std::string bytes((saetze.size() + 1) * Satz::Laenge, '\0');
    Kodiere(KopfSatz<Satz>(datum, static_cast<int16_t>(saetze.size())), bytes.data());
    for (size_t i = 0; i < saetze.size(); ++i) Kodiere(saetze[i], bytes.data() + (i + 1) * Satz::Laenge);
    return SchreibeDateiSicher(pfad, bytes);
}

}  // namespace

void Dekodiere(const char* bytes, StoffSatzQ07& s) {
    Leser l(bytes);
    Felder(s, l);
}
void Dekodiere(const char* bytes, StoffSatzQ06& s) {
    Leser l(bytes);
    Felder(s, l);
}
void Kodiere(const StoffSatzQ07& s, char* bytes) {
    Schreiber w(bytes);
    Felder(s, w);
}
void Kodiere(const StoffSatzQ06& s, char* bytes) {
    Schreiber w(bytes);
    Felder(s, w);
}

std::string FeldTextBytes(std::string_view bytes) { return Cp1252ToUtf8(bytes); }

void SetzeFeldBytes(char* feld, size_t breite, std::string_view utf8) {
    const std::string b = Utf8ToCp1252(utf8);
    // The width counts bytes after the conversion: an "ä", two bytes in UTF-8, takes one place
    // here.
    for (size_t k = 0; k < breite; ++k) feld[k] = k < b.size() ? b[k] : ' ';
}

namespace {
template <class Satz>
Satz SatzAus(const StoffEintrag& e) {
    // Starts out with blank text fields; Reserve1 and Reserve2 are not set below and stay blank.
    Satz s;
    SetzeFeld(s.Formel, e.Formel);
    if constexpr (Satz::Typ == 7) SetzeFeld(s.Struktur, e.Struktur);
    SetzeFeld(s.NameAlt, e.NameAlt);
    SetzeFeld(s.Name, e.Name);
    SetzeFeld(s.CAS, e.CAS);
    s.Nummer = e.Nummer;
    s.Werte = e.Werte;
    return s;
}
}  // namespace

StoffSatzQ07 SatzQ07Aus(const StoffEintrag& e) { return SatzAus<StoffSatzQ07>(e); }
StoffSatzQ06 SatzQ06Aus(const StoffEintrag& e) { return SatzAus<StoffSatzQ06>(e); }

std::string KopfDatumHeute() { return DatumMonatTagJahr(); }

bool SchreibeDatenbankDatei(const std::string& pfad, const std::vector<StoffSatzQ07>& saetze,
                            const std::string& datum) {
    return SchreibeDatei(pfad, saetze, datum);
}
bool SchreibeDatenbankDatei(const std::string& pfad, const std::vector<StoffSatzQ06>& saetze,
                            const std::string& datum) {
    return SchreibeDatei(pfad, saetze, datum);
}

}  // namespace qirv
