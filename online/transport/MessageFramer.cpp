/*
 * Collects bytes until a TAB completes a message, carrying an unfinished tail over between calls.
 * Feeding "ab", TAB, "c" delivers "ab" and keeps "c"; feeding "d", TAB next delivers "cd".
 */
#include "online/transport/MessageFramer.h"

namespace Glimmets {

bool MessageFramer::Feed(std::string_view bytes,
                         const std::function<void(std::string&&)>& onMessage) {
    while (!bytes.empty()) {
        std::size_t tab = bytes.find('\t');
        if (tab == std::string_view::npos) {
            // Tested before appending, so the buffer never exceeds the limit; exactly
            // kMaxMessageBytes still fits.
            if (pending_.size() + bytes.size() > kMaxMessageBytes) {
                pending_.clear();
                return false;
            }
            pending_.append(bytes);
            return true;
        }
        if (pending_.size() + tab > kMaxMessageBytes) {
            pending_.clear();
            return false;
        }
        pending_.append(bytes.substr(0, tab));
        bytes.remove_prefix(tab + 1);
        std::string message;
        // The swap empties the buffer before the handler runs, ready for the next message.
        message.swap(pending_);
        onMessage(std::move(message));
    }
    return true;
}

}  // namespace Glimmets
