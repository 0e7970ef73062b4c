// main: parses the command line and starts the game in a window or as a scripted headless run.
#include <iostream>

#include "platform/LaunchOptions.h"

int main(int argc, char** argv) {
    try {
        const auto options =
            pellmark::LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << pellmark::LaunchOptions::Usage();
            return 0;
        }
    } catch (const pellmark::UsageError& e) {
        std::cerr << "pellmark: " << e.what() << "\n" << pellmark::LaunchOptions::Usage();
        return 2;
    }
    return 0;
}
