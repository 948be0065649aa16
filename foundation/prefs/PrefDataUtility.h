#pragma once

#include <memory>

#include "foundation/prefs/PrefValues.h"

namespace Glimmets::PvP::PrefCacheSystem {

// The app's counters, cached from the preferences store.
class PrefDataUtility {
public:
    // Creates the counters from the store (default 0); replaces any earlier ones.
    static void Initialize();

    static int Money();
    static void SetMoney(int value);
    static int TotalMatchNumber();
    static void SetTotalMatchNumber(int value);
    static int SessionId();
    static void SetSessionId(int value);

private:
    static PrefInt& Value(std::unique_ptr<PrefInt>& slot, const char* key);
    static inline std::unique_ptr<PrefInt> money_;
    static inline std::unique_ptr<PrefInt> totalMatchNumber_;
    static inline std::unique_ptr<PrefInt> sessionId_;
};

}  // namespace Glimmets::PvP::PrefCacheSystem
