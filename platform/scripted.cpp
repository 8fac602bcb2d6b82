/*
 * Answers the program's dialog and process requests without a desktop, so that a test can drive
 * code that asks the user. A call is first recorded, then answered from the front of the double's
 * queue; an empty queue gives a fixed fallback. For the dialogs that fallback also passes through
 * a counter, which aborts the test program when one description keeps coming back. The counters
 * share one round number, and raising it makes them start afresh. ScriptedServices puts a full set
 * of doubles into Svc() for its own lifetime.
 */
#include "platform/scripted.h"

#include <cstdio>
#include <cstdlib>

namespace qirv::platform {
namespace {

// The low three bits of a style hold the button set, so icon and default-button bits drop out: 292
// (4 + 32 + 256) & 7 = 4, "Ja/Nein". The unused sets 6 and 7 give "?".
const char* KnoepfeDesStils(int style) {
    static const char* const namen[6] = {"OK", "OK/Abbrechen", "Abbrechen/Wiederholen/Ignorieren", "Ja/Nein/Abbrechen",
                                         "Ja/Nein", "Wiederholen/Abbrechen"};
    const int buttons = style & 7;
    return buttons < 6 ? namen[buttons] : "?";
}

const char* KnopfName(int antwort) {
    static const char* const namen[8] = {"?",          "OK",         "Abbrechen", "Abbrechen",
                                         "Wiederholen", "Ignorieren", "Ja",        "Nein"};
    return antwort >= 1 && antwort <= 7 ? namen[antwort] : "?";
}

// A text in quotes on one line.
std::string InAnfuehrung(const std::string& text) {
    std::string z = "\"";
    for (char c : text) z += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return z + "\"";
}

// Starts at 0 like runde_ in a new counter, so the two agree until the first NeueFragerunde.
int& Fragerunde() {
    static int runde = 0;
    return runde;
}

}  // namespace

// Touches no counter itself: each one notices the changed number at its next Zaehle and drops its
// old counts then.
void NeueFragerunde() { ++Fragerunde(); }

void UnbeantworteteFragen::Zaehle(const std::string& frage) {
    if (runde_ != Fragerunde()) {
        anzahl_.clear();
        runde_ = Fragerunde();
    }
    // Calls 1 to 999 with the same text return here; the 1000th goes on to the abort.
    if (++anzahl_[frage] < UnbeantworteteFragenGrenze) return;
    // abort() need not flush stdio buffers, so the test's earlier output is written out first.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "\nScriptedServices: the same question was asked %d times with no answer scripted, a loop that "
                 "only another answer ends; script the answers the test means.\n  %s\n",
                 UnbeantworteteFragenGrenze, frage.c_str());
    std::fflush(stderr);
    std::abort();
}

