#pragma once
// Files the game reads and writes for the player: read whole and bounded, written so that a crash or
// a full disk never leaves a half-written file behind.

#include <cstddef>
#include <set>
#include <string>
#include <sys/types.h>

enum class TCitanie {
    Precitany,   // a regular file, read whole
    NieJe,       // there is no such file
    Neprecitany, // something is there but was not read: no regular file, too large, unreadable
};

// Why a file that is there was not read, for a message that says so.
enum class TPreco { NieJeSubor, PrilisVelky, Necitatelny };

// Reads the regular file `Nazov` whole into `Obsah` when it holds at most `Najviac` bytes. Nothing
// of a file that was not read may be used. A FIFO or a device under the name never blocks.
TCitanie PrecitajSubor(const std::string& Nazov, std::string& Obsah, size_t Najviac, TPreco* Preco = nullptr);

// Writes `Obsah` beside the file and renames it over the file only when every byte is on disk; the
// file is readable and writable by its owner only. False, the previous file untouched, on failure.
bool ZapisNahradou(const std::string& Nazov, const std::string& Obsah);

enum class TZapis { Zapisany, Existuje, Chyba };
// The same with the new file's permissions `Prava`, of which the umask may take only the group's and
// others'. Without `Prepisat` nothing under
// the name is replaced, not even a file that appeared there meanwhile: the result is then Existuje.
TZapis ZapisNahradou(const std::string& Nazov, const std::string& Obsah, mode_t Prava, bool Prepisat);

// Whether the name stands for anything at all, a dangling link included.
bool Existuje(const std::string& Nazov);

// A file of the player's choices, loaded at start and saved later. One that is there but was not read
// is never replaced: it may hold what the player keeps there, and a later load may still read it.
class TSuborVolieb {
  public:
    explicit TSuborVolieb(size_t Najviac) : FNajviac(Najviac) {}
    // Reads the file into Obsah as PrecitajSubor does, and remembers whether it may be replaced.
    TCitanie Nacitaj(const std::string& Nazov, std::string& Obsah);
    // False, changing nothing, when the file could not be written or was found but not read.
    bool Uloz(const std::string& Nazov, const std::string& Obsah);

  private:
    size_t FNajviac;
    std::set<std::string> FNeprecitane;
};
