#pragma once
// The base of the configurations that make up a port's layer stack: its layer 2, the objects of
// layer 2.5 and its layer 3. It holds the port it belongs to, which is also its parent in the
// object tree; the port owns it.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class ZephrodynePort;

class PortLayer : public AbstractObject {
public:
    ~PortLayer() override;

    void Finalize() override;

    ZephrodynePort* PortGet();
    const ZephrodynePort* PortGet() const;

protected:
    // A child of `port` named `name`; sends nothing.
    PortLayer(ZephrodynePort* port, const std::string& name);

private:
    ZephrodynePort* port_;
};

}  // namespace API
