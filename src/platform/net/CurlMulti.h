// CurlMulti: the one libcurl multi handle of a client and the transfers it
// drives. Perform does the work that can be done now without waiting and
// completes the transfers that ended; it never blocks.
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
    void CompleteFinished();

    CurlMultiPointer _multi;
    // Not owned: each transfer lives in the task that sent it and detaches itself.
    std::vector<CurlTransfer*> _active;
};

} // namespace brindo::detail
