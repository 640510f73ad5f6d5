// Times one verification of a password against a digest made at the cost that
// access-digest uses: the time a click on ENTER waits for, which verifies once.

#include "PasswordDigest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds TimeOneVerification(const QByteArray &digest, QByteArrayView password)
{
    const auto start = std::chrono::steady_clock::now();
    const bool matched = PasswordDigest::Verify(digest, password);
    const Milliseconds elapsed = std::chrono::steady_clock::now() - start;
    if (!matched)
        std::fputs("password-verify: the password did not match its own digest\n", stderr);
    return elapsed;
}

} // namespace

int main()
{
    constexpr int runs = 20;
    const QByteArrayView password("0123456789");
    const PasswordDigest::Cost cost = PasswordDigest::InteractiveCost;
    const QByteArray digest = PasswordDigest::Make(password, cost);

    std::vector<Milliseconds> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(TimeOneVerification(digest, password));
    std::sort(times.begin(), times.end());
    const Milliseconds median = (times[runs / 2 - 1] + times[runs / 2]) / 2;

    std::printf("Argon2id, %zu MiB, %llu passes: %s\n", cost.memlimit >> 20, cost.opslimit,
                digest.constData());
    std::printf("one verification over %d runs: median %.1f ms, max %.1f ms\n", runs,
                median.count(), times.back().count());
}
