#pragma once
// The optional parts of a history's Taking (CounterHistory.h: how one reply's samples are read,
// placed, made and updated), each with its default. A Taking names its own as
// `using TakingTraits = API::TakingTraits;`, or as a struct derived from it that turns on what
// the Taking supplies:
//
//     struct TakingTraits : API::TakingTraits {
//         static constexpr bool ChecksNew = true;
//     };
//
// A point that a Taking's traits turn on requires the members it names; one they leave off is
// not looked for.

namespace API {

struct TakingTraits {
    // `Staged Stage(Reading&& reading);`: what a held sample takes, made from the reading before
    // it is taken by `void Update(Sample& held, Staged&& staged);`. Off: a held sample takes the
    // reading itself, `void Update(Sample& held, Reading&& reading);`.
    static constexpr bool Stages = false;

    // `void CheckNew(const Reading& reading, ResultDataType list) const;`: raises for a reading
    // that Make would refuse, making nothing. A check of a reply (CounterHistory::Check) runs it
    // on each reading that would make a new sample. Off: such a reading is not checked.
    static constexpr bool ChecksNew = false;

    // A reading that the insert rule drops is made as a new sample of its list (Make: it may ask
    // the server, and fail) before the drop is logged, then released; with ChecksNew on, a check
    // of a reply runs CheckNew on it too. Off: a dropped reading is logged and never made.
    static constexpr bool MakesDropped = false;
};

}  // namespace API
