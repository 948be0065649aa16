/*
 * Sends POST requests through libcurl. Post checks and sets up each request on the caller's thread
 * as a Transfer, then hands it to Worker, whose thread drives the transfers on one multi handle.
 * The curl callbacks collect the reason and body in the Transfer; ResultOf turns them into a
 * response, and Deliver queues the callback. A request that fails the checks skips the worker and
 * is queued as Refused. Curl's global set-up must come before the Worker, and the caller and
 * worker threads share the incoming list and stop flag under its mutex.
 */
#include "platform/http/CurlHttpTransport.h"

#include <curl/curl.h>
#include <asio/ip/address.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <new>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

void InitCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK)
        engine::Log::Error("libcurl could not be initialised");
}

// One request on its way: the easy handle and everything it points into.
struct Transfer {
    explicit Transfer(HttpCallback callback)
        : easy(curl_easy_init()), url(curl_url()), onComplete(std::move(callback)) {}
    // The easy handle goes first: it still points to the URL handle and the header list, which
    // curl does not copy.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_url_cleanup(url);
        curl_slist_free_all(headers);
    }
    // curl holds raw pointers to this object, errorText and requestBody, so a Transfer must stay
    // at one address; it is passed on by unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    CURLU* url;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string responseBody;
    std::string reason;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpCallback onComplete;
    // Set in Post, so the elapsed time includes the wait for the worker to pick the transfer up.
    SteadyClock::time_point started = SteadyClock::now();
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoringCase(host, "localhost"))
        return true;
    // curl gives an IPv6 host in brackets, which make_address does not take: "[::1]" becomes
    // "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    // Only a literal address parses; a name other than localhost is not looked up and counts as
    // not loopback, whatever it resolves to.
    asio::error_code error;
    auto address = asio::ip::make_address(std::string(host), error);
    return !error && address.is_loopback();
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return {};
    std::string result(text);
    curl_free(text);
    return result;
}

// Why the URL may not be used, or empty when it may.
std::string CheckUrl(CURLU* url, const std::string& text, bool localEnvironment) {
    // Without flags curl refuses a URL that has no scheme. The parsed result stays in url, which
    // Prepare gives to the easy handle, so the URL checked here is the one sent.
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return "not an absolute http or https URL: " + text;
    }
    std::string scheme = UrlPart(url, CURLUPART_SCHEME);
    if (EqualsIgnoringCase(scheme, "https"))
        return {};
    if (!EqualsIgnoringCase(scheme, "http"))
        return "unsupported URL scheme: " + scheme;
    if (localEnvironment || IsLoopbackHost(UrlPart(url, CURLUPART_HOST)))
        return {};
    return "plain http is allowed only to loopback addresses or in the local environment: " + text;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

std::string CheckHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        // A line break would end the header early and start another; a colon would move the end of
        // the name.
        if (name.empty() || name.find(':') != name.npos || HasLineBreak(name) ||
            HasLineBreak(value)) {
            return "malformed request header";
        }
    }
    return {};
}

// A form name or value: every byte but letters, digits and "-._~" percent-encoded, a space '+'.
std::string Escape(const std::string& text) {
    // The cast to int holds because CheckForm has already capped the form's size.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped)
        throw std::bad_alloc();
    std::string result;
    for (std::string_view rest = escaped; !rest.empty();) {
        // curl writes a literal '%' as %25 and '+' as %2B, so %20 can only stem from a space: "a
        // b+c" goes from a%20b%2Bc to a+b%2Bc.
        if (rest.starts_with("%20")) {
            result += '+';
            rest.remove_prefix(3);
        } else {
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    curl_free(escaped);
    return result;
}

std::string CheckForm(const std::optional<FormFields>& form) {
    if (!form)
        return {};
    // Counts raw bytes, without separators or escapes, so the encoded body can be about three
    // times as long. Exactly 16 MiB still passes.
    std::size_t total = 0;
    for (const auto& [name, value] : *form)
        total += name.size() + value.size();
    return total > CurlHttpTransport::kMaxBodyBytes ? "form body too large" : std::string();
}

// application/x-www-form-urlencoded, the pairs in their order.
std::string EncodeForm(const FormFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty())
            body += '&';
        body += Escape(name) + '=' + Escape(value);
    }
    return body;
}

// The reason phrase of a status line such as "HTTP/1.1 404 Not Found"; HTTP/2 has none.
std::string ReasonOf(std::string_view statusLine) {
    while (!statusLine.empty() && (statusLine.back() == '\r' || statusLine.back() == '\n')) {
        statusLine.remove_suffix(1);
    }
    auto codeStart = statusLine.find(' ');
    if (codeStart == statusLine.npos)
        return {};
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13. A line
    // that ends in the space after the code gives an empty reason.
    auto reasonStart = statusLine.find(' ', codeStart + 1);
    return reasonStart == statusLine.npos ? std::string()
                                          : std::string(statusLine.substr(reasonStart + 1));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // curl passes one header line per call. An interim reply has a status line too, so the last
    // one wins.
    if (line.starts_with("HTTP/"))
        transfer.reason = ReasonOf(line);
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer.responseBody.size() + bytes > CurlHttpTransport::kMaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer.responseBody.append(data, bytes);
    return bytes;
}

