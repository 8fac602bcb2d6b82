// The number the curve-parameter box reads from its field: the whole text or
// nothing, whatever the user pasted.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "curves/parameterbox.h"

namespace qirv {
namespace {

TEST(ZahlAusFeld, ReadsTheWholeTextOrNothing) {
    struct Fall {
        const char* text;
        std::optional<double> zahl;
    } faelle[] = {
        {"1.5", 1.5},        {"1,5", 1.5},          {" 425.1 ", 425.1}, {" .5", 0.5},
        {"-2", -2},          {"+3", 3},             {"2.5E2", 250},     {"1e-3", 0.001},
        {"7.", 7},           {"12abc", std::nullopt}, {"1,5,3", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"-", std::nullopt}, {"e5", std::nullopt}, {"1e999", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"&H10", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZahlAusFeld(f.text), f.zahl) << '"' << f.text << '"';
}

}  // namespace
}  // namespace qirv
