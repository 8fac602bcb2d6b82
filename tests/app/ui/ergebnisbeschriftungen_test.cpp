// Every caption the state calculation writes into the result window shows its
// whole text at the window's own size in a main window of 1280 x 800: the
// given values, the comparison and source lines, the phase texts beyond the
// critical point, the result line, the column captions and the status line,
// for every situation, every model the sample substance offers and every unit
// of the options. Measured with the fonts of the controls: a wrapping label by
// the lines it breaks into, a text box by the text it scrolls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPixmap>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "beispielstart.h"
#include "beschriftungsraum.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/modellwahl.h"
#include "core/einheiten.h"
#include "core/eos_fixture.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/polytropenaustausch.h"
#include "curves/ui/frminputprozesslinien.h"
#include "platform/posixprocess.h"
#include "session/programm.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using test::Textraum;
using test::TextraumVon;
using test::UnlesbareBeschriftungen;

// The choices a case runs through: each sets the models or units and names
// what the caption then shows.
struct Variante {
    std::string name;
    std::function<void()> setze;
    std::string erwartet;  // part of the checked control's text; empty: any text
};

enum class Wahl { Keine, KubischeEOS, AlleEOS, Dampfdruck, Verdampfung, Einheiten };

void WaehleEOS(int code) {
    Modell.EOSTyp = code;
    Modell.NurVPhase = code < 1 || code > 9;
    Modell.GlobalKonzept = !Modell.NurVPhase;
    ASSERT_TRUE(WendeModelleAn()) << code;
}

std::vector<Variante> Varianten(Wahl wahl) {
    std::vector<Variante> v;
    switch (wahl) {
        case Wahl::Keine:
            v.push_back({"", [] {}, ""});
            break;
        case Wahl::KubischeEOS:
        case Wahl::AlleEOS:
            for (int code : EOSListe()) {
                const bool kubisch = code >= 1 && code <= 9;
                if (wahl == Wahl::KubischeEOS && !kubisch) continue;
                const std::string name = Trim(ModellName(EOSNamen, code));
                v.push_back({name, [code] { WaehleEOS(code); }, wahl == Wahl::KubischeEOS ? name : ""});
            }
            break;
        case Wahl::Dampfdruck:
            for (int code : DampfdruckListe()) {
                const std::string name = Trim(ModellName(pLVNamen, code));
                v.push_back({name,
                             [code] {
                                 Modell.pLVTyp = code;
                                 Modell.pLVCode = pLVCodeVon(code);
                                 ASSERT_TRUE(WendeModelleAn());
                             },
                             code > 0 ? name : ""});
            }
            break;
        case Wahl::Verdampfung:
            for (int code : HLVListe()) {
                const std::string name = Trim(ModellName(HLVNamen, code));
                v.push_back({name,
                             [code] {
                                 Modell.HLVTyp = code;
                                 ASSERT_TRUE(WendeModelleAn());
                             },
                             name});
            }
            break;
        case Wahl::Einheiten:
            for (int basis = 0; basis <= 3; ++basis)
                for (int modus = 0; modus <= 2; ++modus)
                    v.push_back({"basis " + std::to_string(basis) + ", units " + std::to_string(modus),
                                 [basis, modus] {
                                     Einheiten& e = Einheit;
                                     e.EnergieBasis = basis;
                                     e.EinheitenModus = modus;
                                     GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP,
                                                          e.EinheitV);
                                 },
                                 ""});
            break;
    }
    return v;
}

class ErgebnisBeschriftungen : public test::MitBeispielprojekt {
protected:
    ErgebnisBeschriftungen() : MitBeispielprojekt(QSize(1280, 800)) {}

