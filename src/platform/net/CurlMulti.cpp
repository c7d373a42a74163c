#include "platform/net/CurlMulti.h"

#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace brindo::detail {

CurlMulti::CurlMulti() : _multi(curl_multi_init()), _share(curl_share_init())
{
    assert(_multi && _share && "libcurl could not create its multi and share handles");
    // Only the frame-loop thread touches the share, so it needs no locks.
    curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
}

CurlMulti::~CurlMulti()
{
    for (CurlTransfer* transfer : std::exchange(_active, {})) {
        Release(*transfer);
        transfer->Abandon();
    }
}

void CurlMulti::Attach(CurlTransfer& transfer)
{
    assert(transfer._multi == nullptr && "a transfer is attached once");
    if (!transfer.IsReady()) return;
    if (curl_easy_setopt(transfer._easy.get(), CURLOPT_SHARE, _share.get()) != CURLE_OK ||
        curl_multi_add_handle(_multi.get(), transfer._easy.get()) != CURLM_OK) {
        curl_easy_setopt(transfer._easy.get(), CURLOPT_SHARE, nullptr);
        transfer.Fail("the transport could not start the request");
        return;
    }
    transfer._multi = this;
    _active.push_back(&transfer);
}

void CurlMulti::Detach(CurlTransfer& transfer)
{
    auto found = std::find(_active.begin(), _active.end(), &transfer);
    if (found == _active.end()) return;
    Release(transfer);
    _active.erase(found);
}

void CurlMulti::Release(CurlTransfer& transfer)
{
    curl_multi_remove_handle(_multi.get(), transfer._easy.get());
    // NOTE: the handle may outlive this object (it lives in its task), so it must not keep the share.
    curl_easy_setopt(transfer._easy.get(), CURLOPT_SHARE, nullptr);
    transfer._multi = nullptr;
}

void CurlMulti::Perform()
{
    if (_active.empty()) return;
    ResumePaused();
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    CompleteFinished();
}

void CurlMulti::ResumePaused()
{
    for (CurlTransfer* transfer : _active) {
        transfer->_takenThisFrame = 0;
        // NOTE: resuming may hand the bytes kept back to the transfer at once.
        if (std::exchange(transfer->_paused, false)) curl_easy_pause(transfer->_easy.get(), CURLPAUSE_CONT);
    }
}

void CurlMulti::CompleteFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* transfer = reinterpret_cast<CurlTransfer*>(owner);
        // NOTE: read the result before detaching; the message belongs to the handle.
        const CURLcode result = message->data.result;
        Detach(*transfer);
        transfer->Finish(result);
    }
}

} // namespace brindo::detail
