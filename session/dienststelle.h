#pragma once
// How code of a lower layer reaches a window above it: through a typed service
// interface declared down here. Each interface has one slot:
//   - the window library sets the program's own implementation when the main
//     window loads (SetzeProgramm...),
//   - a test installs its recording fake (Installiere...), which wins over it,
//   - with neither, an implementation that does nothing answers.
// The program state reset takes the program's own implementation away again, so
// every test starts without it; a fake stays until the test takes it away.
#include "platform/statereset.h"

namespace qirv {

template <class Dienst>
class Dienststelle {
public:
    explicit Dienststelle(Dienst& keiner) : keiner_(&keiner) {}
    Dienst& Aktiv() const { return fake_ ? *fake_ : programm_ ? *programm_ : *keiner_; }
    void Installiere(Dienst* fake) { fake_ = fake; }
    void SetzeProgramm(Dienst* programm) { programm_ = programm; }
    // Whether an implementation other than the do-nothing one answers.
    bool Besetzt() const { return fake_ || programm_; }

private:
    Dienst* keiner_;
    Dienst* fake_ = nullptr;
    Dienst* programm_ = nullptr;
};

}  // namespace qirv

// Defines the slot `stelle` of interface `Dienst` with the do-nothing
// implementation `Keiner`, and registers that the state reset empties its
// program part. For the service's own source file, inside an unnamed namespace.
#define QIRV_DIENSTSTELLE(Dienst, Keiner, stelle)                                              \
    Keiner stelle##Keiner_;                                                                   \
    ::qirv::Dienststelle<Dienst> stelle{stelle##Keiner_};                                     \
    ::qirv::StateResetRegistrar stelle##Reset_{[] { stelle.SetzeProgramm(nullptr); }};
