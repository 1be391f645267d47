/*
 * Declares an overlay rectangle that the kernel displays like any other interactive object. Its
 * state is two corners, two switches for the parts to draw, and the line and shading aspects in
 * the inherited drawer; a change to corners or aspects goes through a setter, so that the
 * presentation is marked for rebuilding.
 */
#ifndef _ModelPrs_OCCRubberBandInteractiveObject_HeaderFile
#define _ModelPrs_OCCRubberBandInteractiveObject_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point2d.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

namespace velto {
namespace internal {

//! The rectangle of an area fit: a translucent fill with a solid outline,
//! in pixels from the view's lower-left corner, over the scene and never
//! selectable.
class VELTO_EXPORT ModelPrs_OCCRubberBandInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

public:
    ModelPrs_OCCRubberBandInteractiveObject();
    ~ModelPrs_OCCRubberBandInteractiveObject() override;

    void SetGeometry (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond);
    void SetBorderStyle (const ModelData_Color& theColor, float theWidth);
    void SetFillAreaStyle (const ModelData_Color& theColor);

    // Corners come back as they were set, not sorted into lower left and upper right.
    const ModelData_Point2d& FirstCorner() const { return myFirst; }
    const ModelData_Point2d& SecondCorner() const { return mySecond; }

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager,
                  const Handle(Prs3d_Presentation)&         thePrs,
                  const Standard_Integer                    theMode) override;
    // With no sensitive entities added, there is nothing for picking to hit.
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

private:
    ModelData_Point2d myFirst;
    ModelData_Point2d mySecond;
    bool              myOutline;
    bool              myFill;
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCRubberBandInteractiveObject, AIS_InteractiveObject)

} // namespace internal
} // namespace velto

#endif
