// RequestBody: how much the development server takes from a client. A body
// is read through its route's content reader into at most MAX_BODY_BYTES; a
// compressed body counts as it inflates, so reading stops at the first
// piece past the limit and a small body that inflates to gigabytes costs
// no more than the limit. Requests whose body no route reads (other
// methods, bodies on GET, unknown paths) or whose announced length is past
// the limit are answered before any of it is read, and a connection may send
// only so much before its next request begins.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>

namespace devserver {

inline constexpr std::size_t MAX_BODY_BYTES = std::size_t{1} << 20;
// Bytes a client may send from the start of one request to the start of the
// next: a body at the limit and room for the next request's line and headers.
inline constexpr std::size_t MAX_BYTES_PER_REQUEST = MAX_BODY_BYTES + (std::size_t{256} << 10);
// What a refused connection may still send, and for how long, before it is closed.
inline constexpr std::size_t MAX_DRAINED_BYTES = std::size_t{8} << 20;
inline constexpr int MAX_DRAIN_MILLISECONDS = 1000;

// Counts what each connection of the context receives; one that sends more
// than MAX_BYTES_PER_REQUEST before its next request begins (a line that never
// ends, headers without end) is shut down, since the server would keep all of it.
void LimitReceivedBytes(SSL_CTX* context);
// The request has begun: its connection's count starts again.
void RenewReceiveBudget(const httplib::Request& request);

// The body, or nothing when it could not be read: it was larger than
// MAX_BODY_BYTES (status 413) or broken (the reader's status, such as 400
// or 415). The connection is then closed after the answer, since the rest
// of the body was not read.
[[nodiscard]] std::optional<std::string> ReadBody(httplib::Response& response, const httplib::ContentReader& reader);

// Whether the request announces a body (a length above zero, or a transfer coding).
[[nodiscard]] bool CarriesBody(const httplib::Request& request);
// Whether it announces a length past MAX_BODY_BYTES (answered 413 before any of the body is read).
[[nodiscard]] bool AnnouncesTooLongBody(const httplib::Request& request);

// Announced lengths past MAX_BODY_BYTES are refused before the body is sent
// (for clients that ask with "Expect: 100-continue"): 100 or 413.
[[nodiscard]] int AnswerExpectContinue(const httplib::Request& request, httplib::Response& response);

// Ends the connection once the answer is written (what is left of the body is never read).
void CloseAfterAnswer(httplib::Response& response);

// For the server's post-routing step: an answer marked "Connection: close"
// shuts its connection down once written, so that nothing after it (the
// unread rest of a refused body) is read as a further request. What the
// client still sends is read and dropped for a moment first (at most
// MAX_DRAINED_BYTES): closing with unread bytes would reset the connection,
// and a client still sending its body would lose the answer.
void ShutDownWhenClosing(const httplib::Request& request, httplib::Response& response);

} // namespace devserver
