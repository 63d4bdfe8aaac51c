// Files on Windows: every name reaches the system as a wide name (UTF-16), through the Win32
// calls themselves, so that a name with any Unicode character opens and a link is seen as one.
#include "runtime/platform.h"

#include "runtime/paths.h"

#include <windows.h>
#include <winternl.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <shellapi.h>

namespace trelvo {
namespace {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

std::string utf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.pop_back(); // the terminating NUL
    return s;
}

FileProblem problemOf(DWORD e) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return FileProblem::NotFound;
    case ERROR_DIRECTORY:
    case ERROR_BAD_PIPE:
    case ERROR_PIPE_BUSY:
        return FileProblem::NotRegular;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return FileProblem::Failed;
    default: // a sharing violation (a file another program holds locked), access denied, ...
        return FileProblem::NoAccess;
    }
}

// Every other program may read, write, rename and delete the files this process holds open:
// a file of ours never blocks a replacement, and an output's temporary file is renamed into
// place while a handle of it stays open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what the path names, links followed, for reading (or for its attributes only).
HANDLE openExisting(const std::string& path, DWORD access) {
    return CreateFileW(wide(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

FileId idOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber,
            static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
}

// A file on a disk, not a folder, a device ("NUL", "CON", "COM1"), a pipe or a console.
bool isDiskFile(HANDLE h, const BY_HANDLE_FILE_INFORMATION* info) {
    return GetFileType(h) == FILE_TYPE_DISK &&
           (!info || (info->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0);
}

// Reads `length` bytes from `offset` on; the number read (fewer where the file ends sooner).
bool readAt(HANDLE h, std::uint64_t offset, char* to, std::size_t length, std::size_t& got) {
    got = 0;
    while (got < length) {
        OVERLAPPED at{};
        const std::uint64_t from = offset + got;
        at.Offset = static_cast<DWORD>(from);
        at.OffsetHigh = static_cast<DWORD>(from >> 32);
        const std::size_t left = length - got;
        const DWORD ask = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD n = 0;
        if (!ReadFile(h, to + got, ask, &n, &at)) return GetLastError() == ERROR_HANDLE_EOF;
        if (n == 0) break; // the file was cut short meanwhile
        got += n;
    }
    return true;
}

// Copies the disk file open at `from` (which it closes) to the end of `to`.
FileProblem copyAll(HANDLE from, std::FILE* to) {
    BY_HANDLE_FILE_INFORMATION info;
    if (std::fflush(to) != 0 || !GetFileInformationByHandle(from, &info)) {
        CloseHandle(from);
        return FileProblem::Failed;
    }
    if (!isDiskFile(from, &info)) {
        CloseHandle(from);
        return FileProblem::NotRegular;
    }
    std::uint64_t at = 0;
    const std::uint64_t length = sizeOf(info);
    static constexpr std::size_t kBlock = 1 << 16;
    char buffer[kBlock];
    while (at < length) {
        const std::size_t ask =
            length - at < kBlock ? static_cast<std::size_t>(length - at) : kBlock;
        std::size_t got = 0;
        if (!readAt(from, at, buffer, ask, got)) {
            CloseHandle(from);
            return FileProblem::Failed;
        }
        if (got == 0) break; // the file was cut short meanwhile
        if (std::fwrite(buffer, 1, got, to) != got) {
            CloseHandle(from);
            return FileProblem::Failed;
        }
        at += got;
    }
    CloseHandle(from);
    return std::fseek(to, 0, SEEK_END) == 0 ? FileProblem::None : FileProblem::Failed;
}

} // namespace

bool fileIdOf(const std::string& path, FileId& id) {
    const HANDLE h = openExisting(path, FILE_READ_ATTRIBUTES);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (known) id = idOf(info);
    return known;
}

PathInfo inspectPath(const std::string& path) {
    PathInfo info;
    // the name itself: any reparse point (a symbolic link, a junction) counts as a link
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // a device name ("NUL") has no attributes on some systems, yet opens
        const HANDLE h = openExisting(path, FILE_READ_ATTRIBUTES);
        if (h == INVALID_HANDLE_VALUE) return info;
        const bool disk = GetFileType(h) == FILE_TYPE_DISK;
        CloseHandle(h);
        if (!disk) info.kind = PathKind::Special;
        return info;
    }
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const HANDLE h = openExisting(path, FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION file;
    const bool opened = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &file);
    const bool disk = h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_DISK;
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (link) {
        info.kind = PathKind::Link;
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        info.kind = PathKind::Folder;
    } else {
        info.kind = opened && !disk ? PathKind::Special : PathKind::Regular;
    }
    if (!opened) {
        // a link that leads nowhere names nothing; a file that cannot be opened even for its
        // attributes is still a file
        if (!link) info.names = info.kind != PathKind::Link;
        return info;
    }
    info.names = true;
    info.id = idOf(file);
    if (info.kind == PathKind::Regular) {
        info.mode = (file.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
        info.size = sizeOf(file);
        // 100-nanosecond steps since 1601
        const std::uint64_t ticks = static_cast<std::uint64_t>(file.ftLastWriteTime.dwHighDateTime)
                                        << 32 |
                                    file.ftLastWriteTime.dwLowDateTime;
        info.modified = static_cast<std::int64_t>(ticks) * 100;
    }
    return info;
}

InputBytes::~InputBytes() {
    if (cutNote && cutShort()) cutNote->store(true);
    if (map_) UnmapViewOfFile(map_);
}

void InputBytes::giveBack(std::size_t from, std::size_t to) const {
    if (!map_ || to > size_) return;
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const std::size_t page = info.dwPageSize;
    from = (from + page - 1) / page * page;
    to = to / page * page;
    // unlocking pages that were never locked takes them out of the working set
    if (from < to) VirtualUnlock(static_cast<char*>(map_) + from, to - from);
}

bool InputBytes::cutShort() const {
    return cut_; // a mapped file cannot be cut short on Windows
}

FileProblem openInput(const std::string& path, std::size_t mapFrom, InputBytes& out) {
    // a folder opens only with backup semantics: tell it by its attributes
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileProblem::NotRegular;
    // opening a pipe or a device never waits here; what opens is then looked at
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return problemOf(GetLastError());
    BY_HANDLE_FILE_INFORMATION info;
    if (!isDiskFile(h, nullptr) || !GetFileInformationByHandle(h, &info) || !isDiskFile(h, &info)) {
        CloseHandle(h);
        return FileProblem::NotRegular;
    }
    const std::uint64_t length = sizeOf(info);
    if (length > SIZE_MAX / 2) {
        CloseHandle(h);
        return FileProblem::Failed;
    }
    out.id_ = idOf(info);
    out.identified_ = true;
    if (length >= mapFrom && length > 0) {
        // while a view of it is mapped, Windows refuses to cut the file short (the POSIX side's
        // bus errors cannot happen); the view keeps the file, so both handles close at once
        const HANDLE section = CreateFileMappingW(h, nullptr, PAGE_READONLY, 0, 0, nullptr);
        void* view = section ? MapViewOfFile(section, FILE_MAP_READ, 0, 0, 0) : nullptr;
        if (section) CloseHandle(section);
        if (view) {
            CloseHandle(h);
            out.map_ = view;
            out.data_ = static_cast<const char*>(view);
            out.size_ = static_cast<std::size_t>(length);
            return FileProblem::None;
        }
    }
    // read what the file held at open; a file that grows meanwhile is not followed
    out.text.assign(static_cast<std::size_t>(length), '\0');
    std::size_t got = 0;
    const bool read = readAt(h, 0, out.text.data(), out.text.size(), got);
    CloseHandle(h);
    if (!read) {
        out.text.clear();
        return FileProblem::Failed;
    }
    out.cut_ = got < out.text.size();
    out.text.resize(got);
    out.data_ = out.text.data();
    out.size_ = got;
    return FileProblem::None;
}

FileProblem copyFileTo(const std::string& path, std::FILE* to) {
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return problemOf(GetLastError());
    return copyAll(h, to);
}

namespace {
// The folders that temporary files were made in, held open while those files stand (one entry
// a folder, counted) with every sharing granted, so that other programs may still rename them:
// a file is removed where its folder is now.
struct HeldFolder {
    std::atomic<HANDLE> handle{INVALID_HANDLE_VALUE};
    FileId id;
    int uses = 0;
};
constexpr int kHeldFolders = 64;
HeldFolder heldFolders[kHeldFolders];
std::mutex heldFoldersLock;

// The entry of the folder `folder` ("" for the working folder); -1 when it cannot be held.
int holdFolder(std::string folder) {
    // a folder's name without its last separator, but for a drive's root ("c:\")
    if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/') &&
        folder[folder.size() - 2] != ':')
        folder.pop_back();
    const HANDLE h =
        openExisting(folder.empty() ? "." : folder, FILE_TRAVERSE | FILE_READ_ATTRIBUTES);
    if (h == INVALID_HANDLE_VALUE) return -1;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) {
        CloseHandle(h);
        return -1;
    }
    const FileId id = idOf(info);
    const std::lock_guard<std::mutex> hold(heldFoldersLock);
    int unused = -1;
    for (int i = 0; i < kHeldFolders; ++i) {
        HeldFolder& held = heldFolders[i];
        if (held.uses == 0) {
            if (unused < 0) unused = i;
            continue;
        }
        if (!(held.id == id)) continue;
        ++held.uses;
        CloseHandle(h);
        return i;
    }
    if (unused < 0) {
        CloseHandle(h);
        return -1;
    }
    HeldFolder& held = heldFolders[unused];
    held.id = id;
    held.uses = 1;
    held.handle.store(h);
    return unused;
}
} // namespace

