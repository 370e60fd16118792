/*
 * Creates the server-side page request schedule while the base's arguments are evaluated, so a
 * failed creation leaves no schedule object to tear down.
 */
#include "http/HTTPScheduleRequestPage.h"

#include "http/HTTPClient.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

HTTPScheduleRequestPage::HTTPScheduleRequestPage(HTTPClient& client)
    : ScheduleHelper(client,
                     Schedule::RemoteObject::created<Quorvane::Communication::HTTP::Client::CreatePageRequestSchedule>(
                         client)) {}

HTTPScheduleRequestPage::~HTTPScheduleRequestPage() = default;

}  // namespace API
