/*
 * Checks that the arithmetic in chk raises a CalcFault of the expected kind on bad operands and
 * returns ordinary results on valid ones, halves included. Fault cases run through FaultOf, which
 * turns the exception into its Art for comparison.
 */
#include <gtest/gtest.h>

#include "core/calcfault.h"

using namespace qirv;
using Art = CalcFault::Art;

namespace {
// If f raises nothing, ADD_FAILURE already fails the test; the returned kind only satisfies the
// return type.
template <class F>
Art FaultOf(F f) {
    try {
        f();
    } catch (const CalcFault& e) {
        return e.art();
    }
    ADD_FAILURE() << "no fault raised";
    return Art::UngueltigesArgument;
}
}  // namespace

TEST(CalcFault, CheckedOperationsRaiseWhereTheClassicRuntimeDid) {
    EXPECT_EQ(FaultOf([] { chk::div(1, 0); }), Art::DivisionDurchNull);
    EXPECT_EQ(FaultOf([] { chk::sqrt(-1e-300); }), Art::UngueltigesArgument);
    EXPECT_EQ(FaultOf([] { chk::log(0); }), Art::UngueltigesArgument);
    EXPECT_EQ(FaultOf([] { chk::pow(-2, 0.5); }), Art::UngueltigesArgument);
    EXPECT_EQ(FaultOf([] { chk::pow(0, -1); }), Art::DivisionDurchNull);
    EXPECT_EQ(FaultOf([] { chk::exp(1000); }), Art::Ueberlauf);
    EXPECT_EQ(FaultOf([] { chk::div(1e300, 1e-300); }), Art::Ueberlauf);
    EXPECT_EQ(FaultOf([] { chk::to_float(1e39); }), Art::Ueberlauf);
    // The half rounds to the even 32768, one above the largest 16-bit integer, hence the overflow.
    EXPECT_EQ(FaultOf([] { chk::cint(32767.5); }), Art::Ueberlauf);
}

TEST(CalcFault, ValidOperationsPassThrough) {
    EXPECT_DOUBLE_EQ(chk::pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(chk::sqrt(0), 0);
    EXPECT_NEAR(chk::log10(1000), 3, 1e-14);
    EXPECT_EQ(chk::cint(-32768.4), -32768);
}

TEST(CalcFault, Int16RoundingTakesHalvesToEven) {
    struct { double x; int r; } cases[] = {{288.5, 288}, {289.5, 290}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (auto c : cases) EXPECT_EQ(chk::cint(c.x), c.r) << c.x;
    EXPECT_EQ(chk::clng(40123.5), 40124);
    EXPECT_EQ(chk::clng(40122.5), 40122);
}
