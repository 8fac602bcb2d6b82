// QIRV-6: the main window is the program; its load handler is the start-up and
// closing it (or its exit item) ends the run.
#include <QApplication>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>

#include "app/start.h"
#include "app/ui/mdiqirv.h"
#include "app/ui/programmstart.h"
#include "platform/ui/qtservices.h"

int main(int argc, char** argv) {
    // A project named relative on the command line is the user's, from here.
    std::error_code ec;
    qirv::Start.StartOrdner = std::filesystem::current_path(ec).string();
    qirv::ui::MerkeBeendenSignale();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qirv"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qirv.qirv6"));
    auto& dienste = qirv::platform::InstallQtServices();
    qirv::ui::ErkenneUmgebung(QCoreApplication::applicationDirPath(), QLocale::system());
    qirv::ui::LadeQtUebersetzungen(!qirv::Start.SpracheEnglisch);
    const std::string ablage =
        qirv::WaehleAblage(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    // From here on a session end also closes what the start-up shows modally.
    qirv::ui::LauscheAufBeendenSignale();
    // The whole command line after the program's name: the path of a project.
    qirv::Start.Kommandozeile = QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString();

    auto& hauptfenster = qirv::mdiQIRV::Instance();
    dienste.help.status = [](const std::string& text) {
        if (qirv::mdiQIRV::Loaded()) qirv::mdiQIRV::Instance().ZeigeHinweis(QString::fromStdString(text));
    };
    hauptfenster.Show();
    if (!ablage.empty() && qirv::mdiQIRV::Loaded()) hauptfenster.ZeigeHinweis(QString::fromStdString(ablage));
    // A session end that came during the start-up ends the run here.
    qirv::ui::SchliesseBeiBeendenSignal(&hauptfenster);
    const int rc = qirv::mdiQIRV::Loaded() ? app.exec() : 0;
    dienste.help.status = nullptr;
    // The other windows go with the main window, without their unload handlers.
    if (qirv::mdiQIRV::Loaded()) delete &qirv::mdiQIRV::Instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
