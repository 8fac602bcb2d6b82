#include "platform/ui/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/text.h"

namespace qirv::platform {
namespace {

using ui::Q;
using ui::S;

QString Titel(const std::string& title) { return title.empty() ? QString(kAnwendungsTitel) : Q(title); }

// Dialogs belong to the window the user works in and open in its middle
// (ui::DialogBesitzer); a dialog right after this one belongs there too. Over
// a window that stays on top, they stay on top as well.
int Zeige(QDialog& dlg) {
    ui::UeberObenBleibenden(dlg);
    const int antwort = dlg.exec();
    ui::DialogGeschlossen(dlg.parentWidget());
    return antwort;
}

// The width a window needs for its whole title in a title bar, beside the
// title bar's symbol and buttons.
int TitelleistenBreite(const QWidget& fenster) {
    QFont titelSchrift = fenster.font();
    titelSchrift.setBold(true);
    return QFontMetrics(titelSchrift).horizontalAdvance(fenster.windowTitle()) + kTitelleistenRand;
}

// A message box is as wide as its short text, and the title bar cuts a longer
// title ("Parameter der ge…"): the box keeps room for the whole title.

void HaltePlatzFuerTitel(QMessageBox& box) {
    const int breite = TitelleistenBreite(box);
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout()))
        raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), raster->rowCount(), 0,
                        1, raster->columnCount());
}

// An input box is as narrow as a field of 17 characters: the title bar cut its
// title ("Datei-K… tional)") and the field showed only the end of the text it
// proposed. Its field widens to the whole title (beside the title bar's symbol
// and buttons) and to the whole text, as far as the desktop's width allows.
void HaltePlatzFuerTitelUndText(QInputDialog& dlg) {
    auto* feld = dlg.findChild<QLineEdit*>();
    (void)dlg.sizeHint();  // builds the box's layout
    if (!feld || !dlg.layout()) return;
    const QMargins raender = dlg.layout()->contentsMargins();
    const int rand = raender.left() + raender.right();
    const int titel = TitelleistenBreite(dlg) - rand;
    // The field's own width for 17 characters, the 17 characters replaced by the
    // text and the cursor behind it.
    const QFontMetrics fm(feld->font());
    const int text = feld->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')) +
                     fm.horizontalAdvance(feld->text()) + 2;
    const int hoechstens = ui::Arbeitsflaeche(&dlg).width() - ui::RahmenBreite / ui::TwipsProPixel - rand;
    const int breite = std::min(std::max(titel, text), hoechstens);
    if (breite > feld->sizeHint().width()) feld->setMinimumWidth(breite);
}

struct Knopf {
    int antwort;
    const char* text;
    QMessageBox::ButtonRole rolle;
};

std::vector<Knopf> KnoepfeVon(int style) {
    const Knopf ok{vbOK, "OK", QMessageBox::AcceptRole};
    const Knopf abbrechen{vbCancel, "Abbrechen", QMessageBox::RejectRole};
    const Knopf ja{vbYes, "&Ja", QMessageBox::YesRole};
    const Knopf nein{vbNo, "&Nein", QMessageBox::NoRole};
    const Knopf wiederholen{vbRetry, "&Wiederholen", QMessageBox::AcceptRole};
    switch (style & 7) {
        case vbOKCancel: return {ok, abbrechen};
        case vbAbortRetryIgnore:
            return {{vbAbort, "&Abbrechen", QMessageBox::RejectRole}, wiederholen,
                    {vbIgnore, "&Ignorieren", QMessageBox::AcceptRole}};
        case vbYesNoCancel: return {ja, nein, abbrechen};
        case vbYesNo: return {ja, nein};
        case vbRetryCancel: return {wiederholen, abbrechen};
        default: return {ok};
    }
}

QMessageBox::Icon SymbolVon(int style) {
    switch (style & 0x70) {
        case vbCritical: return QMessageBox::Critical;
        case vbQuestion: return QMessageBox::Question;
        case vbExclamation: return QMessageBox::Warning;
        case vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// A box without "Abbrechen" (Ja/Nein, Abbrechen/Wiederholen/Ignorieren) has no
// answer for Esc or its close box: Qt would take its "Nein" or its one reject
// button for one, and Esc at "Jetzt speichern?" would drop the data. Only a
// button answers it.
class Meldungsbox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeButton() && e->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escapeButton()) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

Qt::CursorShape FormVon(int code) {
    switch (code) {
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 5:
        case 15: return Qt::SizeAllCursor;
        case 6: return Qt::SizeBDiagCursor;
        case 7: return Qt::SizeVerCursor;
        case 8: return Qt::SizeFDiagCursor;
        case 9: return Qt::SizeHorCursor;
        case 10: return Qt::UpArrowCursor;
        case PointerHourglass: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 14: return Qt::WhatsThisCursor;
        default: return Qt::ArrowCursor;
    }
}

}  // namespace

int QtMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    Meldungsbox box(ui::DialogBesitzer());
    box.setWindowTitle(Titel(title));
    QString t = Q(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(t);
    box.setIcon(SymbolVon(style));

    const auto knoepfe = KnoepfeVon(style);
    std::vector<std::pair<QAbstractButton*, int>> antworten;
    QPushButton* escape = nullptr;
    for (const auto& k : knoepfe) {
        QPushButton* b = box.addButton(QString::fromUtf8(k.text), k.rolle);
        antworten.emplace_back(b, k.antwort);
        if (k.antwort == vbCancel || knoepfe.size() == 1) escape = b;
    }
    const size_t vorgabe = std::min<size_t>((style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0,
                                            knoepfe.size() - 1);
    box.setDefaultButton(static_cast<QPushButton*>(antworten[vorgabe].first));
    if (escape) box.setEscapeButton(escape);
    HaltePlatzFuerTitel(box);
    Zeige(box);

    const QAbstractButton* geklickt = box.clickedButton();
    for (const auto& [b, a] : antworten)
        if (b == geklickt) return a;
    // Closed without a button: what Esc stands for, else the default button.
    for (const auto& [b, a] : antworten)
        if (b == escape) return a;
    return antworten[vorgabe].second;
}

std::optional<std::string> QtInput::InputBox(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) {
    QInputDialog dlg(ui::DialogBesitzer());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(Titel(title));
    QString p = Q(prompt);
    p.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    dlg.setLabelText(p);
    dlg.setTextValue(Q(defaultText));
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
    HaltePlatzFuerTitelUndText(dlg);
    // Of a fixed size, as the platform's input box: a window manager offers no
    // maximizing then, which would only stretch the box around its one line.
    dlg.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (Zeige(dlg) != QDialog::Accepted) return std::nullopt;
    return S(dlg.textValue());
}

QStringList QtNameFilters(const std::string& filter) {
    const QStringList teile = Q(filter).split(QLatin1Char('|'));
    auto muster = [](const QString& liste) {
        QStringList m;
        for (QString p : liste.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts)) {
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
            for (const QString& v : {p, p.toLower(), p.toUpper()})
                if (!m.contains(v)) m << v;
        }
        return m.join(QLatin1Char(' '));
    };
    QStringList ergebnis;
    if (filter.empty()) return ergebnis;
    if (teile.size() == 1) return {muster(teile[0])};
    // The patterns a description names itself go: they are written once, from the list.
    static const QRegularExpression klammer(QStringLiteral("\\s*\\([^()]*\\)?\\s*$"));
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile[i];
        beschreibung.remove(klammer);
        ergebnis << beschreibung.trimmed() + QStringLiteral(" (") + muster(teile[i + 1]) + QLatin1Char(')');
    }
    return ergebnis;
}

