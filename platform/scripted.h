#pragma once
// Scripted doubles of the platform services: they record what the program
// showed and answer from queues. Unscripted questions get the default button;
// one asked over and over ends the test program (UnbeantworteteFragen).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace qirv::platform {

// A question asked again and again with no answer scripted is a loop that
// only another answer would end (the exit asks until the data are saved or
// the answer is "Nein"): the same unscripted question, asked this often to one
// double, ends the test program with the question's text instead of letting
// it run until the test's time limit. Far above what a test asks on purpose
// (at most 76 times, an OK box).
inline constexpr int UnbeantworteteFragenGrenze = 1000;

class UnbeantworteteFragen {
public:
    // Counts `frage`, a description that names it; at the limit it says so on
    // stderr and aborts.
    void Zaehle(const std::string& frage);

private:
    std::map<std::string, int> anzahl_;
    int runde_ = 0;
};

// Every double counts anew from here, also one that outlives a test (held by
// a suite): the limit is per test. The test programs call it as each test starts.
void NeueFragerunde();

struct ShownMessage {
    std::string text;
    int style = 0;
    std::string title;
};

class ScriptedMessages : public MessageService {
public:
    std::vector<ShownMessage> shown;
    std::deque<int> answers;
    int MsgBox(const std::string& text, int style, const std::string& title) override;
    // The default button of a style (what Enter would press).
    static int DefaultAnswer(int style);

private:
    UnbeantworteteFragen unbeantwortet_;
};

struct AskedInput {
    std::string prompt, title, defaultText;
};

class ScriptedInput : public InputService {
public:
    std::vector<AskedInput> asked;
    std::deque<std::optional<std::string>> answers;  // unscripted: the default text
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;

private:
    UnbeantworteteFragen unbeantwortet_;
};

class ScriptedFileDialog : public FileDialogService {
public:
    std::vector<FileDialogRequest> requests;
    std::deque<FileDialogResult> answers;  // unscripted: cancelled
    FileDialogResult Show(const FileDialogRequest& request) override;

private:
    UnbeantworteteFragen unbeantwortet_;
};

class ScriptedColorDialog : public ColorDialogService {
public:
    std::vector<uint32_t> asked;
    std::deque<std::optional<uint32_t>> answers;
    std::optional<uint32_t> ChooseColor(uint32_t initial) override;

private:
    UnbeantworteteFragen unbeantwortet_;
};

class ScriptedFontDialog : public FontDialogService {
public:
    std::vector<FontSpec> asked;
    std::deque<std::optional<FontSpec>> answers;
    std::optional<FontSpec> ChooseFont(const FontSpec& initial) override;

private:
    UnbeantworteteFragen unbeantwortet_;
};

class ScriptedClipboard : public ClipboardService {
public:
    std::string text;
    void SetText(const std::string& t) override { text = t; }
    std::string GetText() override { return text; }
    void Clear() override { text.clear(); }
};

class ScriptedPrintDialog : public PrintDialogService {
public:
    std::vector<PrintDialogRequest> requests;
    std::deque<PrintDialogResult> answers;  // unscripted: cancelled
    PrintDialogResult Show(const PrintDialogRequest& request) override;

private:
    UnbeantworteteFragen unbeantwortet_;
};

struct HelpRequest {
    std::string helpFile;
    int contextId = 0;
};

class ScriptedHelp : public HelpService {
public:
    std::vector<HelpRequest> topics;
    int closeAllCalls = 0;
    void ShowTopic(const std::string& helpFile, int contextId) override { topics.push_back({helpFile, contextId}); }
    void CloseAll() override { ++closeAllCalls; }
};

class ScriptedCursor : public CursorService {
public:
    int pointer = PointerDefault;
    std::vector<int> history;  // every pointer set, in order
    void SetAppPointer(int code) override {
        pointer = code;
        history.push_back(code);
    }
    int AppPointer() const override { return pointer; }
};

class ScriptedSound : public SoundService {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

struct ProcessCall {
    std::string program;
    std::vector<std::string> args;
    std::string workDir;
    bool detached = false;
    std::chrono::milliseconds timeout{0};
    std::chrono::milliseconds grace{0};  // RunUntil only
};

class ScriptedProcess : public ProcessService {
public:
    std::vector<ProcessCall> calls;
    std::deque<ProcessResult> results;  // unscripted: failed to start
    bool detachedStarts = false;        // answer of StartDetached
    // Runs inside RunUntil in place of the child (writes its files).
    std::function<void(const ProcessCall&)> child;
    ProcessResult RunAndWait(const std::string& program, const std::vector<std::string>& args,
                             const std::string& workDir, std::chrono::milliseconds timeout) override;
    // RunUntil runs `child` (when set), then answers the next scripted result;
    // unscripted: FailedToStart without a child, else ConditionMet when `done`
    // is true after it ran and Finished (exit code 0) when not.
    ProcessResult RunUntil(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir, std::chrono::milliseconds timeout,
                           const std::function<bool()>& done, std::chrono::milliseconds grace) override;
    bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir) override;
};

// All doubles together. While a ScriptedServices object lives, it is installed;
// its destructor puts back the services that were in use before.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    ScriptedMessages msg;
    ScriptedInput input;
    ScriptedFileDialog fileDialog;
    ScriptedColorDialog colorDialog;
    ScriptedFontDialog fontDialog;
    ScriptedClipboard clipboard;
    ScriptedHelp help;
    ScriptedCursor cursor;
    ScriptedSound sound;
    ScriptedProcess process;
    ScriptedPrintDialog printDialog;

private:
    Services previous_;
};

}  // namespace qirv::platform
