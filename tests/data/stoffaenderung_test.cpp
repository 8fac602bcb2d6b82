// The question before changed substance data are dropped: "Ja" writes them
// through the editor's private-database writer, asked again until written,
// "Nein" lets the caller drop them, "Abbrechen" keeps everything.
#include "data/stoffaenderung.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/scripted.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

TEST(StoffAenderungsfrage, JaWritesUntilWrittenNeinGoesOnAbbrechenStays) {
    using namespace platform;
    struct Fall {
        const char* name;
        std::vector<int> antworten;     // to the question, in turn
        std::deque<bool> geschrieben;   // what the writer reports, in turn
        bool weiter;                    // the result
        size_t fragen, schreibversuche;
    };
    const Fall faelle[] = {
        {"Nein", {vbNo}, {}, true, 1, 0},
        {"Abbrechen", {vbCancel}, {}, false, 1, 0},
        {"Ja, written", {vbYes}, {true}, true, 1, 1},
        {"Ja, not written (cancelled or failed), Ja, written", {vbYes, vbYes}, {false, true}, true, 2, 2},
        {"Ja, not written, Nein", {vbYes, vbNo}, {false}, true, 2, 1},
        {"Ja, not written, Abbrechen", {vbYes, vbCancel}, {false}, false, 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedServices svc;
        test::StoffEditorAufnahme editor;
        editor.geschrieben = f.geschrieben;
        // Water's data changed; the CAS-RN in memory is another one when they are written.
        AktStoff.CASNr = "7732-18-5";
        StoffGeaendert();
        AktStoff.CASNr = "64-17-5";
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());

        EXPECT_EQ(StoffAenderungenErledigt("Stoffwahl"), f.weiter);

        ASSERT_EQ(svc.msg.shown.size(), f.fragen);
        for (const auto& m : svc.msg.shown) {
            EXPECT_EQ(m.text, "Die Stoffdaten wurden geändert und nicht in ein privates Datenbank-File "
                              "geschrieben.\n\nJetzt schreiben?");
            EXPECT_EQ(m.title, "Stoffwahl");
            EXPECT_EQ(m.style, vbYesNoCancel | vbQuestion);
        }
        // The writer sees the changed substance's CAS-RN, the program its own again.
        EXPECT_EQ(editor.ereignisse,
                  std::vector<std::string>(f.schreibversuche, "SchreibePrivateDatenbank 7732-18-5"));
        EXPECT_EQ(AktStoff.CASNr, "64-17-5");
        // Written data are kept; otherwise whoever drops them clears the mark.
        const bool geschrieben = !f.geschrieben.empty() && f.geschrieben.back();
        EXPECT_EQ(StoffAenderung.Ungeschrieben, !geschrieben);
    }

    // Nothing changed, or all written: no question.
    ScriptedServices svc;
    StoffAenderung = {};
    EXPECT_TRUE(StoffAenderungenErledigt("Programmende"));
    EXPECT_TRUE(svc.msg.shown.empty());
}

}  // namespace
}  // namespace qirv
