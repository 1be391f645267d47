/*
 * Compares ids and turns them into text and back; FromString reads what ToString writes, so an id
 * survives the round trip.
 */
#include <RhinoBase_Types.hxx>

#include <cstdio>
#include <cstring>
#include <tuple>

namespace velto {
namespace internal {

bool RhinoBase_Uuid::IsNil() const
{
    return *this == RhinoBase_Uuid();
}

// Compares Data1 first and Data4 last, byte by byte; two ids are equivalent here exactly when
// operator== holds.
bool RhinoBase_Uuid::operator< (const RhinoBase_Uuid& theOther) const
{
    return std::tie (Data1, Data2, Data3, Data4) < std::tie (theOther.Data1, theOther.Data2, theOther.Data3, theOther.Data4);
}

std::string RhinoBase_Uuid::ToString() const
{
    // 32 digits, 4 dashes and the final 0 take 37 bytes.
    char aText[40];
    std::snprintf (aText, sizeof (aText), "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", Data1, Data2, Data3, Data4[0],
                   Data4[1], Data4[2], Data4[3], Data4[4], Data4[5], Data4[6], Data4[7]);
    return aText;
}

RhinoBase_Uuid RhinoBase_Uuid::FromString (const char* theText)
{
    RhinoBase_Uuid anId;
    unsigned int   a = 0, b = 0, c = 0, d[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // The length is tested too, since sscanf ignores text after the last field and accepts a field
    // of fewer digits.
    if (!theText || std::strlen (theText) != 36
        || std::sscanf (theText, "%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x", &a, &b, &c, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6],
                        &d[7])
               != 11) {
        return anId;
    }
    anId.Data1 = a;
    anId.Data2 = static_cast<uint16_t> (b);
    anId.Data3 = static_cast<uint16_t> (c);
    for (int i = 0; i < 8; ++i) {
        anId.Data4[i] = static_cast<uint8_t> (d[i]);
    }
    return anId;
}

} // namespace internal
} // namespace velto
