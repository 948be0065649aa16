#pragma once

#include <string_view>

namespace devserver {

// Well-formed UTF-8 without control characters (C0, DEL, C1) and without the bidirectional
// embeddings, overrides and isolates that would turn the text around it.
bool IsPlainText(std::string_view text);

// The client's own rule for a chosen name: 1 to 8 UTF-16 units, not all blank, in any script,
// and plain text.
bool IsValidUsername(std::string_view name);

}  // namespace devserver
