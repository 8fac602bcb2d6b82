#include "platform/scripted.h"

namespace qirv::platform {

Services& Svc() {
    // Headless default: doubles that answer with the default button and record
    // nothing anyone reads. The application installs the Qt services at start.
    static ScriptedMessages msg;
    static ScriptedInput input;
    static ScriptedFileDialog fileDialog;
    static ScriptedColorDialog colorDialog;
    static ScriptedFontDialog fontDialog;
    static ScriptedClipboard clipboard;
    static ScriptedHelp help;
    static ScriptedCursor cursor;
    static ScriptedSound sound;
    static ScriptedProcess process;
    static ScriptedPrintDialog printDialog;
    static Services services{&msg,       &input, &fileDialog, &colorDialog, &fontDialog,
                             &clipboard, &help,  &cursor,     &sound,       &process, &printDialog};
    return services;
}

}  // namespace qirv::platform
