#pragma once
// The commands of the tag a receive analyser reads (out-of-sequence, basic latency, latency
// distribution): its format, its length and alignment, and its position; each can go back to the
// server's default. Every such area names them alike ("OutOfSequence.SetTagFormat",
// "Latency.Tracker.GetTagPosition", ...). QUORVANE_RECEIVE_TAG_COMMANDS(Area), written inside the
// area's namespace `Area`, declares them there, with `TagCommands` collecting them for the code
// written once for every tagged analyser (client trigger/TaggedRxCommands.h).

#include "packet/TagFormat.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

#define QUORVANE_RECEIVE_TAG_COMMANDS(Area)                                                \
    struct SetTagFormat : RPC::CommandType<void, RPC::RemoteId, packet::TagFormat> {};     \
    struct SetTagMetrics : RPC::CommandType<void, RPC::RemoteId, packet::TagMetrics> {};   \
    struct SetTagPosition : RPC::CommandType<void, RPC::RemoteId, int> {};                 \
    struct SetDefaultTagFormat : RPC::CommandType<void, RPC::RemoteId> {};                 \
    struct SetDefaultTagMetrics : RPC::CommandType<void, RPC::RemoteId> {};                \
    struct SetDefaultTagPosition : RPC::CommandType<void, RPC::RemoteId> {};               \
    struct GetTagFormat : RPC::CommandType<packet::TagFormat, RPC::RemoteId> {};           \
    struct GetTagMetrics : RPC::CommandType<packet::TagMetrics, RPC::RemoteId> {};         \
    struct GetTagPosition : RPC::CommandType<int, RPC::RemoteId> {};                       \
    struct TagCommands {                                                                   \
        using SetTagFormat = Area::SetTagFormat;                                           \
        using SetTagMetrics = Area::SetTagMetrics;                                         \
        using SetTagPosition = Area::SetTagPosition;                                       \
        using SetDefaultTagFormat = Area::SetDefaultTagFormat;                             \
        using SetDefaultTagMetrics = Area::SetDefaultTagMetrics;                           \
        using SetDefaultTagPosition = Area::SetDefaultTagPosition;                         \
        using GetTagFormat = Area::GetTagFormat;                                           \
        using GetTagMetrics = Area::GetTagMetrics;                                         \
        using GetTagPosition = Area::GetTagPosition;                                       \
    };
