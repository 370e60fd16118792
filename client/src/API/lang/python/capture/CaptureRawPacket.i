// A capture of the frames a traffic port receives that pass its filter.

%{
#include "capture/CaptureRawPacket.h"
#include "capture/CaptureResultSnapshot.h"
%}

%zeph_header("capture/CaptureRawPacket.h")
