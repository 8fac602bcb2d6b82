/*
 * Lays down the start position of each window in the shared state FensterPos. Most are fixed
 * twips; two depend on the screen width passed in. A later call overwrites positions stored since.
 */
#include "session/fensterpos.h"

namespace qirv {

void SetzeStartPositionen(int bildschirmBreite) {
    auto& p = FensterPos;
    p.PosTextEdit = {5260, 60};
    // Half the screen width, truncated toward zero, less 4300.
    p.PosTextEdit2 = {bildschirmBreite / 2 - 4300, 100};
    p.PosGraph2D = {7000, 480, 15000, 9400};
    p.PosGraph2DDaten = {16000, 800, 6960, 5300};
    p.PosXYEdit = {7000, 300};
    p.PosTpVSInputBox = {7000, 100};
    p.PosProzessLinien = {7000, 100};
    p.PosOptions = {7000, 0};
    p.PosGraph3D = {7300, 600};
    p.PosModell = {40, 0};
    p.PosFitting = {0, 2300};
    p.PosCalcOut = {12800, 2360};
    p.PosParinput = {9580, 4000};
    // Placed from the right edge: a screen 28800 twips wide (1920 pixels) gives 23300.
    p.PosKessel = {bildschirmBreite - 5500, 10};
    p.PosIsoCalc = {8664, 5200};
    p.PosStoffWahl = {0, 400};
    p.PosTpRhoEdit = {5000, 400};
    p.PosJoback = {16024, 500};
    p.PosBParInput = {7500, 3000};
    p.PosCalcIn = {0, 250};
    p.PosCEOSDiagnose = {6000, 2500};
    p.PosReferenz = {0, 0};
    p.PosCmnDlg = {20, 216};
    // Its pair holds Top first, then Left.
    p.PosBankEdit = {7488, 400};
}

}  // namespace qirv
