#pragma once
// The text form of the record: every entry as a plain signed decimal integer, joined by "|".

#include <string>

/// The entries in index order, each as a signed decimal, separated by single "|".
std::string recordToText(const int* record, int count);

/// Reads the fields of text into record[0..count-1]: field i is the text up to the next "|", taken
/// as its leading decimal integer (leading blanks and a sign allowed, trailing junk ignored, beyond
/// the int range it stops at the nearest end). An entry whose field is empty or not a number, or
/// that has no field because the text ends first, keeps the value it had: the caller fills the
/// record with what such entries should hold. Surplus fields are ignored. Linear in the length of
/// the text, however long one field is.
void recordFromText(const std::string& text, int* record, int count);
