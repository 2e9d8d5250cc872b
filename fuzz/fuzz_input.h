// Reading structured values out of a fuzzer's bytes: numbers, choices and UTF-16 texts. Every read
// succeeds; an exhausted input gives zeros and empty texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarnwick::fuzz {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    bool Empty() const { return p_ == end_; }

    std::uint8_t Byte() { return p_ < end_ ? *p_++ : 0; }

    std::int32_t Int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return static_cast<std::int32_t>(v);
    }

    // A small number below `limit` (which must be positive).
    int Below(int limit) { return Byte() % limit; }

    // A length-prefixed text. Bytes below 0xF0 are taken as the character of that code (ASCII
    // and Latin-1, line breaks and blanks among them); 0xF0 and up take the next two bytes as
    // any UTF-16 unit, lone surrogates included.
    std::u16string Text(std::size_t maxUnits = 64) {
        const std::size_t n = Byte() % (maxUnits + 1);
        std::u16string text;
        for (std::size_t i = 0; i < n && p_ < end_; ++i) {
            const std::uint8_t b = Byte();
            if (b < 0xF0) {
                text.push_back(static_cast<char16_t>(b));
            } else {
                const std::uint8_t hi = Byte();
                text.push_back(static_cast<char16_t>(hi << 8 | Byte()));
            }
        }
        return text;
    }

  private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// Stops the run with a message: the fuzzer records the input that led here.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace tarnwick::fuzz
