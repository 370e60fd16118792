#pragma once
// The public base of every result object (counter snapshots and histories, session
// information, runtime status). A result fetches its data in RefreshImpl; results of one class
// are also refreshed together, in one batched request per server (RefreshableResultImpl.h).

#include <string>

#include "core/AbstractObject.h"

namespace API {

class AbstractRefreshableResult : public AbstractObject {
public:
    using AbstractObject::AbstractObject;
    ~AbstractRefreshableResult() override;
};

}  // namespace API
