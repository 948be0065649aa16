#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Glimmets {

// A failed backend call: the status code, reason phrase and reply text; code 2 with empty texts
// when no reply came (time-out, network error). The exception's message is the reply text.
class HttpFailedException : public std::runtime_error {
public:
    static constexpr int kNoReply = 2;

    HttpFailedException(int responseCode, std::string reasonPhrase, const std::string& message)
        : std::runtime_error(message),
          responseCode(responseCode),
          reasonPhrase(std::move(reasonPhrase)) {}

    // No reply was obtained.
    static HttpFailedException NoReply() { return HttpFailedException(kNoReply, "", ""); }

    // The form used in log lines: "HttpFailedException (code reason): message".
    std::string ToString() const;

    int responseCode;
    std::string reasonPhrase;
};

}  // namespace Glimmets
