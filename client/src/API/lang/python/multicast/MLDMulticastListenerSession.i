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
    %zeph_membership_session(MLDVersion, MLDMulticastListenerSessionInfo)
};

class MLDv1MulticastListenerSession : public MLDMulticastListenerSession {
public:
    void ListeningStart();
    void ListeningStop();
};

class MLDv2MulticastListenerSession : public MLDMulticastListenerSession {
public:
    %zeph_filtered_listen
};

}  // namespace API
