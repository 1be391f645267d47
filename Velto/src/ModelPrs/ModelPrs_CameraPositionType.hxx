#ifndef _ModelPrs_CameraPositionType_HeaderFile
#define _ModelPrs_CameraPositionType_HeaderFile

#include <cstdint>

namespace velto {

//! The standard camera directions. The values are those of the kernel's view
//! orientations, so a value is handed to the kernel's view unchanged: the six
//! faces, the twelve edges, then the eight corners of the cube.
enum ModelPrs_CameraPositionType : std::int32_t
{
    ModelPrs_CPT_Xpos,
    ModelPrs_CPT_Ypos,
    ModelPrs_CPT_Zpos,
    ModelPrs_CPT_Xneg,
    ModelPrs_CPT_Yneg,
    ModelPrs_CPT_Zneg,
    ModelPrs_CPT_XposYpos,
    ModelPrs_CPT_XposZpos,
    ModelPrs_CPT_YposZpos,
    ModelPrs_CPT_XnegYneg,
    ModelPrs_CPT_XnegYpos,
    ModelPrs_CPT_XnegZneg,
    ModelPrs_CPT_XnegZpos,
    ModelPrs_CPT_YnegZneg,
    ModelPrs_CPT_YnegZpos,
    ModelPrs_CPT_XposYneg,
    ModelPrs_CPT_XposZneg,
    ModelPrs_CPT_YposZneg,
    ModelPrs_CPT_XposYposZpos,
    ModelPrs_CPT_XposYnegZpos,
    ModelPrs_CPT_XposYposZneg,
    ModelPrs_CPT_XnegYposZpos,
    ModelPrs_CPT_XposYnegZneg,
    ModelPrs_CPT_XnegYposZneg,
    ModelPrs_CPT_XnegYnegZpos,
    ModelPrs_CPT_XnegYnegZneg
};

} // namespace velto

#endif
