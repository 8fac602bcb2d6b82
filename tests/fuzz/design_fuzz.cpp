// Design files of the 2D and 3D charts: any text is read as either; a design
// that is taken over is written and read again to the same text.
#include <string>

#include "diagram2d/designdatei.h"
#include "diagram3d/designdatei.h"
#include "fuzz.h"

using namespace qirv;

namespace {

template <class Stand>
void Pruefe(std::string_view text, std::optional<Stand> (*lies)(std::string_view, std::string*),
            std::string (*schreibe)(const Stand&)) {
    const auto stand = lies(text, nullptr);
    if (!stand) return;
    const std::string geschrieben = schreibe(*stand);
    std::string fehler;
    const auto wieder = lies(geschrieben, &fehler);
    if (!wieder) fuzz::Befund(fehler.c_str(), __FILE__, __LINE__);
    FUZZ_PRUEFE(schreibe(*wieder) == geschrieben);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view text(reinterpret_cast<const char*>(daten), n);
    Pruefe<chart2d::Chartstand>(text, &chart2d::DesignAusText, &chart2d::DesignText);
    Pruefe<chart3d::Chartstand>(text, &chart3d::DesignAusText, &chart3d::DesignText);
    return 0;
}
