#ifndef _BaseGGeom_BaseSurface_HeaderFile
#define _BaseGGeom_BaseSurface_HeaderFile

#include <BaseGGeom_ParametricTransformer.hxx>
#include <BaseGGeom_UseCounter.hxx>

namespace velto {
namespace internal {

//! A converted surface with the re-parametrisation from the source format's
//! surface parameters to the kernel surface's, and two flags.
class VELTO_EXPORT BaseGGeom_BaseSurface : public BaseGGeom_UseCounter, public BaseGGeom_ParametricTransformer
{
public:
    explicit BaseGGeom_BaseSurface (const opencascade::handle<Standard_Transient>& theSurface = nullptr)
        : BaseGGeom_UseCounter (theSurface), myNormalReversed (false), myPCurvesUnusable (false) {}

    BaseGGeom_BaseSurface (const opencascade::handle<Standard_Transient>& theSurface, double theUScale, double theVScale)
        : BaseGGeom_UseCounter (theSurface),
          BaseGGeom_ParametricTransformer (theUScale, theVScale),
          myNormalReversed (false),
          myPCurvesUnusable (false) {}

    BaseGGeom_BaseSurface (const BaseGGeom_BaseSurface& theOther)
        : BaseGGeom_UseCounter (theOther),
          BaseGGeom_ParametricTransformer (theOther),
          myExtraData (theOther.myExtraData),
          myNormalReversed (theOther.myNormalReversed),
          myPCurvesUnusable (theOther.myPCurvesUnusable) {}

    //! Whatever the reader that made the surface keeps with it; shared by
    //! copies of the wrapper.
    const opencascade::handle<Standard_Transient>& ExtraData() const { return myExtraData; }
    void SetExtraData (const opencascade::handle<Standard_Transient>& theData) { myExtraData = theData; }

    //! The kernel surface's normal is opposite to the source surface's: faces
    //! built on it take the opposite orientation.
    bool IsNormalReversed() const { return myNormalReversed; }
    void SetNormalReversed (bool theValue) { myNormalReversed = theValue; }

    //! 2D curves in the source surface's parameters cannot be mapped onto the
    //! kernel surface; readers drop them.
    bool IsPCurvesUnusable() const { return myPCurvesUnusable; }
    void SetPCurvesUnusable (bool theValue) { myPCurvesUnusable = theValue; }

    //! Takes theOther's transformation, scales and flags; the geometry and the
    //! use count stay. Nothing happens for a null theOther.
    void Assign (const opencascade::handle<BaseGGeom_BaseSurface>& theOther);

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_BaseSurface, BaseGGeom_UseCounter)

protected:
    //! Takes theOther's transformation, scales and flags.
    void assignFrom (const BaseGGeom_BaseSurface& theOther);

private:
    opencascade::handle<Standard_Transient> myExtraData;
    bool myNormalReversed;
    bool myPCurvesUnusable;
};

}
}

#endif
