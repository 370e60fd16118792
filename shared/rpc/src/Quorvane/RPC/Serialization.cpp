// Conversion between value trees and PbMessage body bytes.
#include <stdexcept>

#include "Quorvane/RPC/RecursiveAttribute.h"
#include "proto/PbMessage.pb.h"

namespace Quorvane {
namespace RPC {
namespace {

// Fills one PbMessage from one node, recursing into the children of a LIST.
struct Composer {
    PbMessage* message;

    template <class T, class Field>
    static void copyNumbers(const std::vector<T>& values, Field* field) {
        field->Reserve(static_cast<int>(values.size()));
        field->Add(values.begin(), values.end());
    }

    void operator()(const std::vector<int>& values) {
        copyNumbers(values, message->mutable_int32value());
        message->set_type(PbMessage::INT32);
    }
    void operator()(const std::vector<long long>& values) {
        copyNumbers(values, message->mutable_int64value());
        message->set_type(PbMessage::INT64);
    }
    void operator()(const std::vector<double>& values) {
        copyNumbers(values, message->mutable_doublevalue());
        message->set_type(PbMessage::DOUBLE);
    }
    void operator()(const std::vector<std::string>& values) {
        auto* field = message->mutable_stringvalue();
        field->Reserve(static_cast<int>(values.size()));
        for (const std::string& s : values) field->Add()->assign(s);
        message->set_type(PbMessage::STRING);
    }
    void operator()(const std::vector<RecursiveAttribute>& children) {
        auto* field = message->mutable_list();
        field->Reserve(static_cast<int>(children.size()));
        for (const RecursiveAttribute& child : children) {
            if (child.isEmpty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
            Composer composer{field->Add()};
            RecursiveAttribute::GenericVisitorWrapper<Composer> wrapper(composer);
            child.apply(wrapper);
        }
        message->set_type(PbMessage::LIST);
    }
};

RecursiveAttribute DecomposePbMessage(const PbMessage& message) {
    switch (message.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children;
            children.reserve(static_cast<std::size_t>(message.list_size()));
            for (const PbMessage& child : message.list()) children.push_back(DecomposePbMessage(child));
            return RecursiveAttribute(std::move(children));
        }
        case PbMessage::INT32:
            return RecursiveAttribute(
                std::vector<int>(message.int32value().begin(), message.int32value().end()));
        case PbMessage::INT64:
            return RecursiveAttribute(
                std::vector<long long>(message.int64value().begin(), message.int64value().end()));
        case PbMessage::DOUBLE:
            return RecursiveAttribute(
                std::vector<double>(message.doublevalue().begin(), message.doublevalue().end()));
        case PbMessage::STRING:
            return RecursiveAttribute(
                std::vector<std::string>(message.stringvalue().begin(), message.stringvalue().end()));
    }
    throw std::logic_error("Invalid PbMessage type.");
}

}  // namespace

namespace {
void Compose(const RecursiveAttribute& tree, PbMessage& message) {
    if (tree.isEmpty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
    Composer composer{&message};
    RecursiveAttribute::GenericVisitorWrapper<Composer> wrapper(composer);
    tree.apply(wrapper);
}
}  // namespace

std::string Serialize(const RecursiveAttribute& tree) {
    PbMessage message;
    Compose(tree, message);
    return message.SerializeAsString();
}

void SerializeAppend(const RecursiveAttribute& tree, std::string& out) {
    PbMessage message;
    Compose(tree, message);
    if (!message.AppendToString(&out)) throw std::runtime_error("Failed to serialize message.");
}

RecursiveAttribute Deserialize(const char* data, std::size_t size) {
    PbMessage message;
    // A partial parse followed by the required-field check refuses the same bodies as a full
    // parse, without the runtime printing a line for every body a peer gets wrong.
    if (size > static_cast<std::size_t>(INT32_MAX) ||
        !message.ParsePartialFromArray(data, static_cast<int>(size)) || !message.IsInitialized()) {
        throw std::runtime_error("Failed to deserialize message.");
    }
    return DecomposePbMessage(message);
}

RecursiveAttribute Deserialize(const std::string& bytes) { return Deserialize(bytes.data(), bytes.size()); }

void Deserialize(const std::string& bytes, RecursiveAttribute& target) { target = Deserialize(bytes); }

namespace {
// Shuts the Protocol Buffers library down at process exit.
struct Cleanup {
    ~Cleanup() { google::protobuf::ShutdownProtobufLibrary(); }
};
Cleanup cleanup;
}  // namespace
}  // namespace RPC
}  // namespace Quorvane
