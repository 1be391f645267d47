#ifndef _Base_Array2D_HeaderFile
#define _Base_Array2D_HeaderFile

#include <Base_Allocator.hxx>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! A two-index array with zero-based indices, stored row-major (the last
//! index runs fastest); element (i, j) is a[i][j]. Copied by value.
template <typename T>
class Base_Array2D
{
public:
    Base_Array2D() : myExtent1 (0), myExtent2 (0) {}

    Base_Array2D (size_t theExtent1, size_t theExtent2)
        : myExtent1 (theExtent1), myExtent2 (theExtent2), myData (theExtent1 * theExtent2, T())
    {}

    size_t Extent1() const { return myExtent1; }
    size_t Extent2() const { return myExtent2; }

    T*       operator[] (size_t theI) { return myData.data() + theI * myExtent2; }
    const T* operator[] (size_t theI) const { return myData.data() + theI * myExtent2; }

    T*       Data() { return myData.data(); }
    const T* Data() const { return myData.data(); }

private:
    size_t                            myExtent1;
    size_t                            myExtent2;
    std::vector<T, Base_Allocator<T>> myData;
};

} // namespace internal
} // namespace velto

#endif
