#pragma once
// The exit: what the program leaves behind when it ends.

namespace qirv {

// Everything of the exit up to the end of the program: the questions about
// values typed in the substance editor, changed substance data and unsaved
// experimental points and X-Y points, the pending record file (an empty one
// is deleted), the last-run project while a database is loaded, closing files
// and help windows. A failing step does not stop the ones after it. False:
// "Nein" to the editor's question or "Abbrechen" to the substance data's,
// the first two; nothing else was done and the program goes on.
bool BeendeProgramm();

}  // namespace qirv
