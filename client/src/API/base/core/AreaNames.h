#pragma once
// Takes commands and types of a command area into a traits struct under the names the area gives
// them. ZEPH_AREA_NAMES(DHCPv4, (Perform)(Release)) stands for
//
//     using Perform = Quorvane::Communication::DHCPv4::Perform;
//     using Release = Quorvane::Communication::DHCPv4::Release;
//
// `Area` is the path below Quorvane::Communication (`PPP::IPv4CP` and `MLD::Schedule` too).

#include <boost/preprocessor/seq/for_each.hpp>

#define ZEPH_AREA_NAME(r, Area, Name) using Name = Quorvane::Communication::Area::Name;
#define ZEPH_AREA_NAMES(Area, names) BOOST_PP_SEQ_FOR_EACH(ZEPH_AREA_NAME, Area, names)
