#pragma once
// The window's procedures go on with their next step when a step on the chart
// or a control fails (an index outside, a value the chart refuses).
#include <exception>

namespace qirv {

template <class F>
void Versuche(F&& schritt) {
    try {
        schritt();
    } catch (const std::exception&) {
    }
}

}  // namespace qirv
