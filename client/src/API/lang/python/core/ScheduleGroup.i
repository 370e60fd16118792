// Schedule groups: timed objects on any number of traffic servers, prepared, started and stopped
// together. The root makes and owns them.

%{
#include "core/ScheduleGroup.h"
#include "http/HTTPClient.h"
%}

namespace API {

class HTTPClient;

// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class ScheduleGroupStatus : int { Configuration = 0, Prepared = 1, Started = 2, Stopped = 3, Error = 4 };

std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status);

// The members come back as a tuple of objects of the common base.
%typemap(out) std::vector< API::AbstractObject * > MembersGet {
    $result = Zephrodyne::Python::ObjectTuple($1, $descriptor(API::AbstractObject *));
    if (!$result) {
        SWIG_fail;
    }
}

class ScheduleGroup : public AbstractObject {
public:
    void MembersAdd(Schedule& schedule);
    void MembersAdd(HTTPClient& client);
    void MembersAdd(Stream& stream);
    void MembersRemove(Schedule& schedule);
    void MembersRemove(HTTPClient& client);
    void MembersRemove(Stream& stream);
    void MembersRemove(GroupSchedulableObject& member);
    void MembersClear();
    std::vector<API::AbstractObject*> MembersGet() const;
    int64_t MembersLengthGet() const;
    void Prepare();
    void Start();
    void Stop();
    ScheduleGroupStatus StatusGet() const;
};

}  // namespace API
