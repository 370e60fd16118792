// An MLD listener session: the base of all versions and the version classes. Sessions belong to their
// protocol; scripts get them from its SessionV*Add functions.

%{
#include "multicast/MLDMulticastListenerSession.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv2MulticastListenerSession.h"
%}

namespace API {

class MLDMulticastListenerSessionInfo;

%feature("docstring") MLDMulticastListenerSession "An MLD listener session."
%feature("docstring") MLDMulticastListenerSession::MulticastAddressGet "The multicast address.\n\n:rtype: str"
%feature("docstring") MLDMulticastListenerSession::VersionGet "The version.\n\n:rtype: int"
%feature("docstring") MLDMulticastListenerSession::SessionInfoGet "The session's counters, made on the first call.\n\n:rtype: MLDMulticastListenerSessionInfo"
%feature("docstring") MLDMulticastListenerSession::SessionInfoDestroy "Destroys the session's counters.\n\n:param info: the counters\n:type info: MLDMulticastListenerSessionInfo"

class MLDMulticastListenerSession : public SchedulableObject {
public:
    std::string MulticastAddressGet() const;
    API::MLDVersion VersionGet() const;
    MLDMulticastListenerSessionInfo* SessionInfoGet();
    void SessionInfoDestroy(MLDMulticastListenerSessionInfo& info);
};

%feature("docstring") MLDv1MulticastListenerSession "An MLD version 1 listener session."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStart "Starts listening."
%feature("docstring") MLDv1MulticastListenerSession::ListeningStop "Stops listening."
class MLDv1MulticastListenerSession : public MLDMulticastListenerSession {
public:
    void ListeningStart();
    void ListeningStop();
};

%feature("docstring") MLDv2MulticastListenerSession "An MLD version 2 listener session."
%feature("docstring") MLDv2MulticastListenerSession::MulticastListen "Listens with a source filter.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int\n:param sources: the source addresses\n:type sources: StringList"
%feature("docstring") MLDv2MulticastListenerSession::SourceFilterModeGet "The filter mode of the last listen.\n\n:rtype: int"
%feature("docstring") MLDv2MulticastListenerSession::SourceListGet "The sources of the last listen, as given.\n\n:rtype: StringList"
class MLDv2MulticastListenerSession : public MLDMulticastListenerSession {
public:
    void MulticastListen(API::MulticastSourceFilter filter, const std::vector<std::string>& sources);
    API::MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;
};

}  // namespace API
