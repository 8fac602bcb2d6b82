#pragma once
// What a window whose values came from the current substance's record does
// after a write into it (session/stoffsatz.h), without the record itself.
#include <optional>
#include <string>
#include <vector>

namespace qirv {

// A window that could not follow a write.
struct NichtGefolgt {
    std::string Fenster;               // its caption, trimmed
    std::string Grund;                 // why
    std::vector<std::string> Getippt;  // the values typed in it: "p/kPa = 500"
};

// What each window of StoffsatzFenster implements; the door finds it among
// the loaded windows.
class StoffsatzFolger {
public:
    // Called after a write changed the record, with the new record in place
    // and everything the write computes from it (the constants of the equation
    // of state, the models applied). nullopt: the window is up to date.
    virtual std::optional<NichtGefolgt> StoffsatzFolgen() = 0;

protected:
    ~StoffsatzFolger() = default;
};

}  // namespace qirv
