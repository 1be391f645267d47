#ifndef _ModelData_BodyImpl_HeaderFile
#define _ModelData_BodyImpl_HeaderFile

#include <ModelData_ShapeImpl.hxx>
#include <ModelData_ShapeType.hxx>

namespace velto {
namespace internal {

//! A body: the kernel shape of its content and its body type.
class VELTO_EXPORT ModelData_BodyImpl : public ModelData_ShapeImpl
{
public:
    ModelData_BodyImpl (const TopoDS_Shape& theShape, ModelData_BodyType theType)
        : ModelData_ShapeImpl (theShape), myBodyType (theType) {}
    ~ModelData_BodyImpl() override;

    int Type() const override { return 1; }

    ModelData_BodyType BodyType() const { return myBodyType; }

private:
    ModelData_BodyType myBodyType;
};

} // namespace internal
} // namespace velto

#endif
