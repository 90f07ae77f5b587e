// Een bestand als archiefbron op POSIX: lezen op positie met pread.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tekst/zip.h"

namespace tekst {

namespace {

std::unexpected<std::string> systeemFout(int code) {
    return fout(std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")");
}

// Owns the open descriptor from construction on, and its destructor closes it. Copying is deleted
// because two objects with the same fd_ would close it twice.
class BestandsBron final : public ZipBron {
  public:
    BestandsBron(int fd, std::uint64_t grootte) : fd_(fd), grootte_(grootte) {}
    ~BestandsBron() override { ::close(fd_); }
    BestandsBron(const BestandsBron&) = delete;
    BestandsBron& operator=(const BestandsBron&) = delete;

    std::uint64_t grootte() const override { return grootte_; }

    // pread may deliver less than was asked, so the loop moves destination and file position along
    // by klaar. For 10 bytes at 100, a first result of 4 is followed by a request for 6 at 104.
    Uitkomst<void> lees(std::uint64_t pos, std::span<char> doel) override {
        std::size_t klaar = 0;
        while (klaar < doel.size()) {
            ssize_t n = ::pread(fd_, doel.data() + klaar, doel.size() - klaar,
                                static_cast<off_t>(pos + klaar));
            // A signal arrived before anything was read; klaar is unchanged, so the same request
            // is repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return systeemFout(errno);
            if (n == 0) return fout(std::string(BESTAND_WERD_KORTER));
            klaar += static_cast<std::size_t>(n);
        }
        return {};
    }

  private:
    int fd_;
    std::uint64_t grootte_;
};

}  // namespace

Uitkomst<std::unique_ptr<ZipBron>> openBestandsBron(const std::string& pad) {
    int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return systeemFout(errno);
    struct stat st;
    // Opening a directory read-only succeeds on POSIX, so it is turned into EISDIR here. The code
    // is kept before close, which may overwrite errno.
    int code = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (code != 0) {
        ::close(fd);
        return systeemFout(code);
    }
    return std::make_unique<BestandsBron>(fd, static_cast<std::uint64_t>(st.st_size));
}

}  // namespace tekst
