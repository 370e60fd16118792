#pragma once
// The id of an object on a server: a signed 64-bit integer or a string, chosen by the server.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace RPC {

class RemoteId {
public:
    class ImplBase {
    public:
        virtual ~ImplBase() = default;
        virtual std::string toString() const = 0;
        virtual bool less_than(const ImplBase& other) const = 0;
        virtual bool equal_to(const ImplBase& other) const = 0;
        virtual void unpack(const RecursiveAttribute& node) = 0;
        virtual RecursiveAttribute pack() const = 0;
        virtual RecursiveAttribute pack_many(const std::vector<RemoteId>& ids) const = 0;
    };
    template <class T> class Impl;

    // Reads one id from a reply: INT64 and STRING nodes give an id of element 0, any other
    // kind gives the empty id.
    struct UnpackVisitor {
        RemoteId& target;
        void operator()(const std::vector<long long>& values);
        void operator()(const std::vector<std::string>& values);
    };
    // Reads a vector of ids: one id per element of an INT64 or STRING node, none otherwise.
    struct UnpackVisitor_Multi {
        std::vector<RemoteId>& target;
        void operator()(const std::vector<long long>& values);
        void operator()(const std::vector<std::string>& values);
    };

    RemoteId() = default;
    RemoteId(long long value);
    RemoteId(long value) : RemoteId(static_cast<long long>(value)) {}
    RemoteId(int value) : RemoteId(static_cast<long long>(value)) {}
    RemoteId(std::string value);
    RemoteId(const char* value) : RemoteId(std::string(value)) {}

    bool isEmpty() const noexcept { return !impl_; }
    bool isInt64() const noexcept;
    bool isString() const noexcept;
    long long asInt64() const;
    std::string asString() const;
    std::string toString() const;

    bool operator<(const RemoteId& other) const;
    bool operator==(const RemoteId& other) const;
    bool operator!=(const RemoteId& other) const { return !(*this == other); }

    RecursiveAttribute pack() const;
    static RecursiveAttribute packMany(const std::vector<RemoteId>& ids);
    // The same node as packMany of the ids pointed to, which are read, not copied.
    static RecursiveAttribute packMany(const std::vector<const RemoteId*>& ids);

private:
    const ImplBase& impl() const;
    std::shared_ptr<const ImplBase> impl_;
};

std::ostream& operator<<(std::ostream& os, const RemoteId& id);

template <> struct Codec<RemoteId> {
    static RecursiveAttribute pack(const RemoteId& id) { return id.pack(); }
    static void unpack(const RecursiveAttribute& node, RemoteId& id) {
        RemoteId result;
        RemoteId::UnpackVisitor visitor{result};
        RecursiveAttribute::GenericVisitorWrapper<RemoteId::UnpackVisitor> wrapper(visitor);
        node.apply(wrapper);
        id = std::move(result);
    }
};

template <> struct Codec<std::vector<RemoteId>> {
    static RecursiveAttribute pack(const std::vector<RemoteId>& ids) { return RemoteId::packMany(ids); }
    static void unpack(const RecursiveAttribute& node, std::vector<RemoteId>& ids) {
        std::vector<RemoteId> result;
        result.reserve(node.size());
        RemoteId::UnpackVisitor_Multi visitor{result};
        RecursiveAttribute::GenericVisitorWrapper<RemoteId::UnpackVisitor_Multi> wrapper(visitor);
        node.apply(wrapper);
        ids = std::move(result);
    }
};

}  // namespace RPC
}  // namespace Quorvane
