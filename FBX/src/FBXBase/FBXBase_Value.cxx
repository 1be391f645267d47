/*
 * Holds one typed value: a number sits in the object itself, while text, arrays, views and pending
 * data go to a heap Storage that the value owns and frees. Two fields steer access: myType says
 * what the value is, and myIsStored says whether the union holds a number or the Storage pointer.
 * The static makers set the type and the payload together, and the readers convert from what they
 * find. A pending array answers as an array without elements until SetDecoded replaces it; after
 * that CopyTo, TakeTo and ArrayBytes can deliver its elements.
 */
#include <FBXBase_Value.hxx>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>

namespace velto {
namespace internal {

namespace FBXBase_ValueTools {

// One shared string, so that AsString can return a reference even when the value holds no text.
const std::string& EmptyText()
{
    static const std::string THE_EMPTY;
    return THE_EMPTY;
}

//! Element theIndex of a typed block of memory laid out as theType's elements.
template <typename T>
T ElementOf (FBXBase_Value::Type theType, const void* theData, size_t theIndex)
{
    // A view keeps only an untyped pointer, so the type code alone decides how the memory is read.
    // A wrong code would read with the wrong element width.
    switch (theType) {
        case FBXBase_Value::FloatArray: return static_cast<T> (static_cast<const float*> (theData)[theIndex]);
        case FBXBase_Value::DoubleArray: return static_cast<T> (static_cast<const double*> (theData)[theIndex]);
        case FBXBase_Value::Int32Array: return static_cast<T> (static_cast<const int32_t*> (theData)[theIndex]);
        case FBXBase_Value::Int64Array: return static_cast<T> (static_cast<const int64_t*> (theData)[theIndex]);
        case FBXBase_Value::BoolArray:
        case FBXBase_Value::CharArray: return static_cast<T> (static_cast<const uint8_t*> (theData)[theIndex]);
        default: return T();
    }
}

//! True when the double is a whole number within T's range.
template <typename T>
bool IsWhole (double theValue)
{
    // For int32_t, 7.0 passes, 7.5 fails the floor test and 3000000000.0 fails the upper limit.
    return std::isfinite (theValue) && std::floor (theValue) == theValue
        && theValue >= static_cast<double> (std::numeric_limits<T>::min())
        && theValue <= static_cast<double> (std::numeric_limits<T>::max());
}

} // namespace FBXBase_ValueTools

// Files hold millions of numbers, one value each.
static_assert (sizeof (FBXBase_Value) <= 16, "a number value takes 16 bytes");

FBXBase_Value::FBXBase_Value (const FBXBase_Value& theOther) : myType (theOther.myType), myIsStored (theOther.myIsStored), myInt (theOther.myInt)
{
    // The initializer list copied the other value's pointer bits through myInt. They are replaced
    // by a new Storage here, or both destructors would delete the same block.
    if (myIsStored) {
        myStorage = new Storage (*theOther.myStorage);
    }
}

FBXBase_Value::FBXBase_Value (FBXBase_Value&& theOther) noexcept
: myType (theOther.myType), myIsStored (theOther.myIsStored), myInt (theOther.myInt)
{
    // Copying myInt carried over whichever union member was in use, pointer included. The source
    // gives up ownership here, so its destructor deletes nothing.
    theOther.myIsStored = false;
    theOther.myType     = Empty;
    theOther.myInt      = 0;
}

FBXBase_Value& FBXBase_Value::operator= (const FBXBase_Value& theOther)
{
    // The copy is made in full before the old content is released, so a failed allocation leaves
    // this value as it was.
    if (this != &theOther) {
        *this = FBXBase_Value (theOther);
    }
    return *this;
}

FBXBase_Value& FBXBase_Value::operator= (FBXBase_Value&& theOther) noexcept
{
    // Without this test a self-move would delete the storage and then reset the value to Empty.
    if (this != &theOther) {
        if (myIsStored) {
            delete myStorage;
        }
        myType              = theOther.myType;
        myIsStored          = theOther.myIsStored;
        myInt               = theOther.myInt;
        theOther.myIsStored = false;
        theOther.myType     = Empty;
        theOther.myInt      = 0;
    }
    return *this;
}

FBXBase_Value::~FBXBase_Value()
{
    if (myIsStored) {
        delete myStorage;
    }
}

const FBXBase_Value::Storage& FBXBase_Value::data() const
{
    // Holds std::monostate, so std::visit can run on a number too and lands in the branch for "no
    // array".
    static const Storage THE_NONE;
    return myIsStored ? *myStorage : THE_NONE;
}

template <typename T>
void FBXBase_Value::store (T&& theData)
{
    // An existing Storage is reused by assigning to the variant. Otherwise the pointer overwrites
    // the number in the union, and the flag is set only once the allocation has succeeded.
    if (myIsStored) {
        *myStorage = std::forward<T> (theData);
    } else {
        myStorage  = new Storage (std::forward<T> (theData));
        myIsStored = true;
    }
}

FBXBase_Value FBXBase_Value::Integer (Type theType, int64_t theValue)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    // The union member written must be the one read later: AsInt and AsDouble read myDouble for
    // both Float and Double. Integer (Double, 3) therefore stores 3.0, not the bits of the integer
    // 3.
    if (theType == Float || theType == Double) {
        aValue.myDouble = static_cast<double> (theValue);
    } else {
        aValue.myInt = theValue;
    }
    return aValue;
}

FBXBase_Value FBXBase_Value::Real (Type theType, double theValue)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    if (theType == Float || theType == Double) {
        aValue.myDouble = theValue;
    } else {
        // The cast cuts towards zero: Real (Int32, 2.9) holds 2.
        aValue.myInt = static_cast<int64_t> (theValue);
    }
    return aValue;
}

