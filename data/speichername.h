#pragma once
// The name a save writes. The program finds its files by their ending: its
// dialogs list projects and data files by it, a project takes data files
// *.BAQ only and reads a database's kind from the last character of its
// name. A file saved under a name typed with another ending ("privat.txt")
// would be written and then refused, so the ending is added to such a name.
#include <string>

#include "platform/services.h"

namespace qirv {

inline constexpr const char* DateiVorhandenFrage = "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?";

// `gewaehlt` with `endung` (".QC6") added where its file name does not end in
// it, in any case; a name that is no file's (".", a folder's) stays as it is
// for the writer to refuse.
std::string MitEndung(const std::string& gewaehlt, const std::string& endung);

// The lines a question about the file `pfad` begins with where it is not the
// one chosen (`gewaehlt`) but that one with its ending; "" where it is.
std::string EndungsHinweis(const std::string& gewaehlt, const std::string& pfad, const std::string& endung);

// The save dialog `req` until a file is chosen, with its ending (MitEndung).
// Where the ending was added and names a file that is there, which the
// dialog has not asked about, DateiVorhandenFrage asks; "Nein" shows the
// dialog again, offering that name. "" when the dialog is cancelled.
std::string SpeicherNameMitEndung(platform::FileDialogRequest req, const std::string& endung);

}  // namespace qirv
