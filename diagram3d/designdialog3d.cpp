/*
 * Both functions only fill in a platform::FileDialogRequest and touch no file themselves.
 */
#include "diagram3d/designdialog3d.h"

namespace qirv {
namespace {

constexpr const char* kFilter = "Diagramm-File (*.oc3)|*.oc3";
constexpr const char* kEndung = ".oc3";

}  // namespace

platform::FileDialogRequest DesignSpeicherDialog(const std::string& ordner) {
    platform::FileDialogRequest r;
    r.save = true;
    r.title = "Speichern dieser Diagrammgestaltung";
    r.filter = kFilter;
    r.initDir = ordner;
    r.fileName = "*.oc3";
    r.defaultExt = kEndung;
    r.overwritePrompt = true;
    r.fileMustExist = false;
    return r;
}

platform::FileDialogRequest DesignLadeDialog(const std::string& ordner, const std::string& letzteDatei) {
    platform::FileDialogRequest r;
    r.save = false;
    r.title = "Laden einer abgespeicherten Diagrammvorlage";
    // The all-files entry comes second, so the design filter stays the first choice. kFilter is a
    // plain pointer, so the other operand is made a std::string for + to join them.
    r.filter = kFilter + std::string(platform::AlleDateienFilter);
    r.initDir = ordner;
    r.fileName = letzteDatei;
    r.defaultExt = kEndung;
    r.fileMustExist = true;
    return r;
}

}  // namespace qirv
