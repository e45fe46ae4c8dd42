#pragma once
// Boxes where a number is typed. Numbers are typed with the decimal comma
// (12,5) whatever the system's language, so there the numeric keypad's decimal
// key types the comma, whatever the keyboard layout gives it (most Latin layouts
// a full stop, which no number of the program holds).
class QKeyEvent;
class QLineEdit;

namespace forms {

// What a box of a table of boxes holds, as the table says.
enum class Entry { Text, Number };

// Whether a key press is the keypad's decimal key.
bool isKeypadDecimal(const QKeyEvent& event);

// Makes box a box where a number is typed.
void typeNumbersIn(QLineEdit* box);

} // namespace forms
