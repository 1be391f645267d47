#ifndef _ModelData_BinFormatHelper_HeaderFile
#define _ModelData_BinFormatHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <NCollection_Array1.hxx>
#include <Standard_Handle.hxx>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <list>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace velto {
namespace internal {

class X3DRendering_Color;
class X3DRendering_Normal;
class X3DRendering_TextureCoordinate;
class X3DRendering_X3DColorNode;
class X3DRendering_X3DNormalNode;
class X3DRendering_X3DTextureCoordinateNode;

//! The plain encodings every binary stream of the native format is built
//! from: values as their little-endian memory image, counted strings, lists,
//! arrays and the per-vertex attribute arrays of the X3D node layer.
//!
//! Reads never throw on bad data: they return false on a short read, on a
//! stream that already failed and on a negative count. A count is also
//! refused when the stream holds fewer bytes than it announces, so a corrupt
//! count never makes a reader allocate more than the input could fill.
class VELTO_EXPORT ModelData_BinFormatHelper
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > StringType;

public: //! @name writing

    //! Writes the bytes; a write error is left in the stream's state.
    static bool FormatBuffer (const void* theData, size_t theSize, std::ostream& theStream);

    //! Count of UTF-16 code units, then the code units.
    static bool Format (const Base_UTF16String& theString, std::ostream& theStream);

    //! Count of bytes, then the bytes.
    static bool Format (const StringType& theString, std::ostream& theStream);

    //! Count of elements, then the elements from the lower bound on as one block.
    template <typename T>
    static bool Format (const NCollection_Array1<T>& theArray, std::ostream& theStream)
    {
        static_assert (std::is_trivially_copyable<T>::value, "plain elements expected");
        const int32_t aCount = theArray.Length();
        FormatBuffer (&aCount, sizeof (aCount), theStream);
        return aCount <= 0 || FormatBuffer (&theArray.First(), sizeof (T) * static_cast<size_t> (aCount), theStream);
    }

    //! Count of elements, then the elements as one block; the counterpart
    //! of the vector Parse below.
    template <typename T, typename A>
    static bool Format (const std::vector<T, A>& theVector, std::ostream& theStream)
    {
        static_assert (std::is_trivially_copyable<T>::value, "plain elements expected");
        const int32_t aCount = static_cast<int32_t> (theVector.size());
        FormatBuffer (&aCount, sizeof (aCount), theStream);
        return FormatBuffer (theVector.data(), sizeof (T) * theVector.size(), theStream);
    }

    //! The node's array (colours 16 bytes, normals 12, texture coordinates
    //! 16 a point) as a count and one block; a null handle, or a node
    //! without an array, writes the count 0.
    static bool Format (const opencascade::handle<X3DRendering_X3DColorNode>& theNode, std::ostream& theStream);
    static bool Format (const opencascade::handle<X3DRendering_X3DNormalNode>& theNode, std::ostream& theStream);
    static bool Format (const opencascade::handle<X3DRendering_X3DTextureCoordinateNode>& theNode, std::ostream& theStream);

public: //! @name reading