int ScriptedMessages::DefaultAnswer(int style) {
    const int buttons = style & 7;
    // Button 3 is tested first and wins if both bits are set.
    const int defButton = (style & vbDefaultButton3) ? 3 : (style & vbDefaultButton2) ? 2 : 1;
    // Rows are button sets, columns the default button. Sets with fewer than three buttons repeat
    // their last one, so each column holds a valid answer. Example: style 260 (4 + 256) reads
    // table[4][1], vbNo.
    static const int table[6][3] = {
        {vbOK, vbOK, vbOK},           {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},      {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    return buttons < 6 ? table[buttons][defButton - 1] : vbOK;
}

int ScriptedMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    if (answers.empty()) {
        const int a = DefaultAnswer(style);
        // The description is the counting key: boxes that differ only in their icon count
        // together, while another title, text, button set or default answer counts apart.
        unbeantwortet_.Zaehle("message box " + InAnfuehrung(title) + " (" + KnoepfeDesStils(style) +
                              "): " + InAnfuehrung(text) + ", answered " + KnopfName(a));
        return a;
    }
    int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedInput::InputBox(const std::string& prompt, const std::string& title,
                                                   const std::string& defaultText) {
    asked.push_back({prompt, title, defaultText});
    // An empty queue is not a cancel: to script a cancel, queue a std::nullopt.
    if (answers.empty()) {
        unbeantwortet_.Zaehle("input box " + InAnfuehrung(title) + ": " + InAnfuehrung(prompt) +
                              ", answered with its default " + InAnfuehrung(defaultText));
        return defaultText;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

FileDialogResult ScriptedFileDialog::Show(const FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) {
        unbeantwortet_.Zaehle(std::string(request.save ? "save" : "open") + " dialog " + InAnfuehrung(request.title) +
                              " (" + request.filter + ") in " + InAnfuehrung(request.initDir) + " for " +
                              InAnfuehrung(request.fileName) + ", cancelled");
        // A default-constructed result has cancelled set and an empty path.
        return FileDialogResult{};
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

PrintDialogResult ScriptedPrintDialog::Show(const PrintDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) {
        unbeantwortet_.Zaehle("print dialog (selection " + std::to_string(request.allowSelection) + ", pages " +
                              std::to_string(request.allowPageRange) + ", file " +
                              std::to_string(request.allowPrintToFile) + ", default printer " +
                              std::to_string(request.defaultPrinter) + "), cancelled");
        // Also the answer to an unscripted default-printer request: cancelled, with an empty error
        // text.
        return PrintDialogResult{};
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<uint32_t> ScriptedColorDialog::ChooseColor(uint32_t initial) {
    asked.push_back(initial);
    if (answers.empty()) {
        unbeantwortet_.Zaehle("colour dialog from colour " + std::to_string(initial) + ", cancelled");
        return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<FontSpec> ScriptedFontDialog::ChooseFont(const FontSpec& initial) {
    asked.push_back(initial);
    if (answers.empty()) {
        // std::to_string prints a double with six decimals, so size 10 appears as 10.000000.
        unbeantwortet_.Zaehle("font dialog from " + InAnfuehrung(initial.name) + " " + std::to_string(initial.size) +
                              (initial.bold ? " bold" : "") + (initial.italic ? " italic" : "") +
                              (initial.underline ? " underlined" : "") + (initial.strikeout ? " struck out" : "") +
                              ", cancelled");
        return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

ProcessResult ScriptedProcess::RunAndWait(const std::string& program, const std::vector<std::string>& args,
                                          const std::string& workDir, std::chrono::milliseconds timeout) {
    calls.push_back({program, args, workDir, false, timeout});
    // The default result is FailedToStart with exit code -1. Unscripted runs are not counted, and
    // `child` is not called here.
    if (results.empty()) return ProcessResult{};
    auto r = results.front();
    results.pop_front();
    return r;
}

ProcessResult ScriptedProcess::RunUntil(const std::string& program, const std::vector<std::string>& args,
                                        const std::string& workDir, std::chrono::milliseconds timeout,
                                        const std::function<bool()>& done, std::chrono::milliseconds grace) {
    calls.push_back({program, args, workDir, false, timeout, grace});
    // Runs before the queue is looked at, so the child can still add the result for this very
    // call.
    if (child) child(calls.back());
    if (!results.empty()) {
        auto r = results.front();
        results.pop_front();
        return r;
    }
    if (!child) return ProcessResult{};
    // `done` is asked once at most, and not at all when a scripted result was taken; timeout and
    // grace are only recorded.
    if (done && done()) return {ProcessResult::Status::ConditionMet, -1};
    return {ProcessResult::Status::Finished, 0};
}

bool ScriptedProcess::StartDetached(const std::string& program, const std::vector<std::string>& args,
                                    const std::string& workDir) {
    // Leaves `results` alone: the answer comes from detachedStarts however often it is called.
    calls.push_back({program, args, workDir, true, {}});
    return detachedStarts;
}

// The old set is copied before the body overwrites it. The pointers refer to this object's own
// members, which is why it must not be copied.
ScriptedServices::ScriptedServices() : previous_(Svc()) {
    Svc() = Services{&msg,       &input, &fileDialog, &colorDialog, &fontDialog,
                     &clipboard, &help,  &cursor,     &sound,       &process, &printDialog};
}

// Runs before the members are destroyed, so Svc() does not point at dead doubles. Nested objects
// must end in reverse order, or an outdated set is put back.
ScriptedServices::~ScriptedServices() { Svc() = previous_; }

}  // namespace qirv::platform
