/*
 * Keeps accounts and their bearer tokens in two database tables. Create stores a salted password
 * hash, which CheckLogin recomputes from the stored salt; IssueToken stores a token's hash and
 * expiry, which Authenticate looks up again. Neither the password nor the token itself is written,
 * so a token can be handed out only at the moment it is issued. Account lookups go through Find,
 * whatever column they search.
 */
#include "devserver/backend/AccountBook.h"

#include <string>

#include "devserver/backend/Secrets.h"

namespace devserver {
namespace {

// Find reads the columns by position, so both queries must keep this order, which is also the
// member order of Account.
constexpr const char* kAccountByName =
    "SELECT id, hash_id, login_name, email, salt, password_hash FROM accounts "
    "WHERE login_name = ?";
constexpr const char* kAccountByHashId =
    "SELECT id, hash_id, login_name, email, salt, password_hash FROM accounts WHERE hash_id = ?";

}  // namespace

bool AccountBook::IsTaken(std::string_view loginName, std::string_view email) const {
    // NOCASE folds only the letters A to Z, so "Anna" and "ANNA" collide while accented letters
    // stay distinct.
    Statement taken = database_.Prepare(
        "SELECT 1 FROM accounts WHERE login_name = ?1 COLLATE NOCASE OR email = ?2 COLLATE NOCASE");
    return taken.BindAll(loginName, email).Step();
}

Account AccountBook::Create(std::string loginName, std::string email, std::string_view password) {
    Account account;
    account.hashId = RandomHex(12);
    account.loginName = std::move(loginName);
    account.email = std::move(email);
    // A fresh salt for each account makes equal passwords hash differently.
    account.salt = RandomHex(16);
    account.passwordHash = HashPassword(account.salt, password);
    Statement insert = database_.Prepare(
        "INSERT INTO accounts (hash_id, login_name, email, salt, password_hash) "
        "VALUES (?, ?, ?, ?, ?) RETURNING id");
    insert.BindAll(account.hashId, account.loginName, account.email, account.salt,
                   account.passwordHash);
    insert.Step();
    // The id comes from the RETURNING row, so it has to be read after Step and before the
    // statement is run to its end.
    account.id = insert.Int(0);
    insert.Run();
    return account;
}

// Expects a query with one parameter and the six account columns; only the first row is read.
std::optional<Account> AccountBook::Find(const char* sql, std::string_view value) const {
    Statement find = database_.Prepare(sql);
    if (!find.Bind(1, value).Step())
        return std::nullopt;
    return Account{find.Int(0),  find.Text(1), find.Text(2),
                   find.Text(3), find.Text(4), find.Text(5)};
}

std::optional<Account> AccountBook::CheckLogin(std::string_view loginName,
                                               std::string_view password) const {
    auto account = Find(kAccountByName, loginName);
    // An unknown name and a wrong password give the same empty result, so the caller cannot tell
    // them apart.
    if (account && SameSecret(HashPassword(account->salt, password), account->passwordHash))
        return account;
    return std::nullopt;
}

bool AccountBook::HasLoginName(std::string_view loginName) const {
    return Find(kAccountByName, loginName).has_value();
}

std::optional<Account> AccountBook::FindByHashId(std::string_view hashId) const {
    return Find(kAccountByHashId, hashId);
}

IssuedToken AccountBook::IssueToken(int accountId, WallClock::time_point now) {
    IssuedToken issued{RandomHex(32), RandomHex(8), static_cast<int>(tokenLifetime_.count())};
    // Uses <= where Authenticate uses >, so both treat a token whose expiry equals the current
    // millisecond as expired.
    database_.Prepare("DELETE FROM tokens WHERE expires_at_ms <= ?").Bind(1, UnixMillis(now)).Run();
    database_.Prepare("INSERT INTO tokens (token_hash, account_id, expires_at_ms) VALUES (?, ?, ?)")
        .BindAll(HashToken(issued.token), accountId, UnixMillis(now + tokenLifetime_))
        .Run();
    return issued;
}

std::optional<int> AccountBook::Authenticate(std::string_view token,
                                             WallClock::time_point now) const {
    Statement find = database_.Prepare(
        "SELECT account_id FROM tokens WHERE token_hash = ? AND expires_at_ms > ?");
    if (!find.BindAll(HashToken(token), UnixMillis(now)).Step())
        return std::nullopt;
    return find.Int(0);
}

}  // namespace devserver
