#pragma once

#include <array>

// The keys the key strip always hands to its listeners as key command codes,
// whatever modifiers are held: one table of the framework's key codes.
namespace KeyCommandMap
{
struct CommandKey
{
    int keyCode;
    int code;
};

const std::array<CommandKey, 27>& commandKeys();

// The command code of a key code; -1 when the key is not in the table.
int commandCodeFor (int keyCode);
} // namespace KeyCommandMap
