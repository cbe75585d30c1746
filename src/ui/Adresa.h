#pragma once
// Checks of what the user types into the network dialogs.

#include <optional>
#include <string>

// An IPv4 address as typed: cut at the first three dots into four groups, spaces around a group
// ignored, each group decimal digits only with a value 0..255 (leading zeros allowed). The result
// is the address in plain dotted form, as the socket layer takes it.
std::optional<std::string> OverIpAdresu(const std::string& text);

// The port text converted as a whole; nullopt when it is not a number at all.
std::optional<long long> PrevedPort(const std::string& text);
inline bool PortVRozsahu(long long port) {
    return port >= 1024 && port <= 65535;
}
