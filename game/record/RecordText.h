#pragma once
// The text form of the record: every entry as a plain signed decimal integer, joined by "|".

#include <string>

/// The entries in index order, each as a signed decimal, separated by single "|".
std::string recordToText(const int* record, int count);

/// Reads the fields of text into record[0..count-1]: field i is the text up to the next "|", taken
/// as its leading decimal integer (leading blanks and a sign allowed, trailing junk ignored, beyond
/// the int range it stops at the nearest end; empty or non-numeric gives 0). Once no "|" is left,
/// the remaining text is the field of every later entry; surplus fields are ignored. Linear in the
/// length of the text, however long one field is.
void recordFromText(const std::string& text, int* record, int count);
