// Reading a pointer back from C source: a MouPtrT initialiser, as vek2c
// writes it or by hand: the hot spot's two integers, then a braced list of the
// 32 mask words, each a decimal or 0x hexadecimal constant, with comments and
// white space anywhere. The source may hold several, one of which is asked
// for by its variable's name. The text is read as it comes, in blocks of any
// size, in fixed memory.
#ifndef VEK2C_POINTER_POINTER_SOURCE_READER_H
#define VEK2C_POINTER_POINTER_SOURCE_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/c_tokens.h"
#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

enum class InitialiserProblem : std::uint8_t {
  kNone,
  kMissing,     // no MouPtrT initialiser
  kSeveral,     // `count` of them, and none was asked for
  kNotFound,    // none of the `count` is the one asked for
  kSecond,      // the one asked for has another at `line`
  kMalformed,   // at `line`, not two integers and a braced list
  kWordCount,   // `count` mask words instead of 32
  kOutOfRange,  // a constant at `line` does not fit 16 bits
};

// The names of the first initialisers that a result lists, each in room for
// this many bytes, its terminating zero included; a longer one is cut and
// ends in "...".
constexpr std::uint8_t kListedNames = 3;
constexpr std::size_t kListedNameRoom = 32;

struct InitialiserResult {
  InitialiserProblem problem;
  std::uint16_t line;                         // counted from 1
  std::uint16_t count;                        // mask words, or initialisers
  const char* wanted;                         // the variable asked for, or nullptr
  char names[kListedNames][kListedNameRoom];  // of the first `count` initialisers
};

class PointerSourceReader {
 public:
  // Reads into `values` the initialiser of the variable `wanted`, or with
  // nullptr, the only one.
  PointerSourceReader(const char* wanted, CursorValues& values);

  // Takes the next bytes of the text. Returns false when no more can change
  // the result.
  bool take(const unsigned char* bytes, std::size_t size);
  // After the last bytes: the result.
  const InitialiserResult& finish();

 private:
  void step();
  void define();
  bool readValue();
  void fail(InitialiserProblem problem);

  // The small fields first, where they take the shortest instructions.
  std::uint16_t line_ = 0;        // of the MouPtrT being read
  std::uint16_t valuesRead_ = 0;  // of the initialiser being read, the hot spot's first
  std::uint16_t found_ = 0;       // initialisers
  std::uint8_t at_ = 0;           // where in a definition the next token stands
  bool negative_ = false;         // a minus came before the next constant
  bool afterWord_ = false;        // a mask word came last
  bool nameWanted_ = false;       // the declarator is the variable asked for
  bool matched_ = false;          // the one asked for was met
  bool stopped_ = false;          // the result is known
  CursorValues& values_;
  CTokens tokens_;
  InitialiserResult result_;
};

InitialiserResult readPointerInitialiser(const unsigned char* text, std::size_t size,
                                         const char* wanted, CursorValues& values);

// Prints what is wrong, without a line end.
void printInitialiserProblem(TextWriter& out, const InitialiserResult& result);

#endif  // VEK2C_POINTER_POINTER_SOURCE_READER_H
