/*
 * Keeps named files in one data folder so that a reader finds either the old content or the new,
 * never half of it. A write goes to a temporary file, is synced, renamed over the target, and then
 * the folder is synced; this order is what makes it hold through a crash. Public calls check the
 * name before they build a path. Where a StorageSyncs is given, it replaces the folder's fsync,
 * and its tickets tell later whether a change was kept.
 */
#include "engine/platform/services/PosixFileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "common/files/SmallFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StorageSyncs.hpp"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/Browser.hpp"
#endif

namespace engine {
namespace {

constexpr std::string_view kTempSuffix = ".tmp";
// The game's files are stores, configs and screenshots: far below this.
constexpr std::size_t kMostReadBytes = 256u << 20;
// Enough tries to find a free kept-aside name even after many bad starts in one second.
constexpr int kKeepAsideTries = 100;

// Reads errno, so it must run before any clean-up call, such as unlink, that could overwrite it.
void logFailure(std::string_view what, const std::string& path) {
    Log::error("File " + std::string(what) + " failed for " + path + ": " + std::strerror(errno));
}

// Closes on destruction; close() reports the error that a final close can carry.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // The descriptor is given up before the close, even a failing one, so the destructor cannot
    // close a number that may by then belong to another file.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    // write may take only a part: of 10 bytes it may accept 4, and the next round offers the other
    // 6. A call interrupted by a signal is simply repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= std::size_t(n);
    }
    return true;
}

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::string dataDir, StorageSyncs* syncs)
    : dataDir_(std::move(dataDir)), syncs_(syncs) {}

// Null means that fsync on the folder does the work.
StorageSyncs* platformStorageSyncs() {
#ifdef __EMSCRIPTEN__
    return &browser::storage();
#else
    return nullptr;
#endif
}

// The length 3 is given so that the zero byte counts among the refused characters; without it the
// set would end before that byte. A name holding one would be cut short at c_str().
bool PosixFileSystem::isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> PosixFileSystem::read(const std::string& name) {
    if (!acceptName(name)) return std::nullopt;
    // A FIFO or a device under a game file's name would block or never end.
    zorvik::SmallFile file = zorvik::readSmallFile(pathOf(name), kMostReadBytes);
    // The problem "cannot be read" gives an empty result without a log line; the others are
    // logged.
    if (!file.text && file.problem != "cannot be read") Log::error("Cannot read " + name + ": it " + file.problem);
    return std::move(file.text);
}

bool PosixFileSystem::writeAtomic(const std::string& name, const std::string& content) {
    if (!acceptName(name)) return false;
    const std::string target = pathOf(name);
    // In the same folder as the target, because rename cannot move a file across file systems. A
    // leftover temporary file is truncated by the next write of that name.
    const std::string temp = target + std::string(kTempSuffix);
    Outcome written = writeTemp(temp, content);
    // Stopped leaves the temporary file where it is, while Failed removes it.
    if (written == Outcome::Stopped) return false;
    if (written == Outcome::Failed) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        logFailure("rename", temp);
        ::unlink(temp.c_str());
        return false;
    }
    // The target holds the new content from here on, so a false result no longer means that the
    // old content is still there.
    if (!afterStep(WriteStep::Renamed, temp)) return false;
    return syncFolder();
}

bool PosixFileSystem::exists(const std::string& name) {
    struct stat info{};
    return acceptName(name) && ::stat(pathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixFileSystem::remove(const std::string& name) {
    if (!acceptName(name)) return false;
    const std::string path = pathOf(name);
    if (::unlink(path.c_str()) == 0) {
        if (syncs_) lastTicket_ = syncs_->request();
        return true;
    }
    // A file that is already absent gives false without a log line.
    if (errno != ENOENT) logFailure("remove", path);
    return false;
}

// Renames the file to a name that shows when it was set aside: "save" becomes
// "save.corrupt-20240305-140709", and a second one in that second gets "-2" at its end.
std::optional<std::string> PosixFileSystem::keepAside(const std::string& name) {
    if (!acceptName(name)) return std::nullopt;
    const std::string base = name + ".corrupt-" + localTimestamp();
    for (int n = 1; n <= kKeepAsideTries; ++n) {
        std::string kept = n == 1 ? base : base + "-" + std::to_string(n);
        // rename would silently replace a file kept earlier.
        if (exists(kept)) continue;
        if (::rename(pathOf(name).c_str(), pathOf(kept).c_str()) != 0) {
            logFailure("keep-aside rename", pathOf(name));
            return std::nullopt;
        }
        syncFolder();
        return kept;
    }
    Log::error("No free name to keep " + name + " aside");
    return std::nullopt;
}

// Without a StorageSyncs the ticket is not looked at.
Durability PosixFileSystem::durability(WriteTicket ticket) const {
    return syncs_ ? syncs_->durability(ticket) : Durability::Kept;
}

// Lets every write go on; a false answer ends writeAtomic at that step.
bool PosixFileSystem::afterStep(WriteStep, const std::string&) { return true; }

PosixFileSystem::Outcome PosixFileSystem::writeTemp(const std::string& tempPath, const std::string& content) {
    FileDescriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        logFailure("open", tempPath);
        return Outcome::Failed;
    }
    if (!writeAll(fd.get(), content)) {
        logFailure("write", tempPath);
        return Outcome::Failed;
    }
    if (!afterStep(WriteStep::TempWritten, tempPath)) return Outcome::Stopped;
    // The content must reach the device before the rename, or a crash could leave the target's
    // name on incomplete data. If fsync fails, the destructor does the closing.
    if (::fsync(fd.get()) != 0 || !fd.close()) {
        logFailure("sync", tempPath);
        return Outcome::Failed;
    }
    if (!afterStep(WriteStep::TempSynced, tempPath)) return Outcome::Stopped;
    return Outcome::Done;
}

// The rename is durable only once the folder's entry is on the device. A folder kept in other
// storage lives in memory until a sync writes it there, which is asked for here and heard of later.
bool PosixFileSystem::syncFolder() {
    if (syncs_) {
        lastTicket_ = syncs_->request();
        return true;
    }
    FileDescriptor folder(::open(dataDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid() && ::fsync(folder.get()) == 0) return true;
    logFailure("folder sync", dataDir_);
    return false;
}

bool PosixFileSystem::acceptName(const std::string& name) const {
    if (isPlainName(name)) return true;
    Log::error("Refused file name \"" + name + "\": only plain names inside the data folder");
    return false;
}

// Checks nothing itself: the name must have passed acceptName or be built from one that has.
std::string PosixFileSystem::pathOf(const std::string& name) const { return dataDir_ + "/" + name; }

}  // namespace engine
