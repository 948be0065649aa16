/*
 * Cuts arriving bytes at each TAB and keeps the unfinished tail in pending_ for the next call.
 */
#include "devserver/battle/TabFramer.h"

namespace devserver {

bool TabFramer::Feed(std::string_view bytes, std::vector<std::string>& messages) {
    for (auto tab = bytes.find('\t'); tab != std::string_view::npos; tab = bytes.find('\t')) {
        pending_.append(bytes.substr(0, tab));
        if (pending_.size() > limit_)
            return false;
        messages.push_back(std::move(pending_));
        // A moved-from string has an unspecified value, so it is emptied before reuse.
        pending_.clear();
        bytes.remove_prefix(tab + 1);
    }
    pending_.append(bytes);
    return pending_.size() <= limit_;
}

}  // namespace devserver
