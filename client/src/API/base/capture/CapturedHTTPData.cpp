#include "capture/CapturedHTTPData.h"

#include "capture/OutputFile.h"
#include "core/DataSize.h"
#include "core/TextUtilities.h"
#include "http/HTTPClient.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

CapturedHTTPData::CapturedHTTPData(HTTPClient& client)
    : AbstractObject(client, "CapturedHTTPData"),
      bytes_(client.send<Quorvane::Communication::HTTP::Client::GetCapture>()) {}

CapturedHTTPData::~CapturedHTTPData() = default;

void CapturedHTTPData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeGetter("Size", [this] {
        return AttributeText(DataSize(static_cast<long long>(HttpSizeGet())), Identity<DataSize>());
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
    file.Write(bytes_.data(), bytes_.size());
    file.Close();
}

}  // namespace API
