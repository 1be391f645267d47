/*
 * Breaks JT values down to scalars and arrays and puts them on an output stream in the chosen byte
 * order. Compound values go member by member through the scalar overloads; int and float vectors
 * send their count as a scalar and their payload through the array formatter. Both converters have
 * to agree, so the byte order is set before the first write and kept until the last.
 */
#include <JTBase_DataFormatter.hxx>

#include <JTBase_Element.hxx>

namespace velto {
namespace internal {

JTBase_DataFormatter::JTBase_DataFormatter()
    : myOrder (&Base_EndianConverter::LittleEndianFormatter()),
      myArrays (&JTBase_EndianDataFormatter::LittleEndianFormatter()),
      myIsBigEndian (false)
{}

void JTBase_DataFormatter::SetEndianness (bool theBigEndian)
{
    // The flag and both pointers change together: a count goes out through myOrder and the array
    // behind it through myArrays, so a mismatch would mix two orders in one vector.
    myIsBigEndian = theBigEndian;
    myOrder  = theBigEndian ? &Base_EndianConverter::BigEndianFormatter() : &Base_EndianConverter::LittleEndianFormatter();
    myArrays = theBigEndian ? &JTBase_EndianDataFormatter::BigEndianFormatter() : &JTBase_EndianDataFormatter::LittleEndianFormatter();
}

bool JTBase_DataFormatter::Format (const std::string& theValue, std::ostream& theStream) const
{
    // The length counts bytes and no terminator follows, so an empty string is four zero bytes.
    Format (static_cast<int> (theValue.size()), theStream);
    return DoFormatBuffer (theValue.data(), theValue.size(), theStream);
}

bool JTBase_DataFormatter::Format (const TCollection_ExtendedString& theValue, std::ostream& theStream) const
{
    const int aLength = theValue.Length();
    Format (aLength, theStream);
    // Value is 1-based. Length counts UTF-16 units, so a character outside the basic plane takes
    // two units here and in the count.
    for (int i = 1; i <= aLength; ++i) {
        Format (static_cast<unsigned short> (theValue.Value (i)), theStream);
    }
    return true;
}

bool JTBase_DataFormatter::Format (const BBoxF32& theValue, std::ostream& theStream) const
{
    return Format (theValue.Min, theStream) && Format (theValue.Max, theStream);
}

bool JTBase_DataFormatter::Format (const XYZBuffer<float>& v, std::ostream& s) const
{
    // Scalar writes return true whatever the stream's state, so the chain runs through and the
    // operand order is the file order.
    return Format (v.x, s) && Format (v.y, s) && Format (v.z, s);
}

bool JTBase_DataFormatter::Format (const XYZBuffer<double>& v, std::ostream& s) const
{
    return Format (v.x, s) && Format (v.y, s) && Format (v.z, s);
}

bool JTBase_DataFormatter::Format (const XYZWBuffer<float>& v, std::ostream& s) const
{
    return Format (v.x, s) && Format (v.y, s) && Format (v.z, s) && Format (v.w, s);
}

bool JTBase_DataFormatter::Format (const XYZWBuffer<double>& v, std::ostream& s) const
{
    return Format (v.x, s) && Format (v.y, s) && Format (v.z, s) && Format (v.w, s);
}

bool JTBase_DataFormatter::Format (const VeltoRGB& v, std::ostream& s) const
{
    return Format (v.r, s) && Format (v.g, s) && Format (v.b, s);
}

bool JTBase_DataFormatter::Format (const ModelData_Color& v, std::ostream& s) const
{
    return Format (v.R(), s) && Format (v.G(), s) && Format (v.B(), s) && Format (v.A(), s);
}

bool JTBase_DataFormatter::Format (const Base_EntityRef<JTBase_Element, int>& theValue, std::ostream& theStream) const
{
    // An element's object id must be final before a reference to it is written, as the id is taken
    // at this moment.
    return Format (theValue.HasEntity() ? theValue.Entity()->ObjectId() : theValue.KeyValue(), theStream);
}

bool JTBase_DataFormatter::FormatPODVector (const std::vector<int>& theValues, std::ostream& theStream) const
{
    Format (static_cast<int> (theValues.size()), theStream);
    if (!theValues.empty()) {
        // The cast keeps the bit pattern: -1 goes out as FFFFFFFF and is read back as -1.
        return myArrays->FormatArray (reinterpret_cast<const unsigned int*> (theValues.data()), theValues.size(), theStream);
    }
    return true;
}

bool JTBase_DataFormatter::FormatPODVector (const std::vector<float>& theValues, std::ostream& theStream) const
{
    Format (static_cast<int> (theValues.size()), theStream);
    if (!theValues.empty()) {
        return myArrays->FormatArray (theValues.data(), theValues.size(), theStream);
    }
    return true;
}

bool JTBase_DataFormatter::FormatAsVecI16 (const std::vector<int>& theValues, std::ostream& theStream) const
{
    Format (static_cast<int> (theValues.size()), theStream);
    for (int aValue : theValues) {
        // Values outside -32768..32767 do not survive: 70000 is written as 4464, and 40000 comes
        // back from the parser as -25536.
        if (!Format (static_cast<short> (aValue), theStream)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
