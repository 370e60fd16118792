#include "Quorvane/RPC/RecursiveAttribute.h"

#include <stdexcept>
#include <typeinfo>

namespace Quorvane {
namespace RPC {

namespace {

// The stock of freed nodes of one thread. Plain data, never destroyed, so that a node freed
// while the thread ends still finds it; the Release object empties it when the thread ends.
constexpr std::size_t NodeSize = sizeof(RecursiveAttribute::Impl<RecursiveAttribute>);
constexpr std::size_t StockLimit = 4096;

struct FreeNode {
    FreeNode* next;
};

struct Stock {
    FreeNode* head;
    std::size_t count;
    bool closed;  // the thread is ending: nothing is kept any more
};

thread_local Stock stock{nullptr, 0, false};

struct Release {
    Release() = default;
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;
    ~Release() {
        stock.closed = true;
        while (FreeNode* node = stock.head) {
            stock.head = node->next;
            ::operator delete(node);
        }
        stock.count = 0;
    }
};

thread_local Release stockRelease;

// Pooling hides a use after free from the address sanitizer: not in instrumented builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

}  // namespace

void* RecursiveAttribute::ImplBase::operator new(std::size_t size) {
    if (Pooled && size <= NodeSize && stock.head != nullptr) {
        FreeNode* node = stock.head;
        stock.head = node->next;
        --stock.count;
        return node;
    }
    return ::operator new(size <= NodeSize ? NodeSize : size);
}

void RecursiveAttribute::ImplBase::operator delete(void* node, std::size_t size) noexcept {
    if (!Pooled || size > NodeSize || stock.closed || stock.count >= StockLimit) {
        ::operator delete(node);
        return;
    }
    if (stock.count == 0) (void)&stockRelease;  // its destructor empties the stock at thread end
    auto* free = static_cast<FreeNode*>(node);
    free->next = stock.head;
    stock.head = free;
    ++stock.count;
}

void ThrowEmptyAttribute() { throw std::runtime_error("Tried to read from empty RecursiveAttribute."); }
void ThrowBadCast() { throw std::bad_cast(); }
void ThrowOutOfRange() { throw std::out_of_range("vector"); }

RecursiveAttribute::RecursiveAttribute() : impl_(new Impl<int>(std::vector<int>())) {}
RecursiveAttribute::RecursiveAttribute(std::vector<int> values) : impl_(new Impl<int>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<long long> values)
    : impl_(new Impl<long long>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<double> values) : impl_(new Impl<double>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<std::string> values)
    : impl_(new Impl<std::string>(std::move(values))) {}
RecursiveAttribute::RecursiveAttribute(std::vector<RecursiveAttribute> children)
    : impl_(new Impl<RecursiveAttribute>(std::move(children))) {}

void RecursiveAttribute::apply(VisitorWrapper& visitor) const {
    checkNotEmpty();
    impl_->apply(visitor);
}

std::size_t RecursiveAttribute::size() const {
    checkNotEmpty();
    return impl_->size();
}

}  // namespace RPC
}  // namespace Quorvane
