/*
 * Turns a transfer into a task: Send starts it on the worker, suspends on TransferWait, and
 * returns the response once OnFrame has let the worker mark it done. The wait polls that mark on
 * the frame loop, so the task takes no lock. Without OnFrame's update calls no running transfer
 * would be delivered.
 */
#include "platform/net/HttpClient.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/CurlWorker.h"

#include <cassert>

namespace brindo {
namespace {

HttpClient* g_current = nullptr;

// Waits at the update phase until the frame loop has the transfer's end (or the wait is cancelled).
class TransferWait final : public FrameWait {
public:
    TransferWait(const detail::CurlTransfer& transfer, CancellationToken cancel)
        : FrameWait(FramePhase::Update, std::move(cancel)), _transfer(transfer) {}
    // A token that is already cancelled skips the suspension, just as a finished transfer does.
    bool await_ready() const noexcept { return token.IsCancellationRequested() || _transfer.IsDone(); }
    [[nodiscard]] bool IsReady() const override { return _transfer.IsDone(); }

private:
    const detail::CurlTransfer& _transfer;
};

} // namespace

HttpClient::HttpClient(Engine& engine, HttpSettings settings)
    : _engine(engine), _settings(std::move(settings)), _worker(std::make_unique<detail::CurlWorker>()),
      _previous(g_current)
{
    _engine.AddSystem(*this);
    g_current = this;
}

HttpClient::~HttpClient()
{
    // Leave the engine first: OnFrame dereferences _worker, which the next line destroys.
    _engine.RemoveSystem(*this);
    _worker.reset();
    if (g_current == this) g_current = _previous;
}

HttpClient& HttpClient::Current()
{
    assert(g_current != nullptr && "no HttpClient exists: the app creates one beside its engine");
    return *g_current;
}

bool HttpClient::HasCurrent() { return g_current != nullptr; }

std::size_t HttpClient::ActiveCount() const { return _worker->ActiveCount(); }

void HttpClient::OnFrame(FramePhase phase)
{
    if (phase == FramePhase::Update) _worker->OnFrame();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token)
{
    auto transfer = std::make_shared<detail::CurlTransfer>(std::move(request), _settings);
    // Checked before Start, so a request cancelled early never reaches the worker.
    token.ThrowIfCancellationRequested();
    // The lease lives in the coroutine's frame: an exception from the wait, or the task's
    // destruction while suspended, cancels a transfer that is not done.
    const detail::CurlWorker::Lease lease = _worker->Start(transfer);
    TransferWait wait(*transfer, std::move(token));
    co_await wait;
    // NOTE: the client may be gone by now; touch only the transfer.
    if (transfer->IsAbandoned()) throw OperationCanceledException();
    co_return transfer->TakeResponse();
}

} // namespace brindo
