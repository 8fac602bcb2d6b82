/*
 * Turns texts, items and numbers into Windows-1252 bytes and back. On the writing side the output
 * calls end in one function that sends the bytes either to the open file or to a memory buffer;
 * the C library buffers file output, so a failed write may show only at Close, which belongs after
 * the last output. The reader loads the file in its constructor and then moves a single position
 * forward through the bytes, so item reads and line reads can be mixed. Numeric items, read from a
 * file or given as text, go through one shared conversion.
 */
#include "core/seqfile.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/calcfault.h"
#include "core/cp1252.h"
#include "core/numtext.h"

namespace qirv {
namespace {

std::string OhneBlank(std::string s) {
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

[[noreturn]] void Fehler(int nummer) { throw DateiFehlerNr(nummer); }

// Chooses between "file not found" and "path not found", which errno alone does not separate.
// Reading "data/x.txt" with ENOENT gives 53 if the folder data exists and 76 if it does not; a
// path without a folder part counts as having its folder. When writing, the same errno is 76. The
// error_code overload keeps is_directory from throwing its own exception.
[[noreturn]] void OeffnenFehlgeschlagen(const std::string& pfad, int err, bool lesen) {
    std::error_code ec;
    const auto ordner = std::filesystem::path(pfad).parent_path();
    const bool ordnerDa = ordner.empty() || std::filesystem::is_directory(ordner, ec);
    if ((err == ENOENT || err == ENOTDIR) && lesen && ordnerDa) Fehler(53);
    Fehler(DateiFehlerNummer(err));
}

// An overflow of a conversion is the file error "overflow".
template <class F>
auto OhneUeberlauf(F f) {
    try {
        return f();
    } catch (const CalcFault&) {
        Fehler(6);
    }
}

// Accepts the text only if all of it is one number: optional sign, digits with at most one point,
// optional exponent with E or D. ".5" and "5." pass, since one digit on either side is enough;
// ".", "1E" and "12a" do not.
bool IstZahlText(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int ziffern = 0;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') ++ziffern;
        else if (t[i] == '.' && !punkt) punkt = true;
        else break;
    }
    if (ziffern == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == start) return false;
    }
    return i == t.size();
}

}  // namespace

// Error 7 has no case here and would come out as 75; ZuGrossFehler builds it because its text
// needs the limit.
DateiFehler DateiFehlerNr(int nummer) {
    switch (nummer) {
        case 6: return DateiFehler(6, "Überlauf");
        case 13: return DateiFehler(13, "Typen unverträglich");
        case 53: return DateiFehler(53, "Datei nicht gefunden");
        case 61: return DateiFehler(61, "Datenträger voll");
        case 62: return DateiFehler(62, "Einlesen hinter Dateiende");
        case 70: return DateiFehler(70, "Zugriff verweigert");
        case 76: return DateiFehler(76, "Pfad nicht gefunden");
        default: return DateiFehler(75, "Fehler beim Zugriff auf Pfad/Datei");
    }
}

DateiFehler ZuGrossFehler(size_t hoechstens) {
    // Rounds up to whole MB: 1048576 bytes give 1, 1048577 give 2.
    const size_t mb = (hoechstens + (size_t{1} << 20) - 1) >> 20;
    return DateiFehler(7, "Datei zu groß (mehr als " + std::to_string(mb) + " MB)");
}

int DateiFehlerNummer(int err) {
    if (err == ENOENT || err == ENOTDIR) return 76;
    if (err == EACCES || err == EROFS || err == EPERM) return 70;
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) return 61;
    return 75;
}

SeqItem::SeqItem(double x) : text_(OhneBlank(Str(x))) {}
SeqItem::SeqItem(float x) : text_(OhneBlank(Str(x))) {}

// ---------------------------------------------------------------------------

SeqWriter::SeqWriter(const std::string& pfad) : datei_(true) {
    std::error_code ec;
    if (std::filesystem::is_directory(pfad, ec)) Fehler(75);
    f_ = std::fopen(pfad.c_str(), "wb");
    if (!f_) OeffnenFehlgeschlagen(pfad, errno, false);
}

SeqWriter::~SeqWriter() {
    // A failure of this fclose goes unreported; only Close tells the caller. After Close f_ is
    // null, so the file is not closed twice.
    if (f_) std::fclose(f_);
}

