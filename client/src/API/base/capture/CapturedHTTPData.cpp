#include "capture/CapturedHTTPData.h"

#include "capture/OutputFile.h"
#include "core/DataSize.h"
#include "core/TextUtilities.h"
#include "http/HTTPClient.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"
#include "Quorvane/RPC/Wait.h"

namespace API {

CapturedHTTPData::CapturedHTTPData(HTTPClient& client)
    : AbstractObject(client, "CapturedHTTPData"),
      bytes_(client.send<Quorvane::Communication::HTTP::Client::GetCapture>()) {}

CapturedHTTPData::~CapturedHTTPData() = default;

void CapturedHTTPData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Size", [this] {
        return ToStringImpl(DataSize(static_cast<long long>(HttpSizeGet())), Identity<DataSize>());
    });
}

void CapturedHTTPData::Finalize() {
    std::string().swap(bytes_);
    AbstractObject::Finalize();
}

std::size_t CapturedHTTPData::HttpSizeGet() const { return bytes_.size(); }

const std::string& CapturedHTTPData::HttpBytesGet() const { return bytes_; }

void CapturedHTTPData::HttpBytesSave(const std::string& fileName) {
    Detail::OutputFile file(fileName);
    // A file that takes bytes only as a reader reads them (a pipe) is waited for with the wait
    // check, which a script's Ctrl-C ends. Code that the check runs cannot change the bytes
    // without destroying the object, which the check then reports before they are touched.
    file.Write(bytes_.data(), bytes_.size(), [] { Quorvane::RPC::RunWaitCheck(); });
    file.Close();
}

}  // namespace API
