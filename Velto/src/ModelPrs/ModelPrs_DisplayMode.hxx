/*
 * Numbers the ways in which an object can be drawn, with 100 kept apart from the drawing modes for
 * an undefined one.
 */
#ifndef _ModelPrs_DisplayMode_HeaderFile
#define _ModelPrs_DisplayMode_HeaderFile

namespace velto {

enum ModelPrs_DisplayMode
{
    ModelPrs_DM_Wireframe                = 0,
    ModelPrs_DM_Shaded                   = 1,
    ModelPrs_DM_ShadedWithBoundaries     = 2,
    ModelPrs_DM_FeatureEdges             = 3,
    ModelPrs_DM_ShadedWithFeatureEdges   = 4,
    ModelPrs_DM_Undefined                = 100
};

} // namespace velto

#endif
