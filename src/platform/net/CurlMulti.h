// CurlMulti: the one libcurl multi handle of a client and the transfers it
// drives. Perform does the work that can be done now without waiting and
// completes the transfers that ended; it never blocks. Its transfers keep
// connections open for the next requests to the same server (the multi
// handle's connection cache) and share TLS sessions and name look-ups, so
// a new connection to a server seen before resumes its TLS session.
#pragma once

#include "platform/net/CurlHandles.h"

#include <cstddef>
#include <vector>

namespace brindo::detail {

class CurlTransfer;

class CurlMulti {
public:
    CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;
    // Abandons the transfers still running: they end at once, as abandoned.
    ~CurlMulti();

    // Starts driving the transfer; it must stay where it is until it is done or detached.
    void Attach(CurlTransfer& transfer);
    // Stops driving it (a transfer detaches itself when it is destroyed).
    void Detach(CurlTransfer& transfer);
    void Perform();

    [[nodiscard]] std::size_t ActiveCount() const { return _active.size(); }

private:
    // Takes the transfer off the multi handle and the share.
    void Release(CurlTransfer& transfer);
    void ResumePaused();
    void CompleteFinished();

    CurlMultiPointer _multi;
    CurlSharePointer _share;
    // Not owned: each transfer lives in the task that sent it and detaches itself.
    std::vector<CurlTransfer*> _active;
};

} // namespace brindo::detail
