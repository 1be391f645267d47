#include <STLBase_BinaryFormatter.hxx>

#include <Base_EndianConverter.hxx>
#include <X3DExp_ShapeNodeExplorer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <algorithm>
#include <cstring>
#include <limits>

namespace velto {
namespace internal {

STLBase_BinaryFormatter::STLBase_BinaryFormatter (std::ostream& theStream)
: STLBase_Formatter (theStream)
{}

void STLBase_BinaryFormatter::WritePartName (const std::string& theName)
{
    char aHeader[80];
    std::memset (aHeader, ' ', sizeof (aHeader));
    std::memcpy (aHeader, theName.data(), std::min (theName.size(), sizeof (aHeader)));
    myStream.write (aHeader, sizeof (aHeader));
}

void STLBase_BinaryFormatter::WriteCount (size_t theCount)
{
    unsigned int aCount = static_cast<unsigned int> (std::min<size_t> (theCount, std::numeric_limits<unsigned int>::max()));
    Base_EndianConverter::LittleEndianFormatter().Convert (aCount);
    char aBytes[4];
    std::memcpy (aBytes, &aCount, 4);
    myStream.write (aBytes, 4);
}

void STLBase_BinaryFormatter::FormatHeader()
{
    WritePartName (GeneratorText().Data());
    WriteCount (myNbFacets);
}

void STLBase_BinaryFormatter::FormatPart (const X3DExp_ShapeNodeExplorer& theExplorer)
{
    const Base_String& aName = theExplorer.Current()->DEF();
    WritePartName (EffectiveName (aName));
    CountName (aName);
    WriteCount (NumberOfFacets (theExplorer));
}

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
    aRecord[48] = aRecord[49] = 0;
    theOut.append (aRecord, sizeof (aRecord));
}

void STLBase_BinaryFormatter::FormatFooter (const Base_String&)
{}

} // namespace internal
} // namespace velto
