#pragma once
// The private one-substance database: a *.Q07 (or *.Q06) file that holds only
// the current substance with the data the editor took over, readable like any
// database of its kind. Its substance record is a copy of the substance's
// record in the open database with every datum the program keeps in memory
// written over it.
#include <string>
#include <string_view>

#include "core/state.h"
#include "data/stoffsatz.h"
#include "platform/statereset.h"

namespace qirv {

// A record of the other kind in this kind's layout: the same texts (names cut
// or filled to the width), number and values; a *.Q06 record has no structure.
StoffSatzQ07 AlsQ07(const StoffSatzQ06& q06);
StoffSatzQ06 AlsQ06(const StoffSatzQ07& q07);

// `kopie` with the substance's data written over it: formula, name (German,
// without synonyms), CAS-RN, the structure text (*.Q07), number 1 and every
// value of the field map, the value 94 and the Watson point where the loader
// reads it. Throws CalcFault for a value beyond the 32-bit range.
StoffSatzQ07 PrivaterSatz(StoffSatzQ07 kopie, const Stoff& s);
StoffSatzQ06 PrivaterSatz(StoffSatzQ06 kopie, const Stoff& s);

// The file's bytes: the header record (date "mm-dd-yyyy", count 1) and the
// substance record; `alt`, the bytes of a file written over, keeps what lies
// behind its first two records (the count makes readers ignore it).
std::string PrivateDatenbankBytes(const StoffSatzQ07& satz, const std::string& datum, std::string_view alt = {});
std::string PrivateDatenbankBytes(const StoffSatzQ06& satz, const std::string& datum, std::string_view alt = {});

// The writer behind "WriteDataBaseQ07" (after the take-over): asks for the file
// in the save dialog, whose name takes the ending of the kind (".Q07",
// SpeicherNameMitEndung), copies the substance's record from the open database
// and writes the file safely. A cancel writes nothing; a failure says why in a box
// "Ausführung nicht möglich" and leaves an existing file as it was. Version 6 or 7.
// True when the file was written: the substance's changes are kept then
// (StoffAenderung cleared).
bool SchreibePrivateDatenbank(int Version);

struct PrivatDatenbankZustand {
    std::string LetzterName;  // the dialog offers the file written last
};
QIRV_STATE(PrivatDatenbankZustand, PrivatDatenbank)

}  // namespace qirv
