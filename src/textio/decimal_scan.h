// The formatted scan of one decimal integer (%d) into a 16-bit word.
#ifndef VEK2C_TEXTIO_DECIMAL_SCAN_H
#define VEK2C_TEXTIO_DECIMAL_SCAN_H

#include <cstdint>

#include "textio/text_reader.h"

bool isScanWhiteSpace(int c);

void skipWhiteSpace(TextReader& in);

// Skips white space, then reads an optional sign and decimal digits. Returns
// false, storing nothing, at the end of the data, at a character that cannot
// begin a number, or after a sign not directly followed by a digit (the sign is
// consumed). A number ends at its first non-digit, after 32767 characters, or
// at the digit that carries it past 32 bits (consumed; the value saturates to
// the largest or smallest 32-bit value). The word gets the low 16 bits.
bool scanDecimalWord(TextReader& in, std::uint16_t& word);

#endif  // VEK2C_TEXTIO_DECIMAL_SCAN_H
