#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The pairs of an application/x-www-form-urlencoded body. Parse throws Refused (400) for a body
// that is not one: a pair without "=", a broken escape, a repeated key or text that is not UTF-8.
class FormBody {
public:
    static FormBody Parse(std::string_view body);

    bool Has(const std::string& key) const { return pairs_.count(key) != 0; }
    // The value of a key that must be there (400 otherwise).
    const std::string& Text(const std::string& key) const;
    // The value as text of 1 to maxLength bytes (400 otherwise).
    const std::string& Text(const std::string& key, std::size_t maxLength) const;
    // The value as a decimal int (400 when missing or not a whole number).
    int Int(const std::string& key) const;
    // The value "true" or "false" (400 otherwise).
    bool Bool(const std::string& key) const;

private:
    std::map<std::string, std::string> pairs_;
};

}  // namespace devserver
