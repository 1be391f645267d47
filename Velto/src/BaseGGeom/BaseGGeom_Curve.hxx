#ifndef _BaseGGeom_Curve_HeaderFile
#define _BaseGGeom_Curve_HeaderFile

#include <BaseGGeom_UseCounter.hxx>

#include <Geom_Curve.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

//! A converted 3D curve with what its consumers need besides the kernel curve.
class VELTO_EXPORT BaseGGeom_Curve : public BaseGGeom_UseCounter
{
public:
    explicit BaseGGeom_Curve (const opencascade::handle<Geom_Curve>& theCurve = nullptr)
        : BaseGGeom_UseCounter (theCurve), myParameterisationChanged (false), mySecondReaderFlag (false) {}

    //! Same fields; the handles refer to the same objects.
    BaseGGeom_Curve (const BaseGGeom_Curve& theOther)
        : BaseGGeom_UseCounter (theOther),
          myExtraData (theOther.myExtraData),
          myParameterisationChanged (theOther.myParameterisationChanged),
          mySecondReaderFlag (theOther.mySecondReaderFlag) {}

    opencascade::handle<Geom_Curve> Curve() const { return opencascade::handle<Geom_Curve>::DownCast (myGeometry); }

    //! Whatever the reader that made the curve keeps with it; shared by copies.
    const opencascade::handle<Standard_Transient>& ExtraData() const { return myExtraData; }
    void SetExtraData (const opencascade::handle<Standard_Transient>& theData) { myExtraData = theData; }

    //! The kernel parameterisation does not reproduce the source curve's:
    //! parameters and 2D curves that refer to the source curve do not apply.
    bool IsParameterisationChanged() const { return myParameterisationChanged; }
    void SetParameterisationChanged (bool theValue) { myParameterisationChanged = theValue; }

    //! A flag of the format readers; kept and copied, not read, here.
    bool SecondReaderFlag() const { return mySecondReaderFlag; }
    void SetSecondReaderFlag (bool theValue) { mySecondReaderFlag = theValue; }

    //! Transforms the wrapped curve in place; only for a wrapper nobody else holds.
    void Transform (const gp_Trsf& theTrsf);

    //! A transformed copy (see BaseGGeom_CurveCopy); this wrapper is untouched.
    opencascade::handle<BaseGGeom_Curve> Transformed (const gp_Trsf& theTrsf) const;

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_Curve, BaseGGeom_UseCounter)

private:
    opencascade::handle<Standard_Transient> myExtraData;
    bool                                    myParameterisationChanged;
    bool                                    mySecondReaderFlag;
};

}
}

#endif
