/*
 * Exchanges data with an external parameter program through files in the program directory.
 * StarteLempeJiRechnung writes the current substance to jipar.tmp, deletes an old result, runs the
 * program and hands over to PruefeLempeJiDatei, which reads the result through Daten_Ji. The order
 * matters: the old result must be gone before the run, so that a file found afterwards comes from
 * it. Failures to write or delete leave as CalcFault, while a time-out or a missing or invalid
 * result shows a message and sets Status to 3.
 */
#include "session/lempeji.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

const std::string Fueller = "0.00000000E+00";

// The exchange files carry numbers in the exponent mask with "." always.
std::string Zahl(double x) {
    std::string s = Format(x, ".00000000E+00", '.');
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

std::string Verbinde(const std::vector<std::string>& teile) {
    std::string s;
    for (size_t i = 0; i < teile.size(); ++i) s += (i ? ", " : "") + teile[i];
    return s;
}

// Line 6 for a Frost-Kalkwarf block: nine coefficients (273.15 added to C of
// the correlated forms), one filler, then the two temperatures with the
// separators "," and " ,".
std::string FrostKalkwarfZeile(const KorrBlock<9>& P, bool korreliert, double T1, double T2) {
    std::vector<std::string> t;
    for (int i = 1; i <= 9; ++i) t.push_back(Zahl(i == 3 && korreliert ? P.K[i] + 273.15 : P.K[i]));
    t.push_back(Fueller);
    return Verbinde(t) + "," + Zahl(T1) + " ," + Zahl(T2);
}

// Three coefficients, seven fillers and two temperatures make up the twelve values.
std::string AntoineZeile(const KorrBlock<3>& P, double T1, double T2) {
    std::vector<std::string> t{Zahl(P.K[1]), Zahl(P.K[2]), Zahl(P.K[3])};
    for (int i = 0; i < 7; ++i) t.push_back(Fueller);
    t.push_back(Zahl(T1));
    t.push_back(Zahl(T2));
    return Verbinde(t);
}

struct Gleichungszeile {
    int F = 0, K = 0;
    std::string zeile6;  // empty: no line 6
};

// Picks the equation by Modell.pLVCode. Where a branch does not take the temperature limits from
// the parameter block, it uses the substance's triple, boiling or critical temperature instead.
Gleichungszeile ZeileDerDampfdruckgleichung() {
    const Stoff& s = AktStoff;
    const std::string& code = Modell.pLVCode;
    if (code == "ALP") return {0, 0, AntoineZeile(s.ParALP, s.ParALP.Tmin, s.ParALP.Tmax)};
    if (code == "THO") return {0, 0, AntoineZeile(s.ParTHO, s.Ttripel, s.Tsiede)};
    if (code == "AHP") return {0, 1, AntoineZeile(s.ParAHP, s.ParAHP.Tmin, s.ParAHP.Tmax)};
    if (code == "AUG") {
        // B goes out with its sign reversed and 273.15 takes the third place, so the block fills
        // the same three places as the Antoine line.
        std::vector<std::string> t{Zahl(s.ParAUG.A), Zahl(-s.ParAUG.B), Zahl(273.15)};
        for (int i = 0; i < 7; ++i) t.push_back(Fueller);
        t.push_back(Zahl(s.Tsiede));
        t.push_back(Zahl(s.Tkrit));
        return {1, 1, Verbinde(t)};
    }
    if (code == "FRO") return {0, 2, FrostKalkwarfZeile(s.ParFRO, false, s.ParFRO.Tmin, s.ParFRO.Tmax)};
    if (code == "KFW") return {0, 2, FrostKalkwarfZeile(s.ParKFW, true, s.Ttripel, s.Tkrit)};
    if (code == "KFR") return {0, 2, FrostKalkwarfZeile(s.ParKFR, true, s.Ttripel, s.Tkrit)};
    if (code == "WAG") {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back(Zahl(s.ParWAG.K[i]));
        t.push_back(Zahl(s.ParWAG.Tmin));
        t.push_back(Zahl(s.ParWAG.Tmax));
        return {1, 3, Verbinde(t)};
    }
    return {0, 0, ""};
}

void Meldung(const std::string& text) { platform::MsgBox(text, platform::vbCritical, "Ausführung nicht möglich"); }

}  // namespace

std::string LempeJiErgebnisDatei(int EOSTyp) { return EOSTyp == 8 ? "PARA_JI2.DAT" : "PARAM_JI.DAT"; }