void releaseFolder(int folder) {
    if (folder < 0 || folder >= kHeldFolders) return;
    const std::lock_guard<std::mutex> hold(heldFoldersLock);
    HeldFolder& h = heldFolders[folder];
    if (h.uses == 0 || --h.uses > 0) return;
    CloseHandle(h.handle.exchange(INVALID_HANDLE_VALUE));
}

void removeTemporary(const char* path, int folder) {
    // the console's interrupt handler runs on a thread of its own: any call may be made there
    const HANDLE at = folder >= 0 && folder < kHeldFolders ? heldFolders[folder].handle.load()
                                                           : INVALID_HANDLE_VALUE;
    using OpenFn = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK,
                                    PLARGE_INTEGER, ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
    static const auto open = reinterpret_cast<OpenFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtCreateFile")));
    if (at != INVALID_HANDLE_VALUE && open) {
        // opened by its name in the folder held, and removed when it is closed
        const std::string whole(path);
        const std::size_t cut = whole.find_last_of("\\/");
        std::wstring name = wide(cut == std::string::npos ? whole : whole.substr(cut + 1));
        UNICODE_STRING text;
        text.Buffer = name.data();
        text.Length = text.MaximumLength = static_cast<USHORT>(name.size() * sizeof(wchar_t));
        OBJECT_ATTRIBUTES where;
        InitializeObjectAttributes(&where, &text, OBJ_CASE_INSENSITIVE, at, nullptr);
        IO_STATUS_BLOCK io;
        HANDLE file = INVALID_HANDLE_VALUE;
        if (open(&file, DELETE | SYNCHRONIZE, &where, &io, nullptr, 0, kShareAll, FILE_OPEN,
                 FILE_NON_DIRECTORY_FILE | FILE_DELETE_ON_CLOSE | FILE_OPEN_REPARSE_POINT |
                     FILE_SYNCHRONOUS_IO_NONALERT,
                 nullptr, 0) >= 0)
            CloseHandle(file);
    }
    DeleteFileW(wide(path).c_str()); // where the folder was not held, or was not renamed
}

