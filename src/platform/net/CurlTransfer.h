// CurlTransfer: one request on one libcurl easy handle, with the buffers
// the handle points into (body to send, header list, answer). It does not
// move while the handle exists. The frame-loop thread makes it and hands
// it to the client's worker thread; from then on only the worker touches
// the handle and the answer, until it hands the transfer back with its
// response. Whether the frame loop has the response is the frame side's own.
#pragma once

#include "platform/net/CurlHandles.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpSettings.h"

#include <string>

namespace brindo::detail {

class CurlMulti;
class CurlWorker;

class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, const HttpSettings& settings);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() = default;

    // False when libcurl refused to set the request up; the response then
    // says why. Asked before the hand-over only.
    [[nodiscard]] bool IsReady() const { return _easy != nullptr; }
    // The frame loop has the transfer's end: its response, or its abandonment.
    [[nodiscard]] bool IsDone() const { return _done; }
    // The client went away while the transfer ran.
    [[nodiscard]] bool IsAbandoned() const { return _abandoned; }
    [[nodiscard]] HttpResponse TakeResponse() { return std::move(_response); }

private:
    friend class CurlMulti;
    friend class CurlWorker;

    bool Configure(const HttpSettings& settings);
    bool ConfigureMethod();
    bool ConfigureHeaders();
    // On the worker: the transfer has ended with this result.
    void Finish(CURLcode result);
    void Fail(std::string error);
    // On the frame loop: the response is here, or will never come.
    void Deliver() { _done = true; }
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
    // Driven by the multi handle: the bytes taken since the frame began, and
    // whether the transfer waits for the next frame to take more.
    std::size_t _answerBytesPerFrame;
    std::size_t _takenThisFrame = 0;
    bool _paused = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    // Written by the worker before it hands the transfer back.
    HttpResponse _response;
    // The frame loop's own.
    bool _done = false;
    bool _abandoned = false;
};

} // namespace brindo::detail
