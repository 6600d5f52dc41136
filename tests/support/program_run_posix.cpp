/*
 * Starts a program that lies in the running executable's own folder, waits for it to end and
 * returns its exit code with what it wrote to standard output and standard error. Each stream goes
 * to a file in a TemporaryFolder, and both files are read back only after waitpid() has seen the
 * child end.
 */
#include "support/program_run.hpp"
#include "support/temporary_folder.hpp"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace sortiecraft::fixture {

std::string ProgramBeside(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

ProgramRun RunProgramBeside(const std::string& name, const std::vector<std::string>& args) {
    const std::string program = ProgramBeside(name);
    // posix_spawn() wants pointers to non-const characters; these point into program and args,
    // which must outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const TemporaryFolder output;
    const std::string out = output.File("out");
    const std::string err = output.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child ended by a signal has no exit code, so it throws just as a failed start does.
    if (failure != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw std::runtime_error("cannot run " + program);
    }
    const Bytes outBytes = ReadFileBytes(out);
    const Bytes errBytes = ReadFileBytes(err);
    return {WEXITSTATUS(status), std::string(outBytes.begin(), outBytes.end()),
            std::string(errBytes.begin(), errBytes.end())};
}

} // namespace sortiecraft::fixture
