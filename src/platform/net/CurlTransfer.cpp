/*
 * Turns one request into a configured libcurl handle and its answer into a response. The
 * constructor checks the headers and sets the options; if a step fails, it stores an error and
 * leaves no handle. During the transfer OnAnswerBytes gathers the body under two bounds, one for
 * the whole answer and one per frame. Finish then builds the response from libcurl's result. The
 * handle holds pointers to this object, its body and its header list, so the object must stay at
 * its address while the handle is in use.
 */
#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <string>

namespace brindo::detail {
namespace {

void InitialiseCurlOnce()
{
    // Transfers may be constructed on several threads at once; call_once makes the others wait
    // until libcurl is ready.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A header that would break the request's head (or add headers of its own).
bool IsMalformed(const HttpHeader& header)
{
    // A colon would move the end of the name: "A:B" with value "c" would be sent as header A with
    // value "B: c".
    return header.name.empty() || header.name.find(':') != std::string::npos || HasLineBreak(header.name) ||
           HasLineBreak(header.value);
}

// "Name: value"; a header with an empty value is written "Name;" (libcurl's form for it).
std::string HeaderLine(const HttpHeader& header)
{
    // libcurl reads "Name:" with nothing after it as an order to leave that header out.
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

std::size_t AnswerLimit(const HttpRequest& request, const HttpSettings& settings)
{
    // A request can lower the client's limit but not raise it: with 1000 in the settings, 200
    // gives 200, while 5000 and 0 give 1000.
    return request.maximumAnswerBytes != 0 ? std::min(request.maximumAnswerBytes, settings.maximumAnswerBytes)
                                           : settings.maximumAnswerBytes;
}

} // namespace

// A frame budget of 0 would pause the transfer again after each resume without taking a byte, so
// it is at least 1.
CurlTransfer::CurlTransfer(HttpRequest request, const HttpSettings& settings)
    : _request(std::move(request)), _maximumAnswerBytes(AnswerLimit(_request, settings)),
      _answerBytesPerFrame(std::max<std::size_t>(settings.answerBytesPerFrame, 1))
{
    InitialiseCurlOnce();
    if (std::any_of(_request.headers.begin(), _request.headers.end(), IsMalformed)) {
        Fail("a request header is malformed");
        return;
    }
    _easy.reset(curl_easy_init());
    if (!_easy) {
        Fail("the transport could not create a request");
        return;
    }
    if (!Configure(settings)) {
        _easy.reset();
        Fail("the transport refused the request's settings");
    }
}

bool CurlTransfer::Configure(const HttpSettings& settings)
{
    CURL* easy = _easy.get();
    // Stops at the first option refused. libcurl copies the URL but keeps the pointers to
    // _errorText and this object. NOSIGNAL keeps it from using signals, which suits a worker
    // thread, and VERIFYHOST 2 demands that the certificate names the host.
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str()) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorText) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnAnswerBytes) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count())) ==
                  CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.requestTimeout.count())) ==
                  CURLE_OK;
    if (ok && !settings.caBundlePath.empty()) {
        ok = curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caBundlePath.c_str()) == CURLE_OK;
    }
    return ok && ConfigureMethod() && ConfigureHeaders();
}

bool CurlTransfer::ConfigureMethod()
{
    CURL* easy = _easy.get();
    switch (_request.method) {
    case HttpMethod::Get:
        assert(_request.body.empty() && "a GET request carries no body");
        return curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    case HttpMethod::Put:
        // A PUT is set up as a POST with another method word, so both send their body the same
        // way.
        if (curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT") != CURLE_OK) return false;
        [[fallthrough]];
    // With its size given, the body may contain zero bytes, which would otherwise end it.
    case HttpMethod::Post:
        // The body stays in _request for as long as the handle points at it.
        return curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                static_cast<curl_off_t>(_request.body.size())) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data()) == CURLE_OK;
    }
    return false;
}

bool CurlTransfer::ConfigureHeaders()
{
    for (const HttpHeader& header : _request.headers) {
        curl_slist* longer = curl_slist_append(_headers.get(), HeaderLine(header).c_str());
        // On failure the old list is untouched and still owned by _headers.
        if (longer == nullptr) return false;
        // From the second header on, longer is the very pointer _headers holds, so reset without
        // release would free the list just extended.
        _headers.release();
        _headers.reset(longer);
    }
    // NOTE: without this libcurl would ask larger bodies to wait for "100 Continue" first.
    curl_slist* longer = curl_slist_append(_headers.get(), "Expect:");
    if (longer == nullptr) return false;
    _headers.release();
    _headers.reset(longer);
    return curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get()) == CURLE_OK;
}

std::size_t CurlTransfer::OnAnswerBytes(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    // Tested before a chunk is taken, so a frame can go over its budget: with 900 of 1000 taken, a
    // chunk of 500 is still accepted and the next one pauses.
    if (transfer._takenThisFrame >= transfer._answerBytesPerFrame) {
        // libcurl keeps these bytes and hands them over again once the multi handle resumes the transfer.
        transfer._paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (transfer._answer.empty()) {
        // The first bytes: an answer whose Content-Length is over the limit ends here, before it is read.
        curl_off_t announced = -1;
        // Without a Content-Length this gives -1, and the running total alone bounds the answer.
        curl_easy_getinfo(transfer._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0) transfer._announcedBytes = static_cast<std::size_t>(announced);
        if (transfer._announcedBytes <= transfer._maximumAnswerBytes) transfer._answer.reserve(transfer._announcedBytes);
    }
    // With a limit of 1000 and 900 bytes held, 100 more are taken, but 101 end the transfer.
    if (transfer._announcedBytes > transfer._maximumAnswerBytes ||
        transfer._answer.size() + length > transfer._maximumAnswerBytes) {
        transfer._answerTooLarge = true;
        return 0; // any other count than `length` ends the transfer
    }
    transfer._answer.append(data, length);
    transfer._takenThisFrame += length;
    return length;
}

void CurlTransfer::Finish(CURLcode result)
{
    // Tested first, because ending the transfer from OnAnswerBytes also makes result an error,
    // whose text would not mention the limit.
    if (_answerTooLarge) {
        Fail(TooLargeText());
        return;
    }
    if (result != CURLE_OK) {
        // The error buffer can stay empty; the general text for the code then stands in.
        Fail(_errorText[0] != '\0' ? std::string(_errorText) : std::string(curl_easy_strerror(result)));
        return;
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any HTTP status counts as an answer: a 404 keeps its code and body and has no error.
    _response = {.statusCode = status, .body = std::move(_answer), .error = {}};
}

std::string CurlTransfer::TooLargeText() const
{
    // An announced size can be named exactly; otherwise it is only known that the limit was
    // passed.
    if (_announcedBytes > _maximumAnswerBytes) return "answer too large (" + std::to_string(_announcedBytes) + " bytes)";
    return "answer too large (over " + std::to_string(_maximumAnswerBytes) + " bytes)";
}

void CurlTransfer::Fail(std::string error)
{
    // Status 0 with an error text marks a failure, and the part of the answer already received is
    // dropped.
    _response = {.statusCode = 0, .body = {}, .error = std::move(error)};
    _answer.clear();
}

void CurlTransfer::Abandon()
{
    // Settles the outcome only; an attached handle stays with libcurl until CurlMulti releases it.
    _abandoned = true;
    _done = true;
    Fail("the request was abandoned");
}

} // namespace brindo::detail
