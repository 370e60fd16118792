#pragma once
// The value tree: a cheap, copyable handle to a shared, immutable node. Every value that
// crosses an RPC connection is one of these trees.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvane {
namespace RPC {

class RecursiveAttribute {
public:
    // The five kinds of node, numbered as on the wire.
    enum class Kind : int { LIST = 1, INT32 = 2, INT64 = 3, DOUBLE = 4, STRING = 5 };

    class VisitorWrapper;
    class ImplBase;
    template <class T> class Impl;
    template <class V> class GenericVisitorWrapper;

    // A new empty INT32 node.
    RecursiveAttribute();
    RecursiveAttribute(std::vector<int> values);
    RecursiveAttribute(std::vector<long long> values);
    RecursiveAttribute(std::vector<double> values);
    RecursiveAttribute(std::vector<std::string> values);
    RecursiveAttribute(std::vector<RecursiveAttribute> children);

    RecursiveAttribute(const RecursiveAttribute& other) noexcept;
    RecursiveAttribute(RecursiveAttribute&& other) noexcept;
    RecursiveAttribute& operator=(const RecursiveAttribute& other) noexcept;
    RecursiveAttribute& operator=(RecursiveAttribute&& other) noexcept;
    ~RecursiveAttribute();

    // Element `index` of the node's vector. T is one of int, long long, double, std::string.
    template <class T> const T& get_by_index(std::size_t index) const;

    // The node's whole vector. T is one of int, long long, double, std::string, RecursiveAttribute.
    template <class T> const std::vector<T>& getVector() const;

    // Calls the visitor's operation for the node's kind.
    void apply(VisitorWrapper& visitor) const;

    // True only for a handle that was moved from.
    bool isEmpty() const noexcept { return impl_ == nullptr; }
    // The kind of the node; raises for an empty handle.
    Kind kind() const;
    // The number of values (or children) the node holds; raises for an empty handle.
    std::size_t size() const;

private:
    void checkNotEmpty() const;
    const ImplBase* impl_;
};

class RecursiveAttribute::VisitorWrapper {
public:
    virtual void apply(const std::vector<int>& values) = 0;
    virtual void apply(const std::vector<long long>& values) = 0;
    virtual void apply(const std::vector<double>& values) = 0;
    virtual void apply(const std::vector<std::string>& values) = 0;
    virtual void apply(const std::vector<RecursiveAttribute>& children) = 0;

protected:
    ~VisitorWrapper() = default;
};

class RecursiveAttribute::ImplBase {
public:
    explicit ImplBase(Kind kind) : refcount_(1), kind_(kind) {}
    virtual ~ImplBase() = default;

    // Nodes are made and dropped by the thousand for every large reply: each thread keeps a
    // bounded stock of freed nodes for the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;
    virtual void destroy() const { delete this; }
    virtual void apply(VisitorWrapper& visitor) const = 0;

    Kind kind() const noexcept { return kind_; }
    virtual std::size_t size() const noexcept = 0;

    void addRef() const noexcept { refcount_.fetch_add(1, std::memory_order_seq_cst); }
    // Drops one reference; the thread that drops the last one destroys the node.
    void release() const noexcept {
        if (refcount_.fetch_sub(1, std::memory_order_seq_cst) == 1) destroy();
    }

private:
    mutable std::atomic<std::int32_t> refcount_;
    const Kind kind_;
};

namespace Detail {
template <class T> struct KindOf;
template <> struct KindOf<int> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::Kind::INT32; };
template <> struct KindOf<long long> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::Kind::INT64; };
template <> struct KindOf<double> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::Kind::DOUBLE; };
template <> struct KindOf<std::string> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::Kind::STRING; };
template <> struct KindOf<RecursiveAttribute> { static constexpr RecursiveAttribute::Kind value = RecursiveAttribute::Kind::LIST; };
}  // namespace Detail

template <class T>
class RecursiveAttribute::Impl final : public RecursiveAttribute::ImplBase {
public:
    explicit Impl(std::vector<T>&& values) : ImplBase(Detail::KindOf<T>::value), values_(std::move(values)) {}
    ~Impl() override {
        if constexpr (std::is_same_v<T, RecursiveAttribute>) {
            // Children are released last to first.
            while (!values_.empty()) values_.pop_back();
        }
    }
    void apply(VisitorWrapper& visitor) const override { visitor.apply(values_); }
    std::size_t size() const noexcept override { return values_.size(); }
    const std::vector<T>& values() const noexcept { return values_; }

private:
    std::vector<T> values_;
};

