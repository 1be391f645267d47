#ifndef _ModelPrs_View3dDimensionObjectImpl_HeaderFile
#define _ModelPrs_View3dDimensionObjectImpl_HeaderFile

#include <Base_AngleUnit.hxx>
#include <Base_LengthUnit.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <PrsDim_Dimension.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Quantity_Color.hxx>

#include <vector>

namespace velto {
namespace internal {

//! One or two kernel dimensions with the kit's look. The displayed object,
//! which the View3d operations act on, is the single dimension or a
//! multiple connection of the two.
class VELTO_EXPORT ModelPrs_View3dDimensionObjectImpl : public ModelPrs_View3dObjectImpl
{
public:
    explicit ModelPrs_View3dDimensionObjectImpl (const Handle(PrsDim_Dimension)& theDimension);

    //! Either may be null or invalid; only valid ones are kept.
    ModelPrs_View3dDimensionObjectImpl (const Handle(PrsDim_Dimension)& theFirst, const Handle(PrsDim_Dimension)& theSecond);

    const std::vector<Handle(PrsDim_Dimension)>& Dimensions() const { return myDimensions; }
    double FlyoutScale() const { return myFlyoutScale; }
    void SetFlyoutScale (double theScale) { myFlyoutScale = theScale; }

    void SetSize (double theSize);
    void SetFontSize (double theSize);
    void SetFlyout (double theFlyout);
    void SetLengthDisplayUnits (Base_LengthUnit theUnit);
    void SetAngleDisplayUnits (Base_AngleUnit theUnit);
    void SetUnitsDisplayed (bool theOn);
    void SetColor (const Quantity_Color& theColor);
    void SetDefaultAttributtes();

    static Handle(Prs3d_DimensionAspect) MakeDimensionAspect();

    //! The number format for values read in theUnit.
    template <typename Unit>
    void UpdateValue (Unit theUnit);

private:
    double                                  myFlyoutScale;
    std::vector<Handle(PrsDim_Dimension)>   myDimensions;
};

} // namespace internal
} // namespace velto

#endif
