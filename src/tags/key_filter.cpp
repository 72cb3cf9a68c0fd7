/*
 * Accepts digit and backspace codes; other control keys, such as Tab (9), are refused.
 */
#include "tags/key_filter.h"

bool AcceptDigitsOnly(int keyCode)
{
    return (keyCode >= '0' && keyCode <= '9') || keyCode == '\b';
}
