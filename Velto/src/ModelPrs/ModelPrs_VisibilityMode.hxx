#ifndef _ModelPrs_VisibilityMode_HeaderFile
#define _ModelPrs_VisibilityMode_HeaderFile

namespace velto {

//! Whether a scene node is shown. Values are ordered: a stronger hiding of
//! an ancestor wins over what its descendants ask for.
enum ModelPrs_VisibilityMode
{
    ModelPrs_VM_Visible   = 0,
    ModelPrs_VM_Hidden    = 1, //!< erased; drawn as a ghost while ghost mode is on
    ModelPrs_VM_Invisible = 2, //!< erased and never drawn as a ghost
    ModelPrs_VM_Undefined = 100
};

} // namespace velto

#endif
