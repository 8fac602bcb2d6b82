#pragma once
// The windows that compute over the experimental rows (Daten) follow them
// when they change: rows typed, edited, deleted, sorted, marked inactive,
// pasted or loaded in the rows' editor.
#include <optional>

#include "platform/fensternamen.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

// What such a window implements.
class MessdatenFolger {
public:
    // Called after the rows may have changed (a window that finds them as it
    // computed over them does nothing). nullopt: it follows them now.
    virtual std::optional<NichtGefolgt> MessdatenFolgen() = 0;

protected:
    ~MessdatenFolger() = default;
};

// The result window of a batch run.
inline constexpr const char* MessdatenFenster[] = {fensternamen::frmQCalcOut};

// Lets the loaded windows of MessdatenFenster follow the rows; those that
// cannot are closed and named in one box "Hinweis".
void MessdatenFensterFolgen();

inline constexpr const char* MessdatenAnlass = "Die exper. Daten wurden geändert.";

}  // namespace qirv
