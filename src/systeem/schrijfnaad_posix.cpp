// De schrijfnaad op POSIX: open, write, fsync, close, rename en een fsync van de map, zodat
// ook de nieuwe naam een stroomstoring overleeft.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "systeem/schrijfnaad.h"
#include "systeem/systeem.h"

namespace systeem {

namespace {

// Copies errno first, because building the text can call functions that change it.
std::unexpected<std::string> laatsteFout() {
    const int code = errno;
    return fout(std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")");
}

// Undoes the widening in maak; a descriptor is an int and fits in the handle.
int fd(Bestandshandvat h) {
    return static_cast<int>(h);
}

class PosixNaad final : public Schrijfnaad {
  public:
    Uitkomst<Bestandshandvat> maak(const std::string& pad) override {
        // O_CLOEXEC keeps the descriptor out of programs started later, and 0644 is still narrowed
        // by the umask of the process.
        int f = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (f < 0) return laatsteFout();
        return Bestandshandvat{f};
    }
    Uitkomst<void> schrijf(Bestandshandvat h, std::string_view bytes) override {
        // write may take fewer bytes than offered, so the view shrinks by what was accepted: after
        // 4096 of 10000 bytes the next call offers 5904. Empty input succeeds without a call.
        while (!bytes.empty()) {
            ssize_t n = ::write(fd(h), bytes.data(), bytes.size());
            // A signal that arrives before anything was written is no error; the same bytes are
            // offered again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return laatsteFout();
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }
    Uitkomst<void> spoel(Bestandshandvat h) override {
        if (::fsync(fd(h)) != 0) return laatsteFout();
        return {};
    }
    Uitkomst<void> sluit(Bestandshandvat h) override {
        if (::close(fd(h)) != 0) return laatsteFout();
        return {};
    }
    Uitkomst<void> hernoem(const std::string& bron, const std::string& doel) override {
        return vervangBestand(bron, doel);
    }
    void spoelMap(const std::string& map) override {
        // An empty folder, as ouderMap gives for a bare file name, means the current directory.
        // Read access is enough for fsync.
        int f = ::open(map.empty() ? "." : map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (f < 0) return;
        (void)::fsync(f);
        ::close(f);
    }
};

}  // namespace

Schrijfnaad& systeemSchrijfnaad() {
    static PosixNaad naad;
    return naad;
}

}  // namespace systeem
