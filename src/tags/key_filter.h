#pragma once

// Key filter of the numeric wizard fields: true for the digits '0' to '9' (48 to 57) and
// backspace (8). A caller that gets false discards the key.
bool AcceptDigitsOnly(int keyCode);
