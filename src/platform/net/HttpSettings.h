// HttpSettings: how the transport treats every request of one client.
// Certificates of https servers are always verified (peer and host name);
// the settings only say which authorities to trust.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace brindo {

struct HttpSettings {
    // A PEM file of the certificates to trust (a development server's own,
    // for example); empty for the system's certificate store.
    std::string caBundlePath;
    // Longest wait for a connection (including the TLS handshake).
    std::chrono::milliseconds connectTimeout{10'000};
    // Longest time a whole request may take, so a dead server cannot hold a flow forever.
    std::chrono::milliseconds requestTimeout{30'000};
    // A longer answer body ends the request with the transport error "answer
    // too large (...)": as soon as its Content-Length says so, else once the
    // bytes received pass it. A request may ask for a lower limit.
    std::size_t maximumAnswerBytes = 16u * 1024u * 1024u;
    // At most about this many answer bytes are taken per transfer and frame
    // (between two updates); the rest waits in the connection for the next
    // frames, so a large answer arrives at a pace tied to the frame rate.
    std::size_t answerBytesPerFrame = 64u * 1024u;
};

} // namespace brindo
