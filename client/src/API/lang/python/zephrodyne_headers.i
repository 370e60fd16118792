// The header form of a class file: `%zeph_header("<folder>/<Class>.h")` binds the header as it
// is, without what scripts never see of an API class. The rules below hold only inside the
// macro (the mark `zeph_header` is set around the include), so the class files that restate a
// declaration are untouched by them. Left out of the header:
//
// - constructors and destructors: API objects are made and released by their owners (a class
//   file whose constructor or destructor scripts call names it: `%rename("%s") ...`, which
//   outranks these rules, as in core/DataRate.i);
// - the object tree's life-cycle hooks, which only the owner calls: RegisterAttributes,
//   Initialize, Finalize, ReleaseChildrenStepwise, and the hooks RefreshImpl,
//   RegisterAttributeImpl and ToStringImpl;
// - internal members, named in camelCase (a lower-case first letter), member variables and
//   constants, friend declarations and namespace API::Detail.
//
// A base that SWIG has not seen is dropped without a warning inside the macro: the bases
// `RemoteObject<...>` and `proxy::Proxiable<...>` are the implementation's, not the script's;
// so is a `using` of a base's constructors (constructors are left out anyway). A type that a
// header names only through its own includes must be declared before the macro (as in
// core/DataRate.i), or SWIG takes it for a type outside namespace API.
// A base that scripts do see must come before the class (the include order of zephrodyne.i).
// Members a script must not see beyond these are ignored by name in the class file, before
// the macro; so are free operators (the interpreter's operator names are renamed by
// declaration, which outranks a rule that matches).
//
// A class with a pure virtual member keeps a restated declaration: SWIG would tell a script
// that calls its constructor "No constructor defined - class is abstract" instead of "No
// constructor defined".

%rename("$ignore", %$isconstructor, "match$feature:zeph_header"="1") "";
%rename("$ignore", %$isdestructor, "match$feature:zeph_header"="1") "";
%rename("$ignore", regextarget=1, fullname=1, "match$feature:zeph_header"="1")
    "^API::\\w+::(RegisterAttributes|Initialize|Finalize|ReleaseChildrenStepwise)$";
%rename("$ignore", regextarget=1, fullname=1, %$isfunction, "match$feature:zeph_header"="1")
    "^API::\\w+::(RefreshImpl|RegisterAttributeImpl|ToStringImpl)$";
%rename("$ignore", regextarget=1, fullname=1, %$isfunction, "match$feature:zeph_header"="1")
    "^API::\\w+::[a-z]\\w*$";
%rename("$ignore", regextarget=1, fullname=1, "match$feature:zeph_header"="1") "^API::Detail::";
%rename("$ignore", "match$storage"="friend", "match$feature:zeph_header"="1") "";
%rename("$ignore", %$isvariable, %$ismember, "match$feature:zeph_header"="1") "";

%define %zeph_header(HEADER)
%feature("zeph_header", "1");
%feature("warnfilter", "315,401");
%include HEADER
%feature("warnfilter", "");
%feature("zeph_header", "");
%enddef
