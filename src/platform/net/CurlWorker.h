// CurlWorker: the thread that drives a client's transfers, so that name
// look-ups, TLS handshakes and reading answers never take the frame loop's
// time. The frame loop hands new transfers and cancellations over through
// queues guarded by one mutex and wakes the worker; the worker hands the
// transfers that ended back, and the frame loop takes them once per frame.
// A transfer's handle is touched only by the worker between the hand-over
// and the hand-back.
//
// Start, Cancel, OnFrame, ActiveCount and the destructor belong to the
// frame-loop thread; the rest runs on the worker.
#pragma once

#include "platform/net/CurlMulti.h"

#include <memory>
#include <mutex>
#include <thread>

namespace brindo::detail {

class CurlTransfer;

class CurlWorker {
public:
    // Held by the task that sent a transfer: when the task ends before the
    // transfer is done, the transfer is cancelled.
    class Lease {
    public:
        Lease(CurlWorker& worker, std::shared_ptr<CurlTransfer> transfer)
            : _worker(worker), _transfer(std::move(transfer)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

    private:
        // NOTE: the worker may be gone once the transfer is done; it is not touched then.
        CurlWorker& _worker;
        std::shared_ptr<CurlTransfer> _transfer;
    };

    CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;
    // Stops the worker and waits for it; the transfers still running end as abandoned.
    ~CurlWorker();

    // Hands the transfer over (one that is not ready is done at once).
    [[nodiscard]] Lease Start(const std::shared_ptr<CurlTransfer>& transfer);
    // Marks the transfers the worker has handed back as done, and lets the
    // ones paused for the frame's share of answer bytes go on.
    void OnFrame();
    // Transfers handed over and not yet done.
    [[nodiscard]] std::size_t ActiveCount() const { return _inFlight.size(); }

private:
    void Cancel(const std::shared_ptr<CurlTransfer>& transfer);
    void Run();
    // One round of the worker: takes what the frame loop handed over, does
    // the work that can be done now and hands back what ended. False once stopping.
    bool Turn(CurlMulti::Transfers& taken, CurlMulti::Transfers& cancelled, CurlMulti::Transfers& finished);

    CurlMulti _multi;
    // The frame loop's own: handed over and not yet done, and the ones just taken back.
    CurlMulti::Transfers _inFlight;
    CurlMulti::Transfers _delivering;

    std::mutex _mutex;
    // Guarded by _mutex.
    CurlMulti::Transfers _handedOver;
    CurlMulti::Transfers _cancelled;
    CurlMulti::Transfers _handedBack;
    bool _frameBegun = false;
    bool _anyPaused = false;
    bool _stopping = false;

    std::thread _thread;
};

} // namespace brindo::detail
