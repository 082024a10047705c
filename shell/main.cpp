// The Zelmora program.

#include "shell/startup.h"

int main(int argc, char** argv) {
    return zelmora::shell::RunZelmora(argc, argv);
}
