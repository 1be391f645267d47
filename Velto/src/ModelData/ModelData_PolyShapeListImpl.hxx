#ifndef _ModelData_PolyShapeListImpl_HeaderFile
#define _ModelData_PolyShapeListImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_PolyShapeImpl.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <X3DGrouping_Group.hxx>

#include <vector>

namespace velto {

class ModelData_PolyShape;

namespace internal {

//! An ordered list of vertex sets mirrored, node for node, by an X3D group
//! whose children are the sets' shape nodes.
class VELTO_EXPORT ModelData_PolyShapeListImpl : public ModelData_PolyShapeImpl
{
public:
    typedef std::vector<ModelData_PolyVertexSet, Base_Allocator<ModelData_PolyVertexSet>> SetVector;

    //! An empty group (unset bounding box) and no sets.
    ModelData_PolyShapeListImpl();

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! The group node.
    opencascade::handle<X3DCore_X3DChildNode> ToX3D() const override;

    const opencascade::handle<X3DGrouping_Group>& Group() const { return myGroup; }
    const SetVector& Sets() const { return mySets; }
    SetVector& Sets() { return mySets; }

    //! A list is flattened into its sets; a set is pushed with its node.
    void Append (const ModelData_PolyShape& theShape);

private:
    opencascade::handle<X3DGrouping_Group> myGroup;
    SetVector                              mySets;
};

} // namespace internal
} // namespace velto

#endif
