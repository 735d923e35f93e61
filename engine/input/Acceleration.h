#pragma once
// One accelerometer reading in g (1 g = 9.81 m/s^2) with its time in seconds.

namespace engine {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration&) {}
};

}  // namespace engine
