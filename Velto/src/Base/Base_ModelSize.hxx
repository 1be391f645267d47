#ifndef _Base_ModelSize_HeaderFile
#define _Base_ModelSize_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The bound every reader puts on a coordinate or length it takes from a
//! file, and the one message that tells a value beyond it.
class VELTO_EXPORT Base_ModelSize
{
public:
    //! The largest magnitude, in metres, of a coordinate or length a reader
    //! takes from a file. A model lies in a size box of 1000 m; 1e10 times
    //! that (1e13 m) leaves room for geometry reaching far beyond the box (a
    //! surface's origin, a site of 1e6 m, a point found 2.15e9 m off its edge
    //! is still told as such), while a double there still holds a tenth of a
    //! millimetre. A value beyond it is no geometry any modeller wrote, and
    //! only overflows the kernel's projections and meshing.
    static constexpr double MaxSize() { return 1e13; }

    //! Whether |theMetres| is within MaxSize(); false for a NaN.
    static bool IsWithin (double theMetres);

    //! The largest distance, in millimetres, from the origin at which a
    //! reader places a part, an instance or a block by a placement the file
    //! gives (1e10 m, past any site on the globe): a placement beyond it is
    //! damage, and the geometry it places would be lost in rounding.
    static constexpr double MaxPlacement() { return 1e13; }

    //! Whether |theMillimetres| is within MaxPlacement(); false for a NaN.
    static bool IsPlacementWithin (double theMillimetres);

    //! Whether theValue, a value of no unit (a knot, a weight, a curve's
    //! parameter), is a finite number beyond MaxSize(), taken unscaled: no
    //! modeller writes one, and it only sends the kernel's meshing into
    //! endless subdivision. A value that is not finite is left to the
    //! callers' own checks.
    static bool IsParameterBeyond (double theValue);

    //! What the reader does with what holds such a value, which the message
    //! tells.
    enum Fate
    {
        //! The geometry is refused and nothing rebuilds what lies on it:
        //! "the edges and faces on it are lost".
        EdgesAndFacesLost,
        //! A mesh's faces on the vertex are left out: "the faces on it are
        //! lost".
        FacesLost,
        //! The record is left out as one that cannot be read; what names it
        //! does without it, or tells its own loss: "the record is skipped".
        RecordSkipped,
        //! The whole shape that holds it is left out: "the shape is left
        //! out".
        ShapeLeftOut
    };

    //! "<theWho>: its <theWhat> <theValue> is beyond any model's size", then
    //! what theFate says, theValue as the file gives it.
    static std::string Beyond (const std::string& theWho, const std::string& theWhat, double theValue,
                               Fate theFate = EdgesAndFacesLost);
};

} // namespace internal
} // namespace velto

#endif