void SeqWriter::Schreibe(const std::string& bytes) {
    // datei_, not f_, tells the two kinds of writer apart: a file writer has a null f_ after Close
    // too, and must then fail with 75 instead of collecting in memory.
    if (!datei_) {
        inhalt_ += bytes;
        return;
    }
    if (!f_) Fehler(75);
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) Fehler(errno == ENOSPC ? 61 : 75);
}

void SeqWriter::PrintZeile(std::string_view text) { Schreibe(Utf8ToCp1252(text) + "\r\n"); }

void SeqWriter::Print(std::string_view text) { Schreibe(Utf8ToCp1252(text)); }

void SeqWriter::WriteZeile(std::initializer_list<SeqItem> items) {
    std::string zeile;
    for (const auto& item : items) {
        // Comparing addresses finds the first item, which gets no comma before it.
        if (&item != items.begin()) zeile += ',';
        zeile += item.Text();
    }
    Schreibe(Utf8ToCp1252(zeile) + "\r\n");
}

void SeqWriter::Close() {
    if (!f_) return;
    std::FILE* f = f_;
    // Cleared before anything below can throw, so a second Close or the destructor does not touch
    // the closed file.
    f_ = nullptr;
    const bool ok = std::fflush(f) == 0;
    const int err = errno;
    // fclose stands first in the condition so that it runs even when the flush has failed.
    if (std::fclose(f) != 0 || !ok) Fehler(err == ENOSPC ? 61 : 75);
}

// ---------------------------------------------------------------------------

SeqReader::SeqReader(const std::string& pfad, size_t hoechstens) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is checked
    // on the open file, so nothing can be swapped in between.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) OeffnenFehlgeschlagen(pfad, errno, true);
    // Closes the descriptor on every way out, including the throws below; the destructor of a
    // SeqReader does not run when its constructor throws.
    struct Schliesser {
        int fd;
        ~Schliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) Fehler(75);
    const auto zuGross = [hoechstens] { throw ZuGrossFehler(hoechstens); };
    // Checked before reserve, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > hoechstens) zuGross();
    daten_.reserve(static_cast<size_t>(st.st_size));
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fehler(75);
        }
        // The file may have grown since it was measured.
        if (daten_.size() + static_cast<size_t>(n) > hoechstens) zuGross();
        daten_.append(buf, static_cast<size_t>(n));
    }
}

void SeqReader::VerlangeDaten() const {
    if (Eof()) Fehler(62);
}

bool SeqReader::AmZeilenende() const { return pos_ < daten_.size() && (daten_[pos_] == '\r' || daten_[pos_] == '\n'); }

void SeqReader::UeberspringeLeer() {
    while (pos_ < daten_.size() && (daten_[pos_] == ' ' || daten_[pos_] == '\t')) ++pos_;
}

// After an item: blanks, then one "," or one line end belong to it.
void SeqReader::NachItem() {
    // Takes at most one delimiter, which keeps empty items: "1,,2" reads as 1, 0, 2 with
    // InputZahl. With "1 2" only the blank is skipped and the position stays on the 2.
    UeberspringeLeer();
    if (pos_ < daten_.size() && daten_[pos_] == ',') ++pos_;
    else UeberspringeZeilenende();
}

void SeqReader::UeberspringeZeilenende() {
    if (pos_ < daten_.size() && daten_[pos_] == '\r') ++pos_;
    else if (pos_ < daten_.size() && daten_[pos_] == '\n') ++pos_;
    else return;
    // Joins CR LF into one line end. Two LF in a row stay two line ends, the second being an empty
    // line.
    if (pos_ < daten_.size() && daten_[pos_] == '\n' && daten_[pos_ - 1] == '\r') ++pos_;
}

std::string SeqReader::LineInput() {
    VerlangeDaten();
    const size_t start = pos_;
    while (pos_ < daten_.size() && !AmZeilenende()) ++pos_;
    std::string zeile = daten_.substr(start, pos_ - start);
    UeberspringeZeilenende();
    return Cp1252ToUtf8(zeile);
}

std::string SeqReader::InputText() {
    VerlangeDaten();
    UeberspringeLeer();
    std::string item;
    // A comma inside the quotes belongs to the text. There is no escape for a quote, so the next
    // one ends the item; without a closing quote it ends at the line end.
    if (pos_ < daten_.size() && daten_[pos_] == '"') {
        ++pos_;
        const size_t start = pos_;
        while (pos_ < daten_.size() && daten_[pos_] != '"' && !AmZeilenende()) ++pos_;
        item = daten_.substr(start, pos_ - start);
        if (pos_ < daten_.size() && daten_[pos_] == '"') ++pos_;
        // Anything between the closing quote and the delimiter is dropped.
        UeberspringeLeer();
        while (pos_ < daten_.size() && daten_[pos_] != ',' && !AmZeilenende()) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < daten_.size() && daten_[pos_] != ',' && !AmZeilenende()) ++pos_;
        item = daten_.substr(start, pos_ - start);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    NachItem();
    return Cp1252ToUtf8(item);
}

