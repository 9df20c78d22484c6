// Which of the matches of one search writes an output they share. On a host
// whose names differ in case, ARROW.VEK, ARROW.vek and ARROW.Vek all match and
// would all write ARROW.C; the upper-case extension goes first, then the other
// spellings in byte order. The rule holds in any search order: a match that
// may yield looks for the spellings that go before it, among the names that
// its directory held when the first such match of the search came.
#ifndef VEK2C_CONVERT_INPUT_PRECEDENCE_H
#define VEK2C_CONVERT_INPUT_PRECEDENCE_H

// A search for cursor files begins: the names its directories hold are read
// anew, once, when a match first needs them.
void beginInputSearch();

// Returns true when a match that goes before `path` exists as a readable file:
// the same name whose extension is spelled in another case that comes first.
// An extension in upper case goes first of all and is never looked up.
bool yieldsToPreferredInput(const char* path);

#endif  // VEK2C_CONVERT_INPUT_PRECEDENCE_H
