// The docstrings of the results classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

namespace API {

// AbstractRefreshableResult.i
%feature("docstring") AbstractRefreshableResult "A result object: counters or status fetched from a server when it is refreshed."

}  // namespace API
