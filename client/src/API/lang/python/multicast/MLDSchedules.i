// Timed membership actions of MLD sessions. Scripts create them (new_...) and own them: releasing
// the object, or its delete_ function, destroys it without a command to the server. A schedule
// whose session went first refuses what would reach the server and can still be deleted.

%{
#include "multicast/MLDSchedules.h"
%}

%zeph_script_owned(API::MLDv1StartListening)
%zeph_script_owned(API::MLDv1StopListening)
%zeph_script_owned(API::MLDv2IPMulticastListen)

namespace API {

class MLDv1StartListening {
public:
    MLDv1StartListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StartListening();
};

class MLDv1StopListening {
public:
    MLDv1StopListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StopListening();
};

class MLDv2IPMulticastListen {
public:
    MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session);
    ~MLDv2IPMulticastListen();
    %zeph_filtered_listen_schedule
};

}  // namespace API
