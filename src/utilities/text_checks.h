#pragma once

#include <QString>

// The checks that forms share. Each is true when its pattern (case-sensitive) is found.

// An ASCII digit, 0 to 9, anywhere in the text.
bool containsNumber(const QString& text);
// A capital letter A to Z anywhere in the text.
bool containsUppercase(const QString& text);
// An address at the start of the text; what follows it is not examined, so
// "ann@example.com and more" passes. "," and "/" are accepted before the "@".
bool isValidEmail(const QString& text);
// Eight letters or digits at the start of the text; more characters may follow.
bool isValidRefferalID(const QString& text);

// The number cut toward zero after `places` decimals (0 places: the integer part), on the
// decimal digits the number reads as: 0.29 cut to 2 places stays 0.29, where multiplying
// the binary value by 100 would give 28.999999999999996 and so 0.28. Infinite and NaN values
// come back unchanged; a negative count of places counts as 0.
double truncateToDecimalPlaces(double number, int places);

// The digits of `text`, in order, at most `length` of them: what a passcode field keeps of
// whatever is typed or pasted.
QString passcodeDigits(const QString& text, int length);
