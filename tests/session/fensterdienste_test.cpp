#include "session/fensterdienste.h"

#include <gtest/gtest.h>

namespace qirv {
namespace {

// A choice window that is only its registration.
class Wahlfenster : public StoffWahlFensterZugriff {
public:
    void WaehleListenPosition(int) override {}
    int ListenPosition() const override { return 0; }
    void ZeigeNummer(const std::string&) override {}
    void ZeigeName(const std::string&) override {}
    void ZeigeDatenbank(const std::string&) override {}
};

// A window unloaded and opened again is destroyed later than the new one
// loads: the old one's signing off must not take the new one away.
TEST(StoffWahlFenster, AnOldWindowSigningOffLeavesTheNewOneRegistered) {
    Wahlfenster alt, neu;
    MeldeStoffWahlFenster(&alt);
    AbmeldenStoffWahlFenster(&alt);
    MeldeStoffWahlFenster(&neu);
    AbmeldenStoffWahlFenster(&alt);
    EXPECT_EQ(StoffWahlFenster(), &neu);
    AbmeldenStoffWahlFenster(&neu);
    EXPECT_EQ(StoffWahlFenster(), nullptr);
}

}  // namespace
}  // namespace qirv
