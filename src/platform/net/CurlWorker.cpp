/*
 * Carries transfers between the frame loop and the worker thread by swapping and filling vectors.
 * Start queues a transfer, Turn attaches it to the multi handle and performs the work, and OnFrame
 * marks what came back as done. The mutex is held just for queue entries and flags, not during
 * libcurl work or delivery. _inFlight belongs to the frame loop and decides whether a returned
 * transfer still counts.
 */
#include "platform/net/CurlWorker.h"

#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace brindo::detail {
namespace {

// The worker's longest sleep; a hand-over, a frame with paused transfers and
// libcurl's own time-outs wake it sooner.
constexpr std::chrono::milliseconds LONGEST_SLEEP{1000};

void Append(CurlMulti::Transfers& to, CurlMulti::Transfers& from)
{
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

} // namespace

CurlWorker::Lease::~Lease()
{
    if (!_transfer->IsDone()) _worker.Cancel(_transfer);
}

// _thread is the last member, so the queues, flags and multi handle exist before Run can touch
// them.
CurlWorker::CurlWorker() : _thread([this] { Run(); }) {}

CurlWorker::~CurlWorker()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Without the wake-up, join could wait out a sleep of up to 1000 ms.
    _multi.Wakeup();
    _thread.join();
    for (const auto& transfer : std::exchange(_inFlight, {})) transfer->Abandon();
}

CurlWorker::Lease CurlWorker::Start(const std::shared_ptr<CurlTransfer>& transfer)
{
    if (!transfer->IsReady()) {
        // The response already holds the error. Marking it done here also keeps the Lease from
        // cancelling a transfer the worker never got.
        transfer->Deliver();
        return Lease(*this, transfer);
    }
    _inFlight.push_back(transfer);
    {
        std::lock_guard lock(_mutex);
        _handedOver.push_back(transfer);
    }
    _multi.Wakeup();
    return Lease(*this, transfer);
}

void CurlWorker::Cancel(const std::shared_ptr<CurlTransfer>& transfer)
{
    std::erase(_inFlight, transfer);
    {
        std::lock_guard lock(_mutex);
        // The queued pointer keeps the transfer alive after its Lease is gone, so the worker can
        // still detach it.
        _cancelled.push_back(transfer);
    }
    _multi.Wakeup();
}

void CurlWorker::OnFrame()
{
    if (_inFlight.empty()) return;
    bool wake = false;
    {
        std::lock_guard lock(_mutex);
        // _delivering was cleared at the end of its last use, so the worker gets an empty list
        // back.
        std::swap(_delivering, _handedBack);
        _frameBegun = true;
        wake = _anyPaused;
    }
    if (wake) _multi.Wakeup();
    for (const auto& transfer : _delivering) {
        // A transfer cancelled after it ended is no longer in flight, and stays undelivered.
        if (std::erase(_inFlight, transfer) != 0) transfer->Deliver();
    }
    _delivering.clear();
}

void CurlWorker::Run()
{
    CurlMulti::Transfers taken;
    CurlMulti::Transfers cancelled;
    CurlMulti::Transfers finished;
    while (Turn(taken, cancelled, finished)) {}
    _multi.DetachAll();
}

bool CurlWorker::Turn(CurlMulti::Transfers& taken, CurlMulti::Transfers& cancelled, CurlMulti::Transfers& finished)
{
    bool frameBegun = false;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return false;
        std::swap(taken, _handedOver);
        std::swap(cancelled, _cancelled);
        frameBegun = std::exchange(_frameBegun, false);
    }
    // Attach before detaching: a transfer started and cancelled between two turns is in both
    // lists, and in the reverse order it would be attached after its cancellation and run on.
    for (auto& transfer : taken) {
        if (!_multi.Attach(transfer)) finished.push_back(std::move(transfer));
    }
    taken.clear();
    for (const auto& transfer : cancelled) _multi.Detach(*transfer);
    cancelled.clear();
    if (frameBegun) _multi.ResumePaused();
    _multi.Perform(finished);
    const bool paused = _multi.HasPaused();
    bool sleep = true;
    {
        // Writing _anyPaused and reading _frameBegun under one lock leaves no gap: OnFrame either
        // sees the new value and wakes the worker, or has already set _frameBegun, and the sleep
        // is skipped.
        std::lock_guard lock(_mutex);
        Append(_handedBack, finished);
        _anyPaused = paused;
        // NOTE: a frame that began since the first look did not wake the worker if it read the old _anyPaused.
        sleep = !(paused && _frameBegun);
    }
    if (sleep) _multi.Poll(LONGEST_SLEEP);
    return true;
}

} // namespace brindo::detail
