#pragma once
// A packet dump: the server records the traffic of one whole interface (through its filter,
// keeping at most the snapshot length of each frame), and while the dump runs a download thread
// of the client pulls the recorded bytes, piece by piece by offset, into a local file: exactly
// the bytes the server delivers, in order, nothing added. The request for the next piece goes out
// as soon as a piece has come, while the file takes that piece; a piece that the file refuses
// leaves that request unread. Made and destroyed through its interface (or the traffic server),
// which owns it.
//
// Start opens the file and starts the server's dump and the download; Stop stops the server's
// dump and lets the download drain what the server still holds (it asks until a reply is
// empty) before it closes the file. Stop never waits without bound: a reply that has not come
// 10 seconds after the stop is abandoned, and so is a drain still running then, and a write
// that the file (a pipe that its reader does not read) has not taken by then; Stop reports it.
// A download that failed (a write to the file, a request) ends early; Stop reports that failure
// too, once the file is closed. A reply with more bytes than asked for is written whole, and the
// offset advances by its length.
// Only the download thread writes the file; the size it reports counts the bytes the file took.

#include <memory>
#include <string>

#include "capture/InterfaceObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/PacketDump.h"

namespace API {

class ZephrodyneServer;

class PacketDump : public InterfaceObject<PacketDump, Quorvane::Communication::PacketDump::Create,
                                          Quorvane::Communication::PacketDump::Destroy>,
                   public proxy::Proxiable<PacketDump> {
public:
    // Bytes asked for in one download request.
    static constexpr int PieceSize = 1048576;
    // How long a stop waits for the download's outstanding reply and its drain, in seconds.
    static constexpr int StopWaitSeconds = 10;

    // Object name "PacketDump" below the interface. UnsupportedFeature ("PacketDump") when the
    // server does not list "PacketDump.Create"; else creates the server object and reads its
    // filter and snapshot length (when that fails, the server object is destroyed, one-way).
    explicit PacketDump(ZephrodyneInterface& interface);
    ~PacketDump() override;

    // "File", "Filter", "Size", "SnapshotLength" and "Status".
    void RegisterAttributes() override;
    // Stops a running dump (as Stop), then destroys the server object without waiting; errors
    // are swallowed by the owner's handle, which logs them.
    void Finalize() override;

    // The cached values; the setters send first and keep the value once the server took it.
    std::string FilterGet() const;
    void FilterSet(const std::string& filter);
    int SnapshotLengthGet() const;
    void SnapshotLengthSet(int length);

    // Does nothing while the dump runs. Otherwise creates or truncates the file
    // (InvalidArgumentException "Could not open <path>", nothing sent), starts the server's dump
    // (a refusal leaves the file empty and the dump stopped) and the download from offset 0.
    // InProgressError, nothing opened or sent, while another Start of this dump waits (script
    // code that its wait runs).
    void Start(const std::string& path);
    // Does nothing while the dump is stopped. Otherwise see the top of the file; the dump is
    // stopped afterwards whatever it raises. InProgressError, nothing sent, while a Start of this
    // dump waits (script code that its wait runs): that start would run the dump afterwards.
    void Stop();

    // The path of the last successful Start ("" before).
    std::string FileNameGet() const;
    // The bytes written to the file so far (while running), or by the last run.
    long long FileSizeGet() const;
    ZephrodyneServer* ServerGet();

private:
    // Stop without the check for a waiting Start (Finalize: the start then leaves as well).
    void stopDownload();

    class Impl;
    PrivateState<PacketDump, Impl> impl_;
};

}  // namespace API
