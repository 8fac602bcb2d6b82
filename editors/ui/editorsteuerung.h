#pragma once
// Controls of the two point editors, built at their places in twips and named
// as the program names them, the look of the chosen input mode, and what both
// do alike with their grid's keys and marked cells.
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "calcsetup/ui/steuerelemente.h"
#include "editors/ui/datengrid.h"
#include "editors/zeilenbearbeitung.h"
#include "platform/ui/druckerwahl.h"
#include "session/programm.h"
#include "statecalc/ergebnisliste.h"
#include "statecalc/ui/ergebnisdruck.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/ui/forms.h"

namespace qirv::editorsteuerung {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* Benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// "name(i)", the name of element i of a control array.
inline QString Feldname(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

inline QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, int l, int t, int b, int h) {
    auto* k = Benannt(new QPushButton(Q(text), eltern), QLatin1String(name));
    ui::Move(k, l, t, b, h);
    k->setAutoDefault(false);
    return k;
}

using ui::Rahmen;

// Enables or disables a control of the main window's menu.
inline void SetzeAktiv(const char* control, bool an) { platform::MainWindow().SetEnabled(control, an); }

inline QRadioButton* Optionsknopf(QWidget* eltern, const QString& name, const char* text, int l, int t, int b) {
    auto* o = Benannt(new QRadioButton(Q(text), eltern), name);
    ui::Move(o, l, t, b, 300);
    return o;
}

// The chosen mode option bold on `farbe`, the other plain.
inline void HebeModusHervor(const std::array<QRadioButton*, 2>& optionen, int gewaehlt, const QColor& farbe) {
    for (QRadioButton* o : optionen) {
        QFont f = o->font();
        f.setBold(false);
        o->setFont(f);
        o->setAutoFillBackground(false);
        o->setPalette(QPalette());
    }
    QRadioButton* o = optionen[static_cast<size_t>(gewaehlt)];
    QFont f = o->font();
    f.setBold(true);
    o->setFont(f);
    QPalette pal = o->palette();
    pal.setColor(o->backgroundRole(), farbe);
    o->setPalette(pal);
    o->setAutoFillBackground(true);
}

// The marked cells to the clipboard.
inline void KopiereMarkierung(const ui::DatenGrid& grid) {
    platform::ClipboardService& ablage = *platform::Svc().clipboard;
    ablage.Clear();
    ablage.SetText(grid.AuswahlText());
}

// A key pressed in the grid while no cell is edited: Ctrl+C copies the marked
// cells, Ctrl+V presses `einfuegen`, Delete runs `nullen` and starts no edit
// of the zeroed cell.
inline void GridTaste(const ui::DatenGrid& grid, int& KeyCode, int Shift, QPushButton* einfuegen,
                      const std::function<void()>& nullen) {
    switch (GridTastenBefehl(KeyCode, Shift)) {
        case GridBefehl::Kopieren: KopiereMarkierung(grid); break;
        case GridBefehl::Einfuegen: ui::Press(einfuegen); break;
        case GridBefehl::Nullen:
            nullen();
            KeyCode = 0;
            break;
        case GridBefehl::Keiner: break;
    }
}

// A printed list on the system's default printer. Without a printer it says so
// in a box, as the result list and the 2D window do, and prints nothing; once
// printing began, its failures are passed over.
inline void DruckeAufStandarddrucker(const ListenItems& items) {
    platform::PrintDialogRequest anfrage;
    anfrage.defaultPrinter = true;
    const platform::PrintDialogResult drucker = platform::Svc().printDialog->Show(anfrage);
    if (!drucker.error.empty()) {
        platform::MsgBox(drucker.error, platform::vbCritical, "FEHLER");
        return;
    }
    if (drucker.cancelled) return;
    QPrinter ausgabe(QPrinter::HighResolution);
    platform::RichteDruckerEin(ausgabe, drucker);
    (void)DruckeListe(ausgabe, items, Prog.Dezimaltrennzeichen);
}

}  // namespace qirv::editorsteuerung
