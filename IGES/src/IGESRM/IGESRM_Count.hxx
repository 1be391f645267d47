#ifndef _IGESRM_Count_HeaderFile
#define _IGESRM_Count_HeaderFile

#include <cstddef>
#include <cstdint>
#include <limits>

namespace velto {
namespace internal {

//! A number of list elements or loop turns computed from a file: signed,
//! so that a negative degree makes a count negative instead of wrapping it,
//! and saturating, so that no sum or product overflows. A negative count
//! stands for no element.
class IGESRM_Count
{
public:
    IGESRM_Count() : myValue (0) {}
    IGESRM_Count (int64_t theValue) : myValue (theValue) {}

    //! A count read from a file, clamped to the signed range.
    static IGESRM_Count FromUnsigned (uint64_t theValue)
    {
        return IGESRM_Count (theValue > static_cast<uint64_t> (Max()) ? Max() : static_cast<int64_t> (theValue));
    }

    int64_t Value() const { return myValue; }

    //! The count as a size; 0 when negative.
    size_t Size() const { return myValue > 0 ? static_cast<size_t> (myValue) : 0; }

    friend IGESRM_Count operator+ (IGESRM_Count theLeft, IGESRM_Count theRight)
    {
        int64_t aResult = 0;
        if (__builtin_add_overflow (theLeft.myValue, theRight.myValue, &aResult)) {
            return IGESRM_Count (theRight.myValue > 0 ? Max() : Min());
        }
        return IGESRM_Count (aResult);
    }

    friend IGESRM_Count operator- (IGESRM_Count theLeft, IGESRM_Count theRight)
    {
        int64_t aResult = 0;
        if (__builtin_sub_overflow (theLeft.myValue, theRight.myValue, &aResult)) {
            return IGESRM_Count (theRight.myValue < 0 ? Max() : Min());
        }
        return IGESRM_Count (aResult);
    }

    friend IGESRM_Count operator* (IGESRM_Count theLeft, IGESRM_Count theRight)
    {
        int64_t aResult = 0;
        if (__builtin_mul_overflow (theLeft.myValue, theRight.myValue, &aResult)) {
            return IGESRM_Count ((theLeft.myValue < 0) != (theRight.myValue < 0) ? Min() : Max());
        }
        return IGESRM_Count (aResult);
    }

    friend bool operator< (IGESRM_Count theLeft, IGESRM_Count theRight) { return theLeft.myValue < theRight.myValue; }
    friend bool operator== (IGESRM_Count theLeft, IGESRM_Count theRight) { return theLeft.myValue == theRight.myValue; }
    friend bool operator!= (IGESRM_Count theLeft, IGESRM_Count theRight) { return theLeft.myValue != theRight.myValue; }

private:
    static int64_t Max() { return std::numeric_limits<int64_t>::max(); }
    static int64_t Min() { return std::numeric_limits<int64_t>::min(); }

private:
    int64_t myValue;
};

} // namespace internal
} // namespace velto

#endif
