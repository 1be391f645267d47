#ifndef _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile
#define _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile

#include <Base_Macro.hxx>

#include <ModelPrs_InteractiveObjectFactory.hxx>

#include <Prs3d_Drawer.hxx>
#include <TopLoc_Location.hxx>

namespace velto {
class ModelData_Appearance;

namespace internal {

//! Operations the interactive object factory shares with the rest of the view
//! library: the two highlight styles every model object of the kit uses.
class VELTO_EXPORT ModelPrs_InteractiveObjectFactoryHelper
{
public:
    //! The process-wide selection highlight style. Built on the first call
    //! (concurrent first calls wait for one builder) and never null afterwards;
    //! every caller shares the one drawer, so a change made through the
    //! reference is seen by every object that uses the style.
    static opencascade::handle<Prs3d_Drawer>& GetHilightStyle();

    //! The process-wide hover highlight style, built and shared the same way.
    static opencascade::handle<Prs3d_Drawer>& DynamicHilightStyle();

    //! Combines into theAppearance, in path order, the appearance of every
    //! element but assemblies (CopyAndCombineWith). Callers pass a new, empty
    //! appearance.
    static void CombineAppearances (const ModelPrs_InteractiveObjectFactory::PathType& thePath,
                                    ModelData_Appearance&                              theAppearance);

    //! Multiplies theLocation on the right by every instance's transformation,
    //! nearer the root to the left; identities are skipped. Callers pass an
    //! identity location.
    static void CombineTransformations (const ModelPrs_InteractiveObjectFactory::PathType& thePath,
                                        TopLoc_Location&                                   theLocation);
};

} // namespace internal
} // namespace velto

#endif
