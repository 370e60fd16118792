#pragma once
// Command types and their wire names.
//
// A command type is a type that declares
//     using argument_type = std::tuple<...>;  // argument types in wire order
//     using result_type = ...;                // void or the type of the returned value
// and nothing else (CommandType<R, Args...> below declares both). A command on an existing
// server object takes the object's RemoteId as its first argument.
//
// The wire name of a command type is its qualified name without "Quorvane::Communication::",
// with every "::" replaced by "." (Quorvane::Communication::Port::SetMDL is "Port.SetMDL").
// Call it qualified, Quorvane::Communication::GetTypeName(Quorvane::RPC::Identity<C>()), or
// unqualified after `using Quorvane::Communication::GetTypeName;` so that overloads found by
// argument-dependent lookup (such as Quorvane::RPC::Detail::GetTypeName) take part.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quorvane {
namespace RPC {

// Tag that selects a GetTypeName overload for the type T.
template <class T> struct Identity {
    using type = T;
};

// The readable form of a compiler type name; the input unchanged when it cannot be read.
std::string Demangle(const char* mangled);

// Replaces every occurrence of `find` in `target` by `replacement`, scanning on after each
// inserted replacement. An empty `find` leaves the target unchanged.
void Replace(std::string& target, const std::string& find, const std::string& replacement);

// Convenience base that declares a command type's members.
template <class Result, class... Args> struct CommandType {
    using argument_type = std::tuple<Args...>;
    using result_type = Result;
};

namespace Detail {

// The wire name of the type whose compiler name is `mangled`.
std::string WireNameOf(const char* mangled);

template <class T, class = void> struct IsCommand : std::false_type {};
template <class T>
struct IsCommand<T, std::void_t<typename T::argument_type, typename T::result_type>> : std::true_type {};

}  // namespace Detail
}  // namespace RPC

namespace Communication {

// The command C applied to one object.
template <class C> struct Bound {
    using command_type = C;
    using argument_type = typename C::argument_type;
    using result_type = typename C::result_type;
};

// Batch<C> of a plain command type only names the batched command ("<name>/Batch").
// Batch<Bound<C>> (below) holds the arguments of many entries.
template <class C> class Batch {
public:
    using command_type = C;
};

namespace Detail {

template <class T> struct ColumnsOf;
template <class... A> struct ColumnsOf<std::tuple<A...>> {
    using type = std::tuple<std::vector<std::decay_t<A>>...>;
};

template <class R> struct BatchResultOf {
    using type = std::vector<R>;
};
template <> struct BatchResultOf<void> {
    using type = void;
};

// Appends the arguments of one entry to the columns, first argument to the first column.
template <class Columns, std::size_t... I, class... A>
void ArgumentUnrollerHelper(Columns& columns, std::index_sequence<I...>, A&&... args) {
    (std::get<I>(columns).push_back(std::forward<A>(args)), ...);
}

}  // namespace Detail

// The command C applied to many objects in one request: one vector per argument of C, column
// by column, so position k of every vector belongs to entry k.
template <class C> class Batch<Bound<C>> {
public:
    using command_type = C;
    using argument_type = typename Detail::ColumnsOf<typename C::argument_type>::type;
    // One result per entry, in entry order.
    using result_type = typename Detail::BatchResultOf<typename C::result_type>::type;

    static constexpr std::size_t Arity = std::tuple_size_v<typename C::argument_type>;

    // Adds one entry; it takes exactly the arguments of C (the object's id first).
    template <class... A> void Emplace(A&&... args) {
        static_assert(sizeof...(A) == Arity, "a batch entry takes every argument of its command");
        Detail::ArgumentUnrollerHelper(columns_, std::make_index_sequence<Arity>(), std::forward<A>(args)...);
    }

    std::size_t size() const noexcept {
        if constexpr (Arity == 0) {
            return 0;
        } else {
            return std::get<0>(columns_).size();
        }
    }
    bool empty() const noexcept { return size() == 0; }

    const argument_type& arguments() const noexcept { return columns_; }
    argument_type& arguments() noexcept { return columns_; }

private:
    argument_type columns_;
};

// The wire name of a command type. Names are built once and never destroyed: objects torn
// down at process exit still send their one-way commands by name.
template <class C> const std::string& GetTypeName(RPC::Identity<C>) {
    static const std::string& name = *new std::string(RPC::Detail::WireNameOf(typeid(C).name()));
    return name;
}

template <class C> const std::string& GetTypeName(RPC::Identity<Bound<C>>) {
    return GetTypeName(RPC::Identity<C>());
}

// The batched name: the command's wire name followed by "/Batch".
template <class C> const std::string& GetTypeName(RPC::Identity<Batch<C>>) {
    static const std::string& name = *new std::string(GetTypeName(RPC::Identity<C>()) + "/Batch");
    return name;
}
template <class C> const std::string& GetTypeName(RPC::Identity<Batch<Bound<C>>>) {
    return GetTypeName(RPC::Identity<Batch<C>>());
}

}  // namespace Communication
}  // namespace Quorvane
