#pragma once

// What the fuzz targets share. A target is one LLVMFuzzerTestOneInput over one reader of the
// kit's data files: it must return for every input, and it stops the process at the first
// contract that does not hold, so that libFuzzer keeps the input and the replay names it.

#include "core/dataproblem.h"

#include <QByteArray>
#include <QList>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace fuzz {

[[noreturn]] inline void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, condition);
    std::fflush(stderr);
    __builtin_trap();
}

// A copy the target may keep: libFuzzer's buffer is only valid during the call.
inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// FNV-1a of the input: the same input always gives the same seed, and so the same draws.
inline std::uint32_t fingerprint(const QByteArray &bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// A seed for the program's generator (which takes the time of day as a float), made from the
// input; the generator uses the float's bits, so every input gets its own sequence.
inline float seedOf(const QByteArray &bytes)
{
    return std::bit_cast<float>(fingerprint(bytes));
}

// A player's choices steered by the input: numbers read from its bytes, the last byte first,
// round and round, so a mutation of the file also changes the clicks. An empty input always
// chooses 0.
class Choices
{
public:
    explicit Choices(const QByteArray &bytes) : m_bytes(bytes) {}

    // 0 <= result < count; requires 1 <= count <= 65536.
    int next(int count)
    {
        const int wide = count > 256 ? (byte() << 8) | byte() : byte();
        return wide % count;
    }

private:
    int byte()
    {
        if (m_bytes.isEmpty())
            return 0;
        const qsizetype at = m_bytes.size() - 1 - (m_read++ % m_bytes.size());
        return std::uint8_t(m_bytes.at(at));
    }

    QByteArray m_bytes;
    qsizetype m_read = 0;
};

} // namespace fuzz

// Traps when condition is false, naming it.
#define FUZZ_REQUIRE(condition) ((condition) ? void(0) : fuzz::fail(#condition, __FILE__, __LINE__))

namespace fuzz {

// The lines a game left out of the first `read` lines of file: each names the file, says why
// and comes once, in line order. Which lines they are, by index.
inline QList<bool> leftOutLines(const QList<DataProblem> &leftOut, const QString &file,
                                qsizetype read)
{
    QList<bool> mask(read, false);
    int previous = 0;
    for (const DataProblem &p : leftOut) {
        FUZZ_REQUIRE(p.file == file && !p.what.isEmpty());
        FUZZ_REQUIRE(p.line > previous && p.line <= read);
        mask[p.line - 1] = true;
        previous = p.line;
    }
    return mask;
}

} // namespace fuzz
