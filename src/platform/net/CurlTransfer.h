// CurlTransfer: one request on one libcurl easy handle, with the buffers
// the handle points into (body to send, header list, answer). It does not
// move while the handle exists. While it is attached to a CurlMulti the
// multi handle drives it; destroying it detaches it first.
#pragma once

#include "platform/net/CurlHandles.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpSettings.h"

#include <string>

namespace brindo::detail {

class CurlMulti;

class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, const HttpSettings& settings);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // False when libcurl refused to set the request up; the response then says why.
    [[nodiscard]] bool IsReady() const { return _easy != nullptr && !_done; }
    // The transfer is over: finished, failed or abandoned.
    [[nodiscard]] bool IsDone() const { return _done; }
    // The client went away while the transfer ran.
    [[nodiscard]] bool IsAbandoned() const { return _abandoned; }
    [[nodiscard]] HttpResponse TakeResponse() { return std::move(_response); }

private:
    friend class CurlMulti;

    bool Configure(const HttpSettings& settings);
    bool ConfigureMethod();
    bool ConfigureHeaders();
    void Finish(CURLcode result);
    void Fail(std::string error);
    void Abandon();
    [[nodiscard]] std::string TooLargeText() const;
    static std::size_t OnAnswerBytes(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequest _request;
    CurlEasyPointer _easy;
    CurlHeaderListPointer _headers;
    std::string _answer;
    std::size_t _maximumAnswerBytes;
    bool _answerTooLarge = false;
    // The answer's Content-Length; 0 until its first bytes came or when it has none.
    std::size_t _announcedBytes = 0;
    // Driven by the multi handle: the bytes taken this frame, and whether the
    // transfer waits for the next frame to take more.
    std::size_t _answerBytesPerFrame;
    std::size_t _takenThisFrame = 0;
    bool _paused = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    HttpResponse _response;
    bool _done = false;
    bool _abandoned = false;
    CurlMulti* _multi = nullptr;
};

} // namespace brindo::detail