// Adapts a visitor object with call operators for some of the five vector types; a kind the
// visitor has no operator for is ignored.
template <class V>
class RecursiveAttribute::GenericVisitorWrapper final : public RecursiveAttribute::VisitorWrapper {
public:
    explicit GenericVisitorWrapper(V& visitor) : visitor_(visitor) {}
    void apply(const std::vector<int>& v) override { forward(v); }
    void apply(const std::vector<long long>& v) override { forward(v); }
    void apply(const std::vector<double>& v) override { forward(v); }
    void apply(const std::vector<std::string>& v) override { forward(v); }
    void apply(const std::vector<RecursiveAttribute>& v) override { forward(v); }

private:
    template <class Vec> void forward(const Vec& v) {
        if constexpr (std::is_invocable_v<V&, const Vec&>) visitor_(v);
    }
    V& visitor_;
};

[[noreturn]] void ThrowEmptyAttribute();
[[noreturn]] void ThrowBadCast();
[[noreturn]] void ThrowOutOfRange();

// The handle's own operations are inline: a large tree is copied, walked and dropped node by
// node.
inline RecursiveAttribute::RecursiveAttribute(const RecursiveAttribute& other) noexcept : impl_(other.impl_) {
    if (impl_) impl_->addRef();
}

inline RecursiveAttribute::RecursiveAttribute(RecursiveAttribute&& other) noexcept : impl_(other.impl_) {
    other.impl_ = nullptr;
}

inline RecursiveAttribute& RecursiveAttribute::operator=(const RecursiveAttribute& other) noexcept {
    if (other.impl_) other.impl_->addRef();
    const ImplBase* old = impl_;
    impl_ = other.impl_;
    if (old) old->release();
    return *this;
}

inline RecursiveAttribute& RecursiveAttribute::operator=(RecursiveAttribute&& other) noexcept {
    if (this != &other) {
        const ImplBase* old = impl_;
        impl_ = other.impl_;
        other.impl_ = nullptr;
        if (old) old->release();
    }
    return *this;
}

inline RecursiveAttribute::~RecursiveAttribute() {
    if (impl_) impl_->release();
}

inline void RecursiveAttribute::checkNotEmpty() const {
    if (!impl_) ThrowEmptyAttribute();
}

inline RecursiveAttribute::Kind RecursiveAttribute::kind() const {
    checkNotEmpty();
    return impl_->kind();
}

template <class T>
const std::vector<T>& RecursiveAttribute::getVector() const {
    checkNotEmpty();
    if (impl_->kind() != Detail::KindOf<T>::value) ThrowBadCast();
    return static_cast<const Impl<T>*>(impl_)->values();
}

template <class T>
const T& RecursiveAttribute::get_by_index(std::size_t index) const {
    static_assert(!std::is_same_v<T, RecursiveAttribute>, "use getVector for children");
    const std::vector<T>& values = getVector<T>();
    if (index >= values.size()) ThrowOutOfRange();
    return values[index];
}

// The message body bytes of a tree.
std::string Serialize(const RecursiveAttribute& tree);
// Appends the body bytes of a tree to `out`.
void SerializeAppend(const RecursiveAttribute& tree, std::string& out);
// Appends the body bytes of a LIST of the `count` nodes at `children` to `out`: the same bytes as
// SerializeAppend of that LIST, without copying the children into one.
void SerializeListAppend(const RecursiveAttribute* const* children, std::size_t count, std::string& out);
// Appends the body bytes of LIST [command, LIST [the children of `head` (a LIST), STRING [tail]]]
// for a tail of `tailSize` bytes, all but the tail's own bytes: appended after them, they
// complete the body (the request envelope of a command whose last argument is a string).
void SerializeRequestBorrowing(const RecursiveAttribute& command, const RecursiveAttribute& head, std::size_t tailSize,
                               std::string& out);
// The tree of a message body; raises std::runtime_error "Failed to deserialize message.".
RecursiveAttribute Deserialize(const std::string& bytes);
RecursiveAttribute Deserialize(const char* data, std::size_t size);
// As above, storing the tree in `target`; `target` is unchanged on failure.
void Deserialize(const std::string& bytes, RecursiveAttribute& target);

}  // namespace RPC
}  // namespace Quorvane
