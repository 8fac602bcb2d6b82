#pragma once
// n-butane with the Peng-Robinson equation for the caloric curves: the
// benchmarks' substance with its triple point and the Antoine equation of
// kurven_fixture.h as the vapour-pressure equation.
#include "bench/butan.h"
#include "core/state.h"
#include "kurven_fixture.h"

namespace qirv::test {

inline constexpr double ButanTc = 425.1;
inline constexpr double Butanpc = 3796;

inline void ButanPengRobinson() {
    EXPECT_EQ(bench::ButanPRDaten(), 0);
    AktStoff.Ttripel = 134.86f;
    AktStoff.ptripel = 0.00067f;
    AntoineGleichung();
}

}  // namespace qirv::test