// Sets up the easy handle; returns why the request may not be sent, or empty.
std::string Prepare(Transfer& transfer, const HttpRequest& request, bool localEnvironment) {
    if (!transfer.easy || !transfer.url)
        return "out of memory";
    // curl reads a time-out of 0 as none at all.
    if (request.timeout.count() <= 0)
        return "the time-out must be positive";
    // All three checks run, in this order, before the loop reports the first problem; CheckUrl
    // also fills transfer.url for the set-up below.
    for (const std::string& problem : {CheckUrl(transfer.url, request.url, localEnvironment),
                                       CheckHeaders(request.headers), CheckForm(request.form)}) {
        if (!problem.empty())
            return problem;
    }

    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

    if (request.form)
        transfer.requestBody = EncodeForm(*request.form);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer.requestBody.size()));
    // curl keeps this pointer without copying, so requestBody must not change until the transfer
    // ends. c_str() is never null, so without a form curl sends a zero-length body rather than
    // asking a read callback for one.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());

    // "Content-Type:" with no value removes the header curl would add for a body-less POST.
    HttpHeaders headers = {
        {"Content-Type", request.form ? "application/x-www-form-urlencoded" : ""}, {"Expect", ""}};
    // The blank Expect above keeps curl from announcing a larger body and waiting for a 100 reply
    // before sending it.
    headers.insert(headers.end(), request.headers.begin(), request.headers.end());
    for (const auto& [name, value] : headers) {
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return {};
}

HttpResponse ResultOf(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    response.elapsedMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - transfer.started)
            .count();
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // Tested first: when OnBody returns 0, curl ends with a write error, which would otherwise be
    // reported as NetworkError.
    if (transfer.bodyTooLarge) {
        response.outcome = HttpOutcome::BodyTooLarge;
        response.error = "reply body larger than 16 MiB";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
        response.error = transfer.errorText;
    } else if (code != CURLE_OK) {
        response.outcome = HttpOutcome::NetworkError;
        // curl does not fill the buffer for every error, and a transfer that never started leaves
        // it empty, so a generic text stands in.
        response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (!IsValidUtf8(transfer.responseBody)) {
        response.outcome = HttpOutcome::BodyNotUtf8;
        response.error = "reply body is not valid UTF-8";
    } else {
        // Any HTTP status counts as a Reply, 404 and 3xx included, since Prepare switches on
        // neither failing on error statuses nor following redirects.
        response.status = static_cast<int>(status);
        response.reason = std::move(transfer.reason);
        response.body = std::move(transfer.responseBody);
    }
    return response;
}

}  // namespace

// Runs the multi handle on its own thread; the main thread only hands over new transfers.
class CurlHttpTransport::Worker {
public:
    explicit Worker(engine::MainThreadQueue& queue)
        : queue_(queue), multi_(curl_multi_init()), thread_([this] { Run(); }) {}

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        // With the thread joined, active_ may be touched here. Each easy handle must leave the
        // multi handle before its Transfer is destroyed. Transfers still in incoming_ were never
        // added and are freed with that list.
        for (auto& [easy, transfer] : active_)
            curl_multi_remove_handle(multi_, easy);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        // Unlike other multi calls, this one may come from another thread. If the worker is not
        // polling yet, its next poll returns at once, so a transfer added just after TakeIncoming
        // is not held up.
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        while (TakeIncoming()) {
            int running = 0;
            CURLMcode code = curl_multi_perform(multi_, &running);
            if (code != CURLM_OK) {
                engine::Log::Error(std::string("HTTP transfer loop failed: ") +
                                   curl_multi_strerror(code));
            }
            DeliverFinished();
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    // Moves new transfers into the multi handle; false once the transport is stopping.
    bool TakeIncoming() {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return false;
            incoming.swap(incoming_);
        }
        for (auto& transfer : incoming) {
            CURL* easy = transfer->easy;
            if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
                active_.emplace(easy, std::move(transfer));
            } else {
                Deliver(*transfer, CURLE_FAILED_INIT);
            }
        }
        return true;
    }

    void DeliverFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Both values are copied out first, since removing the handle invalidates message.
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            curl_multi_remove_handle(multi_, easy);
            auto found = active_.find(easy);
            Deliver(*found->second, result);
            active_.erase(found);
        }
    }

    void Deliver(Transfer& transfer, CURLcode code) {
        // The closure owns the callback and the response, so it can run after the Transfer is
        // gone.
        queue_.Enqueue([onComplete = std::move(transfer.onComplete),
                        response = ResultOf(transfer, code)]() mutable {
            if (onComplete)
                onComplete(std::move(response));
        });
    }

    engine::MainThreadQueue& queue_;
    CURLM* multi_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
    // Declared last so that it starts after the multi handle, mutex and lists exist; Run uses them
    // at once.
    std::thread thread_;
};

CurlHttpTransport::CurlHttpTransport(engine::MainThreadQueue& queue, Settings settings)
    : queue_(queue), settings_(settings) {
    InitCurlOnce();
    worker_ = std::make_unique<Worker>(queue);
}

CurlHttpTransport::~CurlHttpTransport() = default;

void CurlHttpTransport::Post(HttpRequest request, HttpCallback onComplete) {
    auto transfer = std::make_unique<Transfer>(std::move(onComplete));
    std::string problem = Prepare(*transfer, request, settings_.localEnvironment);
    if (problem.empty()) {
        // From here the worker owns the Transfer. Nothing in it refers to request, which ends with
        // this call: URL, headers and body were copied.
        worker_->Add(std::move(transfer));
        return;
    }
    HttpResponse refused;
    refused.outcome = HttpOutcome::Refused;
    refused.error = std::move(problem);
    queue_.Enqueue(
        [onComplete = std::move(transfer->onComplete), refused = std::move(refused)]() mutable {
            if (onComplete)
                onComplete(std::move(refused));
        });
}

}  // namespace platform
