// SPDX-License-Identifier: GPL-3.0-or-later
// The program the launch tests start, built for the platform the tests run on: like touch,
// it creates one empty file named by each of its arguments, in the folder it was started
// in. A quote, which a Windows file name cannot hold, is written as %22 on every platform.

#include <fstream>
#include <string>

int main(int argc, char** argv) {
    int Failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::string Name;
        for (const char* c = argv[i]; *c; ++c)
            Name += *c == '"' ? std::string("%22") : std::string(1, *c);
        std::ofstream File(Name);
        if (!File) Failed = 1;
    }
    return Failed;
}
