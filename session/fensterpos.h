#pragma once
// Where the windows open: each window restores its position from its variable
// when it loads and stores it back when it closes. Twips (15 per pixel) in plain
// ints. The start-up lays down the start values; nothing reaches the disk.
#include "platform/forms.h"
#include "platform/statereset.h"

namespace qirv {

using platform::TwipsPos;
using platform::TwipsRect;

struct Fensterpositionen {
    TwipsPos PosTextEdit;       // text window, synonym-list layout
    TwipsPos PosTextEdit2;      // text window, project-status layout
    TwipsRect PosGraph2D;       // 2D window for state diagrams
    TwipsRect PosGraph2DDaten;  // 2D window for diagrams of data
    TwipsPos PosXYEdit;
    TwipsPos PosTpVSInputBox;
    TwipsPos PosProzessLinien;
    TwipsPos PosOptions;
    TwipsPos PosGraph3D;
    TwipsPos PosModell;
    TwipsPos PosFitting;
    TwipsPos PosCalcOut;
    TwipsPos PosParinput;
    TwipsPos PosKessel;
    TwipsPos PosIsoCalc;
    TwipsPos PosStoffWahl;
    TwipsPos PosTpRhoEdit;
    TwipsPos PosJoback;
    TwipsPos PosBParInput;
    TwipsPos PosCalcIn;
    TwipsPos PosCEOSDiagnose;
    TwipsPos PosReferenz;
    TwipsPos PosCmnDlg;
    TwipsPos PosBankEdit;
};
QIRV_STATE(Fensterpositionen, FensterPos)

// The start positions, for a screen `bildschirmBreite` twips wide.
void SetzeStartPositionen(int bildschirmBreite);

}  // namespace qirv