FBXBase_Value FBXBase_Value::Text (const std::string& theText, Type theType)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    aValue.store (theText);
    return aValue;
}

FBXBase_Value FBXBase_Value::Text (std::string&& theText, Type theType)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    aValue.store (std::move (theText));
    return aValue;
}

// theType must name the same element type as T, and nothing here checks it. ArrayBytesDirect
// compares only the type code before it hands out the vector's bytes.
template <typename T>
FBXBase_Value FBXBase_Value::MakeArray (Type theType, std::vector<T>&& theValues)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    aValue.store (std::move (theValues));
    return aValue;
}

FBXBase_Value FBXBase_Value::Array (std::vector<double>&& theValues)
{
    return MakeArray (DoubleArray, std::move (theValues));
}

FBXBase_Value FBXBase_Value::Array (std::vector<float>&& theValues)
{
    return MakeArray (FloatArray, std::move (theValues));
}

FBXBase_Value FBXBase_Value::Array (std::vector<int32_t>&& theValues)
{
    return MakeArray (Int32Array, std::move (theValues));
}

FBXBase_Value FBXBase_Value::Array (std::vector<int64_t>&& theValues)
{
    return MakeArray (Int64Array, std::move (theValues));
}

FBXBase_Value FBXBase_Value::BoolArrayOf (std::vector<uint8_t>&& theValues)
{
    return MakeArray (BoolArray, std::move (theValues));
}

FBXBase_Value FBXBase_Value::ArrayView (Type theType, const void* theData, size_t theCount)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    // Only the pointer and the count are stored. Copying the value copies these two, not the
    // numbers, so the owner must outlive the copies as well.
    aValue.store (View { theData, theCount });
    return aValue;
}

FBXBase_Value FBXBase_Value::PendingArray (Type theType, const Pending& thePending)
{
    FBXBase_Value aValue;
    aValue.myType = theType;
    // The bytes are not copied either, so the buffer behind myData must stay alive until the array
    // is decoded.
    aValue.store (thePending);
    return aValue;
}

bool FBXBase_Value::IsArray() const
{
    // Judged by the type code, so a pending array counts as an array too.
    return ElementSize (myType) != 0;
}

bool FBXBase_Value::IsNumber() const
{
    switch (myType) {
        case Int16:
        case Bool:
        case Int32:
        case Float:
        case Double:
        case Int64: return true;
        default: return false;
    }
}

// 9.2e18 lies just below the largest int64_t, about 9.223e18, so the clamped cast stays in range.
// NaN and infinities give 0.
int64_t FBXBase_Value::AsInt() const
{
    if (myType == Float || myType == Double) {
        // Clamped: a hostile 1e300 must not become undefined behaviour.
        return std::isfinite (myDouble) ? static_cast<int64_t> (std::max (std::min (myDouble, 9.2e18), -9.2e18)) : 0;
    }
    // For text and arrays the union holds a pointer, so myInt may be read only after this check.
    return IsNumber() ? myInt : 0;
}

double FBXBase_Value::AsDouble() const
{
    if (myType == Float || myType == Double) {
        return myDouble;
    }
    // Integers beyond 2^53 may lose their lowest digits in a double.
    return IsNumber() ? static_cast<double> (myInt) : 0.0;
}

bool FBXBase_Value::AsBool() const
{
    if (myType == Bool) {
        // A Bool may hold a letter instead of 0 or 1. 'F' is 70 and 'N' is 78, so a plain non-zero
        // test would take both for true.
        return myInt != 0 && myInt != 'F' && myInt != 'N';
    }
    return IsNumber() && AsDouble() != 0.0;
}

const std::string& FBXBase_Value::AsString() const
{
    // stored() is null for a number, and std::get_if answers a null pointer with null, so no
    // separate check is needed.
    const std::string* aText = std::get_if<std::string> (stored());
    return aText ? *aText : FBXBase_ValueTools::EmptyText();
}

