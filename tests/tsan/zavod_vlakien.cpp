// Two threads write one counter without any synchronisation: a data race made of our own frames only,
// which ThreadSanitizer must report whatever the suppressions hide.

#include <thread>

namespace {
int Pocitadlo = 0;

__attribute__((noinline)) void ZapisBezZamku() {
    for (int i = 0; i < 1000; ++i) Pocitadlo = Pocitadlo + 1;
}
} // namespace

int main() {
    std::thread a(ZapisBezZamku), b(ZapisBezZamku);
    a.join();
    b.join();
    return Pocitadlo > 0 ? 0 : 1;
}
