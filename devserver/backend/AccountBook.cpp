#include "devserver/backend/AccountBook.h"

#include <algorithm>
#include <cctype>

#include "devserver/backend/Secrets.h"

namespace devserver {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool AccountBook::IsTaken(std::string_view loginName, std::string_view email) const {
    return std::any_of(accounts_.begin(), accounts_.end(), [&](const Account& account) {
        return SameIgnoringCase(account.loginName, loginName) ||
               SameIgnoringCase(account.email, email);
    });
}

const Account& AccountBook::Create(std::string loginName, std::string email,
                                   std::string_view password) {
    Account account;
    account.id = static_cast<int>(accounts_.size()) + 1;
    account.hashId = RandomHex(12);
    account.loginName = std::move(loginName);
    account.email = std::move(email);
    account.salt = RandomHex(16);
    account.passwordHash = HashPassword(account.salt, password);
    return accounts_.emplace_back(std::move(account));
}

const Account* AccountBook::CheckLogin(std::string_view loginName,
                                       std::string_view password) const {
    for (const auto& account : accounts_) {
        if (account.loginName == loginName)
            return SameSecret(HashPassword(account.salt, password), account.passwordHash) ? &account
                                                                                          : nullptr;
    }
    return nullptr;
}

const Account* AccountBook::FindByHashId(std::string_view hashId) const {
    for (const auto& account : accounts_)
        if (account.hashId == hashId)
            return &account;
    return nullptr;
}

IssuedToken AccountBook::IssueToken(int accountId, WallClock::time_point now) {
    IssuedToken issued{RandomHex(32), RandomHex(8), static_cast<int>(tokenLifetime_.count())};
    tokens_[issued.token] = {accountId, now + tokenLifetime_};
    return issued;
}

std::optional<int> AccountBook::Authenticate(std::string_view token,
                                             WallClock::time_point now) const {
    auto it = tokens_.find(std::string(token));
    if (it == tokens_.end() || it->second.expiresAt <= now)
        return std::nullopt;
    return it->second.accountId;
}

}  // namespace devserver
