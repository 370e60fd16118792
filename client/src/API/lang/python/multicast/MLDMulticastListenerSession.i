// An MLD listener session: the base of all versions and the version classes. Sessions belong to their
// protocol; scripts get them from its SessionV*Add functions.

%{
#include "multicast/MLDMulticastListenerSession.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv2MulticastListenerSession.h"
%}

namespace API {

class MLDMulticastListenerSessionInfo;

class MLDMulticastListenerSession : public SchedulableObject {
public:
    std::string MulticastAddressGet() const;
    API::MLDVersion VersionGet() const;
    MLDMulticastListenerSessionInfo* SessionInfoGet();
    void SessionInfoDestroy(MLDMulticastListenerSessionInfo& info);
};

class MLDv1MulticastListenerSession : public MLDMulticastListenerSession {
public:
    void ListeningStart();
    void ListeningStop();
};

class MLDv2MulticastListenerSession : public MLDMulticastListenerSession {
public:
    void MulticastListen(API::MulticastSourceFilter filter, const std::vector<std::string>& sources);
    API::MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;
};

}  // namespace API
