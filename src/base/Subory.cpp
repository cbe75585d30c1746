#include "base/Subory.h"

#include <cerrno>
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

} // namespace

TCitanie PrecitajSubor(const std::string& Nazov, std::string& Obsah, size_t Najviac) {
    // Non-blocking so that a FIFO under the name cannot hang the program.
    int fd = ::open(Nazov.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? TCitanie::NieJe : TCitanie::Neprecitany;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= Najviac;
    char buf[4096];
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
    }
    ::close(fd);
    if (!ok) Obsah.clear();
    return ok ? TCitanie::Precitany : TCitanie::Neprecitany;
}

bool ZapisNahradou(const std::string& Nazov, const std::string& Obsah) {
    std::string docasny = Nazov + ".XXXXXX";
    int fd = ::mkostemp(docasny.data(), O_CLOEXEC); // created for the owner only
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && ZapisVsetko(fd, Obsah) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(docasny.c_str(), Nazov.c_str()) == 0;
    if (!ok) {
        ::unlink(docasny.c_str());
        return false;
    }
    SynchronizujAdresar(Nazov);
    return true;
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
