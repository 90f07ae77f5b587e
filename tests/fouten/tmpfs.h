#pragma once
// Een kleine tmpfs voor de tests van een volle schijf: gekoppeld zolang het object leeft. Alleen
// root met CAP_SYS_ADMIN mag dat; anders zegt fout waarom niet.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "systeem/systeem.h"

namespace testhulp {

class Tmpfs {
  public:
    Tmpfs(std::string punt, std::string_view grootte) : punt_(std::move(punt)) {
        (void)systeem::maakMappen(punt_);
        const std::string opties = "size=" + std::string(grootte);
        gekoppeld_ = ::mount("tmpfs", punt_.c_str(), "tmpfs", 0, opties.c_str()) == 0;
        if (!gekoppeld_) fout_ = std::strerror(errno);
    }
    ~Tmpfs() {
        if (gekoppeld_) ::umount2(punt_.c_str(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool gekoppeld() const { return gekoppeld_; }
    const std::string& fout() const { return fout_; }
    const std::string& punt() const { return punt_; }
    // Vult de schijf tot er niets meer bij kan.
    void vul() const {
        const std::string blok(64 << 10, 'v');
        while (systeem::voegBytesToe(punt_ + "/vulling", blok)) {
        }
    }
    void maakRuimte() const { (void)systeem::verwijderBestand(punt_ + "/vulling"); }

  private:
    std::string punt_;
    bool gekoppeld_ = false;
    std::string fout_;
};

}  // namespace testhulp
