#include "http/HTTPScheduleRequestPage.h"

#include "http/HTTPClient.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

HTTPScheduleRequestPage::HTTPScheduleRequestPage(HTTPClient& client)
    : ScheduleHelper(client, client.send<Quorvane::Communication::HTTP::Client::CreatePageRequestSchedule>()) {}

HTTPScheduleRequestPage::~HTTPScheduleRequestPage() = default;

}  // namespace API
