#include "storage/PortsFile.h"

namespace
{
// Well-formed UTF-8 only: no overlong forms, surrogates, code points beyond
// U+10FFFF or zero bytes (the framework's own check lets some of these pass
// and then decodes them differently).
bool isStrictUtf8 (const juce::uint8* bytes, size_t numBytes)
{
    for (size_t i = 0; i < numBytes;)
    {
        const juce::uint8 lead = bytes[i];
        if (lead == 0)
            return false;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        const size_t extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
        if (extra == 0 || numBytes - i <= extra)
            return false;

        juce::uint32 code = lead & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k)
        {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }

        const juce::uint32 smallest[] = { 0, 0x80, 0x800, 0x10000 };
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// UTF-8 as written now; a file from a writer that stored one byte per
// character (not UTF-8 beyond ASCII) still reads back as it meant.
juce::String decodeName (const juce::uint8* bytes, size_t numBytes)
{
    if (isStrictUtf8 (bytes, numBytes))
        return juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes), (int) numBytes);

    juce::String name;
    for (size_t i = 0; i < numBytes; ++i)
        name << juce::String::charToString ((juce::juce_wchar) bytes[i]);
    return name;
}

// The decimal number at the start of the range; 0 when there are no digits.
int leadingNumber (const juce::uint8* bytes, size_t numBytes)
{
    int value = 0;
    for (size_t i = 0; i < numBytes && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
        value = juce::jmin (value * 10 + (bytes[i] - '0'), 99999999);
    return value;
}

// Position of the last `mark`; a mark absent or only at position 0 counts 0.
size_t lastMark (const juce::uint8* bytes, size_t numBytes, juce::uint8 mark)
{
    for (size_t i = numBytes; i-- > 1;)
        if (bytes[i] == mark)
            return i;
    return 0;
}
} // namespace

namespace PortsFile
{
juce::StringArray defaultNames()
{
    return { "NONE", "NONE", "NONE", "0" };
}

juce::MemoryBlock build (const juce::StringArray& stored, int sysexSizeChoice)
{
    juce::MemoryOutputStream out;
    const juce::uint8 marks[] = { kInputEnd, kOutputEnd, kThirdEnd };
    for (int field = 0; field < 3; ++field)
    {
        out << stored[field];   // UTF-8, no terminating zero
        out.writeByte ((char) marks[field]);
    }
    out << juce::String (sysexSizeChoice);
    out.writeByte ((char) kChoiceEnd);
    return out.getMemoryBlock();
}

int parse (const void* data, size_t numBytes, juce::StringArray& stored)
{
    while (stored.size() < 4)
        stored.add (defaultNames()[stored.size()]);

    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (bytes == nullptr)
        numBytes = 0;

    const size_t a = lastMark (bytes, numBytes, kInputEnd);
    const size_t b = lastMark (bytes, numBytes, kOutputEnd);
    const size_t c = lastMark (bytes, numBytes, kThirdEnd);
    const size_t d = lastMark (bytes, numBytes, kChoiceEnd);

    // Field [start, end): read only when its marks stand in order.
    auto field = [bytes] (size_t start, size_t end, juce::String& target)
    {
        if (start <= end)
            target = decodeName (bytes + start, end - start);
    };

    if (a != 0)
        field (0, a, stored.getReference (0));

    if (c != 0)
    {
        field (a + 1, b, stored.getReference (1));
        field (b + 1, c, stored.getReference (2));
    }

    stored.set (3, "0");
    int choice = 0;
    if (d != 0 && c + 1 <= d)
    {
        choice = leadingNumber (bytes + c + 1, d - c - 1);
        stored.set (3, juce::String (choice));
    }
    return choice;
}
}
