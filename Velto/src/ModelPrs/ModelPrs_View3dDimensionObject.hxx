#ifndef _ModelPrs_View3dDimensionObject_HeaderFile
#define _ModelPrs_View3dDimensionObject_HeaderFile

#include <Base_AngleUnit.hxx>
#include <Base_LengthUnit.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <Standard_Handle.hxx>

class PrsDim_Dimension;

namespace velto {

namespace internal {
class ModelPrs_View3dDimensionObjectImpl;
}

//! A measured value shown as a drawing dimension: extension lines, a
//! dimension line with arrows and 3D text with the value and its unit.
//! Displayed, erased and selected like any other View3d object. Setters on
//! a null object do nothing.
class VELTO_EXPORT ModelPrs_View3dDimensionObject : public ModelPrs_View3dObject
{
public:
    ModelPrs_View3dDimensionObject() {}
    explicit ModelPrs_View3dDimensionObject (const Handle(PrsDim_Dimension)& theDimension);
    explicit ModelPrs_View3dDimensionObject (const internal::ModelPrs_View3dDimensionObjectImpl* theImpl);

    internal::ModelPrs_View3dDimensionObjectImpl* Impl() const;

    //! Text height and arrow length; the flyout follows (0 for radii and diameters).
    void SetSize (double theSize);
    void SetFlyout (double theFlyout);
    //! Used by the next SetSize only.
    void SetFlyoutScale (double theScale);
    void SetLengthDisplayUnits (Base_LengthUnit theUnit);
    void SetAngleDisplayUnits (Base_AngleUnit theUnit);
    void SetUnitsDisplayed (bool theOn);
};

} // namespace velto

#endif
