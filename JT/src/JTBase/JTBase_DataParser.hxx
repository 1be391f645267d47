#ifndef _JTBase_DataParser_HeaderFile
#define _JTBase_DataParser_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTBase_GUID.hxx>
#include <JTBase_MemoryBuffer.hxx>

#include <Base_EndianConverter.hxx>
#include <ModelData_Color.hxx>

#include <TCollection_ExtendedString.hxx>

#include <istream>
#include <vector>

namespace velto {
namespace internal {

//! Reads JT values in the file's byte order from a memory buffer. Every
//! read is bounded by the buffer (a shortage raises JTBase_DataError), and
//! every count is checked against the bytes left before anything is
//! allocated for it.
class VELTO_EXPORT JTBase_DataParser
{
public:
    //! Little-endian.
    JTBase_DataParser();

    void SetEndianness (bool theBigEndian);
    bool IsBigEndian() const { return myIsBigEndian; }

    const Base_EndianConverter& FileOrder() const { return *myFileOrder; }
    const Base_EndianConverter& OtherOrder() const { return *myOtherOrder; }

    void Parse (binary_memory_ibuffer& theBuffer, unsigned char& theValue) const { theBuffer.load_binary (theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, char& theValue) const { theBuffer.load_binary (theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, short& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, unsigned short& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, int& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, unsigned int& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, long& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, unsigned long& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, float& theValue) const { Scalar (theBuffer, theValue); }
    void Parse (binary_memory_ibuffer& theBuffer, double& theValue) const { Scalar (theBuffer, theValue); }

    //! A U32, two U16 in file order, then eight bytes.
    void Parse (binary_memory_ibuffer& theBuffer, JTBase_GUID& theValue) const;

    void Parse (binary_memory_ibuffer& theBuffer, BBoxF32& theValue) const;
    void Parse (binary_memory_ibuffer& theBuffer, XYZBuffer<float>& theValue) const;
    void Parse (binary_memory_ibuffer& theBuffer, XYZBuffer<double>& theValue) const;
    void Parse (binary_memory_ibuffer& theBuffer, XYZWBuffer<float>& theValue) const;
    void Parse (binary_memory_ibuffer& theBuffer, XYZWBuffer<double>& theValue) const;
    void Parse (binary_memory_ibuffer& theBuffer, VeltoRGB& theValue) const;
    //! Red, green, blue, alpha.
    void Parse (binary_memory_ibuffer& theBuffer, ModelData_Color& theValue) const;

    //! I32 count and the values: a negative count gives false (WARNING with
    //! the byte) with the vector unchanged, 0 leaves it as it was; a count
    //! the bytes left cannot hold raises.
    bool ParsePODVector (binary_memory_ibuffer& theBuffer, std::vector<int>& theValues) const;
    bool ParsePODVector (binary_memory_ibuffer& theBuffer, std::vector<float>& theValues) const;

    //! I32 count and I16 values, widened and appended.
    bool ParseAsTypedVec (binary_memory_ibuffer& theBuffer, std::vector<int>& theValues) const;

    //! I32 count and 8-bit strings (cut at the first zero byte), appended.
    bool ParseAsTypedVec (binary_memory_ibuffer& theBuffer, std::vector<TCollection_ExtendedString>& theValues) const;

    //! I32 count and UTF-16 code units in file order; counts 0 and -1 give
    //! the empty text, lower ones raise. The text ends at its first zero unit.
    void DoParseString (binary_memory_ibuffer& theBuffer, TCollection_ExtendedString& theValue) const;

    //! Builds a text from theCount code units at the buffer's position.
    void ParseUnits (binary_memory_ibuffer& theBuffer, int theCount, TCollection_ExtendedString& theValue) const;

    void DoParseBuffer (binary_memory_ibuffer& theBuffer, size_t theCount, void* theTarget) const
    {
        theBuffer.Read (theTarget, theCount);
    }

    //! theCount bytes from a stream; false on a short read.
    static bool DoParseBuffer (std::istream& theStream, size_t theCount, void* theTarget);

    //! False, with a WARNING saying where, for a negative vector count.
    static bool IsCount (const binary_memory_ibuffer& theBuffer, int theCount);

    //! Raises unless theCount items of theItemSize bytes are left.
    static void CheckCount (const binary_memory_ibuffer& theBuffer, long long theCount, size_t theItemSize);

private:
    //! I32 count and values of T in one block.
    template <typename T>
    bool ParseVector (binary_memory_ibuffer& theBuffer, std::vector<T>& theValues) const;

    template <typename T>
    void Scalar (binary_memory_ibuffer& theBuffer, T& theValue) const
    {
        theBuffer.load_binary (theValue);
        myFileOrder->Convert (theValue);
    }

private:
    const Base_EndianConverter* myFileOrder;
    const Base_EndianConverter* myOtherOrder;
    bool                        myIsBigEndian;
};

} // namespace internal
} // namespace velto

#endif
