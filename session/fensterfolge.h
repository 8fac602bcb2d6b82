#pragma once
// Windows that follow a change of what they compute with (a write into the
// substance's record, the experimental rows changed): each follows on its
// own. One that cannot, or fails while it tries, is closed once all have
// followed, and one box names them all.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

using FensterFolge = std::function<std::optional<NichtGefolgt>(platform::LoadedForm&)>;

// Lets each loaded window of `namen` follow through `folge`, in that order
// (nullopt: it followed). The windows that did not are closed and named in a
// box "Hinweis" whose first line is `anlass`.
void LasseFensterFolgen(std::span<const char* const> namen, const FensterFolge& folge, const std::string& anlass);

inline constexpr const char* FensterFolgeTitel = "Hinweis";
std::string FensterFolgeText(const std::string& anlass, const std::vector<NichtGefolgt>& fenster);

// The same box for windows closed for another request (one window serving
// several, a new calculation chosen): `anlass` first, then "Dieses Fenster
// wurde" or "Diese Fenster wurden dafür geschlossen:", each window closed with
// why and the values typed in it.
std::string FensterErsetztText(const std::string& anlass, std::span<const NichtGefolgt> fenster);
inline std::string FensterErsetztText(const std::string& anlass, const NichtGefolgt& fenster) {
    return FensterErsetztText(anlass, {&fenster, 1});
}

// Unloads the loaded windows of `namen`, in that order. Those that held values
// typed and not computed with yet are named with them in one box "Hinweis":
// `anlass` first, then each window with `grund`.
void SchliesseFensterUndNenne(std::span<const char* const> namen, const std::string& anlass,
                              const std::string& grund);

}  // namespace qirv
