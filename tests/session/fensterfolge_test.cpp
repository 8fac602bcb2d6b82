// The windows follow a write into the record each on its own: one that fails
// while it follows is closed and named, the others follow all the same.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/stoffsatz.h"
#include "session/stoffsatzfolger.h"

namespace qirv {
namespace {

// A loaded window of the record that logs its following and unloading; one
// set to fail throws what a failed calculation throws.
struct FolgeFenster : platform::LoadedForm, StoffsatzFolger {
    std::string name, titel;
    const char* fehler;
    std::vector<std::string>* log;
    FolgeFenster(std::string n, std::string t, const char* f, std::vector<std::string>* l)
        : name(std::move(n)), titel(std::move(t)), fehler(f), log(l) {
        platform::NoteFormLoaded(name, this);
    }
    ~FolgeFenster() override {
        if (geladen) platform::NoteFormUnloaded(name, this);
    }
    FolgeFenster(const FolgeFenster&) = delete;
    FolgeFenster& operator=(const FolgeFenster&) = delete;
    bool UnloadFromCode() override {
        log->push_back("entladen " + name);
        platform::NoteFormUnloaded(name, this);
        geladen = false;
        return true;
    }
    std::string FensterTitel() const override { return titel; }
    std::optional<NichtGefolgt> StoffsatzFolgen() override {
        log->push_back("folgt " + name);
        if (fehler) throw std::out_of_range(fehler);
        return std::nullopt;
    }
    bool geladen = true;
};

// Three windows in the order they follow, the middle one failing: the third
// follows too, the failing one is closed, and one box names it with what failed.
TEST(FensterFolge, AWindowThatFailsWhileFollowingIsClosedAndNamedAndTheOthersFollow) {
    platform::ScriptedServices svc;
    std::vector<std::string> log;
    FolgeFenster eingabe(fensternamen::frmParinput, "Eingabe", nullptr, &log);
    FolgeFenster ergebnis(fensternamen::frmQCalcOut, "Ergebnis der Berechnung  T, p => rho",
                          "Datenpunkt 12 fehlt", &log);
    FolgeFenster kessel(fensternamen::frmKessel, "Behälter", nullptr, &log);

    Stoff neu = AktStoff;
    neu.Tkrit = AktStoff.Tkrit + 50;
    ASSERT_TRUE(SchreibeStoffsatz(neu));

    EXPECT_EQ(log, (std::vector<std::string>{"folgt frmParinput", "folgt frmQCalcOut", "folgt frmKessel",
                                             "entladen frmQCalcOut"}));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die Stoffdaten wurden geändert.\n"
              "Dieses Fenster passt nicht mehr zu ihnen und wurde geschlossen:\n"
              "\n\"Ergebnis der Berechnung  T, p => rho\": Beim Nachführen trat ein Fehler auf (Datenpunkt 12 "
              "fehlt).");
}

}  // namespace
}  // namespace qirv
