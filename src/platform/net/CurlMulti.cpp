/*
 * Drives a set of transfers through one libcurl multi handle. Attach links a transfer's easy
 * handle to the share and the multi handle and holds the transfer in _active; Perform lets libcurl
 * work, then stores the result of each ended transfer and passes it to the caller. Every removal
 * goes through Release, which undoes both links. A transfer that used up its frame's bytes stays
 * in _active, paused, until ResumePaused.
 */
#include "platform/net/CurlMulti.h"

#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace brindo::detail {

CurlMulti::CurlMulti() : _multi(curl_multi_init()), _share(curl_share_init())
{
    assert(_multi && _share && "libcurl could not create its multi and share handles");
    // Only the worker thread touches the share, so it needs no locks.
    curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

CurlMulti::~CurlMulti() { assert(_active.empty() && "transfers are detached before their multi handle goes"); }

bool CurlMulti::Attach(std::shared_ptr<CurlTransfer> transfer)
{
    CURL* easy = transfer->_easy.get();
    if (curl_easy_setopt(easy, CURLOPT_SHARE, _share.get()) != CURLE_OK ||
        curl_multi_add_handle(_multi.get(), easy) != CURLM_OK) {
        // The share may have been set before the add failed, and Release will not undo it, as the
        // transfer never reaches _active.
        curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
        transfer->Fail("the transport could not start the request");
        return false;
    }
    _active.push_back(std::move(transfer));
    return true;
}

void CurlMulti::Detach(const CurlTransfer& transfer)
{
    // A transfer that Perform has already handed out is no longer listed, so detaching it does
    // nothing.
    auto found = std::find_if(_active.begin(), _active.end(), [&](const auto& t) { return t.get() == &transfer; });
    if (found != _active.end()) Release(found);
}

void CurlMulti::DetachAll()
{
    while (!_active.empty()) Release(_active.end() - 1);
}

std::shared_ptr<CurlTransfer> CurlMulti::Release(Transfers::iterator found)
{
    // Moved out before the erase, so the easy handle stays alive for the calls below.
    std::shared_ptr<CurlTransfer> transfer = std::move(*found);
    _active.erase(found);
    curl_multi_remove_handle(_multi.get(), transfer->_easy.get());
    // NOTE: the handle may outlive this object (the frame loop may hold it), so it must not keep the share.
    curl_easy_setopt(transfer->_easy.get(), CURLOPT_SHARE, nullptr);
    return transfer;
}

void CurlMulti::ResumePaused()
{
    for (const auto& transfer : _active) {
        // The count goes back to 0 before the resume, or OnAnswerBytes, called from within
        // curl_easy_pause, would pause again at once. The flag is likewise cleared first, so a new
        // pause set during that call is kept.
        transfer->_takenThisFrame = 0;
        // NOTE: resuming may hand the bytes kept back to the transfer at once.
        if (std::exchange(transfer->_paused, false)) curl_easy_pause(transfer->_easy.get(), CURLPAUSE_CONT);
    }
}

bool CurlMulti::HasPaused() const
{
    return std::any_of(_active.begin(), _active.end(), [](const auto& transfer) { return transfer->_paused; });
}

void CurlMulti::Perform(Transfers& finished)
{
    if (_active.empty()) return;
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // NOTE: read the result before detaching; the message belongs to the handle.
        const CURLcode result = message->data.result;
        CURL* easy = message->easy_handle;
        auto found =
            std::find_if(_active.begin(), _active.end(), [&](const auto& t) { return t->_easy.get() == easy; });
        assert(found != _active.end() && "libcurl reports only the transfers it drives");
        std::shared_ptr<CurlTransfer> transfer = Release(found);
        // Comes before the hand-over, so whoever takes the transfer finds its response filled in.
        transfer->Finish(result);
        finished.push_back(std::move(transfer));
    }
}

void CurlMulti::Poll(std::chrono::milliseconds longest)
{
    curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void CurlMulti::Wakeup() { curl_multi_wakeup(_multi.get()); }

} // namespace brindo::detail
