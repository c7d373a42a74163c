// The corpus of malformed answers, built the same way every time.
#include "MalformedAnswers.h"

#include <cstdint>
#include <random>

namespace brindo::testing {
namespace {

constexpr std::size_t MEGABYTE = 1024 * 1024;

// The valid envelopes that truncation and mutation start from. Being static, the list is built
// once, and the returned reference stays good.
const std::vector<std::string>& WellFormed()
{
    static const std::vector<std::string> envelopes = {
        R"({"data":{"ts":"1700000000000"},"error":""})",
        R"({"data":"{\"ad_interstitial_cooltime\":5,\"show_more_game_head_to_head\":false}","error":""})",
        R"({"data":["0.1.0","0.2.0"],"error":""})",
        R"({"data":{"videoApps":[{"name":"Pip Rally","bundleID":"com.dworla.skillz.piprally","weight":1}],)"
        R"("storeApps":[]},"error":""})",
        R"({"data":"ok","error":""})",
    };
    return envelopes;
}

// The body travels as a std::string, so bytes after a zero byte are kept.
void Add(std::vector<LabelledAnswer>& answers, std::string label, std::string body, int status = 200)
{
    answers.push_back({std::move(label), {status, std::move(body), "application/json"}});
}

void AddTruncated(std::vector<LabelledAnswer>& answers)
{
    for (const std::string& envelope : WellFormed()) {
        for (std::size_t part = 1; part <= 8; ++part) {
            // Multiplying before dividing keeps the cuts evenly spread. The first envelope has 42
            // characters, so part 1 keeps 42 * 1 / 9 = 4 and part 8 keeps 37; the whole envelope
            // is never added. Five envelopes with eight cuts make 40 answers.
            Add(answers, "truncated " + std::to_string(part) + "/9", envelope.substr(0, envelope.size() * part / 9));
        }
    }
}

void AddWrongTypes(std::vector<LabelledAnswer>& answers)
{
    // Apart from plain type mismatches, the table holds numbers too large for their field, such as
    // 1e30 as a weight, versions that almost parse, repeated keys, and keys in the wrong case.
    // These bodies are readable JSON, so it is the step after parsing that has to cope.
    const char* bodies[] = {
        R"({"data":5,"error":""})", R"({"data":true,"error":""})", R"({"data":[1,2],"error":""})",
        R"({"data":{"ts":1700000000000},"error":""})", R"({"data":{"ts":"12abc"},"error":""})",
        R"({"data":{"ts":"1e400"},"error":""})", R"({"data":{"ts":"NaN"},"error":""})",
        R"({"data":{"ts":"-99999999999999999999"},"error":""})", R"({"data":{"ts":""},"error":""})",
        R"({"data":{"ts":[]},"error":""})", R"({"data":"","error":""})", R"({"data":"not json","error":""})",
        R"({"data":"{\"ad_interstitial_cooltime\":\"soon\"}","error":""})",
        R"({"data":"{\"ad_interstitial_cooltime\":1e12}","error":""})",
        R"({"data":"{\"show_more_game_head_to_head\":1}","error":""})", R"({"data":"[1,2,3]","error":""})",
        R"({"data":[1,2,3],"error":""})", R"({"data":["1.0",null,"2.0"],"error":""})",
        R"({"data":["1..0","x"],"error":""})", R"({"data":["99999999999.0"],"error":""})",
        R"({"data":["-1.-2"],"error":""})", R"({"data":[""],"error":""})",
        R"({"data":{"videoApps":"all"},"error":""})", R"({"data":{"videoApps":[5]},"error":""})",
        R"({"data":{"mainApps":[{"weight":"heavy"}]},"error":""})",
        R"({"data":{"mainApps":[{"iconChangeCount":1.5}]},"error":""})",
        R"({"data":{"mainApps":[{"weight":1e30}]},"error":""})", R"({"data":{"skillzApps":{}},"error":""})",
        R"({"data":{"storeApps":[{"isNew":"yes"}]},"error":""})", R"({"data":{"isResposed":"true"},"error":""})",
        R"({"data":"ok","error":7})", R"({"data":"ok","error":{"code":1}})", R"({"data":"ok","error":["a"]})",
        R"({"data":"ok","error":true})", R"({"error":""})", R"({"data":null,"error":null})",
        R"({"DATA":"ok","ERROR":"case matters"})", R"({"data":"ok","error":"","data":5})",
        R"({"data":{"ts":"1700000000000","ts":{}},"error":""})", R"({"":{"":""}})",
    };
    // The body doubles as its label, so a failing case can be read straight from the test output.
    for (const char* body : bodies) Add(answers, std::string("wrong type ") + body, body);
}

