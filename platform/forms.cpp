/*
 * Keeps the loaded windows as pairs of name and pointer in load order and searches them linearly.
 * The pointers are not owned here: an entry comes in through NoteFormLoaded and goes only through
 * NoteFormUnloaded, since UnloadForm asks the window to unload and leaves the list alone.
 */
#include "platform/forms.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/fensternamen.h"

namespace qirv::platform {
namespace {

// Built on first use, so a call during static initialisation already finds a constructed list.
std::vector<std::pair<std::string, LoadedForm*>>& Loaded() {
    static std::vector<std::pair<std::string, LoadedForm*>> list;
    return list;
}

// The iterator holds only until the list changes; UnloadForm therefore does not touch it after
// UnloadFromCode, during which the entry may be erased.
auto Find(std::string_view name) {
    auto& list = Loaded();
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
}

void CheckName(std::string_view name) {
    if (!IsKnownForm(name)) throw std::invalid_argument("unknown window: " + std::string(name));
}

}  // namespace

bool IsKnownForm(std::string_view name) {
    for (std::string_view w : fensternamen::Alle)
        if (w == name) return true;
    return false;
}

bool IsFormLoaded(std::string_view name) {
    CheckName(name);
    return Find(name) != Loaded().end();
}

bool UnloadForm(std::string_view name) {
    CheckName(name);
    auto it = Find(name);
    if (it == Loaded().end()) return true;
    return it->second->UnloadFromCode();
}

// A cancelled unload does not stop the rest, but an unknown name throws and leaves the later ones
// untouched.
void UnloadForms(std::initializer_list<std::string_view> names) {
    for (auto name : names) UnloadForm(name);
}

LoadedForm* FindLoadedForm(std::string_view name) {
    CheckName(name);
    auto it = Find(name);
    return it == Loaded().end() ? nullptr : it->second;
}

std::vector<std::string> LoadedFormNames() {
    std::vector<std::string> names;
    for (const auto& e : Loaded()) names.push_back(e.first);
    return names;
}

void NoteFormLoaded(std::string_view name, LoadedForm* form) {
    CheckName(name);
    auto it = Find(name);
    if (it != Loaded().end()) throw std::logic_error("window loaded twice: " + std::string(name));
    Loaded().emplace_back(std::string(name), form);
}

// The pointer must match too, so a late call for an old instance cannot remove a newer one under
// the same name. An absent name is ignored.
void NoteFormUnloaded(std::string_view name, LoadedForm* form) {
    auto it = Find(name);
    if (it != Loaded().end() && it->second == form) Loaded().erase(it);
}

}  // namespace qirv::platform
