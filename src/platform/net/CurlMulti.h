// CurlMulti: the one libcurl multi handle of a client and the transfers it
// drives, used by the client's worker thread only (Wakeup excepted). Perform
// does the work that can be done now without waiting and hands out the
// transfers that ended; Poll waits for the network, libcurl's next time-out
// or a Wakeup. Its transfers keep connections open for the next requests to
// the same server (the multi handle's connection cache) and share TLS
// sessions and name look-ups, so a new connection to a server seen before
// resumes its TLS session.
#pragma once

#include "platform/net/CurlHandles.h"

#include <chrono>
#include <memory>
#include <vector>

namespace brindo::detail {

class CurlTransfer;

class CurlMulti {
public:
    using Transfers = std::vector<std::shared_ptr<CurlTransfer>>;

    CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;
    // Every transfer must have been detached (DetachAll).
    ~CurlMulti();

    // Starts driving the transfer; false (and the transfer failed) when libcurl refuses it.
    bool Attach(std::shared_ptr<CurlTransfer> transfer);
    // Stops driving it, if it still runs.
    void Detach(const CurlTransfer& transfer);
    void DetachAll();
    // Lets the transfers paused for the frame's share of answer bytes go on.
    void ResumePaused();
    // Moves the transfers that ended, detached, to `finished`.
    void Perform(Transfers& finished);
    // Waits at most `longest` (less when libcurl has a time-out to look at).
    void Poll(std::chrono::milliseconds longest);
    // Ends a Poll now or the next one; the one call any thread may make.
    void Wakeup();

    [[nodiscard]] bool HasPaused() const;

private:
    // Takes the transfer off the multi handle and the share, and out of _active.
    std::shared_ptr<CurlTransfer> Release(Transfers::iterator found);

    CurlMultiPointer _multi;
    CurlSharePointer _share;
    Transfers _active;
};

} // namespace brindo::detail
