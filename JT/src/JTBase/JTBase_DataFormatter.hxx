#ifndef _JTBase_DataFormatter_HeaderFile
#define _JTBase_DataFormatter_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTBase_EndianDataFormatter.hxx>
#include <JTBase_GUID.hxx>

#include <Base_EndianConverter.hxx>
#include <Base_EntityRef.hxx>
#include <ModelData_Color.hxx>

#include <TCollection_ExtendedString.hxx>

#include <ostream>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class JTBase_Element;

//! Writes JT values in the file's byte order. Writes do not look at the
//! stream's state; the file formatter checks it once at the end.
class VELTO_EXPORT JTBase_DataFormatter
{
public:
    //! Little-endian.
    JTBase_DataFormatter();

    void SetEndianness (bool theBigEndian);
    bool IsBigEndian() const { return myIsBigEndian; }

    bool Format (unsigned char theValue, std::ostream& theStream) const
    {
        theStream.put (static_cast<char> (theValue));
        return true;
    }
    bool Format (short theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (unsigned short theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (int theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (unsigned int theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (long theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (unsigned long theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (float theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }
    bool Format (double theValue, std::ostream& theStream) const { return Scalar (theValue, theStream); }

    bool Format (const JTBase_GUID& theValue, std::ostream& theStream) const { return myArrays->Format (theValue, theStream); }

    //! I32 length, then the bytes.
    bool Format (const std::string& theValue, std::ostream& theStream) const;

    //! I32 length, then the UTF-16 code units in file order.
    bool Format (const TCollection_ExtendedString& theValue, std::ostream& theStream) const;

    bool Format (const BBoxF32& theValue, std::ostream& theStream) const;
    bool Format (const XYZBuffer<float>& theValue, std::ostream& theStream) const;
    bool Format (const XYZBuffer<double>& theValue, std::ostream& theStream) const;
    bool Format (const XYZWBuffer<float>& theValue, std::ostream& theStream) const;
    bool Format (const XYZWBuffer<double>& theValue, std::ostream& theStream) const;
    bool Format (const VeltoRGB& theValue, std::ostream& theStream) const;
    bool Format (const ModelData_Color& theValue, std::ostream& theStream) const;

    //! The referenced element's object id; the stored key when the
    //! reference holds no element.
    bool Format (const Base_EntityRef<JTBase_Element, int>& theValue, std::ostream& theStream) const;

    //! I32 count and the values in one array write.
    bool FormatPODVector (const std::vector<int>& theValues, std::ostream& theStream) const;
    bool FormatPODVector (const std::vector<float>& theValues, std::ostream& theStream) const;

    //! I32 count and each value's low 16 bits.
    bool FormatAsVecI16 (const std::vector<int>& theValues, std::ostream& theStream) const;

    static bool DoFormatBuffer (const void* theBytes, size_t theCount, std::ostream& theStream)
    {
        if (theCount > 0) {
            theStream.write (static_cast<const char*> (theBytes), static_cast<std::streamsize> (theCount));
        }
        return true;
    }

    const JTBase_EndianDataFormatter& ArrayFormatter() const { return *myArrays; }

private:
    template <typename T>
    bool Scalar (T theValue, std::ostream& theStream) const
    {
        myOrder->Convert (theValue);
        theStream.write (reinterpret_cast<const char*> (&theValue), sizeof (T));
        return true;
    }

private:
    const Base_EndianConverter*       myOrder;
    const JTBase_EndianDataFormatter* myArrays;
    bool                              myIsBigEndian;
};

} // namespace internal
} // namespace velto

#endif
