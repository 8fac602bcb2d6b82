#pragma once
// The small services through which the program talks to the desktop. Each has
// a Qt implementation (platform/ui) and a scripted double (platform/scripted.h)
// that tests use to answer questions and to record what was shown.
// This header is Qt-free: the numeric core may show messages through it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qirv::platform {

// Message-box styles and answers, numbered as the program's dialogs use them.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows `text` (lines separated by "\n") and returns the button pressed.
    virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;
};

class InputService {
public:
    virtual ~InputService() = default;
    // Returns the text entered, or std::nullopt when the user cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
};

// The last entry of an open dialog's filter for a kind of file the program
// writes: a file saved under another ending (the user's name is kept) is
// listed there.
inline constexpr const char* AlleDateienFilter = "|Alle Dateien (*.*)|*.*";

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;  // "Beschreibung (*.QC6)|*.QC6|Alle Dateien (*.*)|*.*"
    int filterIndex = 1;  // 1-based
    std::string initDir;
    std::string fileName;
    std::string defaultExt;
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

struct FileDialogResult {
    bool cancelled = true;
    std::string path;
    int filterIndex = 1;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult Show(const FileDialogRequest& request) = 0;
};

class ColorDialogService {
public:
    virtual ~ColorDialogService() = default;
    // Colours as 0x00BBGGRR like the program's colour values; nullopt when cancelled.
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial) = 0;
};

struct FontSpec {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const FontSpec&) const = default;
};

class FontDialogService {
public:
    virtual ~FontDialogService() = default;
    virtual std::optional<FontSpec> ChooseFont(const FontSpec& initial) = 0;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
    virtual void Clear() = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowTopic(const std::string& helpFile, int contextId) = 0;
    virtual void CloseAll() = 0;
};

// Application-wide mouse pointer; codes as the program uses them (0 default, 2 cross, 11 hourglass).
inline constexpr int PointerDefault = 0;
inline constexpr int PointerCross = 2;
inline constexpr int PointerHourglass = 11;

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void SetAppPointer(int code) = 0;
    virtual int AppPointer() const = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void Beep() = 0;
};

// The print dialog. The request says which choices the dialog offers; the result
// is the printer chosen (or a PDF file to print into) with the copies and the
// page the user set. A request for the default printer shows no dialog: the
// answer is the system's default printer, or an error when there is none.
struct PrintDialogRequest {
    bool allowSelection = false;   // print only the selection
    bool allowPageRange = false;   // print a range of pages
    bool allowPrintToFile = false;
    bool defaultPrinter = false;   // no dialog: the system's default printer
};

struct PrintDialogResult {
    bool cancelled = true;
    std::string printerName;
    std::string pdfFile;           // print into this PDF file instead of a printer
    int copies = 1;
    bool landscape = false;
    double pageWidthPt = 0;        // paper size in points; 0: the printer's default
    double pageHeightPt = 0;
    std::string error;             // the dialog could not offer a printer (not cancelled)
};

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    virtual PrintDialogResult Show(const PrintDialogRequest& request) = 0;
};

struct ProcessResult {
    // ConditionMet: RunUntil's condition came true while the child still ran.
    enum class Status { Finished, TimedOut, FailedToStart, ConditionMet };
    Status status = Status::FailedToStart;
    int exitCode = -1;
};

class ProcessService {
public:
    virtual ~ProcessService() = default;
    // Starts `program` (an absolute path, no shell) in `workDir` and waits at most
    // `timeout`; a child still running then is killed and reaped.
    virtual ProcessResult RunAndWait(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& workDir, std::chrono::milliseconds timeout) = 0;
    // Starts `program` as RunAndWait does and waits until the child ends, `done`
    // answers true or `timeout` passes, whichever comes first. The wait sleeps
    // between looks (at most 50 ms apart) on a clock that does not jump. A
    // child still running when `done` came true gets `grace` to end (exit code
    // then as Finished, else -1); one still running after that, or at the
    // time-out, is killed and reaped: no child outlives the call.
    virtual ProcessResult RunUntil(const std::string& program, const std::vector<std::string>& args,
                                   const std::string& workDir, std::chrono::milliseconds timeout,
                                   const std::function<bool()>& done, std::chrono::milliseconds grace) = 0;
    // Starts `program` without waiting for it. False when it could not be started.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                               const std::string& workDir) = 0;
};

struct Services {
    MessageService* msg = nullptr;
    InputService* input = nullptr;
    FileDialogService* fileDialog = nullptr;
    ColorDialogService* colorDialog = nullptr;
    FontDialogService* fontDialog = nullptr;
    ClipboardService* clipboard = nullptr;
    HelpService* help = nullptr;
    CursorService* cursor = nullptr;
    SoundService* sound = nullptr;
    ProcessService* process = nullptr;
    PrintDialogService* printDialog = nullptr;
};

// The services in use. Until something installs others, scripted doubles with
// default answers are in place, so headless code never meets a null service.
Services& Svc();

// Short forms for the most common calls.
inline int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "") {
    return Svc().msg->MsgBox(text, style, title);
}

}  // namespace qirv::platform
