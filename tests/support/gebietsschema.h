#pragma once
// The process locale for a while, put back afterwards. Under "de_DE.UTF-8" the
// C library writes and reads "," as the decimal sign, as on a German desktop
// once Qt has set the locale from the environment. Tests that need it skip
// where it is not installed (scripts/test.sh installs it).
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace qirv::test {

class Gebietsschema {
public:
    explicit Gebietsschema(const char* name) {
        if (const char* jetzt = std::setlocale(LC_ALL, nullptr)) vorher_ = jetzt;
        aktiv_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, vorher_.c_str()); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;
    bool Aktiv() const { return aktiv_; }

private:
    std::string vorher_ = "C";
    bool aktiv_ = false;
};

}  // namespace qirv::test

// Inside a test body: the German locale until the end of the scope; the test
// is skipped when the locale is not installed.
#define QIRV_DEUTSCHES_GEBIETSSCHEMA(name)                                  \
    ::qirv::test::Gebietsschema name("de_DE.UTF-8");                        \
    if (!name.Aktiv()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed"
