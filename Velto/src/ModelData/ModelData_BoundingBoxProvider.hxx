#ifndef _ModelData_BoundingBoxProvider_HeaderFile
#define _ModelData_BoundingBoxProvider_HeaderFile

#include <ModelData_RefPropertyProvider.hxx>

namespace velto {

//! Adds the element's bounding box ("VELTO_BOUNDING_BOX"), loading pending
//! representations to compute it.
class VELTO_EXPORT ModelData_BoundingBoxProvider : public ModelData_RefPropertyProvider
{
public:
    ModelData_BoundingBoxProvider() {}
    explicit ModelData_BoundingBoxProvider (const ModelData_SceneGraphElement& theElement)
        : ModelData_RefPropertyProvider (theElement) {}

    void Feed (ModelData_PropertyTable& theTable) const override;
};

} // namespace velto

#endif
