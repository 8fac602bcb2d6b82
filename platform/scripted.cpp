#include "platform/scripted.h"

namespace qirv::platform {

int ScriptedMessages::DefaultAnswer(int style) {
    const int buttons = style & 7;
    const int defButton = (style & vbDefaultButton3) ? 3 : (style & vbDefaultButton2) ? 2 : 1;
    static const int table[6][3] = {
        {vbOK, vbOK, vbOK},           {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},      {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    return buttons < 6 ? table[buttons][defButton - 1] : vbOK;
}

int ScriptedMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    shown.push_back({text, style, title});
    if (answers.empty()) return DefaultAnswer(style);
    int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedInput::InputBox(const std::string& prompt, const std::string& title,
                                                   const std::string& defaultText) {
    asked.push_back({prompt, title, defaultText});
    if (answers.empty()) return defaultText;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

FileDialogResult ScriptedFileDialog::Show(const FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return FileDialogResult{};
    auto a = answers.front();
    answers.pop_front();
    return a;
}

PrintDialogResult ScriptedPrintDialog::Show(const PrintDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return PrintDialogResult{};
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<uint32_t> ScriptedColorDialog::ChooseColor(uint32_t initial) {
    asked.push_back(initial);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<FontSpec> ScriptedFontDialog::ChooseFont(const FontSpec& initial) {
    asked.push_back(initial);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

ProcessResult ScriptedProcess::RunAndWait(const std::string& program, const std::vector<std::string>& args,
                                          const std::string& workDir, std::chrono::milliseconds timeout) {
    calls.push_back({program, args, workDir, false, timeout});
    if (results.empty()) return ProcessResult{};
    auto r = results.front();
    results.pop_front();
    return r;
}

ProcessResult ScriptedProcess::RunUntil(const std::string& program, const std::vector<std::string>& args,
                                        const std::string& workDir, std::chrono::milliseconds timeout,
                                        const std::function<bool()>& done, std::chrono::milliseconds grace) {
    calls.push_back({program, args, workDir, false, timeout, grace});
    if (child) child(calls.back());
    if (!results.empty()) {
        auto r = results.front();
        results.pop_front();
        return r;
    }
    if (!child) return ProcessResult{};
    if (done && done()) return {ProcessResult::Status::ConditionMet, -1};
    return {ProcessResult::Status::Finished, 0};
}

bool ScriptedProcess::StartDetached(const std::string& program, const std::vector<std::string>& args,
                                    const std::string& workDir) {
    calls.push_back({program, args, workDir, true, {}});
    return detachedStarts;
}

ScriptedServices::ScriptedServices() : previous_(Svc()) {
    Svc() = Services{&msg,       &input, &fileDialog, &colorDialog, &fontDialog,
                     &clipboard, &help,  &cursor,     &sound,       &process, &printDialog};
}

ScriptedServices::~ScriptedServices() { Svc() = previous_; }

}  // namespace qirv::platform
