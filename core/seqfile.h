#pragma once
// The program's own text files in the classic sequential style:
//  - plain text lines ("Print"): written as they are;
//  - delimited lines ("Write"): items separated by ",", text in double quotes,
//    numbers with "." and no leading blank (".5", "-273.15", "1E-05"), truth
//    values as -1 and 0;
//  - reading item by item regardless of line structure ("Input"), or whole lines.
// Lines end with CR LF when written; CR LF, LF or a lone CR end a line when read.
// Files are Windows-1252; texts given and returned are UTF-8.
// Failures throw DateiFehler, whose text is the message the program shows.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qirv {

class DateiFehler : public std::runtime_error {
public:
    // Numbers of the classic runtime: 6 overflow, 7 out of memory (a file too
    // large for its kind), 13 type mismatch, 53 file not
    // found, 61 disk full, 62 input past end of file, 70 permission denied,
    // 75 path/file access error, 76 path not found.
    DateiFehler(int nummer, const std::string& text) : std::runtime_error(text), nummer_(nummer) {}
    int Nummer() const { return nummer_; }

private:
    int nummer_;
};

// One item of a delimited line.
class SeqItem {
public:
    SeqItem(const char* text) : text_(Quote(text)) {}
    SeqItem(const std::string& text) : text_(Quote(text)) {}
    SeqItem(std::string_view text) : text_(Quote(text)) {}
    SeqItem(double x);  // up to 15 significant digits
    SeqItem(float x);   // up to 7 significant digits
    SeqItem(int x) : text_(std::to_string(x)) {}
    SeqItem(bool b) : text_(b ? "-1" : "0") {}
    const std::string& Text() const { return text_; }

private:
    static std::string Quote(std::string_view t) { return "\"" + std::string(t) + "\""; }
    std::string text_;
};

// The DateiFehler of a classic runtime number, with its text.
DateiFehler DateiFehlerNr(int nummer);
// The classic runtime number of a failed system call's errno (writing).
int DateiFehlerNummer(int err);

class SeqWriter {
public:
    // Collects the lines in memory (Inhalt) instead of writing a file.
    SeqWriter() = default;
    // Creates the file (an existing one is replaced).
    explicit SeqWriter(const std::string& pfad);
    ~SeqWriter();
    SeqWriter(const SeqWriter&) = delete;
    SeqWriter& operator=(const SeqWriter&) = delete;

    // A plain text line.
    void PrintZeile(std::string_view text = {});
    // Text as it is, without a line end of its own.
    void Print(std::string_view text);
    // A delimited line: the items joined by ",".
    void WriteZeile(std::initializer_list<SeqItem> items);
    // Writes what is pending and closes; reports a failed write.
    void Close();
    // The bytes collected by a writer without file.
    const std::string& Inhalt() const { return inhalt_; }

private:
    void Schreibe(const std::string& bytes);
    std::FILE* f_ = nullptr;
    bool datei_ = false;
    std::string inhalt_;
};

// The rules of one numeric item applied to a whole text (a line read with
// LineInput): blanks around it ignored, a number in quotes taken, an empty item
// is 0; anything but one number throws "type mismatch" (13), a magnitude beyond
// the range "overflow" (6).
double ZahlAusItem(std::string_view item);
int16_t IntAusItem(std::string_view item);
int32_t LongAusItem(std::string_view item);

// A text as one plain line and back. An ordinary text is its own line; a text
// that a plain line cannot hold (a line break) or would not give back (it
// begins and ends with a double quote) is written in quotes, with \\, \",
// \r and \n for backslash, quote, CR and LF. TextAusZeile(ZeileAusText(t)) == t
// for every t; a line that is not such a quoted form is its own text.
std::string ZeileAusText(std::string_view text);
std::string TextAusZeile(std::string_view zeile);

// Largest file a SeqReader takes unless its kind names another limit.
inline constexpr size_t SeqStandardGrenze = size_t{1} << 20;

// Error 7 of a file beyond the limit `hoechstens` of its kind, the limit in
// its text: what a reader says of a file too large, and a writer of a file it
// could not read again.
DateiFehler ZuGrossFehler(size_t hoechstens);

class SeqReader {
public:
    // Opens the file for reading; it is read whole. Only a regular file (links
    // followed) of at most `hoechstens` bytes is taken: anything else (a folder,
    // a FIFO, a device) is error 75, a larger file error 7 with its limit in the text.
    explicit SeqReader(const std::string& pfad, size_t hoechstens = SeqStandardGrenze);

    bool Eof() const { return pos_ >= daten_.size(); }

    // The rest of the current line, without its line end.
    std::string LineInput();
    // One item as text: a quoted text up to its closing quote, otherwise up to the
    // next "," or line end with surrounding blanks removed.
    std::string InputText();
    // One numeric item: it ends at a ",", blank or line end; an empty item is 0,
    // anything that is not a number throws "type mismatch".
    double InputZahl();
    // A numeric item rounded to a 16-bit / 32-bit integer, halves to even.
    int16_t InputInt();
    int32_t InputLong();
    // A truth value: true only for -1.
    bool InputWahrheit();

private:
    void UeberspringeLeer();
    bool AmZeilenende() const;
    void NachItem();
    void UeberspringeZeilenende();
    void VerlangeDaten() const;
    std::string daten_;  // Windows-1252 bytes
    size_t pos_ = 0;
};

}  // namespace qirv
