// SPDX-License-Identifier: MIT
// The GDI objects, device contexts, menus and windows that this executable's own code
// holds, counted by a hook of the test's own: the executable's import slots of GDI's
// and USER's creating and freeing calls point at counting wrappers while a HeldHandles
// lives. Wine's GetGuiResources answers 0, so only such a count can show a leak under
// wine; and it counts every object the code makes, whether an owner of the program
// holds it or not. A menu or window counts while the system still knows it: one that
// went with its window went without a call of the program's.
#pragma once

#include <cstddef>

class HeldHandles {
public:
    HeldHandles();
    ~HeldHandles();
    HeldHandles(const HeldHandles&) = delete;
    HeldHandles& operator=(const HeldHandles&) = delete;

    // Made since the hook went in and not yet deleted, released or destroyed.
    std::size_t count() const;
    // The menus and windows among them.
    std::size_t menus() const;
    std::size_t windows() const;
    // How many import slots the hook took: each call it counts must go through one.
    std::size_t hooked() const { return hooked_; }

private:
    std::size_t hooked_ = 0;
};
