#pragma once
// Peng-Robinson water of the sample project for the 3D surface tests, with the
// 3D request of a surface type as the 3D menu and the dispatcher leave it.
#include <gtest/gtest.h>

#include <string>

#include "bench/wasser.h"
#include "core/state.h"
#include "curves/zentrale3d.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv::test {

inline void WasserPR() {
    ASSERT_EQ(bench::WasserPRAusBeispielbank(std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07"), 0);
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
}

// Title, captions and default ranges of surface `typ`, without opening a window.
inline void Anfrage3D(int typ, bool sKurven = false) {
    KurvenAnfrage.Diagramm3DTyp = typ;
    Option.SKurvenZeichnen = sKurven;
    Graf3D_Zentrale();
}

}  // namespace qirv::test
