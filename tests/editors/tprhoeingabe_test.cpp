#include "editors/tprhoeingabe.h"

#include <gtest/gtest.h>

#include "data/baq.h"

namespace qirv {
namespace {

EingabeEinheiten Einheiten(bool celsius, const char* druck, bool volumen = false, double M = 0, double n = 1) {
    EingabeEinheiten e;
    e.Celsius = celsius;
    e.DruckEinheit = druck;
    e.Volumen = volumen;
    e.Molmasse = M;
    e.MolMenge = n;
    return e;
}

// What a field holds when its value comes back through its change handler.
double ZurueckGelesen(int k, double w, const EingabeEinheiten& e) {
    return EingabeWertAusFeld(k, EingabeZahl(*FeldTextAusWert(k, w, e)).Wert, e).value();
}

TEST(TpRhoEingabe, TemperatureAndPressureUnits) {
    struct Fall {
        int k;
        double getippt;
        EingabeEinheiten e;
        double intern;
    };
    const Fall faelle[] = {
        {0, 27, Einheiten(true, "kPa"), 300.15},   {0, 27, Einheiten(false, "kPa"), 27},
        {1, 1, Einheiten(false, "atm"), 101.325},  {1, 760, Einheiten(false, "Torr"), 101.325},
        {1, 50, Einheiten(false, "kPa"), 50},      {4, 40000, Einheiten(true, "Torr"), 40000},
        {5, -3, Einheiten(true, "atm", true, 18), -3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("field " + std::to_string(f.k) + " " + f.e.DruckEinheit);
        ASSERT_TRUE(EingabeWertAusFeld(f.k, f.getippt, f.e));
        EXPECT_DOUBLE_EQ(*EingabeWertAusFeld(f.k, f.getippt, f.e), f.intern);
    }
    // A pressure label the program does not know leaves the value alone.
    EXPECT_FALSE(EingabeWertAusFeld(1, 5, Einheiten(false, "bar")));
    EXPECT_FALSE(FeldTextAusWert(1, 5, Einheiten(false, "bar")));

    // 27 °C is stored as 300.15 K, which K shows with its leading blank.
    EXPECT_EQ(FeldTextAusWert(0, 300.15, Einheiten(false, "kPa")), " 300.15");
    EXPECT_EQ(FeldTextAusWert(0, 300.15, Einheiten(true, "kPa")), " 27");
    EXPECT_EQ(FeldTextAusWert(0, 300.1234, Einheiten(false, "kPa")), " 300.123");
    // kPa to 5 decimals, atm and Torr with 7 significant digits.
    EXPECT_EQ(FeldTextAusWert(1, 50, Einheiten(false, "atm")), " .4934616");
    EXPECT_EQ(FeldTextAusWert(1, 101.325, Einheiten(false, "Torr")), " 760");
    EXPECT_EQ(FeldTextAusWert(1, 0.123456789, Einheiten(false, "kPa")), " .12346");
    EXPECT_NEAR(ZurueckGelesen(1, 50, Einheiten(false, "atm")), 50, 1e-5);
}

TEST(TpRhoEingabe, DensitiesTypedAsVolumesOfAnAmount) {
    const float M = 18.0153f;
    const EingabeEinheiten n1 = Einheiten(false, "kPa", true, M, 1);
    const EingabeEinheiten n2 = Einheiten(false, "kPa", true, M, 2);
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        const double rho = EingabeWertAusFeld(k, 0.018, n1).value();
        EXPECT_FLOAT_EQ(static_cast<float>(rho), 1000.85f);
        EXPECT_EQ(FeldTextAusWert(k, rho, n1), " .018");
        // Twice the amount shows twice the volume; the density read back stays.
        EXPECT_EQ(FeldTextAusWert(k, rho, n2), " .036");
        EXPECT_FLOAT_EQ(static_cast<float>(ZurueckGelesen(k, rho, n2)), 1000.85f);
        // A volume of 0 or less is no density; a density of 0 or less shows no volume.
        EXPECT_EQ(EingabeWertAusFeld(k, 0, n1), 0.0);
        EXPECT_EQ(EingabeWertAusFeld(k, -1, n1), 0.0);
        EXPECT_FALSE(FeldTextAusWert(k, 0, n1));
        // Typed directly the density is taken as it is, also 0 or below.
        EXPECT_EQ(EingabeWertAusFeld(k, -1, Einheiten(false, "kPa")), -1.0);
        EXPECT_EQ(FeldTextAusWert(k, 998, Einheiten(false, "kPa")), " 998");
    }
    // Without a molar mass a volume gives no density.
    EXPECT_EQ(EingabeWertAusFeld(2, 0.018, Einheiten(false, "kPa", true, 0)), 0.0);
}

// A pasted "1,5" is 1.5, not 1; a text that is no number is named, never read
// by its leading part; an empty field is a value left out of the row.
TEST(TpRhoEingabe, AFieldIsWhollyANumberOrNoneAndAnEmptyOneIsZero) {
    const struct {
        const char* text;
        bool zahl;
        double wert;
    } faelle[] = {{"1,5", true, 1.5}, {" 1.5E2 ", true, 150}, {"", true, 0},   {"  ", true, 0},
                  {" 1.5E2x", false, 0}, {"abc", false, 0},  {"1E999", false, 0}};
    for (const auto& f : faelle) {
        const ZahlLesung z = EingabeZahl(f.text);
        EXPECT_EQ(static_cast<bool>(z), f.zahl) << f.text;
        if (f.zahl) {
            EXPECT_EQ(z.Wert, f.wert) << f.text;
        }
    }
    EXPECT_EQ(FeldOhneZahl({"300", "1,5", "", "", "", ""}), -1);
    EXPECT_EQ(FeldOhneZahl({"300", "1,5", "", "2x", "", "abc"}), 3);
}

TEST(TpRhoEingabe, ARowOfTheListInTheFields) {
    Messpunkt p;
    p.T = 300.123456789;
    p.p = 101.325;
    p.rhoV = 0;
    p.rhoL = 998;
    p.dhLV = 40655.5f;
    p.cp = 75.3f;
    using T = std::array<std::optional<std::string>, EingabeFeldZahl>;
    EXPECT_EQ(FeldTexteAusPunkt(p, Einheiten(false, "kPa")),
              (T{" 300.123456789", " 101.325", " 0", " 998", " 40655.5", " 75.3"}));
    EXPECT_EQ(FeldTexteAusPunkt(p, Einheiten(true, "Torr")),
              (T{" 26.973", " 760", " 0", " 998", " 40655.5", " 75.3"}));
    // As volumes: a point without vapour density shows no volume of another row.
    const T v = FeldTexteAusPunkt(p, Einheiten(false, "atm", true, 18.0153, 1));
    EXPECT_EQ(v[1], " 1");
    EXPECT_EQ(v[2], " 0");
    EXPECT_EQ(v[3], " .0180514");
    EXPECT_EQ(FeldTexteAusPunkt(p, Einheiten(false, "bar"))[1], std::nullopt);
}

TEST(TpRhoEingabe, ALineThatAddsUpToZeroIsRefused) {
    EXPECT_TRUE(EingabeLeer({"0", " 0", "", "", "5", "-5"}));
    EXPECT_FALSE(EingabeLeer({"0", "0", "0", "0", "0", "1E-30"}));
    // 0 °C stands for 273.15 K, but the numbers as typed add up to 0.
    EXPECT_TRUE(EingabeLeer({"0", "0", "0", "0", "0", "0"}));
}

TEST(TpRhoEingabe, TakeOverAppendsAnActivePointOrReplacesTheValuesOfOne) {
    Messdaten d;
    d.Datenpunkt.resize(6);  // older points beyond the count stay out
    d.Datenpunkt[1].T = 999;
    d.Datenpunkt[1].Reserve = 7;
    d.Datenpunkt[1].Inaktiv = true;
    const EingabeWerte w{300.123456789, 101.325, 1.5, 998, 40000, 75};
    EXPECT_EQ(UebernimmEingabe(d, false, 4, w), 1);
    EXPECT_EQ(d.AnzahlDatensaetze, 1);
    ASSERT_EQ(d.Datenpunkt.size(), 2u);
    const Messpunkt& a = d.Datenpunkt[1];
    EXPECT_FALSE(a.Inaktiv);
    EXPECT_EQ(a.Reserve, 0);
    EXPECT_EQ(a.T, 300.123456789);  // 64-bit, as typed
    EXPECT_EQ(a.p, 101.325);
    EXPECT_EQ(a.rhoV, 1.5f);
    EXPECT_EQ(a.rhoL, 998.0f);
    EXPECT_EQ(a.dhLV, 40000.0f);
    EXPECT_EQ(a.cp, 75.0f);

    EXPECT_EQ(UebernimmEingabe(d, false, 1, w), 2);
    d.Datenpunkt[1].Inaktiv = true;
    const EingabeWerte neu{310, 120, 2, 990, 1e39, 80};
    EXPECT_EQ(UebernimmEingabe(d, true, 1, neu), 1);
    EXPECT_EQ(d.AnzahlDatensaetze, 2);
    EXPECT_TRUE(d.Datenpunkt[1].Inaktiv) << "editing keeps the inactive mark";
    EXPECT_EQ(d.Datenpunkt[1].T, 310);
    EXPECT_EQ(d.Datenpunkt[1].rhoL, 990.0f);
    EXPECT_EQ(d.Datenpunkt[1].dhLV, 40000.0f) << "beyond the 32-bit range the field keeps its value";
    EXPECT_EQ(d.Datenpunkt[1].cp, 80.0f);
    EXPECT_EQ(d.Datenpunkt[2].T, 300.123456789);

    // Editing a row that is no point writes nothing.
    for (int zeile : {0, 3}) EXPECT_EQ(UebernimmEingabe(d, true, zeile, neu), 0);
    EXPECT_EQ(d.AnzahlDatensaetze, 2);

    // A full list (what a data file can hold) takes no further point.
    d.Datenpunkt.resize(MaxDatenpunkte + 1);
    d.AnzahlDatensaetze = MaxDatenpunkte;
    EXPECT_EQ(UebernimmEingabe(d, false, 1, neu), 0);
    EXPECT_EQ(d.AnzahlDatensaetze, MaxDatenpunkte);
    EXPECT_EQ(d.Datenpunkt.size(), static_cast<size_t>(MaxDatenpunkte) + 1);
    EXPECT_EQ(d.Datenpunkt[1].T, 310) << "nor does it overwrite the current point";
}

TEST(TpRhoEingabe, TheVolumeOptionNamesTheMolarMass) {
    EXPECT_EQ(VolumenTooltip(18.0153, '.'),
              " Übernahme des Eingabewertes nach Umrechnung rho = M n / V (Molmasse M/(kg/kmol) = 18.02) ");
    EXPECT_EQ(VolumenTooltip(44.0959, ','),
              " Übernahme des Eingabewertes nach Umrechnung rho = M n / V (Molmasse M/(kg/kmol) = 44,1) ");
}

}  // namespace
}  // namespace qirv
