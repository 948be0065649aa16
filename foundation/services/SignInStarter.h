#pragma once

namespace Glimmets {

// What the splash's end calls to start the sign-in chain (the local user auth service).
class SignInStarter {
public:
    virtual ~SignInStarter() = default;
    virtual void CheckUserDataExist() = 0;
};

}  // namespace Glimmets
