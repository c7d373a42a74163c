// Owning pointers for libcurl's handles, so every handle is released by
// the object that holds it.
#pragma once

#include <curl/curl.h>

#include <memory>

namespace brindo::detail {

struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlShareDeleter {
    void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
struct CurlHeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

using CurlEasyPointer = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMultiPointer = std::unique_ptr<CURLM, CurlMultiDeleter>;
using CurlSharePointer = std::unique_ptr<CURLSH, CurlShareDeleter>;
using CurlHeaderListPointer = std::unique_ptr<curl_slist, CurlHeaderListDeleter>;

} // namespace brindo::detail
