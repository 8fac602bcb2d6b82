/*
 * Shows the project status in the shared default text window, sized to the number of text lines.
 * The text is built before the old window is unloaded, so an error while building it leaves an
 * open text window in place and ends in a message box.
 */
#include "app/ui/projektinfo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <exception>

#include "app/projektstatus.h"
#include "data/ui/frmqtextedit.h"
#include "platform/services.h"
#include "session/textfenster.h"

namespace qirv {

std::string DateiDatumZeit(const std::string& pfad) {
    const QDateTime t = QFileInfo(QString::fromStdString(pfad)).lastModified();
    // A file that does not exist has no valid time and gives an empty text.
    if (!t.isValid()) return {};
    const QLocale system;
    return (system.toString(t.date(), QLocale::ShortFormat) + ' ' + t.time().toString(QStringLiteral("HH:mm:ss")))
        .toStdString();
}

void mnuProjectStatus_Click() {
    try {
        const std::string text = ProjektStatusText(DateiDatumZeit);
        const int zeilen = iZeilen(text);
        // A text window that is open (the synonym list) makes room for this one.
        frmQTextEdit::UnloadDefault();
        TextFenster.TextEditModus = 1;
        auto& w = frmQTextEdit::Instance();
        ui::SetTop(w.txtEditText, 80);
        // Ten lines give a height of 2020; the window adds 2440 to the height of the field.
        ui::SetHeight(w.txtEditText, 202 * zeilen);
        w.txtEditInfo->hide();
        w.SetCaption(QStringLiteral(" Info Projekt-Status "));
        ui::SetText(w.txtEditText, QString::fromStdString(text));
        w.ZOrder();
        w.SetHeight(ui::Height(w.txtEditText) + 2440);
        w.ShowModal();
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("Message from Sub mnuProjectStatus\n") + e.what(), platform::vbCritical,
                         "Ausführung nicht möglich");
    }
}

}  // namespace qirv
