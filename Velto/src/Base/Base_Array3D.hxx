/*
 * Keeps a three-index array in one contiguous vector and turns indices into offsets by arithmetic
 * alone, with no range check. The first index yields a small proxy, the second a plain pointer,
 * and the third is ordinary pointer indexing.
 */
#ifndef _Base_Array3D_HeaderFile
#define _Base_Array3D_HeaderFile

#include <Base_Allocator.hxx>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! A three-index array with zero-based indices, stored row-major (the last
//! index runs fastest): a[i][j] is a pointer to the block of the last index.
//! Value-initialised (zero for numbers), copied by value; a resize keeps the
//! overlapping part.
template <typename T>
class Base_Array3D
{
public:
    // Borrows the array's storage, so it must not be used after the array is resized, assigned to
    // or destroyed.
    template <typename Elem>
    class Plane
    {
    public:
        Plane (Elem* theData, size_t theExtent3) : myData (theData), myExtent3 (theExtent3) {}
        Elem* operator[] (size_t theJ) const { return myData + theJ * myExtent3; }

    private:
        Elem*  myData;
        size_t myExtent3;
    };

    Base_Array3D() : myExtent1 (0), myExtent2 (0), myExtent3 (0) {}

    Base_Array3D (size_t theExtent1, size_t theExtent2, size_t theExtent3)
        : myExtent1 (theExtent1), myExtent2 (theExtent2), myExtent3 (theExtent3),
          myData (theExtent1 * theExtent2 * theExtent3, T())
    {}

    size_t Extent1() const { return myExtent1; }
    size_t Extent2() const { return myExtent2; }
    size_t Extent3() const { return myExtent3; }

    // With extents 2, 3, 4 the element a[1][2][3] lies at 1 * 12 + 2 * 4 + 3 = 23, the last of the
    // 24.
    Plane<T>       operator[] (size_t theI) { return Plane<T> (myData.data() + theI * myExtent2 * myExtent3, myExtent3); }
    Plane<const T> operator[] (size_t theI) const
    {
        return Plane<const T> (myData.data() + theI * myExtent2 * myExtent3, myExtent3);
    }

    T*       Data() { return myData.data(); }
    const T* Data() const { return myData.data(); }

    void Resize (size_t theExtent1, size_t theExtent2, size_t theExtent3)
    {
        // The old block must stay intact while it is copied, so the new one is built apart. Going
        // from 2x3x4 to 3x2x4 keeps i < 2 and j < 2 with all four k; the plane i = 2 stays
        // value-initialised.
        Base_Array3D aNew (theExtent1, theExtent2, theExtent3);
        for (size_t i = 0; i < std::min (myExtent1, theExtent1); ++i) {
            for (size_t j = 0; j < std::min (myExtent2, theExtent2); ++j) {
                std::copy_n ((*this)[i][j], std::min (myExtent3, theExtent3), aNew[i][j]);
            }
        }
        *this = std::move (aNew);
    }

private:
    size_t                            myExtent1;
    size_t                            myExtent2;
    size_t                            myExtent3;
    std::vector<T, Base_Allocator<T>> myData;
};

} // namespace internal
} // namespace velto

#endif
