#pragma once
// Program state lives in plain structs with one global instance each. Every
// instance registers how to put itself back to its start value, so tests can
// start from a clean program state with one call.
#include <vector>

namespace qirv {

using StateResetFn = void (*)();

inline std::vector<StateResetFn>& StateResetList() {
    static std::vector<StateResetFn> list;
    return list;
}

struct StateResetRegistrar {
    explicit StateResetRegistrar(StateResetFn fn) { StateResetList().push_back(fn); }
};

// Puts every registered program-state struct back to its default value.
inline void ResetAllProgramState() {
    for (auto fn : StateResetList()) fn();
}

}  // namespace qirv

// Declares the global instance `name` of `Type` and registers its reset.
#define QIRV_STATE(Type, name)                                              \
    inline Type name{};                                                     \
    inline ::qirv::StateResetRegistrar name##ResetRegistrar_{[] { name = Type{}; }};
