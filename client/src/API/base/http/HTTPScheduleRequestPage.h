#pragma once
// The schedule of an HTTP client whose request starts by schedule: the server starts the
// client's page request once the schedule runs, after its initial time to wait. Only the client
// makes it (when its start type becomes Scheduled and it has no schedule); waiting time, prepare,
// start, stop, group membership and removal are those of every schedule.

#include "core/ScheduleHelper.h"

namespace API {

class HTTPClient;

class HTTPScheduleRequestPage : public ScheduleHelper<HTTPScheduleRequestPage> {
public:
    static constexpr const char* ObjectName = "HTTPRequestPage";

    // Creates the server-side schedule on the client's connection; its error leaves the
    // constructor and nothing remains.
    explicit HTTPScheduleRequestPage(HTTPClient& client);
    ~HTTPScheduleRequestPage() override;
};

}  // namespace API
