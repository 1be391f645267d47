/*
 * Names the kinds of queued scene work by fixed numbers, so that a consumer can switch on the kind
 * of an item.
 */
#ifndef _ModelPrs_SceneEventType_HeaderFile
#define _ModelPrs_SceneEventType_HeaderFile

namespace velto {
namespace internal {

//! Kinds of the items a kernel scene back-end queues for its own thread.
enum ModelPrs_SceneEventType
{
    ModelPrs_SET_Stop                 = 0,
    ModelPrs_SET_Display              = 1,
    // The numbers are written out and leave gaps at 2, 14 and 17 to 22, so a table indexed by kind
    // needs 24 slots for the 16 names.
    ModelPrs_SET_Erase                = 3,
    ModelPrs_SET_EraseAll             = 4,
    ModelPrs_SET_Remove               = 5,
    ModelPrs_SET_RemoveAll            = 6,
    ModelPrs_SET_Transform            = 7,
    ModelPrs_SET_UpdateAppearance     = 8,
    ModelPrs_SET_Select               = 9,
    ModelPrs_SET_Deselect             = 10,
    ModelPrs_SET_DeselectAll          = 11,
    ModelPrs_SET_SetFilter            = 12,
    ModelPrs_SET_RemoveFilters        = 13,
    ModelPrs_SET_Notify               = 15,
    ModelPrs_SET_Update               = 16,
    ModelPrs_SET_UpdateBoundingBox    = 23
};

} // namespace internal
} // namespace velto

#endif
