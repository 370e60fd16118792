#pragma once
// The base of the receive objects that count the frames matching their filter.

#include <string>

#include "port/Rx.h"

namespace API {

class Trigger : public Rx {
public:
    ~Trigger() override;

    void Finalize() override = 0;

protected:
    Trigger(AbstractObject& parent, const std::string& name);
};

}  // namespace API
