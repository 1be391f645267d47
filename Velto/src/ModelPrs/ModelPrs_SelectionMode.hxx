/*
 * Defines the pick mask and the operator that combines its bits.
 */
#ifndef _ModelPrs_SelectionMode_HeaderFile
#define _ModelPrs_SelectionMode_HeaderFile

namespace velto {

//! Bit mask of what can be picked in a node's presentation.
enum ModelPrs_SelectionMode
{
    ModelPrs_SM_None      = 0,
    ModelPrs_SM_Node      = 0x1,
    ModelPrs_SM_Solid     = 0x2,
    ModelPrs_SM_Shell     = 0x4,
    ModelPrs_SM_Face      = 0x8,
    ModelPrs_SM_Wire      = 0x10,
    ModelPrs_SM_Edge      = 0x20,
    ModelPrs_SM_Vertex    = 0x40,
    // Has a bit of its own, so an unset mode can be told from None, which is 0.
    ModelPrs_SM_Undefined = 0x8000
};

inline ModelPrs_SelectionMode operator| (ModelPrs_SelectionMode theLeft, ModelPrs_SelectionMode theRight)
{
    // The cast turns the integer result back into the enum: Face | Edge gives 0x28.
    return static_cast<ModelPrs_SelectionMode> (static_cast<int> (theLeft) | static_cast<int> (theRight));
}

} // namespace velto

#endif
