// One captured frame. The frames of a capture's result belong to the result; a frame that a
// script builds (new_CapturedFrame) belongs to the script, and releasing it, or its delete_
// function, destroys it, also after its parent went. Nothing initializes it, so it prints no
// attributes in a description.

%{
#include "capture/CapturedFrame.h"
#include "capture/CaptureResultSnapshot.h"
%}

%zeph_script_owned(API::CapturedFrame)

// A frame that a capture's result holds is the result's to release.
%header %{
template <>
inline bool Zephrodyne::Python::MayDelete<API::CapturedFrame>(const API::CapturedFrame* frame) {
    if (frame == nullptr) {
        return true;
    }
    const auto* snapshot = dynamic_cast<const API::CaptureResultSnapshot*>(frame->ParentGet());
    return snapshot == nullptr || !snapshot->Holds(*frame);
}
%}

namespace API {

class CapturedFrame : public AbstractObject {
public:
    CapturedFrame(AbstractObject& parent, int64_t timestamp, const std::vector<unsigned char>& bytes);
    ~CapturedFrame();
    std::vector<unsigned char> BufferGet() const;
    size_t LengthGet() const;
    int64_t TimestampGet() const;
    std::string BytesGet() const;
};

}  // namespace API
