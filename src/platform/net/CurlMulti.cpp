#include "platform/net/CurlMulti.h"

#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace brindo::detail {

CurlMulti::CurlMulti() : _multi(curl_multi_init())
{
    assert(_multi && "libcurl could not create its multi handle");
}

CurlMulti::~CurlMulti()
{
    for (CurlTransfer* transfer : std::exchange(_active, {})) {
        curl_multi_remove_handle(_multi.get(), transfer->_easy.get());
        transfer->_multi = nullptr;
        transfer->Abandon();
    }
}

void CurlMulti::Attach(CurlTransfer& transfer)
{
    assert(transfer._multi == nullptr && "a transfer is attached once");
    if (!transfer.IsReady()) return;
    if (curl_multi_add_handle(_multi.get(), transfer._easy.get()) != CURLM_OK) {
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
    curl_multi_remove_handle(_multi.get(), transfer._easy.get());
    transfer._multi = nullptr;
    _active.erase(found);
}

void CurlMulti::Perform()
{
    if (_active.empty()) return;
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    CompleteFinished();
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
