#ifndef _ModelData_BodyListImpl_HeaderFile
#define _ModelData_BodyListImpl_HeaderFile

#include <ModelData_Body.hxx>
#include <ModelData_ShapeImpl.hxx>

#include <TopoDS_Compound.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A body list: a kernel compound holding the kernel shapes of all bodies,
//! made on the first append, and the body handles in list order.
class VELTO_EXPORT ModelData_BodyListImpl : public ModelData_ShapeImpl
{
public:
    ModelData_BodyListImpl() {}

    //! Keeps the compound; its direct children that make bodies (through the
    //! root factory) become the list; anything else (nested lists) is dropped.
    explicit ModelData_BodyListImpl (const TopoDS_Compound& theCompound);

    ~ModelData_BodyListImpl() override;

    int Type() const override { return 0; }

    size_t Size() const { return myBodies.size(); }
    const ModelData_Body& Element (size_t theIndex) const { return myBodies[theIndex]; }
    ModelData_Body& Access (size_t theIndex) { return myBodies[theIndex]; }

    //! Adds the body's kernel shape to the compound (made when absent) and
    //! the handle to the end of the list.
    void Append (const ModelData_Body& theBody);

private:
    std::vector<ModelData_Body, Base_Allocator<ModelData_Body>> myBodies;
};

} // namespace internal
} // namespace velto

#endif
