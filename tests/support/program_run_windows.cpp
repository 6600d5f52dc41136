/*
 * Starts a program that lies in the running executable's own folder, waits for it to end and
 * returns its exit code and output. Windows passes a program one command line rather than a list,
 * so Quoted() writes each argument in a form that splits back into the same text. The child writes
 * to two files through inherited handles; this process closes its own copies before it waits and
 * reads the files afterwards.
 */
#include "common/wide_text.hpp"
#include "support/program_run.hpp"
#include "support/temporary_folder.hpp"

#include <windows.h>

#include <stdexcept>

namespace sortiecraft::fixture {

namespace {

// One argument as the program's start-up code (CommandLineToArgvW's rules) splits it back out:
// quoted, with the backslashes before a quote, and before the closing one, doubled.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t letter : argument) {
        if (letter == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote: a\"b has one, so it gets 2 * 1 + 1 = 3
        // and then the quote, while the one in a\b stays single.
        quoted.append(letter == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += letter;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// A file the child writes its output to; the child inherits the handle.
HANDLE OutputFile(const std::string& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

std::string ProgramBeside(const std::string& name) {
    std::wstring self(MAX_PATH, L'\0');
    // The call returns the length without the terminator, so this cuts the unused zeros off.
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    return Utf8FromWide(self.substr(0, self.find_last_of(L'\\') + 1)) + name + ".exe";
}

ProgramRun RunProgramBeside(const std::string& name, const std::vector<std::string>& args) {
    const std::wstring program = WideFromUtf8(ProgramBeside(name));
    std::wstring commandLine = Quoted(program);
    for (const std::string& arg : args) {
        commandLine += L" " + Quoted(WideFromUtf8(arg));
    }

    const TemporaryFolder output;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = OutputFile(output.File("out"));
    startup.hStdError = OutputFile(output.File("err"));
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets the string's own buffer.
    const bool started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                          TRUE, 0, nullptr, nullptr, &startup, &process) != 0;
    ::CloseHandle(startup.hStdOutput);
    ::CloseHandle(startup.hStdError);
    if (!started) {
        throw std::runtime_error("cannot run " + Utf8FromWide(program));
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return {static_cast<int>(code), Text(ReadFileBytes(output.File("out"))),
            Text(ReadFileBytes(output.File("err")))};
}

} // namespace sortiecraft::fixture
