#include "data/designtext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/test_env.h"

namespace qirv {
namespace {

// A text is written in plain ASCII: a UTF-8 character as the escape of its
// code point, wherever it stands, the last place included; a byte that starts
// no whole character as the escape of the byte, as does each byte of a
// sequence that is no UTF-8 (too long a form, a surrogate, beyond U+10FFFF),
// whose code point the reader would refuse. Either reads back to the text.
TEST(DesignText, ATextIsWrittenWithTheEscapesOfItsCharacters) {
    struct Fall {
        std::string text;
        std::string geschrieben;
    } faelle[] = {
        {"Ma\xC3\x9F", R"(t "Ma\u{DF}")"},
        {"Ma\xC3\x9F" "e", R"(t "Ma\u{DF}e")"},
        {"\xC3\x84", R"(t "\u{C4}")"},
        {"1 \xE2\x82\xAC", R"(t "1 \u{20AC}")"},
        {"x\xF0\x9F\x98\x80", R"(t "x\u{1F600}")"},
        {"Ma\xC3", R"(t "Ma\x{C3}")"},
        {"\xE2\x82", R"(t "\x{E2}\x{82}")"},
        {"\xC3(", R"(t "\x{C3}(")"},
        {"\xC0\xAF", R"(t "\x{C0}\x{AF}")"},
        {"\xE0\x80\xAF", R"(t "\x{E0}\x{80}\x{AF}")"},
        {"\xED\xA0\x80", R"(t "\x{ED}\x{A0}\x{80}")"},
        {"\xF4\x90\x80\x80", R"(t "\x{F4}\x{90}\x{80}\x{80}")"},
        {"\xF5\x80\x80\x80", R"(t "\x{F5}\x{80}\x{80}\x{80}")"},
        {"\xF4\x8F\xBF\xBF", R"(t "\u{10FFFF}")"},
        {"\xEE\x80\x80", R"(t "\u{E000}")"},
    };
    for (const Fall& f : faelle) {
        designtext::Schreiber s;
        s.Text("t", f.text);
        EXPECT_EQ(s.out, f.geschrieben);
        designtext::Leser l{s.out};
        std::string gelesen;
        try {
            l.Text("t", gelesen);
        } catch (const designtext::Lesefehler& e) {
            ADD_FAILURE() << s.out << " refused: " << e.text;
        }
        EXPECT_EQ(gelesen, f.text) << f.geschrieben;
    }
}

// An escape that stands for no UTF-8 character is refused with its reason.
TEST(DesignText, AnEscapeOfNoCharacterIsRefused) {
    struct Fall {
        const char* datei;
        const char* grund;
    } faelle[] = {
        {R"(t "\u{7F}")", "Zeile 1: ungültiges Zeichen"},      // written as itself
        {R"(t "\u{DFFF}")", "Zeile 1: ungültiges Zeichen"},    // a surrogate
        {R"(t "\u{110000}")", "Zeile 1: ungültiges Zeichen"},  // beyond Unicode
        {R"(t "\u{1000041}")", "Zeile 1: ungültiges Escape"},  // seven digits
        {R"(t "\x{100}")", "Zeile 1: ungültiges Escape"},      // no byte
    };
    for (const Fall& f : faelle) {
        designtext::Leser l{f.datei};
        std::string gelesen;
        try {
            l.Text("t", gelesen);
            ADD_FAILURE() << f.datei << " read as " << gelesen;
        } catch (const designtext::Lesefehler& e) {
            EXPECT_EQ(e.text, f.grund) << f.datei;
        }
    }
}

// A design text longer than its reader takes is refused with the reason and
// the file, and the old file stays; one that fits is written.
TEST(DesignText, ATextTheReaderWouldRefuseIsNotWritten) {
    test::TempDir dir;
    const std::string pfad = (dir / "d.oc2").string();
    test::WriteFile(pfad, "alt");
    const std::string text(3 << 20, 'x');
    const platform::Ergebnis e = designtext::Speichere(pfad, text, 2 << 20);
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Fehler, "Datei zu groß (mehr als 2 MB):\n" + pfad);
    EXPECT_EQ(test::ReadFile(pfad), "alt");
    EXPECT_TRUE(designtext::Speichere(pfad, text, 3 << 20));
    EXPECT_EQ(test::ReadFile(pfad), text);
}

// Only an ordinary file is read: a named pipe at the file's name is refused
// at once (opening it used to wait for a writer for ever), as are a folder
// and a name that is not there, each with its reason.
TEST(DesignText, OnlyAnOrdinaryFileIsRead) {
    test::TempDir dir;
    const std::string pipe = (dir / "pipe.oc2").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "ordner.oc2");
    test::WriteFile(dir / "echt.oc2", "Inhalt");
    std::filesystem::create_symlink("echt.oc2", dir / "verweis.oc2");
    struct Fall {
        const char* name;
        const char* grund;  // "" read
    } faelle[] = {{"pipe.oc2", "Es ist kein gewöhnliches File"},
                  {"ordner.oc2", "Es ist kein gewöhnliches File"},
                  {"fehlt.oc2", "Datei nicht gefunden"},
                  {"echt.oc2", ""},
                  {"verweis.oc2", ""}};
    for (const Fall& f : faelle) {
        const std::string pfad = (dir / f.name).string();
        std::string text = "vorher";
        const platform::Ergebnis e = designtext::LeseDatei(pfad, 100, text);
        if (*f.grund) {
            EXPECT_EQ(e.Fehler, std::string(f.grund) + ": " + pfad);
        } else {
            EXPECT_TRUE(e) << e.Fehler;
            EXPECT_EQ(text, "Inhalt");
        }
    }
    std::string text;
    EXPECT_EQ(designtext::LeseDatei((dir / "echt.oc2").string(), 5, text).Fehler,
              "Die Datei ist zu groß: " + (dir / "echt.oc2").string());
}

}  // namespace
}  // namespace qirv
