#pragma once
// Scalar type names used in the declarations that scripts see, and the integer limits that the
// module publishes read-only in `cvar`.

typedef unsigned short u_int16;
typedef unsigned int u_int32;
typedef unsigned long long u_int64;
typedef long long int64;

const u_int16 MAX_U_INT16 = 65535;
const u_int32 MAX_U_INT32 = 4294967295U;
const u_int64 MAX_U_INT64 = 18446744073709551615ULL;
// Has always held the unsigned 16-bit maximum; scripts rely on the value, not on the name.
const u_int16 MAX_INT16 = 65535;
const int MAX_INT32 = 2147483647;
const int64 MAX_INT64 = 9223372036854775807LL;
