#pragma once
// The base of every receive-side object on a port: a receive filter held as text, set and read
// through FilterSet and FilterGet. The text is a filter expression that the server compiles; the
// client never checks or rewrites it.
//
// Initialize applies the empty filter (through the most derived FilterSet) before the object is
// handed out; when that fails, the object core's Initialize does not run and the error reaches
// the owner, which finalizes the object again.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class Rx : public AbstractObject {
public:
    ~Rx() override;

    // Sets the empty filter, then the object core's Initialize. Concrete classes register their
    // attributes first and call this last.
    void Initialize() override = 0;
    void Finalize() override = 0;

    virtual void FilterSet(const std::string& filter) = 0;
    virtual std::string FilterGet() const = 0;

protected:
    Rx(AbstractObject& parent, const std::string& name);
};

}  // namespace API
