/*
 * Copies six aspect handles out of a drawer on construction and sets them again on destruction, so
 * the scope of the object bounds the change.
 */
#include <ModelPrs_DrawerSaver.hxx>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>

namespace velto {
namespace internal {

ModelPrs_DrawerSaver::ModelPrs_DrawerSaver (const Handle(Prs3d_Drawer)& theDrawer) : myDrawer (theDrawer)
{
    // With a null drawer nothing is saved, and the destructor makes the same test before it
    // dereferences.
    if (myDrawer.IsNull()) {
        return;
    }
    myLine    = myDrawer->LineAspect()->Aspect();
    myWire    = myDrawer->WireAspect()->Aspect();
    myUIso    = myDrawer->UIsoAspect()->Aspect();
    myVIso    = myDrawer->VIsoAspect()->Aspect();
    myPoint   = myDrawer->PointAspect()->Aspect();
    myShading = myDrawer->ShadingAspect()->Aspect();
}

ModelPrs_DrawerSaver::~ModelPrs_DrawerSaver()
{
    if (myDrawer.IsNull()) {
        return;
    }
    // Each wrapper is fetched again here, so a saved handle goes into the wrapper the drawer
    // returns now.
    myDrawer->LineAspect()->SetAspect (myLine);
    myDrawer->WireAspect()->SetAspect (myWire);
    myDrawer->UIsoAspect()->SetAspect (myUIso);
    myDrawer->VIsoAspect()->SetAspect (myVIso);
    myDrawer->PointAspect()->SetAspect (myPoint);
    myDrawer->ShadingAspect()->SetAspect (myShading);
}

} // namespace internal
} // namespace velto
