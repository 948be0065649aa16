#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "devserver/backend/TimeText.h"

namespace devserver {

struct Account {
    int id = 0;
    std::string hashId;  // the public identifier
    std::string loginName;
    std::string email;
    std::string salt;
    std::string passwordHash;
};

struct IssuedToken {
    std::string token;
    std::string loginId;
    int expiresIn = 0;  // seconds
};

// Accounts with salted password hashes and the bearer tokens issued to them.
class AccountBook {
public:
    explicit AccountBook(std::chrono::seconds tokenLifetime) : tokenLifetime_(tokenLifetime) {}

    // True when an account has this login name or e-mail (ignoring ASCII case).
    bool IsTaken(std::string_view loginName, std::string_view email) const;
    // A new account; the caller has checked IsTaken.
    const Account& Create(std::string loginName, std::string email, std::string_view password);
    // The account of a login name whose password matches, or none.
    const Account* CheckLogin(std::string_view loginName, std::string_view password) const;
    const Account* FindByHashId(std::string_view hashId) const;

    IssuedToken IssueToken(int accountId, WallClock::time_point now);
    // The account id of a token issued and not yet expired, or none.
    std::optional<int> Authenticate(std::string_view token, WallClock::time_point now) const;

private:
    struct TokenEntry {
        int accountId = 0;
        WallClock::time_point expiresAt;
    };

    std::chrono::seconds tokenLifetime_;
    std::vector<Account> accounts_;  // account id n at index n - 1
    std::unordered_map<std::string, TokenEntry> tokens_;
};

}  // namespace devserver