void discardTemporary(const char* path, int folder) {
    removeTemporary(path, folder);
}

FileProblem createTemporaryBeside(const std::string& target, int, TemporaryFile& out) {
    // a hidden name that no pattern of the file panel lists (the attribute "hidden" would go
    // with the file to its final name); the file name is cut so that the temporary name stays
    // within the system's limit of a name. A new file gets the permissions its folder gives.
    static std::atomic<unsigned> made{0};
    const std::size_t folder = folderLength(target);
    const std::string stem =
        target.substr(0, folder) + "." + target.substr(folder).substr(0, 200) + ".";
    const int held = holdFolder(target.substr(0, folder));
    for (int attempt = 0;; ++attempt) {
        // unique within the process by the counter, among processes by the process number
        const unsigned n = made.fetch_add(1);
        char tail[32];
        std::snprintf(tail, sizeof tail, "%lx%x", static_cast<unsigned long>(GetCurrentProcessId()),
                      n);
        const std::string path = stem + tail;
        // created only where nothing stands, never through a link of that name
        const HANDLE h =
            CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = GetLastError();
            if ((e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) && attempt < 100) continue;
            releaseFolder(held);
            return problemOf(e);
        }
        const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_BINARY);
        std::FILE* f = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
        if (!f) {
            if (fd >= 0)
                _close(fd);
            else
                CloseHandle(h);
            DeleteFileW(wide(path).c_str());
            releaseFolder(held);
            return FileProblem::Failed;
        }
        out.file = f;
        out.path = path;
        out.folder = held;
        return FileProblem::None;
    }
}

