#pragma once
// This machine's IPv4 addresses, and which addresses the internet cannot reach.

#include <cstdint>
#include <string>
#include <vector>

namespace adresy {

// The addresses of the interfaces that are up, loopback left out, in dotted decimal.
std::vector<std::string> MiestneAdresy();

// A private (RFC 1918), shared (RFC 6598), loopback, link-local or unspecified address: one that a
// player outside the home cannot connect to. Adresa in host order.
bool Neverejna(std::uint32_t Adresa);

} // namespace adresy
