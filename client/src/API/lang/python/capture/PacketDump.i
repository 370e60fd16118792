// Packet dumps of a server interface into a local file, made and destroyed through the
// interface or the traffic server, which own them.

%{
#include "capture/PacketDump.h"
%}

namespace API {

%feature("docstring") PacketDump "A dump of everything a server interface carries into a local file, downloaded while it runs."
%feature("docstring") PacketDump::Start "Creates or truncates the file and starts the dump and its download; does nothing while the dump runs. ``ConfigError`` when the file cannot be opened.\n\n:param path: the local file\n:type path: str"
%feature("docstring") PacketDump::Stop "Stops the dump, lets the download fetch what the server still holds (waiting at most 10 s for a reply) and closes the file; raises a failure of the download. Does nothing while the dump is stopped."
%feature("docstring") PacketDump::FilterGet "The dump's BPF filter.\n\n:rtype: str"
%feature("docstring") PacketDump::FilterSet "Sets the dump's BPF filter; kept once the server took it.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") PacketDump::SnapshotLengthGet "The bytes the server keeps of each frame.\n\n:rtype: int"
%feature("docstring") PacketDump::SnapshotLengthSet "Sets the bytes the server keeps of each frame; kept once the server took it.\n\n:param length: bytes\n:type length: int"
%feature("docstring") PacketDump::FileNameGet "The file of the last successful start.\n\n:rtype: str"
%feature("docstring") PacketDump::FileSizeGet "The bytes written to the file so far, or by the last run.\n\n:rtype: int"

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
