// SPDX-License-Identifier: MIT
// The GDI objects and device contexts that this executable's own code holds, counted by
// a hook of the test's own: the executable's import slots of GDI's and USER's creating
// and freeing calls point at counting wrappers while a HeldGdiObjects lives. Wine's
// GetGuiResources answers 0, so only such a count can show a leak under wine; and it
// counts every object the code makes, whether an owner of the program holds it or not.
#pragma once

#include <cstddef>

class HeldGdiObjects {
public:
    HeldGdiObjects();
    ~HeldGdiObjects();
    HeldGdiObjects(const HeldGdiObjects&) = delete;
    HeldGdiObjects& operator=(const HeldGdiObjects&) = delete;

    // Made since the hook went in and not yet deleted or released.
    std::size_t count() const;
    // How many import slots the hook took: each call it counts must go through one.
    std::size_t hooked() const { return hooked_; }

private:
    std::size_t hooked_ = 0;
};
