// Build flags and the read-only integer limits of `cvar`.
//
// The flags come first and the limits second, so that `cvar` exists before the enumeration
// constants are added. The limits are linked in this order; `cvar` lists them newest first.

#define QUORVANE_ARCHLIB_HAVE_COMPAT_WARNINGS 0
#define QUORVANE_COMPAT_HAS_CXX0X 0
#define QUORVANE_COMPAT_HAS_CPP0X 0
#define QUORVANE_COMPAT_HAS_CXX11 0

%{
#include "BindingTypes.h"
%}

// The binding reads the 64-bit names as long long, which is how its messages print them.
typedef long long int64_t;
typedef unsigned short u_int16;
typedef unsigned int u_int32;
typedef unsigned long long u_int64;
typedef long long int64;

const u_int16 MAX_U_INT16 = 65535;
const u_int32 MAX_U_INT32 = 4294967295U;
const u_int64 MAX_U_INT64 = 18446744073709551615ULL;
const u_int16 MAX_INT16 = 65535;
const int MAX_INT32 = 2147483647;
const int64 MAX_INT64 = 9223372036854775807LL;
