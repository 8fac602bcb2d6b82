#pragma once
// The desktop services on Qt: message and input boxes, file, colour, font and
// print dialogs, clipboard, help, wait cursor and beep. Child processes use the
// POSIX service. InstallQtServices() puts all of them in place.
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/posixprocess.h"
#include "platform/services.h"

class QWidget;

namespace qirv::platform {

// The title of message and input boxes that are given none.
inline constexpr const char* kAnwendungsTitel = "QIRV-6";
// Room a message box keeps beside its title (in pixels) for the title bar's
// symbol and buttons, so that the window manager need not cut the title.
inline constexpr int kTitelleistenRand = 130;

class QtMessages : public MessageService {
public:
    int MsgBox(const std::string& text, int style, const std::string& title) override;
};

class QtInput : public InputService {
public:
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
};

class QtFileDialog : public FileDialogService {
public:
    FileDialogResult Show(const FileDialogRequest& request) override;
};

// "Beschreibung (*.QC6)|*.QC6|Alle Dateien (*.*)|*.*" as Qt name filters:
// one per pair, the patterns in both letter cases (names from a case-blind
// system), "*.*" as "*". A filter without "|" is a list of patterns.
QStringList QtNameFilters(const std::string& filter);

class QtColorDialog : public ColorDialogService {
public:
    std::optional<uint32_t> ChooseColor(uint32_t initial) override;
};

class QtFontDialog : public FontDialogService {
public:
    std::optional<FontSpec> ChooseFont(const FontSpec& initial) override;
};

// The print dialog of Qt. Without a printer and without printing to a file
// there is nothing to choose: the answer is an error instead of a dialog.
class QtPrintDialog : public PrintDialogService {
public:
    PrintDialogResult Show(const PrintDialogRequest& request) override;
    static constexpr const char* KeinDruckerText = "Es ist kein Drucker eingerichtet.";
};

class QtClipboard : public ClipboardService {
public:
    void SetText(const std::string& text) override;
    std::string GetText() override;
    void Clear() override;
};

// There is no viewer for the compiled help file on this platform: opening a
// topic says so through the status callback (the main window's status bar).
class QtHelp : public HelpService {
public:
    std::function<void(const std::string&)> status;
    void ShowTopic(const std::string& helpFile, int contextId) override;
    void CloseAll() override {}
    static std::string KeineHilfeText(int contextId);
};

// Application-wide pointer through Qt's override cursor: any code but 0 shows
// its cursor over all windows, 0 gives the windows their own pointers back.
class QtCursor : public CursorService {
public:
    void SetAppPointer(int code) override;
    int AppPointer() const override { return code_; }

private:
    int code_ = PointerDefault;
};

class QtSound : public SoundService {
public:
    void Beep() override;
};

struct QtServices {
    QtMessages msg;
    QtInput input;
    QtFileDialog fileDialog;
    QtColorDialog colorDialog;
    QtFontDialog fontDialog;
    QtClipboard clipboard;
    QtHelp help;
    QtCursor cursor;
    QtSound sound;
    PosixProcessService process;
    QtPrintDialog printDialog;
};

// Installs the Qt services (created on the first call, kept for the run) and
// returns them, e.g. to connect the help status to the status bar.
QtServices& InstallQtServices();

}  // namespace qirv::platform
