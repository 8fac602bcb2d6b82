#pragma once
// Files of the program directory: a file named without a folder lies there.
// The record file of a day gets its name here, and the start-up makes the
// program directory the current directory.
//
// Paths: "\" and "/" both separate folders.
#include <string>
#include <string_view>

namespace qirv {

// The path a file name stands for: a name without folder part is taken in the
// program directory, "\" becomes "/". When no file of exactly that name exists
// but one whose name differs only in letter case does (files named on a
// case-blind system), that one is returned.
std::string ProgrammPfad(std::string_view name);

// Whether an ordinary file exists (see ProgrammPfad for bare names). Folders
// and empty names answer false; every error answers false. A name beginning
// with "." counts: the program writes such files when the user types one.
bool DateiExistiert(std::string_view name);

// Makes the program directory the current directory and returns the first
// name yymmddNN.CSV of today (NN = 01 .. 99) that does not exist there, without
// folder. When all 99 names of the day exist the number goes on with three
// digits (yymmdd100.CSV ... yymmdd999.CSV): an existing record file is never
// handed out again, and a day's hundredth session still keeps its records.
// Past 999 the result is "".
std::string GetNewCSVFileName();
// The same for a given date "yymmdd".
std::string GetNewCSVFileName(std::string_view yymmdd);
// Today's date as "yymmdd", the first part of the day's record file names.
std::string HeutigerProtokollTag();

// Makes the program directory the current directory (throws std::filesystem::
// filesystem_error when it cannot).
void SetAppPathAsCurDir();

}  // namespace qirv