void AddNotJson(std::vector<LabelledAnswer>& answers)
{
    // Some entries, such as null, [] and 42, are valid JSON but not an object. The last one gives
    // its length explicitly, because building a string from a bare literal would stop at the
    // leading zero byte and leave it empty.
    const std::pair<std::string, int> bodies[] = {
        {"", 200}, {" \n\t", 200}, {"null", 200}, {"[]", 200}, {"\"text\"", 200}, {"42", 200}, {"true", 200},
        {"Not Found", 404}, {"<html><body>502 Bad Gateway</body></html>", 502}, {"Internal Server Error", 500},
        {"\xef\xbb\xbf{\"data\":\"ok\",\"error\":\"\"}", 200}, {"{}{}", 200},
        {"{\"data\":\"ok\",\"error\":\"\"} x", 200},
        {"// note\n{}", 200}, {"{data:'ok'}", 200}, {"{\"data\":NaN}", 200}, {"{\"data\":Infinity}", 200},
        {"{\"data\":01}", 200}, {"{\"data\":\"ok\",}", 200}, {std::string("\x00\x01\x02", 3), 200},
    };
    for (const auto& [body, status] : bodies) Add(answers, "not JSON (" + std::to_string(status) + ")", body, status);
}

void AddInvalidUtf8(std::vector<LabelledAnswer>& answers)
{
    // Entries with a doubled backslash reach the body as JSON escapes in plain ASCII, so they try
    // the parser's handling of escapes and not its check of raw bytes.
    const char* texts[] = {"\xff",         "\xfe\xff",     "\xc0\xaf",         "\xe0\x80\xaf",   "\xed\xa0\x80",
                           "\xe4\xb8",     "\xf8\x88\x80\x80\x80", "\xf4\x90\x80\x80", "\x80",        "\xc3",
                           "\\ud800",      "\\udc00\\ud800", "\\ud83d",         "ok\xff" "ok",   "\xef\xbf\xbe"};
    for (const char* text : texts) {
        Add(answers, "invalid UTF-8 in data", std::string(R"({"data":")") + text + R"(","error":""})");
    }
    // From here the bad bytes move out of data's own text into the error, a key and nested values,
    // which different readers look at.
    Add(answers, "invalid UTF-8 in error", "{\"data\":\"ok\",\"error\":\"\xff\xfe\"}");
    Add(answers, "invalid UTF-8 in a key", "{\"da\xfft\xff\":\"ok\",\"error\":\"\"}");
    Add(answers, "invalid UTF-8 in ts", "{\"data\":{\"ts\":\"17\xc0\"},\"error\":\"\"}");
    Add(answers, "invalid UTF-8 in a version", "{\"data\":[\"0.1\xed\xa0\x80\"],\"error\":\"\"}");
    Add(answers, "invalid UTF-8 in an app name", "{\"data\":{\"mainApps\":[{\"name\":\"\xe4\xb8\"}]},\"error\":\"\"}");
}

void AddHuge(std::vector<LabelledAnswer>& answers)
{
    const std::string ten = std::string(10 * MEGABYTE, 'x');
    Add(answers, "10 MB string", R"({"data":")" + ten + R"(","error":""})");
    Add(answers, "10 MB of spaces", std::string(10 * MEGABYTE, ' '));
    Add(answers, "10 MB of open brackets", std::string(10 * MEGABYTE, '['));
    Add(answers, "10 MB error text", R"({"data":"ok","error":")" + ten + R"("})");
    // The loop leaves a trailing comma, and the closing piece adds one last version after it, so
    // the body is a valid list slightly over 10 MB.
    std::string versions = R"({"data":[)";
    while (versions.size() < 10 * MEGABYTE) versions += R"("1.0.0",)";
    Add(answers, "10 MB version list", versions + R"("1.0.0"],"error":""})");
    Add(answers, "10 MB, status 500", std::string(10 * MEGABYTE, '{'), 500);
    Add(answers, "1 MB string", R"({"data":")" + std::string(MEGABYTE, 'z') + R"(","error":""})");
    // Just under the size the client reads at all (256 KiB): each still has to be read.
    const std::size_t under = 250 * 1000;
    // Balanced: 125000 opening and as many closing brackets, so the nesting depth is the only
    // burden on the parser.
    Add(answers, "deep nesting under 256 KB", std::string(under / 2, '[') + std::string(under / 2, ']'));
    std::string apps = R"({"data":{"mainApps":[)";
    while (apps.size() < under) apps += R"({"name":"Pip Rally","bundleID":"b","weight":1,"isNew":true},)";
    // Drops the comma after the last item; with it the body would fail as bad JSON before the long
    // list was tried.
    apps.pop_back();
    Add(answers, "a list of many apps under 256 KB", apps + R"(]},"error":""})");
    std::string numbers = R"({"data":[)";
    while (numbers.size() < under) numbers += "[1,[2,[3]]],";
    numbers.pop_back();
    Add(answers, "nested numbers under 256 KB", numbers + R"(],"error":""})");
    Add(answers, "long string under 256 KB", R"({"data":")" + std::string(under, 'y') + R"(","error":""})");
}

// Random byte changes of the well-formed envelopes, to fill the corpus.
void AddMutated(std::vector<LabelledAnswer>& answers, std::size_t total)
{
    // A fixed seed and plain remainders give the same numbers with any standard library, which the
    // standard distributions don't promise.
    std::mt19937 random(20240601u);
    for (std::size_t i = 0; answers.size() < total; ++i) {
        std::string body = WellFormed()[i % WellFormed().size()];
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) {
            // In an assignment the right side is evaluated first, so the new byte is drawn before
            // its position and the sequence doesn't vary by compiler. A position can come up
            // twice, or a byte be replaced by itself, so fewer bytes than drawn may change.
            body[random() % body.size()] = static_cast<char>(random() % 256);
        }
        // Every seventh answer has status 500. As the envelopes repeat every five, the failures
        // move through them: i = 0, 7, 14, 21 and 28 use envelopes 0, 2, 4, 1 and 3.
        Add(answers, "mutated " + std::to_string(i), std::move(body), i % 7 == 0 ? 500 : 200);
    }
}

} // namespace

std::vector<LabelledAnswer> MalformedAnswers()
{
    constexpr std::size_t TOTAL = 200;
    std::vector<LabelledAnswer> answers;
    AddTruncated(answers);
    AddWrongTypes(answers);
    AddNotJson(answers);
    AddInvalidUtf8(answers);
    AddHuge(answers);
    // Has to run last, since it fills whatever room is left: the fixed groups give 40 + 40 + 20 +
    // 20 + 11 = 131 answers, so 69 are mutated.
    AddMutated(answers, TOTAL);
    // Changes nothing while the fixed groups stay within 200. Should they outgrow it, the tail
    // would be cut off and no mutated answers added.
    answers.resize(TOTAL);
    return answers;
}

} // namespace brindo::testing
