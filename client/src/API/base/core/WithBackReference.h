#pragma once
// The hook through which a binding layer may attach a partner object to an API object: the API
// object keeps a non-owning reference to it and tells it when the API object dies.

#include "core/Proxy.h"

namespace API {

class WithBackReference {
public:
    // The partner of an API object.
    class AbstractBackReference : public proxy::Proxiable<AbstractBackReference> {
    public:
        ~AbstractBackReference() override = default;
        // Called by the dying object's WithBackReference part.
        virtual void ObjectDestroyed(WithBackReference& object) = 0;
    };

    WithBackReference() = default;
    WithBackReference(const WithBackReference&) = delete;
    WithBackReference& operator=(const WithBackReference&) = delete;
    // Tells the back reference, when one is set, that this object dies.
    virtual ~WithBackReference();

    bool HasBackReference() const noexcept { return static_cast<bool>(backReference_); }
    // The back reference; std::logic_error "Proxy Subject is null." when none is set.
    AbstractBackReference& GetAbstractBackReference() { return *backReference_; }
    const AbstractBackReference& GetAbstractBackReference() const { return *backReference_; }
    // Sets (null: clears) the back reference.
    void SetBackReference(AbstractBackReference* reference) { backReference_.reset(reference); }

private:
    proxy::Proxy<AbstractBackReference> backReference_;
};

}  // namespace API
