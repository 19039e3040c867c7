#include <cstdio>

int main() {
    std::puts("stratovex: the engine layer is being built");
    return 0;
}
