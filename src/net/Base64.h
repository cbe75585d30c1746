#pragma once
// Base64 text of the wire: the standard alphabet, "=" padding to whole groups of four, no line breaks.

#include <cstdint>
#include <string>
#include <string_view>

namespace base64 {

// How a group of four characters decodes.
enum class Skupina {
    Plna,   // four characters of the alphabet: three bytes
    Dva,    // "=" in the fourth place: two bytes, and the message ends here
    Jeden,  // "=" in the third place: one byte, and the message ends here
    Chybna, // a character outside the alphabet, or "=" where no byte count allows it
};

// Index of a character in the alphabet, or -1.
int Hodnota(char c);

// Classifies the four characters starting at s.
Skupina Druh(const char* s);

std::string Zakoduj(std::string_view Bajty);

// Decodes group by group, so padded texts joined together decode to their bytes joined together.
// Characters after the last complete group are ignored. A text from the peer can hold anything:
// decoding stops at the first group that is Chybna and returns the bytes of the groups before it.
std::string Dekoduj(std::string_view Text);

} // namespace base64
