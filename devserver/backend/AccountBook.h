#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/backend/TimeText.h"
#include "devserver/storage/Database.h"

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

// Accounts with salted password hashes and the bearer tokens issued to them, kept in the
// database; of a token only its hash and expiry are kept. The caller holds the transaction.
class AccountBook {
public:
    AccountBook(Database& database, std::chrono::seconds tokenLifetime)
        : database_(database), tokenLifetime_(tokenLifetime) {}

    // True when an account has this login name or e-mail (ignoring ASCII case).
    bool IsTaken(std::string_view loginName, std::string_view email) const;
    // A new account; the caller has checked IsTaken.
    Account Create(std::string loginName, std::string email, std::string_view password);
    // The account of a login name whose password matches, or none.
    std::optional<Account> CheckLogin(std::string_view loginName, std::string_view password) const;
    std::optional<Account> FindByHashId(std::string_view hashId) const;
    bool HasLoginName(std::string_view loginName) const;

    // A new token; forgets the tokens that have expired.
    IssuedToken IssueToken(int accountId, WallClock::time_point now);
    // The account id of a token issued and not yet expired, or none.
    std::optional<int> Authenticate(std::string_view token, WallClock::time_point now) const;

private:
    std::optional<Account> Find(const char* sql, std::string_view value) const;

    Database& database_;
    std::chrono::seconds tokenLifetime_;
};

}  // namespace devserver
