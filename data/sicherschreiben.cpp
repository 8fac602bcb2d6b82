/*
 * Builds a text file completely in memory, then hands it to the platform's safe write and turns a
 * returned error number into an exception.
 */
#include "data/sicherschreiben.h"

#include "core/seqfile.h"

namespace qirv {

DateiFehler SchreibFehler(int err) { return DateiFehler(DateiFehlerNummer(err), SchreibFehlerGrund(err)); }

void SchreibeTextSicher(const std::string& pfad, const std::function<void(SeqWriter&)>& schreibe,
                        size_t hoechstens) {
    SeqWriter w;
    schreibe(w);
    w.Close();
    // Checked before the target is touched.
    if (w.Inhalt().size() > hoechstens) throw ZuGrossFehler(hoechstens);
    if (const int err = SchreibeDateiSicherNr(pfad, w.Inhalt()); err != 0) throw SchreibFehler(err);
}

}  // namespace qirv
