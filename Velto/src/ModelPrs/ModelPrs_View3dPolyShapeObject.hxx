#ifndef _ModelPrs_View3dPolyShapeObject_HeaderFile
#define _ModelPrs_View3dPolyShapeObject_HeaderFile

#include <ModelPrs_View3dObject.hxx>

namespace velto {
class ModelData_Appearance;
class ModelData_PolyShapeList;
class ModelData_PolyVertexSet;

//! Polygonal geometry; null when the factory gives no single object for it.
class VELTO_EXPORT ModelPrs_View3dPolyShapeObject : public ModelPrs_View3dObject
{
public:
    explicit ModelPrs_View3dPolyShapeObject (const ModelData_PolyShapeList& theList);
    explicit ModelPrs_View3dPolyShapeObject (const ModelData_PolyVertexSet& theSet);

    //! theIndex within the list colours that shape only; -1 the whole object.
    void SetAppearance (const ModelData_Appearance& theAppearance, int theIndex);
    using ModelPrs_View3dObject::SetAppearance;
};

} // namespace velto

#endif
