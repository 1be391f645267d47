#ifndef _ModelData_PropertyTableHelper_HeaderFile
#define _ModelData_PropertyTableHelper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

namespace velto {

class ModelData_Box;
class ModelData_SceneGraphElement;

namespace internal {

//! Reads the kit's numeric properties of an element (running the pending
//! providers of its table). The first property of the wanted name and kind
//! counts; the output is written only when one is found.
class VELTO_EXPORT ModelData_PropertyTableHelper
{
public:
    static bool HasSurfaceAreaProperty (const ModelData_SceneGraphElement& theElement, double& theValue);
    static bool HasVolumeProperty (const ModelData_SceneGraphElement& theElement, double& theValue);
    static bool HasBoundingBoxProperty (const ModelData_SceneGraphElement& theElement, ModelData_Box& theValue);

    //! "$VT_BOUNDING_BOX", the second form of the bounding-box name.
    static const Base_UTF16String& BoundingBoxPropertyNameV2();
};

} // namespace internal
} // namespace velto

#endif
