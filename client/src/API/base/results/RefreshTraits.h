#pragma once
// The optional parts of a result class's refresh (RefreshableResultImpl.h), each with its
// default. A result class names its own as `using RefreshTraits = ...;`: this struct, or one
// derived from it that overrides what the class supplies. A family of result classes names
// one for all its classes (OwnedResult, the frame-level templates), which a class of the family
// derives from in turn when it supplies more:
//
//     struct RefreshTraits : OwnedResult::RefreshTraits {
//         static constexpr bool ChecksAccept = true;
//     };
//
// A point that a class's traits turn on requires the members it names; one they leave off is
// not looked for.

namespace API {

// What the batch entry of an object holds.
enum class BatchEntry {
    // The object's own remote id (getRemoteId()).
    OwnId,
    // The remote id that the object's BatchId() returns (a reference to an id that it holds,
    // such as its owner's).
    HeldId,
    // What the object's AppendToBatch(Batch&) const writes. A class whose entry has more than
    // an id, or names an id it does not hold.
    Arguments,
};

struct RefreshTraits {
    // The entry of an object in a batched request and the arguments of its request alone. An
    // entry that is one id (OwnId, HeldId, for a command whose argument is one id) is written as
    // a reference to the id when the group is sent, which saves a copy of each id: an object that
    // died by then gets no entry.
    static constexpr BatchEntry Entry = BatchEntry::OwnId;

    // `static void CheckResult(const Record& record);`: raises for a record that setResult could
    // not take whole. It runs on every record of a reply before any object takes one, and on the
    // record of a request alone (Fetch).
    static constexpr bool ChecksResult = false;

    // `void CheckAccept(const Record& record) const;`: raises what taking `record` would raise by
    // what the object holds (a history by its samples), changing nothing. A batched reply runs
    // it on each object with its record, after T's CheckResult, before any object takes one.
    static constexpr bool ChecksAccept = false;
};

}  // namespace API