    // The result window of a direct input, loaded and calculated anew as the
    // input dialog's "Berechnen" does.
    static frmQCalcOut& Berechne(int situation, bool global, const Messpunkt& punkt) {
        platform::UnloadForms({"frmQCalcOut", "frmKessel"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Modell.BerechnungsModus = situation;
        Modell.GlobalBerechnung = global;
        Daten.StapelModus = false;
        Daten.AktDatenpunkt = 0;
        Daten.Datenpunkt.at(0) = punkt;
        // The vessel takes T and the mean density m/V from its own input.
        Eingabe.BehaelterT = static_cast<float>(punkt.T);
        Eingabe.BehaelterV = 1;
        Eingabe.BehaelterMenge = punkt.rhoV;
        auto& w = frmQCalcOut::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }

    // The polytropic process as the calculation menu runs it: the start state
    // and the end pressure typed into the process-line dialog, the process
    // computed by the polytropic-process program, then the result window;
    // nullptr when no result window came.
    frmQCalcOut* BerechnePolytrope(const char* T1, const char* p1) {
        platform::UnloadForms({"frmQCalcOut", "frmInputProzessLinien"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        W().RufeAuf("mnuCalc(13)");
        if (!frmInputProzessLinien::Loaded()) return nullptr;
        auto& d = frmInputProzessLinien::Instance();
        for (auto [i, t] : {std::pair{0, T1}, {1, p1}, {2, "400"}, {3, "500"}, {4, "1.3"}})
            ui::SetText(d.par[static_cast<size_t>(i)], QString::fromUtf8(t));
        d.cmbKappa->setEditText(QStringLiteral("1.4"));
        ui::Press(d.cmdDrawPL);
        QCoreApplication::processEvents();
        return frmQCalcOut::Loaded() ? &frmQCalcOut::Instance() : nullptr;
    }

    void SetUp() override {
        MitBeispielprojekt::SetUp();
        // After the main window's load, which plugs in the exchange with the parameter program.
        lempeJi.emplace();
    }
    void TearDown() override {
        lempeJi.reset();
        MitBeispielprojekt::TearDown();
    }

    std::optional<test::LempeJiTestAnschluss> lempeJi;
};

TEST_F(ErgebnisBeschriftungen, EveryCaptionShowsItsWholeText) {
    // The captions are measured with their fonts, not read from a picture: the
    // main window with the result window in it is not drawn for each of the
    // several hundred calculations (the drawing took most of the test's time,
    // on a busy machine many times more).
    W().setUpdatesEnabled(false);
    const double Tc = AktStoff.Tkrit, pc = AktStoff.pkrit;
    struct Fall {
        const char* was;
        int situation;
        bool global;
        Messpunkt punkt;
        Wahl wahl;
        const char* steuer;    // the control whose text the case is about
        const char* erwartet;  // part of its text, numbers with "."; empty: the name of the model chosen
    } const faelle[] = {
        {"T, rho => p, one phase: the comparison line", 1, true, test::Punkt(400, 0, 0.5455612f), Wahl::KubischeEOS,
         "co1", ""},
        {"T, rho => p close to Tc: five-digit p(LV)", 1, true, test::Punkt(640, 0, 50), Wahl::KubischeEOS, "co1", ""},
        {"T, rho => p at 1e9 K", 1, true, test::Punkt(1e9, 0, 0.5455612f), Wahl::Keine, "co1",
         "überkritische Phase (L) = (V)"},
        {"T, rho => p at 1e9 K, thin", 1, true, test::Punkt(1e9, 0, 1e-5f), Wahl::Keine, "co1",
         "überkritische V-Phase"},
        {"T, rho(L) => p", 2, true, test::Punkt(373.15, 0, 0, 958.35f), Wahl::Keine, "par2", "rho = 958"},
        {"T, rho => p without T", 1, true, test::Punkt(0, 0, 1), Wahl::Keine, "par1", "kein T"},
        {"T, rho => p without rho", 1, true, test::Punkt(400, 0, 0), Wahl::Keine, "par2", "kein rho"},
        {"T, p => rho", 3, true, test::Punkt(400, 100), Wahl::AlleEOS, "co1", ""},
        {"T => p(LV) PARTIAL", 4, false, test::Punkt(373.15, 101.325), Wahl::Dampfdruck, "co1", ""},
        {"T => p(LV) GLOBAL", 4, true, test::Punkt(600, 0), Wahl::KubischeEOS, "co1", ""},
        {"T => p(LV) above Tc", 4, false, test::Punkt(700, 0), Wahl::Keine, "co1", "kein VLE"},
        {"p => T(LV) PARTIAL", 5, false, test::Punkt(373.15, 101.325), Wahl::Dampfdruck, "txtco2", "T(LV)"},
        {"p => T(LV) GLOBAL", 5, true, test::Punkt(0, 15000), Wahl::KubischeEOS, "co1", ""},
        {"p => T(LV) above pc", 5, false, test::Punkt(0, 30000), Wahl::Keine, "co1", "kein VLE"},
        {"T => heat of vaporisation", 6, true, test::Punkt(373.15, 101.325), Wahl::Verdampfung, "statusZeile", ""},
        {"p => heat of vaporisation", 7, true, test::Punkt(373.15, 101.325), Wahl::Verdampfung, "statusZeile", ""},
        {"p => heat of vaporisation by each vapour-pressure equation", 7, true, test::Punkt(0, 101.325),
         Wahl::Dampfdruck, "co1", ""},
        {"T, p => functions, supercritical vapour", 8, true, test::Punkt(1e9, 100), Wahl::Keine, "co1",
         "überkritische V-Phase"},
        {"T, p => functions, supercritical liquid", 8, true, test::Punkt(500, 30000), Wahl::Keine, "co1",
         "überkritische L-Phase"},
        {"T, p => functions, supercritical fluid", 8, true, test::Punkt(1000, 30000), Wahl::Keine, "co1",
         "überkritische Phase (L) = (V)"},
        {"T, p => functions, the critical point", 8, true, test::Punkt(Tc, pc), Wahl::Keine, "co1",
         "kritischer Punkt"},
        {"vessel GLOBAL", 9, true, test::Punkt(400, 0, 0.5455612f), Wahl::KubischeEOS, "co1", ""},
        {"vessel PARTIAL", 10, false, test::Punkt(400, 0, 0.5455612f), Wahl::Keine, "par2", "rho = "},
        {"virial comparison", 11, true, test::Punkt(400, 0), Wahl::AlleEOS, "par1", "T = 400.000 K"},
        {"virial comparison at 1e9 K", 11, true, test::Punkt(1e9, 0), Wahl::AlleEOS, "par1",
         "T = 1000000000.000 K"},
        {"p, rho => T", 13, true, test::Punkt(0, 100, 0.6f), Wahl::Keine, "txtco2", " T = "},
    };
    auto pruefe = [](const Fall& f, const Variante& v, const frmQCalcOut& w) {
        const auto* steuer = w.findChild<const QWidget*>(QString::fromLatin1(f.steuer));
        ASSERT_NE(steuer, nullptr);
        const std::optional<Textraum> t = TextraumVon(steuer);
        ASSERT_TRUE(t) << f.steuer << " shows nothing";
        // The numbers in the system's decimal separator, as the program writes them.
        std::string erwartet = *f.erwartet ? f.erwartet : v.erwartet;
        if (*f.erwartet) std::replace(erwartet.begin(), erwartet.end(), '.', Prog.Dezimaltrennzeichen);
        EXPECT_NE(t->text.toStdString().find(erwartet), std::string::npos)
            << f.steuer << " \"" << t->text.toStdString() << "\" without \"" << erwartet << "\"";
        EXPECT_EQ(UnlesbareBeschriftungen(w), std::vector<std::string>{});
    };
    for (const Fall& f : faelle) {
        for (const Variante& v : Varianten(f.wahl)) {
            SCOPED_TRACE(testing::Message() << f.was << (v.name.empty() ? "" : ", ") << v.name);
            v.setze();
            pruefe(f, v, Berechne(f.situation, f.global, f.punkt));
        }
        // The project's models again for the next case.
        Modell.pLVTyp = 3;
        Modell.pLVCode = pLVCodeVon(3);
        Modell.HLVTyp = 1;
        WaehleEOS(6);
    }
    // The polytropic process, its start state reported under the process text:
    // a vapour, then the phase marks of the supercritical states.
    test::InstalliereStandin("kompra_1", KompraProgramm, "kompra_modus.txt", "ok");
    platform::PosixProcessService prozesse;
    platform::Svc().process = &prozesse;
    for (const auto& [T1, p1, p] : {std::tuple{"300", "100", "p = 100.000 kPa"},
                                    {"1000000", "1000000", "p = 1000000.000 kPa"},
                                    {"1000000", "100", "p = 100.000 kPa"},
                                    {"500", "30000", "p = 30000.000 kPa"}}) {
        // par2 holds the start pressure also where its frame is hidden, as here.
        const Fall f{"polytropic process", 12, true, {}, Wahl::AlleEOS, "par2", p};
        for (const Variante& v : Varianten(f.wahl)) {
            SCOPED_TRACE(testing::Message() << "polytropic process from " << T1 << " K, " << p1 << " kPa, "
                                            << v.name);
            v.setze();
            svc.msg.shown.clear();
            const frmQCalcOut* w = BerechnePolytrope(T1, p1);
            ASSERT_NE(w, nullptr) << (svc.msg.shown.empty() ? "" : svc.msg.shown.back().text);
            EXPECT_EQ(w->windowTitle().toStdString(), "Ergebnis der Berechnung Polytropen-Prozess");
            pruefe(f, v, *w);
        }
    }
    platform::Svc().process = &svc.process;
    WaehleEOS(6);
    // The functions of the database in every unit.
    for (int situation = 14; situation <= 24; ++situation) {
        const Fall f{"database function", situation, true, test::Punkt(373.15, 0), Wahl::Einheiten, "txtco2", ""};
        for (const Variante& v : Varianten(f.wahl)) {
            SCOPED_TRACE(testing::Message() << "database function " << situation << ", " << v.name);
            v.setze();
            const frmQCalcOut& w = Berechne(situation, true, f.punkt);
            if (situation == 23) {
                EXPECT_EQ(UnlesbareBeschriftungen(w), std::vector<std::string>{});  // no correlation
                continue;
            }
            pruefe(f, v, w);
        }
    }
}

// Pictures of the window with the comparison line and with the phase text at
// 1e9 K, each as the main window shows it: build/bildschirmfotos/ergebnis_t_rho_1280x800.png
// and ergebnis_1e9K_1280x800.png.
TEST_F(ErgebnisBeschriftungen, PicturesOfTheComparisonLineAndThePhaseText) {
    struct Bild {
        const char* name;
        Messpunkt punkt;
        const char* co1;
    } const bilder[] = {
        {"ergebnis_t_rho_1280x800", test::Punkt(400, 0, 0.5455612f),
         "vgl. mit Dampfdruck aus CEOS Peng / Robinson: p(LV) = 238"},
        {"ergebnis_1e9K_1280x800", test::Punkt(1e9, 0, 1e-5f), "überkritische V-Phase (T > T(cr), p < p(cr))"},
    };
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    for (const Bild& b : bilder) {
        SCOPED_TRACE(b.name);
        const frmQCalcOut& w = Berechne(1, true, b.punkt);
        EXPECT_EQ(w.co1->text().toStdString().rfind(b.co1, 0), 0u) << w.co1->text().toStdString();
        EXPECT_EQ(UnlesbareBeschriftungen(w), std::vector<std::string>{});
        const QPixmap bild = W().grab();
        EXPECT_EQ(bild.size(), QSize(1280, 800));
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner / (std::string(b.name) + ".png")).string())));
    }
}

}  // namespace
}  // namespace qirv
