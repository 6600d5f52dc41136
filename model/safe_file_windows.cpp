#include "common/wide_text.hpp"
#include "common/windows_error.hpp"
#include "model/safe_file.hpp"
#include "model/safe_file_parts.hpp"

#include <windows.h>

#include <algorithm>

namespace sortiecraft {

namespace {

// Closes the handle when the operation that opened it ends, on every path out of it.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool closed = !valid() || ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// The name Windows takes for a path of any length: the full path behind "\\?\", which lifts the
// old limit of 260 characters. A path that cannot be made full is left as it is.
std::wstring LongPathName(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    if (wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) {
        return wide;
    }
    full.resize(length);
    if (full.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC" + full.substr(1); // \\server\share becomes \\?\UNC\server\share
    }
    return L"\\\\?\\" + full;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (::WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0) {
            return false;
        }
        bytes = bytes.subspan(written);
    }
    return true;
}

} // namespace

// The file is opened sharing everything, so that a mission another program has open, even for
// writing or while it renames it, can still be read, as Windows' own editors read such files.
FileBytes ReadWholeFile(const std::string& path) {
    FileBytes result;
    const std::wstring name = LongPathName(path);
    if (IsFolder(name)) {
        result.status = ReadStatus::Failed;
        result.reason = FOLDER_NOT_FILE;
        return result;
    }
    FileHandle file(::CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        result.status = missing ? ReadStatus::NotFound : ReadStatus::Failed;
        result.reason = WindowsErrorText(error);
        return result;
    }
    std::uint8_t chunk[65536];
    for (;;) {
        DWORD count = 0;
        if (::ReadFile(file.get(), chunk, sizeof chunk, &count, nullptr) == 0) {
            result.status = ReadStatus::Failed;
            result.reason = WindowsErrorText(::GetLastError());
            result.bytes.clear();
            break;
        }
        if (count == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + count);
    }
    return result;
}

// The temporary file is written through to the disk and then moved over the target in one step
// that Windows also writes through, so that after a crash the target is either the old file or
// the new one. A target that another program holds open without letting others delete it cannot
// be replaced; the save then fails and the old file stays as it was.
Outcome WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::wstring target = LongPathName(path);
    if (IsFolder(target)) {
        return Outcome::Failure(SaveFailure(path, FOLDER_NOT_FILE));
    }
    const std::wstring temporary = LongPathName(TemporaryNameBeside(path, ::GetCurrentProcessId()));
    FileHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!file.valid()) {
        return Outcome::Failure(SaveFailure(path, WindowsErrorText(::GetLastError())));
    }
    bool written = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) != 0;
    DWORD failure = written ? ERROR_SUCCESS : ::GetLastError();
    if (!file.close() && written) {
        written = false;
        failure = ::GetLastError();
    }
    if (written && ::MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        written = false;
        failure = ::GetLastError();
    }
    if (!written) {
        ::DeleteFileW(temporary.c_str());
        return Outcome::Failure(SaveFailure(path, WindowsErrorText(failure)));
    }
    return Outcome::Success();
}

} // namespace sortiecraft
