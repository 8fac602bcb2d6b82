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
#include "session/fensterfolge.h"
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

// The box of windows closed for another request: one window is named in the
// singular, several in the plural, each with why and the values typed in it.
TEST(FensterFolge, TheTextOfWindowsClosedForAnotherRequestNamesOneOrSeveral) {
    const NichtGefolgt iso{"Iso-Rechner", "Es gehört zur vorigen Berechnung.", {"p/kPa = 500"}};
    const NichtGefolgt eingabe{"Eingabe Direktberechnung", "Es gehört zur vorigen Berechnung.",
                               {"T/K = 500", "p/kPa = 2000"}};
    const NichtGefolgt kessel{"Behälter", "Es gehört zur Wahl der Dichtequelle.", {}};
    const struct {
        std::vector<NichtGefolgt> fenster;
        const char* text;
    } faelle[] = {
        {{iso},
         "Eine neue Berechnung wird gewählt.\nDieses Fenster wurde dafür geschlossen:\n\n"
         "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500"},
        {{kessel},
         "Eine neue Berechnung wird gewählt.\nDieses Fenster wurde dafür geschlossen:\n\n"
         "\"Behälter\": Es gehört zur Wahl der Dichtequelle."},
        {{iso, eingabe},
         "Eine neue Berechnung wird gewählt.\nDiese Fenster wurden dafür geschlossen:\n\n"
         "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500\n"
         "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n"
         "    nicht übernommen: T/K = 500, p/kPa = 2000"},
        {{kessel, iso, eingabe},
         "Eine neue Berechnung wird gewählt.\nDiese Fenster wurden dafür geschlossen:\n\n"
         "\"Behälter\": Es gehört zur Wahl der Dichtequelle.\n"
         "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500\n"
         "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n"
         "    nicht übernommen: T/K = 500, p/kPa = 2000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(FensterErsetztText("Eine neue Berechnung wird gewählt.", f.fenster), f.text);
        if (f.fenster.size() == 1) {
            EXPECT_EQ(FensterErsetztText("Eine neue Berechnung wird gewählt.", f.fenster[0]), f.text);
        }
    }
}

}  // namespace
}  // namespace qirv
