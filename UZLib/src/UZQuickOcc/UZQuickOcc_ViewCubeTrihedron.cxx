/*
 * Draws three axis lines from a common origin with a letter beyond each end. Render calls Init
 * whenever an axis buffer is missing, then draws each line with its own aspect and the letters
 * with a shared one. Release drops the line buffers but keeps the label objects, so the following
 * Render rebuilds the lines and reuses the labels with their font size.
 */
#include <UZQuickOcc_ViewCubeTrihedron.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_Aspects.hxx>
#include <OpenGl_Context.hxx>

namespace velto {
namespace internal {

namespace {

// Unlit, so the axis colours don't change with the direction of view.
Handle(Graphic3d_Aspects) UZQuickOcc_AxisAspect (double theR, double theG, double theB)
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
    anAspect->SetInteriorColor (Quantity_Color (theR, theG, theB, Quantity_TOC_RGB));
    anAspect->SetLineWidth (3.f);
    return anAspect;
}

Handle(Graphic3d_Aspects) UZQuickOcc_LabelAspect()
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
    return anAspect;
}

// Frees the object only; Release must already have given its buffers back to the context.
void UZQuickOcc_DeleteAxis (OpenGl_PrimitiveArray* theArray)
{
    delete theArray;
}

} // namespace

// The type is -1 because the trihedron has no orientation, whereas cube sides pass theirs, counted
// from 0.
UZQuickOcc_ViewCubeTrihedron::UZQuickOcc_ViewCubeTrihedron (const gp_XYZ& theOrigin, double theLength)
    : UZQuickOcc_ViewCubeElement (-1),
      myOrigin (theOrigin),
      myLength (theLength),
      myTextAspect (UZQuickOcc_LabelAspect()),
      myAxisAspects {{OpenGl_Aspects (UZQuickOcc_AxisAspect (1.0, 0.6, 0.6)), OpenGl_Aspects (UZQuickOcc_AxisAspect (0.6, 1.0, 0.6)),
                      OpenGl_Aspects (UZQuickOcc_AxisAspect (0.6, 0.6, 1.0))}}
{
}

UZQuickOcc_ViewCubeTrihedron::~UZQuickOcc_ViewCubeTrihedron() = default;

bool UZQuickOcc_ViewCubeTrihedron::IsInit() const
{
    return myAxes[0] && myAxes[1] && myAxes[2];
}

void UZQuickOcc_ViewCubeTrihedron::SetTextColor (const QColor& theColor)
{
    SetColor (myTextAspect, theColor);
}

void UZQuickOcc_ViewCubeTrihedron::SetTextFont (const char* theName, Font_FontAspect theAspect)
{
    SetTextFontName (myTextAspect, theName);
    SetTextFontAspect (myTextAspect, theAspect);
}

// Init creates the three labels together and gives them one size, so the first one stands for all
// in both tests. Before Init the call has no effect.
void UZQuickOcc_ViewCubeTrihedron::SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize)
{
    if (myLabels[0] && myLabels[0]->FontSize() != theSize) {
        for (const std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
            aLabel->SetFontSize (theContext, theSize);
        }
    }
}

void UZQuickOcc_ViewCubeTrihedron::Init (const Handle(OpenGl_Workspace)& theWorkspace)
{
    static const char* THE_NAMES[3] = {"X", "Y", "Z"};
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        gp_XYZ anEnd = myOrigin;
        // Coordinates count from 1. With origin (0, 0, 0) and length 10, the second axis ends at
        // (0, 10, 0) and its letter is anchored at (0, 11, 0), a tenth of the length further out.
        anEnd.SetCoord (anAxis + 1, anEnd.Coord (anAxis + 1) + myLength);
        Handle(Graphic3d_ArrayOfPolylines) aLine = new Graphic3d_ArrayOfPolylines (2);
        aLine->AddVertex (gp_Pnt (myOrigin));
        aLine->AddVertex (gp_Pnt (anEnd));
        myAxes[anAxis].reset (new OpenGl_PrimitiveArray (nullptr), UZQuickOcc_DeleteAxis);
        myAxes[anAxis]->InitBuffers (theWorkspace->GetGlContext(), Graphic3d_TOPA_POLYLINES, aLine->Indices(), aLine->Attributes(), aLine->Bounds());
        gp_XYZ aPos = myOrigin;
        aPos.SetCoord (anAxis + 1, aPos.Coord (anAxis + 1) + 1.1 * myLength);
        // Labels outlive Release, so this skips them on a rebuild and leaves a size chosen through
        // SetFontSize in force; 10 applies only to new ones.
        if (!myLabels[anAxis]) {
            myLabels[anAxis] = std::make_shared<ModelPrs_OpenGlText> (
                THE_NAMES[anAxis], NCollection_Vec3<float> (float (aPos.X()), float (aPos.Y()), float (aPos.Z())), 16.f, Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM);
            myLabels[anAxis]->SetFontSize (theWorkspace->GetGlContext(), 10);
        }
    }
}

void UZQuickOcc_ViewCubeTrihedron::Render (const Handle(OpenGl_Workspace)& theWorkspace)
{
    if (!IsInit()) {
        Init (theWorkspace);
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    // The fixed-function table is null in a context without that pipeline, where the smoothing
    // switch must not be touched.
    if (aCtx->core11ffp != nullptr) {
        aCtx->core11fwd->glDisable (GL_LINE_SMOOTH);
    }
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects (&myAxisAspects[anAxis]);
        myAxes[anAxis]->Render (theWorkspace);
        theWorkspace->SetAspects (aPrevious);
    }
    // Init has run by now, so the labels exist. A size of 2 or less hides all three letters.
    if (myLabels[0]->FontSize() > 2) {
        const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects (&myTextAspect);
        for (const std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
            aLabel->Render (theWorkspace);
        }
        theWorkspace->SetAspects (aPrevious);
    }
}

// Resetting the axes makes IsInit false, which is what triggers the rebuild in Render. The labels
// free their OpenGL side here but stay allocated.
void UZQuickOcc_ViewCubeTrihedron::Release (OpenGl_Context* theContext)
{
    for (std::shared_ptr<OpenGl_PrimitiveArray>& anAxis : myAxes) {
        if (anAxis) {
            anAxis->Release (theContext);
            anAxis.reset();
        }
    }
    for (const std::shared_ptr<ModelPrs_OpenGlText>& aLabel : myLabels) {
        if (aLabel) {
            aLabel->Release (theContext);
        }
    }
}

} // namespace internal
} // namespace velto
