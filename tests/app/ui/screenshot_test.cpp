#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <filesystem>

#include "../beispiel.h"
#include "app/start.h"
#include "app/ui/frmpicturesupercrit.h"
#include "app/ui/mdiqirv.h"
#include "session/fensterpos.h"
#include "support/modal.h"

namespace qirv {
namespace {

// The main window as a user sees it after starting with the sample project,
// with the picture of the regions of state open and the data menu pulled
// down: build/mdiQIRV.png.
TEST(Bildschirmfoto, DasHauptfenster) {
    const auto programmEnde = mdiQIRV::ProgrammEnde;
    mdiQIRV::ProgrammEnde = [] {};
    test::ProjektStatusSchliesser modal;  // the project status
    Start.Kommandozeile = test::BeispielprojektImProgrammverzeichnis();
    auto& w = mdiQIRV::Instance();
    ASSERT_EQ(w.PanelText(2), "Wasser");
    w.Move(0, 0, 19200, 12000);
    w.Show();
    frmPictureSuperCrit::Instance().Show();
    QCoreApplication::processEvents();

    QMenu* daten = w.Untermenue("mnuData");
    const QRect feld = w.Rahmen->menuBar()->actionGeometry(daten->menuAction());
    daten->popup(w.Rahmen->menuBar()->mapToGlobal(feld.bottomLeft()));
    QCoreApplication::processEvents();

    QPixmap bild = w.grab();
    {
        QPainter p(&bild);
        p.drawPixmap(w.mapFromGlobal(daten->pos()), daten->grab());
    }
    daten->hide();
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "mdiQIRV.png";
    ASSERT_TRUE(bild.save(QString::fromStdString(ziel.string())));
    EXPECT_GT(std::filesystem::file_size(ziel), 10000u);

    frmPictureSuperCrit::UnloadDefault();
    mdiQIRV::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdiQIRV::ProgrammEnde = programmEnde;
}

}  // namespace
}  // namespace qirv
