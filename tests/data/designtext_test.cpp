#include "data/designtext.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace qirv {
namespace {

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

}  // namespace
}  // namespace qirv