size_t FBXBase_Value::ElementSize (Type theType)
{
    // A size of 0 also marks a type as not an array: IsArray and ArrayBytes rely on it, so a new
    // array type must be added here.
    switch (theType) {
        case FloatArray:
        case Int32Array: return 4;
        case DoubleArray:
        case Int64Array: return 8;
        case BoolArray:
        case CharArray: return 1;
        default: return 0;
    }
}

size_t FBXBase_Value::ArraySize() const
{
    return std::visit (
        [] (const auto& theData) -> size_t {
            typedef std::decay_t<decltype (theData)> T;
            // The branch is chosen at compile time, since some alternatives have no size().
            // Strings must be named explicitly, or a text's length would pass for an element
            // count.
            if constexpr (std::is_same_v<T, View>) {
                return theData.myCount;
            } else if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::string>
                                 || std::is_same_v<T, Pending>) {
                return 0;
            } else {
                return theData.size();
            }
        },
        data());
}

double FBXBase_Value::DoubleAt (size_t theIndex) const
{
    // Views are read first because their element type is known only from myType, which the visitor
    // below does not see.
    if (const View* aView = ViewData()) {
        return FBXBase_ValueTools::ElementOf<double> (myType, aView->myData, theIndex);
    }
    return std::visit (
        [theIndex] (const auto& theData) -> double {
            typedef std::decay_t<decltype (theData)> T;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::string>
                          || std::is_same_v<T, Pending> || std::is_same_v<T, View>) {
                return 0.0;
            } else {
                return static_cast<double> (theData[theIndex]);
            }
        },
        data());
}

int64_t FBXBase_Value::IntAt (size_t theIndex) const
{
    if (const View* aView = ViewData()) {
        return FBXBase_ValueTools::ElementOf<int64_t> (myType, aView->myData, theIndex);
    }
    return std::visit (
        [theIndex] (const auto& theData) -> int64_t {
            typedef std::decay_t<decltype (theData)> T;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::string>
                          || std::is_same_v<T, Pending> || std::is_same_v<T, View>) {
                return 0;
            } else {
                // Float and double elements are cut towards zero, which is why the integer CopyTo
                // overloads read real arrays through DoubleAt and test them first.
                return static_cast<int64_t> (theData[theIndex]);
            }
        },
        data());
}

bool FBXBase_Value::CopyTo (std::vector<double>& theOut) const
{
    // IsArray alone would let a pending array through, and with its size of 0 the copy would
    // report success with no elements.
    if (!IsArray() || IsPending()) {
        return false;
    }
    const size_t aSize = ArraySize();
    theOut.resize (aSize);
    if (const std::vector<double>* aDoubles = Doubles()) {
        // An empty vector's data() may be null, which memcpy must not be given even for 0 bytes.
        if (aSize != 0) {
            std::memcpy (theOut.data(), aDoubles->data(), aSize * sizeof (double));
        }
        return true;
    }
    for (size_t i = 0; i < aSize; ++i) {
        theOut[i] = DoubleAt (i);
    }
    return true;
}

bool FBXBase_Value::CopyTo (std::vector<int32_t>& theOut) const
{
    if (!IsArray() || IsPending()) {
        return false;
    }
    const size_t aSize = ArraySize();
    theOut.resize (aSize);
    if (const std::vector<int32_t>* anInts = Int32s()) {
        if (aSize != 0) {
            std::memcpy (theOut.data(), anInts->data(), aSize * sizeof (int32_t));
        }
        return true;
    }
    // Real elements are tested as doubles, because IntAt would already have dropped the fraction.
    const bool isReal = myType == FloatArray || myType == DoubleArray;
    for (size_t i = 0; i < aSize; ++i) {
        if (isReal) {
            const double aValue = DoubleAt (i);
            if (!FBXBase_ValueTools::IsWhole<int32_t> (aValue)) {
                // The first unsuitable element ends the copy with theOut resized and only partly
                // filled, so callers must ignore it on false. For {1.0, 2.5} this happens at index
                // 1.
                return false;
            }
            theOut[i] = static_cast<int32_t> (aValue);
        } else {
            const int64_t aValue = IntAt (i);
            if (aValue < std::numeric_limits<int32_t>::min() || aValue > std::numeric_limits<int32_t>::max()) {
                return false;
            }
            theOut[i] = static_cast<int32_t> (aValue);
        }
    }
    return true;
}

