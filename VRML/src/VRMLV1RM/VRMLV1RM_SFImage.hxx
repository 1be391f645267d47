#ifndef _VRMLV1RM_SFImage_HeaderFile
#define _VRMLV1RM_SFImage_HeaderFile

#include <vector>

namespace velto {
namespace internal {

//! A VRML 1.0 image value: width, height, number of components and one
//! packed integer per pixel.
class VRMLV1RM_SFImage
{
public:
    int              Width      = 0;
    int              Height     = 0;
    int              Components = 0;
    std::vector<int> Pixels;
};

} // namespace internal
} // namespace velto

#endif
