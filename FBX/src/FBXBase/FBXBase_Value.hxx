#ifndef _FBXBase_Value_HeaderFile
#define _FBXBase_Value_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velto {
namespace internal {

//! One value of a file record, typed as the binary format types it (the
//! type code is the byte the binary file writes before the value). Text files
//! carry no types: their integers become Int64, other numbers Double, quoted
//! text String, bare letters (T, F, Y, N, W) Bool holding the letter, and
//! arrays the narrowest of Int32Array, Int64Array and DoubleArray that holds
//! every element. Readers of values therefore convert (AsDouble, CopyTo) and
//! never insist on one code.
//!
//! An array may also be pending (deflated bytes or text not decoded yet, so
//! that the readers decode all arrays of a file together, in parallel) or a
//! view on numbers owned elsewhere (the writers, so that a scene's arrays are
//! not copied into the records).
//!
//! A number takes 16 bytes: files may hold millions of them, one value each.
//! Text and arrays live in storage of their own.
class VELTO_EXPORT FBXBase_Value
{
public:
    enum Type : char
    {
        Empty       = 0,
        Int16       = 'Y',
        Bool        = 'C',
        Int32       = 'I',
        Float       = 'F',
        Double      = 'D',
        Int64       = 'L',
        String      = 'S',
        Raw         = 'R',
        FloatArray  = 'f',
        DoubleArray = 'd',
        Int64Array  = 'l',
        Int32Array  = 'i',
        BoolArray   = 'b',
        CharArray   = 'c' //!< bytes (image data), kept as they are
    };

    //! Array bytes or text still to decode.
    struct Pending
    {
        const char* myData;     //!< compressed bytes, raw bytes or text between "a:" and "}"
        size_t      mySize;
        uint32_t    myCount;    //!< elements the binary file declares
        uint32_t    myEncoding; //!< 0 raw, 1 deflated; 2 text
    };

    //! Numbers owned by someone else, alive while the value is used.
    struct View
    {
        const void* myData;
        size_t      myCount;
    };

    FBXBase_Value() : myType (Empty), myIsStored (false), myInt (0) {}
    FBXBase_Value (const FBXBase_Value& theOther);
    FBXBase_Value (FBXBase_Value&& theOther) noexcept;
    FBXBase_Value& operator= (const FBXBase_Value& theOther);
    FBXBase_Value& operator= (FBXBase_Value&& theOther) noexcept;
    ~FBXBase_Value();

    static FBXBase_Value Integer (Type theType, int64_t theValue);
    static FBXBase_Value Real (Type theType, double theValue);
    static FBXBase_Value Text (const std::string& theText, Type theType = String);
    static FBXBase_Value Text (std::string&& theText, Type theType = String);
    static FBXBase_Value Array (std::vector<double>&& theValues);
    static FBXBase_Value Array (std::vector<float>&& theValues);
    static FBXBase_Value Array (std::vector<int32_t>&& theValues);
    static FBXBase_Value Array (std::vector<int64_t>&& theValues);
    static FBXBase_Value BoolArrayOf (std::vector<uint8_t>&& theValues);
    //! A view of theCount elements of theType's element kind.
    static FBXBase_Value ArrayView (Type theType, const void* theData, size_t theCount);
    static FBXBase_Value PendingArray (Type theType, const Pending& thePending);

    Type GetType() const { return myType; }
    bool IsArray() const;
    bool IsNumber() const;
    bool IsText() const { return myType == String || myType == Raw; }
    bool IsPending() const { return PendingData() != nullptr; }
    bool IsView() const { return ViewData() != nullptr; }

    //! Numbers and Bool; 0 for anything else. Doubles are truncated.
    int64_t AsInt() const;
    //! Numbers and Bool; 0 for anything else.
    double AsDouble() const;
    //! True for a non-zero number and for the letters T and Y.
    bool AsBool() const;
    //! String and Raw; empty for anything else.
    const std::string& AsString() const;

    //! Elements of an array (decoded or a view); 0 otherwise, also while pending.
    size_t ArraySize() const;
    //! Bytes of one element of the array type (0 for scalars).
    static size_t ElementSize (Type theType);

    //! Element i of a decoded array or view as a double (no bounds check).
    double DoubleAt (size_t theIndex) const;
    //! Element i of a decoded array or view as an integer (no bounds check).
    int64_t IntAt (size_t theIndex) const;

    //! Copies a decoded array converting each element; false for a scalar or
    //! a pending array. Integer targets refuse doubles that are not whole or
    //! do not fit (false), so that an index list is never silently rounded.
    bool CopyTo (std::vector<double>& theOut) const;
    bool CopyTo (std::vector<int32_t>& theOut) const;
    bool CopyTo (std::vector<int64_t>& theOut) const;
    //! As CopyTo, but moves the storage out when the element type matches
    //! (the value then holds an empty array).
    bool TakeTo (std::vector<double>& theOut);
    bool TakeTo (std::vector<int32_t>& theOut);

    //! Decoded storage, null when the array is stored otherwise.
    const std::vector<double>*  Doubles() const { return std::get_if<std::vector<double> > (stored()); }
    const std::vector<float>*   Floats() const { return std::get_if<std::vector<float> > (stored()); }
    const std::vector<int32_t>* Int32s() const { return std::get_if<std::vector<int32_t> > (stored()); }
    const std::vector<int64_t>* Int64s() const { return std::get_if<std::vector<int64_t> > (stored()); }
    const std::vector<uint8_t>* Bools() const { return std::get_if<std::vector<uint8_t> > (stored()); }
    const Pending*              PendingData() const { return std::get_if<Pending> (stored()); }
    const View*                 ViewData() const { return std::get_if<View> (stored()); }

    //! Replaces a pending array by its decoded elements (the type follows
    //! the storage; bytes stay a CharArray when they were one).
    void SetDecoded (std::vector<double>&& theValues);
    void SetDecoded (std::vector<float>&& theValues);
    void SetDecoded (std::vector<int32_t>&& theValues);
    void SetDecoded (std::vector<int64_t>&& theValues);
    void SetDecoded (std::vector<uint8_t>&& theValues);

    //! The raw little-endian bytes of a decoded array or view of the given
    //! type, converting elements when the storage differs (for the binary
    //! writer). False for scalars and pending arrays.
    bool ArrayBytes (Type theAs, std::vector<unsigned char>& theOut) const;
    //! The bytes without a copy when the storage already has theAs's layout.
    const void* ArrayBytesDirect (Type theAs) const;

private:
    template <typename T>
    static FBXBase_Value MakeArray (Type theType, std::vector<T>&& theValues);

    typedef std::variant<std::monostate,
                         std::string,
                         std::vector<double>,
                         std::vector<float>,
                         std::vector<int32_t>,
                         std::vector<int64_t>,
                         std::vector<uint8_t>,
                         Pending,
                         View>
        Storage;

    //! The storage of text and arrays, null for numbers.
    const Storage* stored() const { return myIsStored ? myStorage : nullptr; }
    Storage*       stored() { return myIsStored ? myStorage : nullptr; }
    //! The storage, an empty one for numbers.
    const Storage& data() const;
    template <typename T>
    void store (T&& theData);

    Type myType;
    bool myIsStored;
    union
    {
        int64_t  myInt;
        double   myDouble;
        Storage* myStorage;
    };
};

} // namespace internal
} // namespace velto

#endif
