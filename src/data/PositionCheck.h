// PositionCheck: access to a list entry by position that fails with an error naming the position
// and the number of entries, instead of reading past the end.
#pragma once

#include <stdexcept>
#include <string>

namespace pellmark {

// `what` names an entry ("level"), `container` the list ("catalogue's world 0").
template <class List>
auto& EntryAt(List& list, int position, const std::string& what, const std::string& container) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) {
        throw std::out_of_range(what + " " + std::to_string(position) + " is not in the " +
                                container + " (it has " + std::to_string(list.size()) + ")");
    }
    return list[static_cast<size_t>(position)];
}

}  // namespace pellmark
