/*
 * Lays out one solid as little-endian binary STL in the string the base class hands over: 84 bytes
 * from FormatHeader, then 50 from FormatTriangle for each facet, with nothing to close it. The
 * count comes before the facets, so the base class has to total myNbFacets before it asks for the
 * header.
 */
#include <STLBase_BinaryFormatter.hxx>

#include <Base_EndianConverter.hxx>

#include <algorithm>
#include <cstring>
#include <limits>

namespace velto {
namespace internal {

STLBase_BinaryFormatter::STLBase_BinaryFormatter (std::ostream& theStream)
: STLBase_Formatter (theStream)
{}

void STLBase_BinaryFormatter::FormatHeader (std::string& theOut)
{
    // The name, cut to 80 bytes and padded with blanks, then the count.
    const std::string aName (GeneratorText().Data());
    char aHeader[80];
    std::memset (aHeader, ' ', sizeof (aHeader));
    std::memcpy (aHeader, aName.data(), std::min (aName.size(), sizeof (aHeader)));
    theOut.append (aHeader, sizeof (aHeader));
    // A total past 4294967295 is held at that value; a plain cast would wrap it round to a small
    // count.
    unsigned int aCount = static_cast<unsigned int> (std::min<size_t> (myNbFacets, std::numeric_limits<unsigned int>::max()));
    Base_EndianConverter::LittleEndianFormatter().Convert (aCount);
    char aBytes[4];
    std::memcpy (aBytes, &aCount, 4);
    theOut.append (aBytes, 4);
}

// Changes no member, so calls may overlap as long as each thread appends to its own string.
void STLBase_BinaryFormatter::FormatTriangle (std::string&  theOut,
                                              const gp_XYZ& theNormal,
                                              const gp_Pnt& theP1,
                                              const gp_Pnt& theP2,
                                              const gp_Pnt& theP3) const
{
    const Base_EndianConverter& aConverter = Base_EndianConverter::LittleEndianFormatter();
    const double aValues[12] = { theNormal.X(), theNormal.Y(), theNormal.Z(), theP1.X(), theP1.Y(), theP1.Z(),
                                 theP2.X(),     theP2.Y(),     theP2.Z(),     theP3.X(), theP3.Y(), theP3.Z() };
    char aRecord[50];
    for (int i = 0; i < 12; ++i) {
        float aValue = static_cast<float> (aValues[i]);
        aConverter.Convert (aValue);
        std::memcpy (aRecord + 4 * i, &aValue, 4);
    }
    // The twelve floats fill bytes 0 to 47; the last two are the attribute field, left at zero.
    aRecord[48] = aRecord[49] = 0;
    theOut.append (aRecord, sizeof (aRecord));
}

void STLBase_BinaryFormatter::FormatFooter (std::string&, const Base_String&)
{}

} // namespace internal
} // namespace velto
