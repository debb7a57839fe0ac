#pragma once
// Ways a preferences store can be unwritable, made real for tests that may run as root (which
// ignores mode bits):
//   - FaultyDisk: while alive, SQLite's default file system is wrapped. It can open database files
//     read-only, as the system does for a 0444 file or a read-only mount, and it can fail every write
//     and sync with a full disk from any moment on. Open stores on it only while it lives.
//   - RunUnprivileged: runs a function in a child process that, when started as root, gives up root
//     first, so chmod really denies; the function's text result comes back to the caller.

#include <cstdio>
#include <functional>
#include <string>

#include <grp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storefault {

class FaultyDisk {
public:
    FaultyDisk() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.pNext = nullptr;
        _vfs.zName = "velmora-faulty-disk";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &FaultyDisk::Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Database files opened from now on are read-only.
    bool readOnlyDatabases = false;
    // Every write and sync from now on fails as on a full disk.
    bool failWrites = false;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        FaultyDisk* disk;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static FaultyDisk& Disk(sqlite3_file* file) { return *reinterpret_cast<File*>(file)->disk; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& disk = *static_cast<FaultyDisk*>(vfs->pAppData);
        auto* wrapped = reinterpret_cast<File*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        wrapped->disk = &disk;
        if (disk.readOnlyDatabases && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = disk._real->xOpen(disk._real, name, wrapped->real, flags, outFlags);
        file->pMethods = wrapped->real->pMethods ? &Methods : nullptr;
        return rc;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (Disk(f).failWrites) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (Disk(f).failWrites) return SQLITE_IOERR_FSYNC;
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    // No memory-mapped reads: every page goes through Read.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    static inline const sqlite3_io_methods Methods = {
        3,        &Close,  &Read,   &Write,      &Truncate,          &Sync,        &FileSize,
        &Lock,    &Unlock, &CheckReservedLock,   &FileControl,       &SectorSize,  &DeviceCharacteristics,
        &ShmMap,  &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch,          &Unfetch,
    };

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
};

// The user a root test process turns into, so that mode bits apply.
constexpr uid_t UnprivilegedId = 65534;

inline bool IsRoot() {
    return geteuid() == 0;
}

// Runs `body` in a child process, as UnprivilegedId when this process is root; returns its result, or
// a text starting with "child:" when the child could not run it.
inline std::string RunUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "child: no pipe";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "child: no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        if (IsRoot() && (setgroups(0, nullptr) != 0 || setgid(UnprivilegedId) != 0 || setuid(UnprivilegedId) != 0))
            result = "child: cannot give up root";
        else
            result = body();
        const ssize_t written = write(fds[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: ended abnormally; " + result;
    return result;
}

} // namespace storefault
