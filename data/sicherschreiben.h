#pragma once
// The program's text files written the safe way of platform/sicherschreiben.h:
// through a new temporary file of their own name, flushed and renamed over the
// target, so that a failure never leaves a file half written.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sicherschreiben.h"

namespace qirv {

class DateiFehler;
class SeqWriter;

// The DateiFehler of a failed write (errno): the classic runtime number, and
// what failed in German as its text (SchreibFehlerGrund).
DateiFehler SchreibFehler(int err);

// Writes a text file of the program through `schreibe` the same way. Throws
// SchreibFehler (nothing of the old file lost) when creating, writing or
// replacing fails, and ZuGrossFehler, writing nothing, for a text of more than
// `hoechstens` bytes, which the file's reader would refuse.
void SchreibeTextSicher(const std::string& pfad, const std::function<void(SeqWriter&)>& schreibe,
                        size_t hoechstens = SIZE_MAX);

}  // namespace qirv