std::FILE* openCallbackStream(bool (*)(void*, const char*, std::size_t), void*) {
    return nullptr; // outputs are written as they are made
}

FileProblem writeUnnamedBeside(const std::string&, std::string_view, UnnamedFile&) {
    return FileProblem::NotRegular; // outputs wait under temporary names
}

FileProblem nameUnnamed(UnnamedFile&, const std::string&) {
    return FileProblem::NotRegular;
}

void dropUnnamed(UnnamedFile& file) {
    file.handle = -1;
}

std::FILE* openMemoryStream(const char*, std::size_t) {
    return nullptr;
}

FileProblem replaceFile(const std::string& from, const std::string& target) {
    // a rename of the name itself: a link at `target` is replaced, never followed
    if (!MoveFileExW(wide(from).c_str(), wide(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return problemOf(GetLastError());
    return FileProblem::None;
}

void removeFile(const std::string& path) {
    DeleteFileW(wide(path).c_str());
}

void pauseBriefly() {
    Sleep(1);
}

unsigned usableProcessors() {
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) return 1;
    unsigned n = 0;
    for (; process != 0; process &= process - 1) ++n;
    return n;
}

bool mayWriteOver(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return problemOf(GetLastError()) == FileProblem::NotFound;
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    // what a replacement needs: a file that another program holds open without letting it be
    // renamed or deleted (a locked file) refuses this; opening it changes nothing in it
    const HANDLE h = CreateFileW(wide(path).c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return problemOf(GetLastError()) == FileProblem::NotFound;
    CloseHandle(h);
    return true;
}

FileProblem createPrivateFolder(const std::string& prefix, std::string& path) {
    wchar_t temp[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH + 1) return FileProblem::NotFound;
    const std::string folder = utf8(temp);
    static std::atomic<unsigned> made{0};
    for (int attempt = 0;; ++attempt) {
        // unpredictable enough that no other program takes the name first, and taken only
        // when nothing stands there (CreateDirectoryW fails on any name that exists)
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        char tail[64];
        std::snprintf(tail, sizeof tail, "%lx%x%llx",
                      static_cast<unsigned long>(GetCurrentProcessId()), made.fetch_add(1),
                      static_cast<unsigned long long>(now.QuadPart));
        const std::string name = folder + prefix + tail;
        if (CreateDirectoryW(wide(name).c_str(), nullptr)) {
            path = name;
            return FileProblem::None;
        }
        const DWORD e = GetLastError();
        if (e != ERROR_ALREADY_EXISTS || attempt >= 100) return problemOf(e);
    }
}

bool localTime(std::time_t t, std::tm& out) {
    return localtime_s(&out, &t) == 0;
}

std::FILE* openForReading(const std::string& path) {
    return _wfopen(wide(path).c_str(), L"rb");
}

bool canEnterFolder(const std::string& name) {
    // a folder that can be opened for listing can be entered
    std::wstring pattern = wide(name);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE h = FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    FindClose(h);
    return true;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    int n = 0;
    wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!wargv) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i) args.push_back(utf8(wargv[i]));
    LocalFree(wargv);
    return args;
}

namespace {
void (*interruptAction)() = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (interruptAction) interruptAction();
    (void)event;
    return FALSE; // then the default: the process ends
}
} // namespace

// a console's control handler runs on a thread of its own, beside the steps it would cut; the
// temporary files it removes are noted before their names are known to anyone else
InterruptionsHeld::InterruptionsHeld() : saved_{} {}
InterruptionsHeld::~InterruptionsHeld() = default;

void whenInterrupted(void (*action)()) {
    interruptAction = action;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

} // namespace trelvo
