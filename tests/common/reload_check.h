#pragma once
// Checks that a window comes back as designed at every load: each load
// after the first, with every property changed before the unload and while
// unloaded, shows the properties of the first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/forms.h"

namespace reload_check {

// Every property of the window and its controls, as text.
inline std::vector<std::string> properties(q::Window& w) {
    std::vector<std::string> all;
    std::vector<q::PropertyOwner*> owners{&w};
    for (q::Control* c : w.Controls()) owners.push_back(c);
    for (q::PropertyOwner* o : owners)
        for (q::PropBase* p : o->properties()) all.push_back(std::string(p->name()) + "=" + q::textOf(p->value()));
    return all;
}

// A different value in every property of the controls that takes one.
inline void changeEverything(q::Window& w) {
    for (q::Control* c : w.Controls()) {
        for (q::PropBase* p : c->properties()) {
            const q::PropValue v = p->value();
            try {
                if (auto* d = std::get_if<double>(&v)) p->assign(*d + 13);
                else if (auto* b = std::get_if<bool>(&v)) p->assign(!*b);
                else p->assign(std::get<std::string>(v) + "x");
            } catch (const q::RuntimeError&) {
            }
        }
    }
}

template <class W>
void reloadsAsDesigned() {
    W& w = q::forms().open<W>();
    const std::vector<std::string> designed = properties(w);
    for (int load = 2; load <= 3; ++load) {
        changeEverything(w);
        w.Unload();
        changeEverything(w);
        w.Load();
        EXPECT_EQ(properties(w), designed) << w.Name() << " load " << load;
    }
}

}  // namespace reload_check
