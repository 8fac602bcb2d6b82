#pragma once
// The editors' sort: an exchange sort with early exit, in place on the records.
// Each pass swaps neighbours whose keys stand in descending order and is one
// shorter than the pass before; a pass without a swap ends it. Only a strictly
// greater key moves a record forward, so records with equal keys keep their
// order, and a key that compares with nothing (NaN) stays where it is.
// Quadratic in the number of records, as the lists are short.
#include <iterator>
#include <utility>

namespace qirv {

// True when any record moved.
template <class Iter, class Schluessel>
bool TauschSortiere(Iter erster, Iter letzter, Schluessel schluessel) {
    using std::swap;
    auto n = std::distance(erster, letzter);
    bool getauscht = true, bewegt = false;
    while (getauscht && n > 1) {
        getauscht = false;
        --n;
        Iter a = erster;
        for (decltype(n) i = 0; i < n; ++i, ++a) {
            Iter b = std::next(a);
            if (schluessel(*a) > schluessel(*b)) {
                swap(*a, *b);
                getauscht = bewegt = true;
            }
        }
    }
    return bewegt;
}

}  // namespace qirv
