#ifndef _ModelData_SubshapeImpl_HeaderFile
#define _ModelData_SubshapeImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>

namespace velto {
namespace internal {

//! The attribute list of one subshape of a B-rep representation.
class VELTO_EXPORT ModelData_SubshapeImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_SubshapeImpl() {}

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;
};

} // namespace internal
} // namespace velto

#endif
