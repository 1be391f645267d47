#ifndef _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile
#define _ModelPrs_InteractiveObjectFactoryHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Prs3d_Drawer.hxx>

namespace velto {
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
};

} // namespace internal
} // namespace velto

#endif
