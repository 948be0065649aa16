/*
 * Gives static access to three integer counters, each held in a PrefInt with its own key. Getters
 * and setters go through Value, so they work whether or not Initialize has run.
 */
#include "foundation/prefs/PrefDataUtility.h"

namespace Glimmets::PvP::PrefCacheSystem {
namespace {
// The keys name values that are already stored, so renaming one would cut its counter off from
// them.
constexpr const char* kMoneyKey = "MoneyKey";
constexpr const char* kTotalMatchNumberKey = "TotalMatchNumberKey";
constexpr const char* kSessionIdKey = "SessionId";
}  // namespace

void PrefDataUtility::Initialize() {
    money_ = std::make_unique<PrefInt>(kMoneyKey);
    totalMatchNumber_ = std::make_unique<PrefInt>(kTotalMatchNumberKey);
    sessionId_ = std::make_unique<PrefInt>(kSessionIdKey);
}

// Counters used before Initialize are created on first use.
PrefInt& PrefDataUtility::Value(std::unique_ptr<PrefInt>& slot, const char* key) {
    // The key matters only while the slot is empty. Each accessor must pass the same pair as
    // Initialize, or the counter would depend on which of them ran first.
    if (!slot)
        slot = std::make_unique<PrefInt>(key);
    return *slot;
}

int PrefDataUtility::Money() {
    return Value(money_, kMoneyKey).Get();
}
void PrefDataUtility::SetMoney(int value) {
    Value(money_, kMoneyKey).Set(value);
}
int PrefDataUtility::TotalMatchNumber() {
    return Value(totalMatchNumber_, kTotalMatchNumberKey).Get();
}
void PrefDataUtility::SetTotalMatchNumber(int value) {
    Value(totalMatchNumber_, kTotalMatchNumberKey).Set(value);
}
int PrefDataUtility::SessionId() {
    return Value(sessionId_, kSessionIdKey).Get();
}
void PrefDataUtility::SetSessionId(int value) {
    Value(sessionId_, kSessionIdKey).Set(value);
}

}  // namespace Glimmets::PvP::PrefCacheSystem
