#ifndef _ModelPrs_AxisType_HeaderFile
#define _ModelPrs_AxisType_HeaderFile

#include <cstdint>

namespace velto {

//! Camera rotation axes, with the values of the kernel's view axes.
enum ModelPrs_AxisType : std::int32_t
{
    ModelPrs_AT_X,
    ModelPrs_AT_Y,
    ModelPrs_AT_Z
};

} // namespace velto

#endif
