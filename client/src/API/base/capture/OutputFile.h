#pragma once
// A local file that the library writes on a script's request (pcap files, a packet dump's file,
// saved HTTP bytes): created or truncated when it is opened, written unbuffered, and every
// failure reported with the path:
//   - opening (also a path with a NUL byte, which names no file; each NUL shown as \0):
//     PrivateExceptions::InvalidArgumentException "Could not open <path>";
//   - writing or closing: PrivateExceptions::SystemError "Could not write <path>: <the system's text>".
// A file that is destroyed without Close is closed quietly. Opening a pipe waits for its reader;
// the wait check of Quorvane/RPC/Wait.h ends that wait (a script's Ctrl-C), and its exception
// leaves the constructor.

#include <cstddef>
#include <functional>
#include <string>

namespace API {
namespace Detail {

class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes every byte, or raises once the system refuses one; Written() counts what the
    // file took either way.
    void Write(const void* data, std::size_t size);
    // As Write, for a file that takes bytes only as a reader reads them (a pipe): while it takes
    // none, the write waits in slices of WaitSliceMilliseconds and runs `check` after each; what
    // `check` raises leaves. The file's writes do not block from the first call on.
    void Write(const void* data, std::size_t size, const std::function<void()>& check);
    static constexpr int WaitSliceMilliseconds = 50;

    // Once only; later calls do nothing.
    void Close();

    long long Written() const noexcept { return written_; }
    const std::string& Path() const noexcept { return path_; }

private:
    [[noreturn]] void fail(int error) const;

    std::string path_;
    int fd_ = -1;
    long long written_ = 0;
};

}  // namespace Detail
}  // namespace API
