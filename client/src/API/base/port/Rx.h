#pragma once
// The base of the receive-side objects of a traffic port (captures, and the analysers that count
// what a port receives): each looks only at the frames that pass its filter, a BPF text that
// the server checks. A new object's filter is the empty text, which passes every frame:
// Initialize sets it, so every such object starts with its server object's filter known.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class Rx : public AbstractObject {
public:
    Rx(AbstractObject& parent, const std::string& name);
    ~Rx() override;

    // FilterSet("") (whose error leaves Initialize), then the object base's Initialize.
    void Initialize() override;
    void Finalize() override;

    virtual void FilterSet(const std::string& bpf) = 0;
    virtual std::string FilterGet() const = 0;
};

}  // namespace API
