#pragma once
// The sort of both point editors: an exchange sort with early exit, in place.
// Pass k compares the neighbours of the first n - k + 1 records and swaps a
// pair only when the first key is strictly greater; the passes end after one
// without a swap. Records with equal keys therefore keep their order, and a
// key that compares with nothing (NaN) stays where it is. The lists are short.
#include <iterator>
#include <utility>

namespace qirv {

template <class Iter, class Schluessel>
void TauschSortiere(Iter erster, Iter letzter, Schluessel schluessel) {
    using std::swap;
    for (auto n = std::distance(erster, letzter); n > 1; --n) {
        bool getauscht = false;
        Iter a = erster;
        for (decltype(n) i = 1; i < n; ++i, ++a) {
            const Iter b = std::next(a);
            if (schluessel(*a) > schluessel(*b)) {
                swap(*a, *b);
                getauscht = true;
            }
        }
        if (!getauscht) break;
    }
}

}  // namespace qirv
