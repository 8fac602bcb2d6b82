#pragma once
// The printer service answering that no printer is set up (and naming a file,
// which must stay unwritten), and what a user must then see: the answer's
// text in a critical box "FEHLER", and nothing printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scripted.h"

namespace qirv::test {

inline void KeinDrucker(platform::ScriptedServices& svc, const std::filesystem::path& pdf) {
    platform::PrintDialogResult keiner;
    keiner.error = "Es ist kein Drucker eingerichtet.";
    keiner.pdfFile = pdf.string();
    svc.printDialog.answers.push_back(keiner);
}

inline void ErwarteKeinDrucker(const platform::ScriptedServices& svc, const std::filesystem::path& pdf) {
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Es ist kein Drucker eingerichtet.");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace qirv::test
