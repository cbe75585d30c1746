#pragma once
// Files the user names or the program keeps: read whole within a bound without ever blocking, and
// replaced in one step so that a failed save leaves the previous file whole.

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace subor {

enum class TCitanie {
    Precitany,
    Chyba,       // there is no such file
    NieJeSubor,  // a directory, a FIFO, a device: nothing is read from it
    PrilisVelky, // more than the bound
    Necitatelny, // no permission or a read error
};
// Reads a regular file of at most `Najviac` bytes into Obsah; on any other result Obsah is to be
// ignored. Opened without blocking, so a FIFO under the name cannot hang the caller.
TCitanie Precitaj(const std::string& Nazov, size_t Najviac, std::string& Obsah);

// Whether the name stands for anything at all (a dangling link included).
bool Existuje(const std::string& Nazov);

enum class TZapis { Zapisany, Existuje, Chyba };
// Writes Obsah beside the file and renames it into place only when every byte is on disk. Prava are
// the permissions of the new file, less the umask. Without Prepisat a file that appeared under the
// name meanwhile is left alone and Existuje is the result.
TZapis ZapisNahradou(const std::string& Nazov, const std::string& Obsah, mode_t Prava, bool Prepisat);

} // namespace subor
