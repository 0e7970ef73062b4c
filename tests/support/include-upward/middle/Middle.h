// Middle: names a class of the folder above it with a forward declaration alone.
#pragma once
class Top;
class Middle {
    Top* top = nullptr;
};
