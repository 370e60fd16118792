#pragma once
// A value that a class may state as a static constexpr member, or a default when it states none;
// the result templates read their customisation points through it:
//
//     ZEPH_TRAIT_VALUE(FillFailureOf, OnFillFailure, FillFailure, FillFailure::KeepsReading);
//     FillFailureOf<T>::value    // T::OnFillFailure, or FillFailure::KeepsReading
//
// It declares the class template `Name` where it stands (in a namespace or a class).

#include <type_traits>

#define ZEPH_TRAIT_VALUE(Name, Member, Type, Default)                           \
    template <class TraitOwner, class = void> struct Name {                     \
        static constexpr Type value = Default;                                  \
    };                                                                          \
    template <class TraitOwner>                                                 \
    struct Name<TraitOwner, std::void_t<decltype(TraitOwner::Member)>> {        \
        static constexpr Type value = TraitOwner::Member;                       \
    }
