// Files the program writes under the name the user typed, whatever its
// ending, and the dialog that loads that kind lists and loads them: X-Y files
// of the X-Y editor and the design files of the 2D and the 3D window, saved
// as "p.txt" and as ".werte" through the platform's own file dialog, after a
// start with the sample project.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "beispielstart.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "platform/ui/qtservices.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/qtdateidialog.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class Dateiendungen : public test::MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        platform::Svc().fileDialog = &dialog_;
    }
    void TearDown() override {
        platform::Svc().fileDialog = &svc.fileDialog;
        MitBeispielprojekt::TearDown();
    }

private:
    platform::QtFileDialog dialog_;
};

// One kind of file: the window that writes and loads it, its two commands,
// and what the window shows of a file loaded.
struct Art {
    const char* name;
    std::function<void()> oeffnen;
    std::function<void()> speichern, laden;
    std::function<std::string()> geladen;
};

const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = {
        {"X-Y",
         [] {
             auto& w = mdiQIRV::Instance();
             w.RufeAuf("mnuData_EditXY");
             auto& e = frmQXYEdit::Instance();
             for (const auto& [x, y] : {std::pair{"1.5", "2.5"}, std::pair{"3", "4"}}) {
                 ui::SetText(e.y[0], x);
                 ui::SetText(e.y[1], y);
                 ui::Press(e.OKinput);
             }
         },
         [] { ui::Press(frmQXYEdit::Instance().cmdSave); }, [] { ui::Press(frmQXYEdit::Instance().cmdLoad); },
         [] { return frmQXYEdit::Instance().Caption().toStdString(); }},
        {"2D",
         [] {
             auto& w = mdiQIRV::Instance();
             for (const char* m : {"mnu2D", "mnuGraf(15)"}) emit w.Untermenue(m)->aboutToShow();
             w.Menu("mnuGraf_sub_proj(0)")->trigger();
             QCoreApplication::processEvents();
             ASSERT_TRUE(frmQGraph2D::Loaded());
         },
         [] { frmQGraph2D::Instance().Menue("mnuSaveOC2")->trigger(); },
         [] { frmQGraph2D::Instance().Menue("mnuLoadOC2")->trigger(); },
         [] { return frmQGraph2D::Instance().Text("StatusBar2"); }},
        {"3D",
         [] {
             mdiQIRV::Instance().Menu("mnu3DSub(0)")->trigger();
             QCoreApplication::processEvents();
             ASSERT_TRUE(frmGraph3D::Loaded());
         },
         [] { frmGraph3D::Instance().Menue("mnuSaveOC3")->trigger(); },
         [] { frmGraph3D::Instance().Menue("mnuLoadOC3")->trigger(); }, [] { return Verzeichnis.VerzeichnisOC3; }},
    };
    return arten;
}

TEST_F(Dateiendungen, EachFileWrittenUnderTheNameTypedIsListedUnderAllFilesAndLoads) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        const fs::path ordner = fs::path(Prog.ProgrammVerzeichnis) / art.name;
        fs::create_directories(ordner);
        svc.msg.answers.assign(4, platform::vbYes);  // the 3D window's first question
        art.oeffnen();
        for (const char* name : {"p.txt", ".werte"}) {
            SCOPED_TRACE(name);
            const fs::path datei = ordner / name;
            test::SpeichereAls(QString::fromStdString(datei.string()));
            art.speichern();
            QCoreApplication::processEvents();
            ASSERT_TRUE(fs::exists(datei)) << "written under the name typed";
            EXPECT_FALSE(fs::exists(datei.string() + ".XY"));
            fs::path gesehen;
            test::OeffneAusDerListe("Alle Dateien (*)", name, [&](QFileDialog* d) {
                gesehen = d->directory().absolutePath().toStdString();
            });
            Verzeichnis.VerzeichnisOC3.clear();  // the 3D window's folder is the file it loaded
            art.laden();
            QCoreApplication::processEvents();
            EXPECT_EQ(gesehen, ordner) << "listed in its folder";
            const std::string geladen = art.geladen();
            EXPECT_NE(geladen.find(name), std::string::npos) << geladen;
            for (const auto& m : svc.msg.shown)
                EXPECT_NE(m.style & 0x70, platform::vbCritical) << m.title << ": " << m.text;
            svc.msg.shown.clear();
        }
    }
}

}  // namespace
}  // namespace qirv
