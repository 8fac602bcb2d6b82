// A private database written from the substance data editor, and the project
// saved after it, load again in the next run with what the user wrote: under
// whatever name it was typed, after another substance was chosen, after a
// CAS-RN correction.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "mitbeispielbank.h"
#include "stofftippen.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

class PrivateDatei : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        Hinweis.ProjektSpeichernHinweis = false;
    }
    static fs::path ImProgramm(const std::string& name) { return fs::path(Prog.ProgrammVerzeichnis) / name; }

    // Values typed in the substance editor (field, text), then its label
    // "... in privates Q07-Datenbank-File schreiben" with `name` typed in the
    // save dialog.
    void Geschrieben(const std::vector<std::pair<int, const char*>>& felder, const std::string& name) {
        mdiQIRV::Instance().RufeAuf("mnuData_EditDatenbank");
        ASSERT_TRUE(frmQBankEdit::Loaded());
        auto& e = frmQBankEdit::Instance();
        for (const auto& [dd, text] : felder) ui::SetText(e.DD[static_cast<size_t>(dd)], QString::fromUtf8(text));
        svc.fileDialog.answers.push_back({false, ImProgramm(name).string(), 1});
        QTest::mouseClick(e.WriteDataBaseQ07, Qt::LeftButton);
        UnloadForm(fensternamen::frmQBankEdit);
    }
    // The database menu's *.Q07 opened with `datei`, then `stoff` typed.
    void Geoeffnet(const fs::path& datei, const char* stoff) {
        svc.fileDialog.answers.push_back({false, datei.string(), 1});
        mdiQIRV::Instance().RufeAuf("mnuData_OpenBank(0)");
        ASSERT_EQ(Bank.PfadDatenbankQ07, datei.string()) << (svc.msg.shown.empty() ? "" : svc.msg.shown.back().text);
        test::StoffTippen(stoff);
    }
    void StoffGewechselt(const char* stoff) {
        mdiQIRV::Instance().RufeAuf("mnuStoffwahl");
        test::StoffTippen(stoff);
    }
    // The data menu's project save into `name` (no question left to answer).
    fs::path ProjektGespeichert(const std::string& name) {
        const fs::path projekt = ImProgramm(name);
        svc.fileDialog.answers.push_back({false, projekt.string(), 1});
        mdiQIRV::Instance().RufeAuf("mnuData_SaveProject");
        EXPECT_TRUE(fs::exists(projekt));
        return projekt;
    }
    // The next run: the program ended, nothing of it left but its files, and
    // the project loaded. The load's last box when it failed.
    std::string NaechsterLauf(const fs::path& projekt) {
        mdiQIRV::Instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        svc.msg.shown.clear();
        std::string baq;
        bool geladen = false;
        LadeProjekt(projekt.string(), baq, geladen);
        if (!geladen) return svc.msg.shown.empty() ? "nicht geladen" : svc.msg.shown.back().text;
        return "";
    }
};

// The user's examples: the file typed as "privat.txt", or as "privX.Q06"
// while the record is a *.Q07's, also while an older private file is the
// database in use. Written with the ending of its kind, it is what the
// project saved next names, and it opens as the database; either way the
// next run loads the molar mass written. Before, the project named the older
// database (18.0153, or the older file's 18.5), and the file opened as the
// database made a project the program refused ("ist keine
// QIRV-Projektdatei", "ist keine Datenbank *.Q06").
TEST_F(PrivateDatei, WrittenUnderAnyNameItLoadsAgainFromTheProjectSavedNext) {
    const struct {
        const char* getippt;
        const char* geschrieben;
        bool aeltereInGebrauch;
    } faelle[] = {
        {"privat.txt", "privat.txt.Q07", false},
        {"privX.Q06", "privX.Q06.Q07", false},
        {"privat.txt", "privat.txt.Q07", true},
    };
    for (const auto& f : faelle) {
        for (const bool alsDatenbank : {false, true}) {
            SCOPED_TRACE(std::string(f.getippt) + (f.aeltereInGebrauch ? ", erst.Q07 in use" : "") +
                         (alsDatenbank ? ", opened as the database" : ", the project saved next"));
            for (const char* n : {f.getippt, f.geschrieben, "erst.Q07"}) fs::remove(ImProgramm(n));
            ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
            if (f.aeltereInGebrauch) {
                ASSERT_NO_FATAL_FAILURE(Geschrieben({{dd::Molmasse, "18.5"}}, "erst.Q07"));
                ASSERT_NO_FATAL_FAILURE(Geoeffnet(ImProgramm("erst.Q07"), "wasser"));
                ASSERT_EQ(AktStoff.Molmasse, 18.5f);
            }
            ASSERT_NO_FATAL_FAILURE(Geschrieben({{dd::Molmasse, "19.25"}}, f.getippt));
            EXPECT_TRUE(fs::exists(ImProgramm(f.geschrieben)));
            EXPECT_FALSE(fs::exists(ImProgramm(f.getippt)));
            // The file the writer wrote, whatever its name.
            const fs::path datei = ImProgramm(fs::exists(ImProgramm(f.geschrieben)) ? f.geschrieben : f.getippt);
            if (alsDatenbank) {
                ASSERT_NO_FATAL_FAILURE(Geoeffnet(datei, "wasser"));
            }

            const fs::path projekt = ProjektGespeichert("p.QC6");
            EXPECT_EQ(NaechsterLauf(projekt), "");
            EXPECT_EQ(Bank.PfadDatenbankQ07, datei.string());
            EXPECT_EQ(AktStoff.StoffName, "Wasser");
            EXPECT_EQ(AktStoff.Molmasse, 19.25f);
        }
    }
}

