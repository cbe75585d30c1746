#include "base/Subory.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

TCitanie PrecitajSubor(const std::string& Nazov, std::string& Obsah, size_t Najviac, TPreco* Preco) {
    Obsah.clear();
    TPreco preco = TPreco::Necitatelny;
    // Non-blocking so that a FIFO under the name cannot hang the program.
    int fd = ::open(Nazov.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return TCitanie::NieJe;
        if (Preco) *Preco = preco;
        return TCitanie::Neprecitany;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        ok = false;
        preco = TPreco::NieJeSubor;
    } else if (ok && static_cast<unsigned long long>(st.st_size) > Najviac) {
        ok = false;
        preco = TPreco::PrilisVelky;
    }
    char buf[16384];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        Obsah.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        ok = Obsah.size() <= Najviac;
        if (!ok) preco = TPreco::PrilisVelky;
    }
    ::close(fd);
    if (ok) return TCitanie::Precitany;
    Obsah.clear();
    if (Preco) *Preco = preco;
    return TCitanie::Neprecitany;
}

bool ZapisNahradou(const std::string& Nazov, const std::string& Obsah) {
    return ZapisNahradou(Nazov, Obsah, S_IRUSR | S_IWUSR, true) == TZapis::Zapisany;
}

TZapis ZapisNahradou(const std::string& Nazov, const std::string& Obsah, mode_t Prava, bool Prepisat) {
    std::string docasny = Nazov + ".XXXXXX";
    int fd = ::mkostemp(docasny.data(), O_CLOEXEC); // the owner's only until it is whole
    if (fd < 0) return TZapis::Chyba;
    // The umask narrows what others get, never what the owner asked for himself.
    bool ok = ::fchmod(fd, Prava & ~(Umask() & 077)) == 0 && ZapisVsetko(fd, Obsah) && ::fsync(fd) == 0;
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

bool Existuje(const std::string& Nazov) {
    struct stat st {};
    return ::lstat(Nazov.c_str(), &st) == 0;
}

TCitanie TSuborVolieb::Nacitaj(const std::string& Nazov, std::string& Obsah) {
    const TCitanie citanie = PrecitajSubor(Nazov, Obsah, FNajviac);
    if (citanie == TCitanie::Neprecitany)
        FNeprecitane.insert(Nazov);
    else
        FNeprecitane.erase(Nazov);
    return citanie;
}

bool TSuborVolieb::Uloz(const std::string& Nazov, const std::string& Obsah) {
    return !FNeprecitane.count(Nazov) && ZapisNahradou(Nazov, Obsah);
}
