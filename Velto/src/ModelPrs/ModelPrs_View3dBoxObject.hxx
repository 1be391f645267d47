#ifndef _ModelPrs_View3dBoxObject_HeaderFile
#define _ModelPrs_View3dBoxObject_HeaderFile

#include <ModelPrs_View3dObject.hxx>

namespace velto {
class ModelData_Box;
class ModelData_Color;

//! An axis-aligned box; a flat box shows its outline, a box without extent
//! (or an empty or infinite one) the vertex at the origin.
class VELTO_EXPORT ModelPrs_View3dBoxObject : public ModelPrs_View3dObject
{
public:
    ModelPrs_View3dBoxObject (const ModelData_Box& theBox, const ModelData_Color& theColor);
};

} // namespace velto

#endif
