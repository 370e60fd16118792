// Packet dumps of a server interface into a local file, made and destroyed through the
// interface or the traffic server, which own them.

%{
#include "capture/PacketDump.h"
%}

namespace API {

class PacketDump : public AbstractObject {
public:
    void Start(const std::string& path);
    void Stop();
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
    int32_t SnapshotLengthGet() const;
    void SnapshotLengthSet(int32_t length);
    std::string FileNameGet() const;
    int64_t FileSizeGet() const;
};

}  // namespace API
