#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmets {

// The server environments; each names the base address of its backend.
enum class UrlVersions { QA = 1, TF = 2, Prod = 3, Local = 4 };

// The base address of an environment as the online settings give it (scheme and host, no
// trailing "/"); the empty text for a value outside the table.
std::string ToDescriptionString(UrlVersions version);

// "Local", "QA", "TF" or "Prod" to its value; none for any other text.
std::optional<UrlVersions> ParseUrlVersion(std::string_view name);

// Whether an environment may use a base address: an absolute http(s) address with a host and no
// path, query or credentials; https for every environment but Local.
bool IsAllowedBaseAddress(UrlVersions version, std::string_view address);

}  // namespace Glimmets
