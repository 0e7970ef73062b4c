// IMenuButton: what a menu button tells its listeners when it is clicked.
#pragma once

#include <string>

namespace pellmark {

class IMenuButton {
public:
    virtual ~IMenuButton() = default;
    virtual void OnClick(const std::string& btnName) = 0;
};

}  // namespace pellmark
