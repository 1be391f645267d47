#ifndef _ModelData_Appearance_HeaderFile
#define _ModelData_Appearance_HeaderFile

#include <ModelData_BaseObject.hxx>

namespace velto {

namespace internal {
class ModelData_AppearanceImpl;
}

//! How a model object looks: a generic colour, a material, line properties
//! and a texture set, each of which may be absent.
class VELTO_EXPORT ModelData_Appearance : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_Appearance() {}

    static int GetTypeId();
};

} // namespace velto

#endif
