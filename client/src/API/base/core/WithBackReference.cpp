#include "core/WithBackReference.h"

namespace API {

WithBackReference::~WithBackReference() {
    if (AbstractBackReference* reference = backReference_.get()) reference->ObjectDestroyed(*this);
    // The Proxy member leaves the reference's set, if it is still in it, when it is destroyed.
}

}  // namespace API
