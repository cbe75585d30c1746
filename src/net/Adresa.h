#pragma once
// What counts as an IPv4 address and as a port, for the socket layer and for what the user types
// into the network dialogs alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An IPv4 address as typed: cut at the first three dots into four groups, spaces around a group
// ignored, each group decimal digits only with a value 0..255 (leading zeros allowed). The address
// as a number in host byte order.
std::optional<uint32_t> ParsujIPv4(std::string_view text);

// The same address in plain dotted form, as the socket layer takes it.
std::optional<std::string> OverIpAdresu(std::string_view text);

// The port text converted as a whole; nullopt when it is not a number at all.
std::optional<long long> PrevedPort(const std::string& text);
inline bool PortVRozsahu(long long port) {
    return port >= 1024 && port <= 65535;
}