double SeqReader::InputZahl() {
    VerlangeDaten();
    UeberspringeLeer();
    std::string item;
    if (pos_ < daten_.size() && daten_[pos_] == '"') {
        // InputText has already consumed the delimiter; a second NachItem here would swallow a
        // following empty item.
        item = InputText();
    } else {
        const size_t start = pos_;
        while (pos_ < daten_.size() && daten_[pos_] != ',' && daten_[pos_] != ' ' && daten_[pos_] != '\t' &&
               !AmZeilenende())
            ++pos_;
        item = daten_.substr(start, pos_ - start);
        NachItem();
    }
    // Converted only after the position has moved on, so after a type mismatch the next read
    // starts at the following item.
    return ZahlAusItem(item);
}

int32_t SeqReader::InputLong() {
    const double x = InputZahl();
    return OhneUeberlauf([x] { return chk::clng(x); });
}

int16_t SeqReader::InputInt() {
    const double x = InputZahl();
    return OhneUeberlauf([x] { return chk::cint(x); });
}

// Any number that does not round to -1 is false, 1 included; text that is no number still throws
// 13.
bool SeqReader::InputWahrheit() { return InputLong() == -1; }

namespace {

// The text of a quoted line, when it is one: false for a bare quote or an
// unknown escape inside.
bool Entschluessele(std::string_view zeile, std::string& text) {
    if (zeile.size() < 2 || zeile.front() != '"' || zeile.back() != '"') return false;
    text.clear();
    for (size_t i = 1; i + 1 < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == '"') return false;
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash right before the closing quote has nothing to escape, so a line such as
        // "C:\" is not a quoted form and stays its own text.
        if (i + 2 >= zeile.size()) return false;
        switch (zeile[++i]) {
            case '\\': text += '\\'; break;
            case '"': text += '"'; break;
            case 'r': text += '\r'; break;
            case 'n': text += '\n'; break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

std::string TextAusZeile(std::string_view zeile) {
    std::string text;
    // On failure text may hold a partly decoded beginning, so the line itself is returned.
    return Entschluessele(zeile, text) ? text : std::string(zeile);
}

std::string ZeileAusText(std::string_view text) {
    // Asking TextAusZeile keeps both directions consistent. The five characters "abc" would come
    // back without their quotes, so they are written as "\"abc\""; "a"b" has a bare quote inside,
    // does not decode and stays plain.
    if (text.find_first_of("\r\n") == std::string_view::npos && TextAusZeile(text) == text) return std::string(text);
    std::string zeile = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': zeile += "\\\\"; break;
            case '"': zeile += "\\\""; break;
            case '\r': zeile += "\\r"; break;
            case '\n': zeile += "\\n"; break;
            default: zeile += c;
        }
    }
    return zeile + "\"";
}

double ZahlAusItem(std::string_view item) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!item.empty() && blank(item.front())) item.remove_prefix(1);
    while (!item.empty() && blank(item.back())) item.remove_suffix(1);
    // Removes one pair of quotes and then the blanks inside it: " 12 " in quotes is 12, and an
    // empty pair is 0 like an empty item.
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
        item = item.substr(1, item.size() - 2);
        while (!item.empty() && blank(item.front())) item.remove_prefix(1);
        while (!item.empty() && blank(item.back())) item.remove_suffix(1);
    }
    if (item.empty()) return 0;
    if (!IstZahlText(item)) Fehler(13);
    return OhneUeberlauf([&] { return Val(item); });
}

int16_t IntAusItem(std::string_view item) {
    // Stays outside the overflow wrapper because ZahlAusItem already throws finished file errors;
    // only the narrowing to 16 bits still needs translating.
    const double x = ZahlAusItem(item);
    return OhneUeberlauf([x] { return chk::cint(x); });
}

int32_t LongAusItem(std::string_view item) {
    const double x = ZahlAusItem(item);
    return OhneUeberlauf([x] { return chk::clng(x); });
}

}  // namespace qirv