FileDialogResult QtFileDialog::Show(const FileDialogRequest& r) {
    auto pfad = [](std::string p) {
        for (char& c : p)
            if (c == '\\') c = '/';
        return Q(p);
    };
    // A start folder may be given as the path of a file in it.
    QString start = pfad(r.initDir);
    if (QFileInfo(start).isFile()) start = QFileInfo(start).absolutePath();

    QFileDialog dlg(ui::DialogBesitzer(), Q(r.title), start);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filter = QtNameFilters(r.filter);
    if (!filter.isEmpty()) {
        dlg.setNameFilters(filter);
        dlg.selectNameFilter(filter.value(std::clamp(r.filterIndex, 1, static_cast<int>(filter.size())) - 1));
    }
    if (r.save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // A file saved under a name with a leading "." is one the program wrote.
        dlg.setFilter(dlg.filter() | QDir::Hidden);
    }
    QString endung = Q(r.defaultExt);
    if (endung.startsWith(QLatin1Char('.'))) endung.remove(0, 1);
    if (!endung.isEmpty()) dlg.setDefaultSuffix(endung);
    if (!r.fileName.empty()) dlg.selectFile(pfad(r.fileName));

    FileDialogResult ergebnis;
    if (Zeige(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return ergebnis;
    ergebnis.cancelled = false;
    ergebnis.path = S(dlg.selectedFiles().first());
    ergebnis.filterIndex = std::max<int>(static_cast<int>(filter.indexOf(dlg.selectedNameFilter())) + 1, 1);
    return ergebnis;
}

std::optional<uint32_t> QtColorDialog::ChooseColor(uint32_t initial) {
    QColorDialog dlg(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF), ui::DialogBesitzer());
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (Zeige(dlg) != QDialog::Accepted) return std::nullopt;
    const QColor c = dlg.currentColor();
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

std::optional<FontSpec> QtFontDialog::ChooseFont(const FontSpec& initial) {
    QFont f(Q(initial.name));
    if (initial.size > 0) f.setPointSizeF(initial.size);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    f.setUnderline(initial.underline);
    f.setStrikeOut(initial.strikeout);
    QFontDialog dlg(f, ui::DialogBesitzer());
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    if (Zeige(dlg) != QDialog::Accepted) return std::nullopt;
    const QFont g = dlg.currentFont();
    FontSpec s;
    s.name = S(g.family());
    s.size = g.pointSizeF();
    s.bold = g.bold();
    s.italic = g.italic();
    s.underline = g.underline();
    s.strikeout = g.strikeOut();
    return s;
}

PrintDialogResult QtPrintDialog::Show(const PrintDialogRequest& r) {
    PrintDialogResult ergebnis;
    if (r.defaultPrinter) {
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (standard.isNull()) {
            ergebnis.error = KeinDruckerText;
        } else {
            ergebnis.cancelled = false;
            ergebnis.printerName = S(standard.printerName());
        }
        return ergebnis;
    }
    if (!r.allowPrintToFile && QPrinterInfo::availablePrinterNames().isEmpty()) {
        ergebnis.error = KeinDruckerText;
        return ergebnis;
    }
    QPrinter drucker;
    QPrintDialog dlg(&drucker, ui::DialogBesitzer());
    QAbstractPrintDialog::PrintDialogOptions optionen = dlg.options();
    optionen.setFlag(QAbstractPrintDialog::PrintToFile, r.allowPrintToFile);
    optionen.setFlag(QAbstractPrintDialog::PrintSelection, r.allowSelection);
    optionen.setFlag(QAbstractPrintDialog::PrintPageRange, r.allowPageRange);
    optionen.setFlag(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOptions(optionen);
    if (Zeige(dlg) != QDialog::Accepted) return ergebnis;
    ergebnis.cancelled = false;
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        ergebnis.pdfFile = S(drucker.outputFileName());
    else
        ergebnis.printerName = S(drucker.printerName());
    ergebnis.copies = drucker.copyCount();
    const QPageLayout seite = drucker.pageLayout();
    ergebnis.landscape = seite.orientation() == QPageLayout::Landscape;
    const QSizeF papier = seite.pageSize().size(QPageSize::Point);
    ergebnis.pageWidthPt = papier.width();
    ergebnis.pageHeightPt = papier.height();
    return ergebnis;
}

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }
std::string QtClipboard::GetText() { return S(QGuiApplication::clipboard()->text()); }
void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

std::string QtHelp::KeineHilfeText(int contextId) {
    return "Keine Hilfedatei installiert (Hilfethema " + std::to_string(contextId) + ")";
}

void QtHelp::ShowTopic(const std::string&, int contextId) {
    if (status) status(KeineHilfeText(contextId));
}

void QtCursor::SetAppPointer(int code) {
    if (code == PointerDefault) {
        if (code_ != PointerDefault) QGuiApplication::restoreOverrideCursor();
    } else if (code_ == PointerDefault) {
        QGuiApplication::setOverrideCursor(QCursor(FormVon(code)));
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(FormVon(code)));
    }
    code_ = code;
}

void QtSound::Beep() { QApplication::beep(); }

QtServices& InstallQtServices() {
    static QtServices s;
    Svc() = Services{&s.msg,       &s.input, &s.fileDialog, &s.colorDialog, &s.fontDialog,
                     &s.clipboard, &s.help,  &s.cursor,     &s.sound,       &s.process, &s.printDialog};
    return s;
}

}  // namespace qirv::platform
