/*
 * Does the file work through POSIX descriptors and std::filesystem, and reports failed operations
 * as FileError. OpenFile holds a descriptor for the length of one operation. Write prepares the
 * content under a temporary name, so that the target changes only in the closing rename.
 * FolderLock takes its descriptor over from an OpenFile and holds the lock until it is destroyed.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ordinaryMode = 0644;
constexpr mode_t ownerOnlyMode = 0600;

void Check(std::error_code error, const fs::path& path) {
    if (error) throw FileError(error, path.string());
}

[[noreturn]] void ThrowErrno(const fs::path& path) {
    // Taken first, since building the path string could change errno.
    const std::error_code error(errno, std::generic_category());
    throw FileError(error, path.string());
}

class OpenFile {
public:
    // O_CLOEXEC keeps programs that the game starts from inheriting the descriptor, and with it
    // the lock that FolderLock holds.
    OpenFile(const fs::path& path, int flags, mode_t mode = ordinaryMode)
        : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) ThrowErrno(path);
    }
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string content;
        std::array<char, 16384> buffer;
        // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR and is
        // tried again.
        while (const ssize_t count = ::read(descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) ThrowErrno(path);
            if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            // The system may take only a part: if it accepts 6 of 10 bytes, the next round writes
            // the other 4.
            const ssize_t count = ::write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) ThrowErrno(path);
            if (count > 0) content.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder and say so with EINVAL.
        if (::fsync(descriptor) != 0 && errno != EINVAL) ThrowErrno(path);
    }

    /// Some file systems report a full disk only here.
    void Close() {
        // Released before the result is known, so that the destructor does not close the same
        // number again. By then it could belong to another file.
        if (::close(Release()) != 0 && errno != EINTR) ThrowErrno(path);
    }

    int Descriptor() const { return descriptor; }
    int Release() { return std::exchange(descriptor, -1); }

private:
    fs::path path;
    int descriptor;
};

}  // namespace

bool FileError::IsOutOfSpace() const {
    // The standard error conditions have no name for a full quota, so its raw code is compared.
    return code() == std::errc::no_space_on_device || code().value() == EDQUOT;
}

Files::Files(const fs::path& dataFolder) : dataFolder(fs::absolute(dataFolder)) {
    // The member is meant, as the parameter of the same name may be relative.
    Files::CreateFolder(this->dataFolder);
}

bool Files::Exists(const fs::path& path) const {
    std::error_code ignored;
    // A path that cannot be examined counts as missing.
    return fs::exists(path, ignored);
}

std::string Files::Read(const fs::path& path) const {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Files::Write(const fs::path& path, std::string_view content, WriteOptions options) {
    // A bare file name has an empty parent path. Made absolute first, it yields the current
    // folder.
    const fs::path folder = fs::absolute(path).parent_path();
    CreateFolder(folder);

    // One left behind by a crash would keep its old mode.
    const fs::path temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());
    try {
        // O_EXCL insists on a new file, so the mode given here is the one it gets.
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, options.ownerOnly ? ownerOnlyMode : ordinaryMode);
        file.WriteAll(content);
        // Must come before the rename, or a power cut could leave the final name on content that
        // never reached the disk.
        if (options.sync) file.Sync();
        file.Close();
        Rename(temporary, path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is an entry in the folder, which has to reach the disk as well.
    if (options.sync) OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Append(const fs::path& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAll(content);
    file.Close();
}

void Files::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, to);
}

void Files::CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, path);
}

void Files::Remove(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, path);
}

FolderLock::FolderLock(const fs::path& folder) {
    // The folder itself is locked, which leaves no file behind and works on a full disk. Where the file system has
    // no locks at all, the game runs without one.
    OpenFile opened(folder, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a taken lock fail at once where it would otherwise wait for the other copy to
    // quit.
    if (::flock(opened.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is already using " + folder.string());
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error("Progress cannot be saved, because " + folder.string() + " is read-only");
    }
    // Closing the descriptor would drop the lock, so it is taken from opened before that goes out
    // of scope. If a check above throws, opened still closes it.
    descriptor = opened.Release();
}

FolderLock::~FolderLock() {
    ::close(descriptor);
}

}  // namespace engine
