#pragma once
// The list of loaded windows, Qt-free. Every window of the program has one
// default instance; while it is loaded it stands in this list under its name
// ("frmQModell", ...; the names are platform/fensternamen.h). Code of any layer
// asks here whether a window is loaded and unloads windows by name, without
// knowing the window's class. Windows that
// are not built yet are simply never loaded: IsFormLoaded answers false for
// them and unloading them does nothing.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qirv::platform {

// A window position in twips (15 twips per pixel), as windows keep it in
// program variables between two loads. Plain ints: wide screens exceed 16 bits.
struct TwipsPos {
    int Left = 0;
    int Top = 0;
};
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// What the window system keeps of a loaded window.
class LoadedForm {
public:
    virtual ~LoadedForm() = default;
    // Unloads the window as code does (its query-unload and unload handlers run).
    // False when one of them cancelled.
    virtual bool UnloadFromCode() = 0;
    // Whether the window holds the user's data unsaved (its unload by code
    // would ask about it first), or a value typed and not taken yet.
    virtual bool HaeltUngesichertes() const { return false; }
    // Its caption, trimmed, where a box names the window to the user.
    virtual std::string FensterTitel() const { return {}; }
    // The values typed in it that it has not computed with yet, as a box
    // names them ("T/K = 350"); a window closed by code names them.
    virtual std::vector<std::string> NichtUebernommeneWerte() const { return {}; }
};

// True while the window of that name is loaded. Never loads a window.
// Throws std::invalid_argument for a name that is no window of the program.
bool IsFormLoaded(std::string_view name);

// Unloads the window when it is loaded; a window that is not loaded stays so.
// True when the window is not loaded afterwards.
bool UnloadForm(std::string_view name);

// Unloads the windows one after the other, in the order given.
void UnloadForms(std::initializer_list<std::string_view> names);

// The loaded window of that name, or nullptr (never loads one).
LoadedForm* FindLoadedForm(std::string_view name);

// The loaded windows in the order they were loaded.
std::vector<std::string> LoadedFormNames();

// Whether `name` is a window of the program.
bool IsKnownForm(std::string_view name);

// Called by the window system only.
void NoteFormLoaded(std::string_view name, LoadedForm* form);
void NoteFormUnloaded(std::string_view name, LoadedForm* form);

}  // namespace qirv::platform
