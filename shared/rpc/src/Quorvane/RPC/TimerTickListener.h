#pragma once
// Something the RPC server calls on each of its 100 ms ticks, on its event-loop thread.

namespace Quorvane {
namespace RPC {

class TimerTickListener {
public:
    virtual void onTimerTick() = 0;

protected:
    ~TimerTickListener() = default;
};

}  // namespace RPC
}  // namespace Quorvane