    //! Reads an attribute array; when it is not empty the handle is set to a
    //! new node that holds it, otherwise the handle is left as it was.
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_Color>& theNode);
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_Normal>& theNode);
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_TextureCoordinate>& theNode);
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DColorNode>& theNode);
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DNormalNode>& theNode);
    static bool Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DTextureCoordinateNode>& theNode);

    //! Reads an array of the handle's element type (an X3D integer array);
    //! when it is not empty the handle is set to the new array.
    template <typename H>
    static bool ParseX3DHVector (std::istream& theStream, H& theHandle)
    {
        typedef typename H::element_type ArrayType;
        typedef typename ArrayType::value_type ValueType;
        static_assert (std::is_trivially_copyable<ValueType>::value, "plain elements expected");
        H anArray = new ArrayType();
        int32_t aCount = 0;
        if (!ParseCount (theStream, sizeof (ValueType), aCount)) {
            return false;
        }
        if (aCount == 0) {
            return true;
        }
        if (!ParseBlock (theStream, static_cast<size_t> (aCount), sizeof (ValueType),
                         [&anArray] (size_t theNb) { anArray->resize (theNb); return static_cast<void*> (anArray->data()); })) {
            return false;
        }
        theHandle = anArray;
        return true;
    }

    //! Reads exactly theSize bytes.
    static bool ParseBuffer (std::istream& theStream, void* theDest, size_t theSize);

    static bool Parse (std::istream& theStream, StringType& theString);
    static bool Parse (std::istream& theStream, Base_UTF16String& theString);

    //! Reads one plain value of sizeof (T) bytes.
    template <typename T>
    static bool ParsePOD (std::istream& theStream, T& theValue)
    {
        static_assert (std::is_trivially_copyable<T>::value, "plain value expected");
        return ParseBuffer (theStream, &theValue, sizeof (T));
    }

    //! A boolean byte: any value other than 0 is true (a bool may not hold
    //! other bytes, so it is not read as its memory image).
    static bool ParsePOD (std::istream& theStream, bool& theValue)
    {
        unsigned char aByte = 0;
        if (!ParseBuffer (theStream, &aByte, 1)) {
            return false;
        }
        theValue = aByte != 0;
        return true;
    }

    //! A counted list of plain values, read element by element; on a short
    //! read the elements read so far stay in the list.
    template <typename T, typename A>
    static bool Parse (std::istream& theStream, std::list<T, A>& theList)
    {
        theList.clear();
        int32_t aCount = 0;
        if (!ParseCount (theStream, sizeof (T), aCount)) {
            return false;
        }
        for (int32_t i = 0; i < aCount; ++i) {
            T aValue;
            if (!ParsePOD (theStream, aValue)) {
                return false;
            }
            theList.push_back (aValue);
        }
        return true;
    }

    //! A counted vector of plain values, read as one block.
    template <typename T, typename A>
    static bool Parse (std::istream& theStream, std::vector<T, A>& theVector)
    {
        static_assert (std::is_trivially_copyable<T>::value, "plain elements expected");
        theVector.clear();
        int32_t aCount = 0;
        if (!ParseCount (theStream, sizeof (T), aCount)) {
            return false;
        }
        return ParseBlock (theStream, static_cast<size_t> (aCount), sizeof (T),
                           [&theVector] (size_t theNb) { theVector.resize (theNb); return static_cast<void*> (theVector.data()); });
    }

    //! Reads a count and checks it: not negative and not beyond what the
    //! stream holds for theElemSize bytes per element.
    static bool ParseCount (std::istream& theStream, size_t theElemSize, int32_t& theCount);

    //! Bytes between the read position and the end of the stream; -1 when
    //! the stream cannot tell (it cannot seek).
    static int64_t Remaining (std::istream& theStream);

    //! Reads theCount elements of theElemSize bytes into the storage that
    //! theResize (n) makes for n elements (and returns). Streams that cannot
    //! tell their length are read in slices, so the storage only grows with
    //! the data that really arrives.
    template <typename TheResize>
    static bool ParseBlock (std::istream& theStream, size_t theCount, size_t theElemSize, TheResize theResize)
    {
        if (theCount == 0) {
            return true;
        }
        if (Remaining (theStream) >= 0) {
            return ParseBuffer (theStream, theResize (theCount), theCount * theElemSize);
        }
        const size_t aSlice = std::max<size_t> (1, (size_t (1) << 16) / theElemSize);
        for (size_t aDone = 0; aDone < theCount;) {
            const size_t aStep = std::min (aSlice, theCount - aDone);
            char* aData = static_cast<char*> (theResize (aDone + aStep));
            if (!ParseBuffer (theStream, aData + aDone * theElemSize, aStep * theElemSize)) {
                return false;
            }
            aDone += aStep;
        }
        return true;
    }
};

} // namespace internal
} // namespace velto

#endif
