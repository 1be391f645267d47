#ifndef _ModelPrs_SelectionFilterType_HeaderFile
#define _ModelPrs_SelectionFilterType_HeaderFile

namespace velto {

//! Bits of the scene's selection filter; 0 lets everything through.
enum ModelPrs_SelectionFilterType
{
    ModelPrs_SFT_None         = 0,
    ModelPrs_SFT_CircularEdge = 0x1,
    ModelPrs_SFT_PlanarFace   = 0x2,
    ModelPrs_SFT_RevolFace    = 0x4
};

} // namespace velto

#endif
