#pragma once
// Child processes on POSIX systems, Qt-free.
//  - Only an absolute program path is started, directly (no shell, no search path).
//  - The child gets stdin, stdout and stderr and no other file descriptor of the
//    program, the program's environment, an empty signal mask and SIGPIPE at its
//    default, and runs in `workDir` (the program's current directory when empty).
//  - RunAndWait and RunUntil kill a child still running at the time-out (RunUntil
//    also one that outlives its grace after the condition) and reap it.
//    A child ended by a signal reports exit code 128 + signal number.
//  - StartDetached starts the program through an intermediate process that ends
//    at once, so the program is not our child and leaves no zombie behind.
#include "platform/services.h"

namespace qirv::platform {

class PosixProcessService : public ProcessService {
public:
    ProcessResult RunAndWait(const std::string& program, const std::vector<std::string>& args,
                             const std::string& workDir, std::chrono::milliseconds timeout) override;
    ProcessResult RunUntil(const std::string& program, const std::vector<std::string>& args,
                           const std::string& workDir, std::chrono::milliseconds timeout,
                           const std::function<bool()>& done, std::chrono::milliseconds grace) override;
    bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir) override;
};

}  // namespace qirv::platform
