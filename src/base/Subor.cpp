#include "base/Subor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace subor {
namespace {

bool ZapisVsetko(int fd, const std::string& obsah) {
    size_t zapisane = 0;
    while (zapisane < obsah.size()) {
        ssize_t n = ::write(fd, obsah.data() + zapisane, obsah.size() - zapisane);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        zapisane += static_cast<size_t>(n);
    }
    return true;
}

void SynchronizujAdresar(const std::string& nazovSuboru) {
    size_t lomka = nazovSuboru.rfind('/');
    std::string adresar = lomka == std::string::npos ? "." : lomka == 0 ? "/" : nazovSuboru.substr(0, lomka);
    int fd = ::open(adresar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

mode_t Umask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// Moves the finished file into place without replacing anything there. Where the file system cannot
// rename so, a hard link does the same: it fails on an existing name too.
bool PresunBezNahrady(const std::string& docasny, const std::string& nazov) {
    if (::renameat2(AT_FDCWD, docasny.c_str(), AT_FDCWD, nazov.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(docasny.c_str(), nazov.c_str()) != 0) return false;
    ::unlink(docasny.c_str());
    return true;
}

} // namespace

TCitanie Precitaj(const std::string& Nazov, size_t Najviac, std::string& Obsah) {
    Obsah.clear();
    int fd = ::open(Nazov.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? TCitanie::Chyba : TCitanie::Necitatelny;
    struct stat st {};
    TCitanie vysledok = TCitanie::Precitany;
    if (::fstat(fd, &st) != 0)
        vysledok = TCitanie::Necitatelny;
    else if (!S_ISREG(st.st_mode))
        vysledok = TCitanie::NieJeSubor;
    else if (static_cast<unsigned long long>(st.st_size) > Najviac)
        vysledok = TCitanie::PrilisVelky;
    char buf[16384];
    while (vysledok == TCitanie::Precitany) {
        // The size said at the start is no promise: a file growing while read still ends at the bound.
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) vysledok = TCitanie::Necitatelny;
        if (n <= 0) break;
        Obsah.append(buf, static_cast<size_t>(n));
        if (Obsah.size() > Najviac) vysledok = TCitanie::PrilisVelky;
    }
    ::close(fd);
    if (vysledok != TCitanie::Precitany) Obsah.clear();
    return vysledok;
}

bool Existuje(const std::string& Nazov) {
    struct stat st {};
    return ::lstat(Nazov.c_str(), &st) == 0;
}

TZapis ZapisNahradou(const std::string& Nazov, const std::string& Obsah, mode_t Prava, bool Prepisat) {
    std::string docasny = Nazov + ".XXXXXX";
    int fd = ::mkostemp(docasny.data(), O_CLOEXEC); // the owner's only until it is whole
    if (fd < 0) return TZapis::Chyba;
    bool ok = ::fchmod(fd, Prava & ~Umask()) == 0 && ZapisVsetko(fd, Obsah) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    bool existuje = false;
    if (ok) {
        ok = Prepisat ? ::rename(docasny.c_str(), Nazov.c_str()) == 0 : PresunBezNahrady(docasny, Nazov);
        existuje = !ok && errno == EEXIST;
    }
    if (!ok) {
        ::unlink(docasny.c_str());
        return existuje ? TZapis::Existuje : TZapis::Chyba;
    }
    SynchronizujAdresar(Nazov);
    return TZapis::Zapisany;
}

} // namespace subor
