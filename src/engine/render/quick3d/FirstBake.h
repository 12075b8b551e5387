#pragma once

#include <thread>

namespace kavrel::render {

/// Quick 3D bakes each of its shaders when it first draws it, and the first bake in a process also sets up the shader
/// compiler, which took 55 to 60 ms here, in the frame that drew it. This has a bake of its own made on a thread of its
/// own meanwhile, from its construction; later bakes then find the compiler set up.
class FirstBake {
public:
    FirstBake();
    FirstBake(const FirstBake&) = delete;
    FirstBake& operator=(const FirstBake&) = delete;
    /// Waits for the bake.
    ~FirstBake() = default;

private:
    std::jthread _thread;
};

}  // namespace kavrel::render
