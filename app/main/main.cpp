// QIRV-6: the main window is the program; closing it ends the run.
#include <QApplication>

#include "app/ui/mdiqirv.h"
#include "app/ui/programmstart.h"
#include "platform/ui/qtservices.h"

int main(int argc, char** argv) {
    qirv::ui::MerkeBeendenSignale();
    QApplication app(argc, argv);
    auto& dienste = qirv::platform::InstallQtServices();
    qirv::ui::ErkenneUmgebung(QCoreApplication::applicationDirPath(), QLocale::system());

    qirv::ui::mdiQIRV hauptfenster;
    dienste.help.status = [&hauptfenster](const std::string& text) {
        hauptfenster.ZeigeHinweis(QString::fromStdString(text));
    };
    qirv::ui::SchliesseBeiBeendenSignal(&hauptfenster);
    hauptfenster.show();
    const int rc = app.exec();
    dienste.help.status = nullptr;
    return rc;
}
