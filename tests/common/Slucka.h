#pragma once
// The loopback address of the tests' own sockets.

#include <arpa/inet.h>
#include <netinet/in.h>

// 127.0.0.1:Port; port 0 lets bind choose a free one.
inline sockaddr_in AdresaSlucky(unsigned short Port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}
