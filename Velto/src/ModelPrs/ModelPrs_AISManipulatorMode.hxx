#ifndef _ModelPrs_AISManipulatorMode_HeaderFile
#define _ModelPrs_AISManipulatorMode_HeaderFile

namespace velto {

//! What a manipulator part does; also its selection mode.
enum ModelPrs_AISManipulatorMode
{
    ModelPrs_MM_None        = 0,
    ModelPrs_MM_Translation = 1,
    ModelPrs_MM_Rotation    = 2
};

} // namespace velto

#endif
