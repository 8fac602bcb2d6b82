#pragma once
// Stands in for a loaded window of the program that is not built yet (or not
// needed): it stands in the list of loaded windows under its name and logs its
// unloading ("entladen frmQCalcOut") into the log it is given.
#include <string>
#include <vector>

#include "platform/forms.h"

namespace qirv::test {

struct FensterAttrappe : platform::LoadedForm {
    std::string name;
    std::vector<std::string>* log;
    FensterAttrappe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {
        platform::NoteFormLoaded(name, this);
    }
    ~FensterAttrappe() override { platform::NoteFormUnloaded(name, this); }
    FensterAttrappe(const FensterAttrappe&) = delete;
    FensterAttrappe& operator=(const FensterAttrappe&) = delete;
    bool UnloadFromCode() override {
        log->push_back("entladen " + name);
        platform::NoteFormUnloaded(name, this);
        return true;
    }
};

}  // namespace qirv::test
