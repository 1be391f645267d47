/*
 * Draws the view cube's three axes as two-point lines from a common origin, each with its own
 * aspects and a letter just past its end. Render builds the lines and labels on first use through
 * Initialize, unless the trihedron is hidden, and builds them again after Release. The three
 * labels are kept at one font size, so the first stands for all of them wherever a size is tested.
 */
#include <ModelPrs_OCCViewCubeTrihedron.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore11Fwd.hxx>

namespace velto {
namespace internal {

namespace {
void ModelPrs_DestroyAxisArray (OpenGl_PrimitiveArray* theArray)
{
    delete theArray;
}
} // namespace

ModelPrs_OCCViewCubeTrihedron::ModelPrs_OCCViewCubeTrihedron (const gp_XYZ& theOrigin, double theLength)
    : myOrigin (theOrigin), myLength (theLength)
{
}

ModelPrs_OCCViewCubeTrihedron::~ModelPrs_OCCViewCubeTrihedron() = default;

// Axes count from 0 here but gp_XYZ coordinates count from 1, hence the + 1. The label stands a
// tenth of the length beyond the axis's end: origin (0,0,0), length 0.8 and axis 1 give (0, 0.88,
// 0).
gp_XYZ ModelPrs_OCCViewCubeTrihedron::LabelPosition (int theAxis) const
{
    gp_XYZ aPos = myOrigin;
    aPos.SetCoord (theAxis + 1, aPos.Coord (theAxis + 1) + 1.1 * myLength);
    return aPos;
}

void ModelPrs_OCCViewCubeTrihedron::Initialize (const Handle(OpenGl_Workspace)& theWorkspace)
{
    static const char* THE_AXIS_NAMES[3] = {"X", "Y", "Z"};
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        gp_XYZ anEnd = myOrigin;
        anEnd.SetCoord (anAxis + 1, anEnd.Coord (anAxis + 1) + myLength);
        Handle(Graphic3d_ArrayOfPolylines) aLine = new Graphic3d_ArrayOfPolylines (2);
        aLine->AddVertex (gp_Pnt (myOrigin));
        aLine->AddVertex (gp_Pnt (anEnd));
        myAxes[anAxis].reset (new OpenGl_PrimitiveArray (nullptr), ModelPrs_DestroyAxisArray);
        myAxes[anAxis]->InitBuffers (theWorkspace->GetGlContext(), Graphic3d_TOPA_POLYLINES, aLine->Indices(), aLine->Attributes(),
                                     aLine->Bounds());
        const gp_XYZ aPos = LabelPosition (anAxis);
        myLabels[anAxis]  = std::make_shared<ModelPrs_OpenGlText> (
            THE_AXIS_NAMES[anAxis], NCollection_Vec3<float> (float (aPos.X()), float (aPos.Y()), float (aPos.Z())), 16.f,
            Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
        // A starting size above the limit of 2 that Render tests, so the letters show even if
        // SetFontSize is not called.
        myLabels[anAxis]->SetFontSize (theWorkspace->GetGlContext(), 10);
    }
}

void ModelPrs_OCCViewCubeTrihedron::Render (const Handle(OpenGl_Workspace)& theWorkspace,
                                            const ModelPrs_OCCViewCubeHelper::RenderingData& theData)
{
    // Tested before the late Initialize, so a trihedron that stays hidden makes no GL buffers.
    if (State() == ModelPrs_ViewCube::Hidden) {
        return;
    }
    if (!IsInitialized()) {
        Initialize (theWorkspace);
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    // core11ffp is null in a context without the fixed-function pipeline; the smoothing switch is
    // then left alone.
    if (aCtx->core11ffp != nullptr) {
        aCtx->core11fwd->glDisable (GL_LINE_SMOOTH);
    }
    const OpenGl_Aspects* anAspects[3] = {&theData.XAxis, &theData.YAxis, &theData.ZAxis};
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        // Each axis restores the previous aspects, so its colour does not leak into the next axis
        // or the labels.
        const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects (anAspects[anAxis]);
        myAxes[anAxis]->Render (theWorkspace);
        theWorkspace->SetAspects (aPrevious);
    }
    if (myLabels[0]->FontSize() > 2) {
        const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects (&theData.TrihedronLabel);
        for (const std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
            aLabel->Render (theWorkspace);
        }
        theWorkspace->SetAspects (aPrevious);
    }
}

// Emptying myAxes is what turns IsInitialized false; the next Render then runs Initialize, which
// replaces the lines and the labels together.
void ModelPrs_OCCViewCubeTrihedron::Release (OpenGl_Context* theContext)
{
    for (std::shared_ptr<OpenGl_PrimitiveArray>& anAxis : myAxes) {
        if (anAxis) {
            anAxis->Release (theContext);
            anAxis.reset();
        }
    }
    for (std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
        if (aLabel) {
            aLabel->Release (theContext);
        }
    }
}

void ModelPrs_OCCViewCubeTrihedron::SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize)
{
    // The first label is null until Initialize has run, and a size given before that is not kept.
    // Testing one label is enough because the sizes change together.
    if (myLabels[0] && myLabels[0]->FontSize() != theSize) {
        for (const std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
            aLabel->SetFontSize (theContext, theSize);
        }
    }
}

} // namespace internal
} // namespace velto
