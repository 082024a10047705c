#pragma once
// The windows zelmora-screenshots pictures, each a named scene. A new window joins the set as
// one function and one row of the table in scenes.cpp.

#include <span>

namespace zelmora::shell {
struct App;
}

namespace zelmora::screenshots {

class Shooter;

struct Scene {
    const char* name; // also the name of its PNG, or the prefix of its PNGs
    void (*shoot)(Shooter&, shell::App&);
};

std::span<const Scene> Scenes();

} // namespace zelmora::screenshots
