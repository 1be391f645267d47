#ifndef _IFCGTopo_HalfSpaceCreationContext_HeaderFile
#define _IFCGTopo_HalfSpaceCreationContext_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Bnd_Box.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>

namespace velto {
namespace internal {

class Base_HandledObject;

//! The context in which a boolean converts its second operand: the box of
//! its first operand, which sizes the faces of half spaces, and, for a
//! polygonal bounded half space, its closed boundary as the boolean read
//! it, so that the boundary is read and closed once for all its uses.
class VELTO_EXPORT IFCGTopo_HalfSpaceCreationContext : public Base_GDriverContext
{
public:
    IFCGTopo_HalfSpaceCreationContext (Base_GeneratorV2*                                     theGenerator,
                                       const Bnd_Box&                                        theBox,
                                       const Base_HandledObject*                             theBoundaryOf = nullptr,
                                       const opencascade::handle<TColGeom2d_HArray1OfCurve>& theBoundary = nullptr)
        : Base_GDriverContext (theGenerator), myBox (theBox), myBoundaryOf (theBoundaryOf), myBoundary (theBoundary) {}

    const Bnd_Box& Box() const { return myBox; }

    //! The closed boundary read for theHalfSpace; null where none was read
    //! for it (a context of another operand, or a boundary that did not
    //! convert).
    opencascade::handle<TColGeom2d_HArray1OfCurve> Boundary (const Base_HandledObject* theHalfSpace) const
    {
        return theHalfSpace && theHalfSpace == myBoundaryOf ? myBoundary : opencascade::handle<TColGeom2d_HArray1OfCurve>();
    }

private:
    Bnd_Box                                        myBox;
    const Base_HandledObject*                      myBoundaryOf;
    opencascade::handle<TColGeom2d_HArray1OfCurve> myBoundary;
};

} // namespace internal
} // namespace velto

#endif
