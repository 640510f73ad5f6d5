#pragma once

#include <QByteArray>

// What a fuzzer found wrong: writes it to standard error with the bytes it concerns, in hex,
// and aborts, so that libFuzzer keeps the input that led there.
[[noreturn]] void FuzzFailure(const QByteArray &what, const QByteArray &bytes);
