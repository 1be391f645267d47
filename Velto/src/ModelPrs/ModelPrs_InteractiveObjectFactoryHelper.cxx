/*
 * Supplies two shared highlight drawers and folds a scene graph path into one appearance and one
 * location. Each drawer is built inside call_once and published through a static pointer as the
 * last step, so no caller sees a half-built one. The two folds walk the path from front to back
 * and write into an object the caller owns, but they filter differently: appearances leave out
 * assemblies, while locations take instances only.
 */
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <Aspect_TypeOfHighlightMethod.hxx>
#include <Aspect_TypeOfLine.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>

#include <mutex>

namespace velto {
namespace internal {

namespace {

// Both highlight styles start from this drawer, so a change of layer or method here reaches both.
opencascade::handle<Prs3d_Drawer> ModelPrs_IOFHelperNewStyle (int theColorNumber)
{
    opencascade::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
    aStyle->SetColor (ModelPrs_NamedColor::Get (theColorNumber));
    aStyle->SetZLayer (Graphic3d_ZLayerId_Default);
    aStyle->SetMethod (Aspect_TOHM_COLOR);
    return aStyle;
}

} // namespace

opencascade::handle<Prs3d_Drawer>& ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle()
{
    // Never destroyed: objects released during static destruction may still
    // hold the style through their highlight drawers.
    static opencascade::handle<Prs3d_Drawer>* theStyle = nullptr;
    static std::once_flag                     theOnce;
    // If the builder throws, call_once leaves the flag unset and the next call tries again.
    std::call_once (theOnce, [] {
        theStyle = new opencascade::handle<Prs3d_Drawer> (
            ModelPrs_IOFHelperNewStyle (ModelPrs_NamedColor::Chartreuse3));
    });
    return *theStyle;
}

opencascade::handle<Prs3d_Drawer>& ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle()
{
    static opencascade::handle<Prs3d_Drawer>* theStyle = nullptr;
    static std::once_flag                     theOnce;
    std::call_once (theOnce, [] {
        const Quantity_Color              aColor = ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Chartreuse4);
        opencascade::handle<Prs3d_Drawer> aStyle = ModelPrs_IOFHelperNewStyle (ModelPrs_NamedColor::Chartreuse4);
        // One aspect object each, shared by both setters: a later change of
        // the boundary width also changes the wires, as callers expect.
        const opencascade::handle<Prs3d_LineAspect> aLine = new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 2.0);
        aStyle->SetFreeBoundaryAspect (aLine);
        aStyle->SetWireAspect (aLine);
        // The width equals that of the line aspect. The last argument asks for one isoline, and it
        // holds for U and V alike because both get this object.
        const opencascade::handle<Prs3d_IsoAspect> anIso = new Prs3d_IsoAspect (aColor, Aspect_TOL_SOLID, 2.0, 1);
        aStyle->SetUIsoAspect (anIso);
        aStyle->SetVIsoAspect (anIso);
        theStyle = new opencascade::handle<Prs3d_Drawer> (aStyle);
    });
    return *theStyle;
}

void ModelPrs_InteractiveObjectFactoryHelper::CombineAppearances (const ModelPrs_InteractiveObjectFactory::PathType& thePath,
                                                                  ModelData_Appearance&                              theAppearance)
{
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        if (anElement.IsNull() || anElement.TypeId() == ModelData_Assembly::GetTypeId()) {
            continue;
        }
        const ModelData_Appearance anOwn = anElement.Appearance();
        if (!anOwn.IsNull()) {
            theAppearance.CopyAndCombineWith (anOwn);
        }
    }
}

void ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (const ModelPrs_InteractiveObjectFactory::PathType& thePath,
                                                                      TopLoc_Location&                                   theLocation)
{
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        if (anElement.IsNull() || anElement.TypeId() != ModelData_Instance::GetTypeId()) {
            continue;
        }
        // The type test above is what allows this cast.
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (anElement);
        if (!anInstance.HasTransformation()) {
            continue;
        }
        const gp_Trsf& aTrsf = anInstance.Transformation();
        // A location made from an identity would still hold a datum and no longer count as
        // identity, so DoCreate would wrap objects that need no wrapper.
        if (aTrsf.Form() == gp_Identity) {
            continue;
        }
        // The transformation nearest the part acts first. With a root instance that moves by 10
        // along X and a nested one that turns by 90 degrees about Z, the point (1, 0, 0) goes to
        // (0, 1, 0) and then to (10, 1, 0); the reverse order would give (0, 11, 0).
        theLocation = theLocation.Multiplied (TopLoc_Location (aTrsf));
    }
}


} // namespace internal
} // namespace velto
