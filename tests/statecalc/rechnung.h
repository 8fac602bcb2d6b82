#pragma once
// Shared set-up of the state-calculation tests: an invented substance on the
// real core (Peng-Robinson, Tc 500 K, pc 4000 kPa, omega 0.2, M 50) and a
// calculation whose situation block a test supplies.
#include <functional>
#include <string>

#include "core/eos.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"

namespace qirv::test {

inline constexpr double TestTc = 500;
inline constexpr double Testpc = 4000;
inline constexpr float TestM = 50;
inline constexpr float TestTtripel = 200;

inline void SetzeTestStoff(int eosTyp = 6) {
    AktStoff.StoffName = "Testan";
    AktStoff.Tkrit = TestTc;
    AktStoff.pkrit = Testpc;
    AktStoff.Omega = 0.2;
    AktStoff.Molmasse = TestM;
    AktStoff.Tsiede = 350;
    AktStoff.Ttripel = TestTtripel;
    Modell.EOSTyp = eosTyp;
    Modell.NurVPhase = eosTyp == 0 || eosTyp >= 10;
    int fehler = 0;
    CalcEOSKonstanten(eosTyp, fehler);
}

// A calculation whose block is the test's: the frame variables are open to it.
class TestRechnung : public CalcBatchRechnung {
public:
    using Block = std::function<Blockende(TestRechnung&)>;
    TestRechnung(const CalcBatchArgumente& a, Block block) : CalcBatchRechnung(a), block_(std::move(block)) {}

    using CalcBatchRechnung::Ansicht;
    using CalcBatchRechnung::Bericht;
    using CalcBatchRechnung::DichteVergleich;
    using CalcBatchRechnung::Eingabetext;
    using CalcBatchRechnung::Eingabezeile;
    using CalcBatchRechnung::ErgebnisLokal;
    using CalcBatchRechnung::Farbe;
    using CalcBatchRechnung::Fehler;
    using CalcBatchRechnung::LPhase;
    using CalcBatchRechnung::Meldung;
    using CalcBatchRechnung::MeldungAufgetreten;
    using CalcBatchRechnung::MitMeldungen;
    using CalcBatchRechnung::p;
    using CalcBatchRechnung::rhoL;
    using CalcBatchRechnung::rhoV;
    using CalcBatchRechnung::T;
    using CalcBatchRechnung::v;
    using CalcBatchRechnung::vL;
    using CalcBatchRechnung::VPhase;
    using CalcBatchRechnung::vV;
    using CalcBatchRechnung::Werte;

protected:
    Blockende Situation() override { return block_ ? block_(*this) : CalcBatchRechnung::Situation(); }

private:
    Block block_;
};

// The arguments of one call and what came back.
struct Lauf {
    int Modus = 3;
    int Punkt = 0;
    bool OhneAnzeige = false;
    bool MitMeldungen = true;
    double p = 0;
    float Fuellstand = 50;
    bool LPhase = true;
    bool VPhase = true;
    int nLoesungen = 0;
    std::string Status;
    CalcBatchErgebnis Ergebnis;

    // Runs the calculation with `block` as the situation's block (none: the program's dispatch).
    Lauf& Rechne(TestRechnung::Block block = {}) {
        TestRechnung r({Modus, Punkt, OhneAnzeige, MitMeldungen, p, Fuellstand, LPhase, VPhase, nLoesungen,
                        ErgebnisWerte, Status},
                       std::move(block));
        Ergebnis = r.Rechne();
        return *this;
    }
    const std::string& Bericht() const { return Ergebnis.Bericht; }
    const ErgebnisAnsicht& Ansicht() const { return Ergebnis.Ansicht; }
};

}  // namespace qirv::test
