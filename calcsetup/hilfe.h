#pragma once
// The dialogs' help buttons open the compiled help file of the program
// directory at a fixed context number.
#include "platform/services.h"
#include "session/programm.h"

namespace qirv {

inline void ZeigeHilfe(int kontext) {
    platform::Svc().help->ShowTopic(Prog.ProgrammVerzeichnis + "/QIRV_50.chm", kontext);
}

}  // namespace qirv
