#ifndef _ModelPrs_AISAxis_HeaderFile
#define _ModelPrs_AISAxis_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Axis1Placement.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {
class ModelData_Line;

namespace internal {

//! An axis shown in the view, never picked: an arrow with the label "Z" from
//! a placement, or a plain dash-dot segment along a line. The length lives in
//! the drawer's datum aspect.
class VELTO_EXPORT ModelPrs_AISAxis : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISAxis, AIS_InteractiveObject)

public:
    ModelPrs_AISAxis (const ModelData_Line& theLine, double theLength);
    ModelPrs_AISAxis (const ModelData_Axis1Placement& theAxis, double theLength);

    void Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                  const Handle (Prs3d_Presentation) & thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle (SelectMgr_Selection) &, const Standard_Integer) override {}

    AIS_KindOfInteractive Type() const override { return AIS_KOI_Datum; }
    Standard_Integer      Signature() const override { return 2; }
    Standard_Boolean      AcceptDisplayMode (const Standard_Integer theMode) const override { return theMode == 0; }

private:
    ModelData_Axis1Placement myAxis;
    bool                     myIsXYZAxis;
};

} // namespace internal
} // namespace velto

#endif