// Water's private file written, then ethanol chosen: the project saved then
// names ethanol in the database in use, not water's file and CAS-RN; water
// chosen anew from that database is its water, not the file's.
TEST_F(PrivateDatei, AProjectSavedAfterAnotherSubstanceWasChosenNamesTheDatabaseInUse) {
    for (const char* danach : {"ethanol", "wasser"}) {
        SCOPED_TRACE(danach);
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        ASSERT_NO_FATAL_FAILURE(Geschrieben({{dd::Molmasse, "18.5"}}, "wasser.Q07"));
        ASSERT_NO_FATAL_FAILURE(StoffGewechselt(danach));
        const std::string name = AktStoff.StoffName;
        const float molmasse = AktStoff.Molmasse;
        ASSERT_NE(molmasse, 18.5f);
        const fs::path projekt = ProjektGespeichert("p.QC6");
        EXPECT_EQ(NaechsterLauf(projekt), "");
        EXPECT_EQ(Bank.PfadDatenbankQ07, ImProgramm("QIRV.Q07").string());
        EXPECT_EQ(AktStoff.StoffName, name);
        EXPECT_EQ(AktStoff.Molmasse, molmasse);
    }
}

// Water's CAS-RN corrected to 7732-18-6 and the data written, from the
// editor's label or at the project save's "Jetzt schreiben? Ja": the project
// names the substance by the CAS-RN the file holds, and the next run finds it
// there.
TEST_F(PrivateDatei, AfterACasRnCorrectionTheProjectNamesTheCasRnOfTheFileWritten) {
    for (const bool beimProjekt : {false, true}) {
        SCOPED_TRACE(beimProjekt ? "Jetzt schreiben? Ja" : "the editor's label");
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        const fs::path datei = ImProgramm(beimProjekt ? "frage.Q07" : "editor.Q07");
        if (beimProjekt) {
            mdiQIRV::Instance().RufeAuf("mnuData_EditDatenbank");
            auto& e = frmQBankEdit::Instance();
            ui::SetText(e.DD[dd::CAS], "7732-18-6");
            ui::SetText(e.DD[dd::Molmasse], "18.5");
            ui::Press(e.OK);
            QCoreApplication::processEvents();
            ASSERT_EQ(Trim(AktStoff.CASNr), "7732-18-6");
            svc.msg.answers = {vbYes};
            svc.fileDialog.answers.push_back({false, datei.string(), 1});
        } else {
            ASSERT_NO_FATAL_FAILURE(Geschrieben({{dd::CAS, "7732-18-6"}, {dd::Molmasse, "18.5"}}, "editor.Q07"));
        }
        const fs::path projekt = ProjektGespeichert("p.QC6");
        ASSERT_TRUE(fs::exists(datei));
        EXPECT_EQ(Trim(LeseProjektDatei(projekt.string()).CAS), "7732-18-6");
        EXPECT_EQ(NaechsterLauf(projekt), "");
        EXPECT_EQ(Bank.PfadDatenbankQ07, datei.string());
        EXPECT_EQ(Trim(AktStoff.CASNr), "7732-18-6");
        EXPECT_EQ(AktStoff.Molmasse, 18.5f);
    }
}

}  // namespace
}  // namespace qirv
