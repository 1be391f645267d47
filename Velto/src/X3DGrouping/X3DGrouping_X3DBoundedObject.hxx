#ifndef _X3DGrouping_X3DBoundedObject_HeaderFile
#define _X3DGrouping_X3DBoundedObject_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! The X3D bounding-box hint shared by grouping and shape nodes. A size of
//! -1 -1 -1 means that no box is given.
class VELTO_EXPORT X3DGrouping_X3DBoundedObject
{
public:
    X3DGrouping_X3DBoundedObject() : myBBoxCenter { 0.f, 0.f, 0.f }, myBBoxSize { -1.f, -1.f, -1.f } {}

    const float* BBoxCenter() const { return myBBoxCenter; }
    const float* BBoxSize() const   { return myBBoxSize; }

    void SetBBoxCenter (float theX, float theY, float theZ)
    {
        myBBoxCenter[0] = theX; myBBoxCenter[1] = theY; myBBoxCenter[2] = theZ;
    }

    void SetBBoxSize (float theX, float theY, float theZ)
    {
        myBBoxSize[0] = theX; myBBoxSize[1] = theY; myBBoxSize[2] = theZ;
    }

private:
    float myBBoxCenter[3];
    float myBBoxSize[3];
};

} // namespace internal
} // namespace velto

#endif
