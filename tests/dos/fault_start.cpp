// VEKFAULT.COM: the core's objects with this entry in place of the programs'
// own, which puts a hook in front of INT 21h to play a DOS that meets Ctrl-C
// or a failure at one chosen call. Only the tests build it.
//
//   VEKFAULT [VEKART] BREAK|FAIL|READONLY function count argument...
//     runs VEK2C with the arguments, or with VEKART first VEKART, its standard
//     error put on standard output, where the DOS shell can redirect it. The
//     count-th INT 21h call of the function (AH, two hex digits) raises INT 23h
//     before it reaches DOS, as DOS does when it sees Ctrl-C at the start of a
//     call (BREAK), fails with "access denied" without reaching DOS (FAIL), or
//     succeeds with the read-only bit set in CX, as "get attributes" (43h)
//     returns it (READONLY; DOSBox shows no file of a mounted folder as
//     read-only).
//   VEKFAULT VECTOR
//     prints the INT 23h vector as segment:offset.
#include <cstdint>

#include "cli/vek2c_main.h"
#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "freestanding/ascii.h"
#include "main/dos/command_tail.h"
#include "os/os.h"

extern "C" {
// The state the hook reads: DOS's own INT 21h (offset, then segment), the
// function and the calls left until the chosen one, and what happens there:
// its index in kActions.
std::uint16_t faultOldVector[2];
std::uint8_t faultFunction;
std::uint16_t faultCountdown;
std::uint8_t faultAction;
void faultHook();
}

// The hook takes itself out at the program's end (AH = 4Ch), which DOS does not
// do for INT 21h. The countdown wraps after the chosen call: it fires once.
asm(R"(
        .section .text.faultHook, "ax"
        .code16
faultHook:
        cmpb    $0x4c, %ah
        je      2f
        cmpb    %cs:faultFunction, %ah
        jne     3f
        decw    %cs:faultCountdown
        jnz     3f
        cmpb    $1, %cs:faultAction
        jb      1f
        je      4f
        pushfw
        lcallw  *%cs:faultOldVector
        jc      5f
        orw     $1, %cx
5:      lretw   $2
4:      int     $0x23
        jmp     3f
1:      movw    $5, %ax
        stc
        lretw   $2
2:      pushw   %ds
        pushw   %dx
        pushw   %ax
        ldsw    %cs:faultOldVector, %dx
        movw    $0x2521, %ax
        pushfw
        lcallw  *%cs:faultOldVector
        popw    %ax
        popw    %dx
        popw    %ds
3:      ljmpw   *%cs:faultOldVector
        .code16gcc
)");

namespace {

constexpr const char* kActions[] = {"FAIL", "BREAK", "READONLY"};
constexpr int kActionCount = sizeof kActions / sizeof kActions[0];

struct Vector {
  std::uint16_t offset;
  std::uint16_t segment;
};

// INT 21h AH=35h: the vector of interrupt `number`. ES, which the program
// keeps equal to DS, is saved around the call.
Vector vectorOf(std::uint8_t number) {
  Vector vector;
  asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %1\n\tpopw %%es"
               : "=b"(vector.offset), "=r"(vector.segment)
               : "a"(static_cast<std::uint16_t>(0x3500 | number))
               : "memory");
  return vector;
}

void hookDos() {
  const Vector old = vectorOf(0x21);
  faultOldVector[0] = old.offset;
  faultOldVector[1] = old.segment;
  const auto hook = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(&faultHook));
  asm volatile("int $0x21" : : "a"(std::uint16_t{0x2521}), "d"(hook) : "memory");
}

void write(const char* text, std::uint16_t size) {
  std::uint16_t done;
  os::writeBytes(os::kStandardOutput, text, size, done);
}

void printVector(Vector vector) {
  char text[] = "0000:0000\r\n";
  const std::uint16_t parts[] = {vector.segment, vector.offset};
  for (int part = 0; part < 2; ++part) {
    for (int digit = 0; digit < 4; ++digit) {
      text[part * 5 + digit] = "0123456789ABCDEF"[(parts[part] >> (12 - 4 * digit)) & 0xf];
    }
  }
  write(text, sizeof text - 1);
}

// A number in `base` (at most 16, upper-case digits); false unless the whole
// text is one.
bool parseNumber(const char* text, std::uint16_t base, std::uint16_t& value) {
  value = 0;
  if (*text == '\0') {
    return false;
  }
  for (; *text != '\0'; ++text) {
    const char c = upperAscii(*text);
    const std::uint16_t digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' ? c - 'A' + 10 : base;
    if (digit >= base) {
      return false;
    }
    value = static_cast<std::uint16_t>(value * base + digit);
  }
  return true;
}

constexpr int kFaultArguments = 3;
constexpr int kArgumentLimit = 65;  // as the command tail gives them

// INT 21h AH=46h: standard error becomes a second handle of standard output.
void errorsToOutput() {
  asm volatile("int $0x21"
               :
               : "a"(std::uint16_t{0x4600}), "b"(os::kStandardOutput), "c"(os::kStandardError)
               : "memory", "cc");
}

int faultMain(int argc, const char* const argv[]) {
  if (argc == 2 && equalIgnoringAsciiCase(argv[1], "VECTOR")) {
    printVector(vectorOf(0x23));
    return 0;
  }
  const bool vekart = argc > 1 && equalIgnoringAsciiCase(argv[1], "VEKART");
  if (vekart) {
    --argc;
    ++argv;
  }
  int action = 0;
  while (argc > kFaultArguments && action < kActionCount &&
         !equalIgnoringAsciiCase(argv[1], kActions[action])) {
    ++action;
  }
  std::uint16_t function;
  std::uint16_t count;
  if (argc <= kFaultArguments || action == kActionCount || !parseNumber(argv[2], 16, function) ||
      function > 0xff || !parseNumber(argv[3], 10, count) || count == 0) {
    static const char kUsage[] =
        "usage: VEKFAULT [VEKART] BREAK|FAIL|READONLY function count argument...\r\n";
    write(kUsage, sizeof kUsage - 1);
    return 2;
  }
  faultAction = static_cast<std::uint8_t>(action);
  faultFunction = static_cast<std::uint8_t>(function);
  faultCountdown = count;

  const char* arguments[kArgumentLimit + 1];
  arguments[0] = vekart ? "VEKART" : "VEK2C";
  int passed = 1;
  for (int i = kFaultArguments + 1; i < argc; ++i) {
    arguments[passed++] = argv[i];
  }
  arguments[passed] = nullptr;
  if (vekart) {
    errorsToOutput();
  }
  hookDos();
  return vekart ? vekartMain(passed, arguments, kVekartDosHelp) : vek2cMain(passed, arguments);
}

}  // namespace

extern "C" int dosStart() {
  return runWithCommandTail("VEKFAULT", faultMain);
}
