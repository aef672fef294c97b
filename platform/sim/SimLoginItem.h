// The login item in memory, with a switch to make registration fail.
#pragma once

#include "platform/LoginItem.h"

#include <vector>

namespace bq::sim {

class SimLoginItem : public LoginItem {
public:
    Status status() override { return registered ? Status::enabled : Status::notRegistered; }
    bool registerItem() override;
    bool unregisterItem() override;

    bool registered = false;
    bool failWrites = false;
    int registrations = 0;
    std::vector<bool> requests; // every request, refused ones too: true = register
};

} // namespace bq::sim