void SchreibeJiParDatei(int EOSTyp) {
    const Stoff& s = AktStoff;
    const Gleichungszeile gl = ZeileDerDampfdruckgleichung();
    std::string cas = s.CASNr;
    // Brings the number to exactly 12 characters: "7732-18-5" gets three blanks, a longer text is
    // cut.
    cas.resize(12, ' ');

    SeqWriter w(ProgrammPfad("jipar.tmp"));
    w.WriteZeile({EOSTyp == 8 ? 11 : 10});
    w.WriteZeile({cas});
    w.WriteZeile({gl.F, 1, gl.K});
    w.PrintZeile(Verbinde({Zahl(s.Molmasse), Zahl(s.rhoLGl.Tkrit), Zahl(s.Tkrit), Zahl(s.pkrit), Zahl(s.rhokrit),
                           Zahl(static_cast<float>(s.Omega))}));
    std::vector<std::string> dichte;
    for (int i = 1; i <= 7; ++i) dichte.push_back(Zahl(s.rhoLGl.Par[i]));
    dichte.push_back(Zahl(s.rhoLGl.Tmin));
    dichte.push_back(Zahl(s.rhoLGl.Tmax));
    w.PrintZeile(Verbinde(dichte));
    if (!gl.zeile6.empty()) w.PrintZeile(gl.zeile6);
    // Closed here so that the file is finished before the parameter program is started.
    w.Close();
}

// Reads into a local array first, so a failure leaves LempeJiPar untouched. Success does not write
// Status; the caller must have set it to 0, as StarteLempeJiRechnung does.
void Daten_Ji(const std::string& Datei, int EOSTyp, std::array<double, 9>& LempeJiPar, int& Status) {
    const int anzahl = EOSTyp == 8 ? 5 : 4;
    double z[5] = {0, 0, 0, 0, 0};
    try {
        SeqReader r(ProgrammPfad(Datei));
        // The leading integer and text are read just to get past them to the numbers.
        r.InputInt();
        r.InputText();
        for (int i = 0; i < anzahl; ++i) z[i] = r.InputZahl();
        // The Cardano step of the constants needs 0 < z(cr) < 1 and finite values.
        for (int i = 0; i < anzahl; ++i)
            if (!std::isfinite(z[i])) throw std::runtime_error("Ungültige Zahl in " + Datei);
        // The limits themselves are refused too: 0 and 1 both fail.
        if (!(z[3] > 0 && z[3] < 1))
            throw std::runtime_error("Kritischer Kompressibilitätsfaktor z =" + Str(z[3]) + " in " + Datei +
                                     " liegt nicht zwischen 0 und 1");
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("Meldung von Sub Daten_Ji\n") + e.what(), platform::vbCritical,
                         "Ausführung nicht möglich");
        Status = 3;
        return;
    }
    // The file's order differs from the array's: its first three numbers go to elements 3 to 5,
    // the fourth to element 2. Element 0 and those above 5 keep their values.
    LempeJiPar[3] = z[0];
    LempeJiPar[4] = z[1];
    LempeJiPar[5] = z[2];
    LempeJiPar[2] = z[3];
    LempeJiPar[1] = EOSTyp == 8 ? z[4] : 0;
}

void PruefeLempeJiDatei(int EOSTyp, std::array<double, 9>& LempeJiPar, int& Status) {
    const std::string datei = LempeJiErgebnisDatei(EOSTyp);
    if (!DateiExistiert(datei)) {
        Meldung("Kein Parameterfile erzeugt.");
        Status = 3;
        return;
    }
    Daten_Ji(datei, EOSTyp, LempeJiPar, Status);
}

void StarteLempeJiRechnung(int EOSTyp, int& Status) {
    Status = 0;
    const std::string ergebnis = LempeJiErgebnisDatei(EOSTyp);
    try {
        SchreibeJiParDatei(EOSTyp);
        // Only a file written by this run may be read.
        if (DateiExistiert(ergebnis)) std::filesystem::remove(ProgrammPfad(ergebnis));
    } catch (const CalcFault&) {
        // A CalcFault passes on unchanged; the handler below converts other exceptions.
        throw;
    } catch (const std::exception& e) {
        // A file that cannot be written or deleted ends the exchange as a
        // failure of the constants' computation.
        throw CalcFault(CalcFault::Art::UngueltigesArgument, e.what());
    }

    const std::string verzeichnis = Prog.ProgrammVerzeichnis;
    const std::string programm = (std::filesystem::path(verzeichnis) / KubparProgramm).string();
    // Blocks until the program ends or Wartezeit has passed. Just the time-out is told apart here;
    // any other outcome is judged by whether a usable result file exists.
    auto lauf = platform::Svc().process->RunAndWait(programm, {}, verzeichnis, LempeJi.Wartezeit);
    if (lauf.status == platform::ProcessResult::Status::TimedOut) {
        // A result file of a program that was stopped may be incomplete.
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, so the message and Status
        // 3 still follow.
        std::filesystem::remove(ProgrammPfad(ergebnis), ec);
        Meldung("Kein Parameterfile erzeugt.\n(" + std::string(KubparProgramm) + " wurde nach " +
                std::to_string((LempeJi.Wartezeit.count() + 999) / 1000) + " s ohne Ergebnis beendet.)");
        Status = 3;
        return;
    }
    PruefeLempeJiDatei(EOSTyp, AktStoff.LempeJiPar, Status);
}

}  // namespace qirv
