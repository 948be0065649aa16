/*
 * Formats a failed call for logs; an empty reason leaves no gap, as in "HttpFailedException (2):
 * ".
 */
#include "online/http/HttpFailedException.h"

namespace Glimmets {

std::string HttpFailedException::ToString() const {
    std::string text = "HttpFailedException (" + std::to_string(responseCode);
    if (!reasonPhrase.empty())
        text += " " + reasonPhrase;
    return text + "): " + what();
}

}  // namespace Glimmets
