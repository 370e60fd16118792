// Timed membership actions of MLD sessions. Scripts create them (new_...) and own them: releasing
// the object, or its delete_ function, destroys it without a command to the server. A schedule
// whose session went first refuses what would reach the server and can still be deleted.

%{
#include "multicast/MLDv1StartListening.h"
#include "multicast/MLDv1StopListening.h"
#include "multicast/MLDv2IPMulticastListen.h"
%}

%zeph_script_owned(API::MLDv1StartListening)
%zeph_script_owned(API::MLDv1StopListening)
%zeph_script_owned(API::MLDv2IPMulticastListen)

namespace API {

%feature("docstring") MLDv1StartListening "A timed start of listening of an MLD version 1 session."
class MLDv1StartListening {
public:
    MLDv1StartListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StartListening();
};

%feature("docstring") MLDv1StopListening "A timed stop of listening of an MLD version 1 session."
class MLDv1StopListening {
public:
    MLDv1StopListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StopListening();
};

%feature("docstring") MLDv2IPMulticastListen "A timed filtered listen of an MLD version 2 session."
%feature("docstring") MLDv2IPMulticastListen::SourceFilterSet "Sets the filter mode.\n\n:param filter: MulticastSourceFilter_Include or MulticastSourceFilter_Exclude\n:type filter: int"
%feature("docstring") MLDv2IPMulticastListen::SourceFilterGet "The filter mode last set.\n\n:rtype: int"
%feature("docstring") MLDv2IPMulticastListen::MulticastSourcesSet "Sets the source addresses.\n\n:param sources: the addresses\n:type sources: StringList"
%feature("docstring") MLDv2IPMulticastListen::MulticastSourcesGet "The sources last set, as given.\n\n:rtype: StringList"
class MLDv2IPMulticastListen {
public:
    MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session);
    ~MLDv2IPMulticastListen();
    void SourceFilterSet(API::MulticastSourceFilter filter);
    API::MulticastSourceFilter SourceFilterGet() const;
    void MulticastSourcesSet(std::vector<std::string> sources);
    std::vector<std::string> MulticastSourcesGet() const;
};

}  // namespace API