bool FBXBase_Value::CopyTo (std::vector<int64_t>& theOut) const
{
    if (!IsArray() || IsPending()) {
        return false;
    }
    const size_t aSize = ArraySize();
    theOut.resize (aSize);
    const bool isReal = myType == FloatArray || myType == DoubleArray;
    for (size_t i = 0; i < aSize; ++i) {
        if (isReal) {
            const double aValue = DoubleAt (i);
            if (!FBXBase_ValueTools::IsWhole<int64_t> (aValue)) {
                return false;
            }
            theOut[i] = static_cast<int64_t> (aValue);
        } else {
            // Every integer element fits the target, so no range test is needed.
            theOut[i] = IntAt (i);
        }
    }
    return true;
}

bool FBXBase_Value::TakeTo (std::vector<double>& theOut)
{
    // Null for views, pending arrays and other element types. These fall through to CopyTo, which
    // leaves a view's owner untouched.
    if (std::vector<double>* aDoubles = std::get_if<std::vector<double> > (stored())) {
        theOut = std::move (*aDoubles);
        // A moved-from vector has unspecified content; clearing it makes ArraySize report 0. The
        // type code stays.
        aDoubles->clear();
        return true;
    }
    return CopyTo (theOut);
}

bool FBXBase_Value::TakeTo (std::vector<int32_t>& theOut)
{
    if (std::vector<int32_t>* anInts = std::get_if<std::vector<int32_t> > (stored())) {
        theOut = std::move (*anInts);
        anInts->clear();
        return true;
    }
    return CopyTo (theOut);
}

void FBXBase_Value::SetDecoded (std::vector<double>&& theValues)
{
    *this = MakeArray (DoubleArray, std::move (theValues));
}

void FBXBase_Value::SetDecoded (std::vector<float>&& theValues)
{
    *this = MakeArray (FloatArray, std::move (theValues));
}

void FBXBase_Value::SetDecoded (std::vector<int32_t>&& theValues)
{
    *this = MakeArray (Int32Array, std::move (theValues));
}

void FBXBase_Value::SetDecoded (std::vector<int64_t>&& theValues)
{
    *this = MakeArray (Int64Array, std::move (theValues));
}

// Bytes can be flags or image data, so the old type code decides. It is read before the assignment
// replaces it.
void FBXBase_Value::SetDecoded (std::vector<uint8_t>&& theValues)
{
    *this = MakeArray (myType == CharArray ? CharArray : BoolArray, std::move (theValues));
}

const void* FBXBase_Value::ArrayBytesDirect (Type theAs) const
{
    // The codes must be equal, not just the element widths: a CharArray asked for as BoolArray
    // gives null, so ArrayBytes can turn each byte into 0 or 1.
    if (theAs != myType) {
        return nullptr;
    }
    if (const View* aView = ViewData()) {
        return aView->myData;
    }
    return std::visit (
        [] (const auto& theData) -> const void* {
            typedef std::decay_t<decltype (theData)> T;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::string>
                          || std::is_same_v<T, Pending> || std::is_same_v<T, View>) {
                return nullptr;
            } else {
                // Points into this value's own vector, so it holds only until the value is changed
                // or destroyed.
                return theData.data();
            }
        },
        data());
}

bool FBXBase_Value::ArrayBytes (Type theAs, std::vector<unsigned char>& theOut) const
{
    const size_t anElement = ElementSize (theAs);
    // A scalar theAs has element size 0 and is refused here, so the switch below sees array types
    // only.
    if (anElement == 0 || !IsArray() || IsPending()) {
        return false;
    }
    const size_t aSize = ArraySize();
    theOut.resize (aSize * anElement);
    // Returns before the direct path, where an empty vector might give a null pointer that looks
    // like "needs converting".
    if (aSize == 0) {
        return true;
    }
    if (const void* aDirect = ArrayBytesDirect (theAs)) {
        std::memcpy (theOut.data(), aDirect, aSize * anElement);
        return true;
    }
    unsigned char* anOut = theOut.data();
    // The output advances by the target's element size: three Int32Array elements written as
    // DoubleArray fill 24 bytes, at offsets 0, 8 and 16.
    for (size_t i = 0; i < aSize; ++i, anOut += anElement) {
        switch (theAs) {
            case FloatArray: {
                const float aValue = static_cast<float> (DoubleAt (i));
                // Copied bytewise because the output is a plain byte buffer.
                std::memcpy (anOut, &aValue, 4);
                break;
            }
            case DoubleArray: {
                const double aValue = DoubleAt (i);
                std::memcpy (anOut, &aValue, 8);
                break;
            }
            case Int32Array: {
                const int32_t aValue = static_cast<int32_t> (IntAt (i));
                std::memcpy (anOut, &aValue, 4);
                break;
            }
            case Int64Array: {
                const int64_t aValue = IntAt (i);
                std::memcpy (anOut, &aValue, 8);
                break;
            }
            case CharArray: *anOut = static_cast<unsigned char> (IntAt (i)); break;
            // Only BoolArray gets here; any non-zero element is written as 1.
            default: *anOut = IntAt (i) != 0 ? 1 : 0; break;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
