/*
 * Reads and replaces whole files through POSIX calls. A read collects chunks until the end of the
 * file. A write fills a temporary file, gives it the old file's permissions, flushes, closes and
 * renames it; once a step fails, the later ones are skipped, except the close, and that first
 * error is the one reported.
 */
#include "model/safe_file.hpp"
#include "model/safe_file_parts.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sortiecraft {

namespace {

// One write may take fewer bytes than offered, so the loop goes on with the rest: if 4096 of 10000
// are taken, 5904 remain. On false, errno still holds the cause for the caller.
bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes result;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        result.status = ReadStatus::NotFound;
        return result;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        result.status = ReadStatus::Failed;
        result.reason = FOLDER_NOT_FILE;
        return result;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // The file may have been removed since the status check, so ENOENT still counts as not
        // found.
        result.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
        result.reason = std::strerror(errno);
        return result;
    }
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A read that fails midway drops the chunks collected so far, so a partial file is not
            // passed on as content.
            result.status = ReadStatus::Failed;
            result.reason = std::strerror(errno);
            result.bytes.clear();
            break;
        }
        if (count == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + count);
    }
    ::close(descriptor);
    return result;
}

Outcome WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Saving through a link replaces the file it points to, not the link.
    std::error_code error;
    std::string target = path;
    if (std::filesystem::is_symlink(path, error)) {
        const auto resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            target = resolved.string();
        }
    }
    struct stat existing {};
    const bool targetExists = ::stat(target.c_str(), &existing) == 0;
    if (targetExists && S_ISDIR(existing.st_mode)) {
        return Outcome::Failure(SaveFailure(path, FOLDER_NOT_FILE));
    }

    const std::string temporary =
        TemporaryNameBeside(target, static_cast<unsigned long>(::getpid()));
    // With O_EXCL the open fails if the name exists, so no other file is overwritten.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return Outcome::Failure(SaveFailure(path, std::strerror(errno)));
    }
    bool written = WriteAll(descriptor, bytes);
    int failure = written ? 0 : errno;
    // A new file's mode comes from 0666 and the umask, so the old permission bits are copied:
    // st_mode 0100640 gives 0640.
    if (written && targetExists && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
        written = false;
        failure = errno;
    }
    if (written && ::fsync(descriptor) != 0) {
        written = false;
        failure = errno;
    }
    // The close comes first in the test so that the descriptor is released even after an earlier
    // failure, whose error is kept.
    if (::close(descriptor) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Outcome::Failure(SaveFailure(path, std::strerror(failure)));
    }
    return Outcome::Success();
}

} // namespace sortiecraft
